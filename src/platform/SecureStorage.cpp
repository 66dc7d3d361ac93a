/*
 * Keeps small secrets by key in a memory map, in owner-only files with hex-encoded names, or in
 * the system credential service through QtKeychain. SystemSecureStorage combines the last two:
 * probe() reads one key once and caches how the service responded. An absent service sends every
 * call to the files, a silent one allows reading only keys already in files, and an answering one
 * is asked first, with files consulted when it has no entry. system() holds the instance the app
 * uses.
 */
#include "SecureStorage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>

// ---------------------------------------------------------------- in memory

bool InMemorySecureStorage::contains(const QString &key, QString *)
{
    return entries.contains(key);
}

std::optional<QString> InMemorySecureStorage::read(const QString &key, QString *)
{
    auto it = entries.constFind(key);
    if (it == entries.cend())
        return std::nullopt;
    return *it;
}

bool InMemorySecureStorage::write(const QString &key, const QString &value, QString *)
{
    entries.insert(key, value);
    return true;
}

// ---------------------------------------------------------------- key file

namespace {
// Owner read and write only: 0600 for key files, 0700 for their folder.
constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}
} // namespace

FileSecureStorage::FileSecureStorage(const QString &folder) : m_folder(QDir::cleanPath(folder)) {}

QString FileSecureStorage::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/secure");
}

// Key "score" becomes "<folder>/73636f7265.key", the hex of its UTF-8 bytes.
QString FileSecureStorage::pathFor(const QString &key) const
{
    // Keys are our own names ("score"); hex keeps any other text a plain file name.
    return m_folder + QLatin1Char('/') + QString::fromLatin1(key.toUtf8().toHex()) + QStringLiteral(".key");
}

bool FileSecureStorage::contains(const QString &key, QString *)
{
    return QFileInfo::exists(pathFor(key));
}

std::optional<QString> FileSecureStorage::read(const QString &key, QString *error)
{
    QFile f(pathFor(key));
    // A missing file is no entry and sets no error, unlike one that exists but cannot be opened.
    if (!f.exists())
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Could not read the key file %1: %2").arg(f.fileName(), f.errorString()));
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

bool FileSecureStorage::write(const QString &key, const QString &value, QString *error)
{
    QDir dir;
    if (!dir.mkpath(m_folder)) {
        setError(error, QStringLiteral("Could not create the folder %1").arg(m_folder));
        return false;
    }
    // Tightens the folder even when it already existed; a failure here does not stop the write.
    QFile::setPermissions(m_folder, ownerOnlyFolder);

    // Written beside the entry with owner-only rights from the start, then renamed over it.
    const QString path = pathFor(key);
    const QString temp = path + QStringLiteral(".new");
    // Removing a leftover .new file makes open create it afresh, so the owner-only rights apply.
    QFile::remove(temp);
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnlyFile)) {
        setError(error, QStringLiteral("Could not write the key file %1: %2").arg(temp, f.errorString()));
        return false;
    }
    const QByteArray bytes = value.toUtf8();
    // A short write or failed flush counts as failure, and the partial temp file is removed.
    const bool written = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!written || !f.setPermissions(ownerOnlyFile)) {
        QFile::remove(temp);
        setError(error, QStringLiteral("Could not write the key file %1").arg(temp));
        return false;
    }
    // QFile::rename does not replace an existing file, so the old entry goes first; between these
    // steps the key is briefly absent.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        setError(error, QStringLiteral("Could not write the key file %1").arg(path));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- credential service

namespace {
// Runs one keychain job to its end and returns its error code; `timedOut` tells that
// the service did not answer within `timeoutMs`.
QKeychain::Error runJob(QKeychain::Job *job, int timeoutMs, QString *errorText, bool *timedOut)
{
    // With auto-delete off the caller can still read textData and error after finished, and
    // deletes the job itself unless it timed out.
    job->setAutoDelete(false);
    // A nested event loop turns the asynchronous job into a blocking call; other queued events run
    // while it waits.
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job that already finished inside start() skips the loop.
    if (!finished)
        loop.exec();
    *timedOut = !finished;
    if (!finished) {
        job->setAutoDelete(true); // it goes when (if ever) it finishes
        if (errorText)
            *errorText = SystemSecureStorage::noAnswerMessage();
        return QKeychain::OtherError;
    }
    if (errorText)
        *errorText = job->errorString();
    return job->error();
}

CredentialReach reachOf(QKeychain::Error e, bool timedOut)
{
    if (timedOut)
        return CredentialReach::NoAnswer;
    // These codes show the service responded, even with a refusal or a missing entry; any other
    // code, such as NoBackendAvailable, counts as Absent.
    const bool answered = e == QKeychain::NoError || e == QKeychain::EntryNotFound || e == QKeychain::AccessDenied
        || e == QKeychain::AccessDeniedByUser || e == QKeychain::CouldNotDeleteEntry;
    return answered ? CredentialReach::Answered : CredentialReach::Absent;
}
} // namespace

KeychainSecureStorage::KeychainSecureStorage(const QString &service, int answerTimeoutMs)
    : m_service(service), m_timeoutMs(answerTimeoutMs)
{
}

bool KeychainSecureStorage::contains(const QString &key, QString *error)
{
    QString err;
    // Presence is a full read; only a real failure, not a missing entry, sets error.
    const auto value = read(key, &err);
    if (!value && !err.isEmpty())
        setError(error, err);
    return value.has_value();
}

std::optional<QString> KeychainSecureStorage::read(const QString &key, QString *error)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    QString text;
    bool timedOut = false;
    const QKeychain::Error e = runJob(job, m_timeoutMs, &text, &timedOut);
    std::optional<QString> result;
    // EntryNotFound gives no value and, below, no error text, so callers can tell missing from
    // failed.
    if (!timedOut && e == QKeychain::NoError)
        result = job->textData();
    // After a time-out runJob handed the job to auto-delete, so it must not be deleted here.
    if (!timedOut)
        delete job;
    // Each read and write updates the reach that probe() picks up after its first read.
    m_reach = reachOf(e, timedOut);
    if (timedOut || (e != QKeychain::NoError && e != QKeychain::EntryNotFound))
        setError(error, text.isEmpty() ? QStringLiteral("The credential service failed.") : text);
    return result;
}

bool KeychainSecureStorage::write(const QString &key, const QString &value, QString *error)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    QString text;
    bool timedOut = false;
    const QKeychain::Error e = runJob(job, m_timeoutMs, &text, &timedOut);
    if (!timedOut)
        delete job;
    m_reach = reachOf(e, timedOut);
    if (timedOut || e != QKeychain::NoError) {
        setError(error, text.isEmpty() ? QStringLiteral("The credential service failed.") : text);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- this machine

SystemSecureStorage::SystemSecureStorage(const QString &service, const QString &fallbackFolder)
    : SystemSecureStorage(std::make_unique<KeychainSecureStorage>(service), fallbackFolder)
{
}

SystemSecureStorage::SystemSecureStorage(std::unique_ptr<CredentialService> service, const QString &fallbackFolder)
    : m_service(std::move(service)), m_file(fallbackFolder)
{
}

QString SystemSecureStorage::noAnswerMessage()
{
    return QStringLiteral("The credential service did not answer in time, so the stored key cannot be read. "
                          "Start again once the desktop's keyring is running.");
}

CredentialReach SystemSecureStorage::probe()
{
    // The first call of contains, read or write reads the key "score" and caches the reach,
    // warning for the Absent and NoAnswer cases; later calls return the cached value.
    if (!m_state) {
        QString ignored;
        m_service->read(QStringLiteral("score"), &ignored);
        m_state = m_service->lastReach();
        if (*m_state == CredentialReach::Absent)
            qWarning().noquote() << "No credential service answers; secrets are kept in owner-only files under"
                                 << m_file.folder();
        else if (*m_state == CredentialReach::NoAnswer)
            qWarning().noquote() << "The credential service did not answer in time; only secrets already in"
                                 << m_file.folder() << "can be read";
    }
    return *m_state;
}

bool SystemSecureStorage::contains(const QString &key, QString *error)
{
    switch (probe()) {
    case CredentialReach::Absent:
        return m_file.contains(key, error);
    // With a silent service only keys already in files count; otherwise the no-answer message
    // explains the false.
    case CredentialReach::NoAnswer:
        if (m_file.contains(key))
            return true;
        setError(error, noAnswerMessage());
        return false;
    case CredentialReach::Answered:
        break;
    }
    QString err;
    // A real service error is reported and the files are skipped; a plain missing entry falls back
    // to files written while the service was absent.
    if (m_service->read(key, &err))
        return true;
    if (!err.isEmpty()) {
        setError(error, err);
        return false;
    }
    return m_file.contains(key, error);
}

std::optional<QString> SystemSecureStorage::read(const QString &key, QString *error)
{
    switch (probe()) {
    case CredentialReach::Absent:
        return m_file.read(key, error);
    case CredentialReach::NoAnswer:
        if (m_file.contains(key))
            return m_file.read(key, error);
        setError(error, noAnswerMessage());
        return std::nullopt;
    case CredentialReach::Answered:
        break;
    }
    QString err;
    if (auto value = m_service->read(key, &err))
        return value;
    if (!err.isEmpty()) {
        setError(error, err);
        return std::nullopt;
    }
    return m_file.read(key, error);
}

bool SystemSecureStorage::write(const QString &key, const QString &value, QString *error)
{
    switch (probe()) {
    case CredentialReach::Absent:
        return m_file.write(key, value, error);
    case CredentialReach::NoAnswer:
        // Writes are refused rather than sent to files, so no secret lands in a file while a
        // service exists but does not answer.
        setError(error, noAnswerMessage());
        return false;
    case CredentialReach::Answered:
        break;
    }
    // With an answering service writes go only to it; a file with the same key stays, hidden
    // because reads ask the service first.
    return m_service->write(key, value, error);
}

SecureStorage &SecureStorage::system()
{
    // Built at first use with the service name "Quillmere" and the "secure" folder under the app
    // config location; its probe runs at the first access.
    static SystemSecureStorage storage(QStringLiteral("Quillmere"), FileSecureStorage::defaultFolder());
    return storage;
}
