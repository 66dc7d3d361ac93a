/*
 * Keeps a registry of open boxes under lower-cased names and routes every Box call either to an
 * in-memory QVariantMap or to the box's BoxFile, whose stored keys come from BoxFile::textKey.
 * Start-up runs openScoreBox, which calls registerScoreAdapters, then obtainKey, then open. This
 * order guarantees the record codecs are registered before the file is read. ScoreBox is the QML
 * singleton: on each call it looks up whichever box is named "score", unwraps script values before
 * storing, and signals only when something actually changed.
 */
#include "Box.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QJSValue>
#include <QQmlEngine>
#include <QStandardPaths>
#include <algorithm>

#include "BoxCodec.h"
#include "BoxCrypto.h"
#include "BoxFile.h"
#include "BoxRecords.h"
#include "SecureStorage.h"

namespace {
QHash<QString, Box *> &boxRegistry()
{
    // Holds raw pointers. The constructor adds entries; the destructor or closeAll removes them,
    // and closeAll also deletes the boxes.
    static QHash<QString, Box *> boxes;
    return boxes;
}

const QString keyLengthMessage = QStringLiteral("The encryption key has to be a 32 byte (256 bit) array.");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// An in-memory box refuses what a file-backed one refuses.
bool checkEncodable(const QString &key, const QVariant &value, QString *error)
{
    // An empty result means textKey refused the key and put its reason in error. The value is then
    // encoded into a throwaway writer only to learn whether it can be encoded.
    if (BoxFile::textKey(key, error).isEmpty())
        return false;
    BoxWriter writer;
    return writer.writeValue(value, error);
}
} // namespace

// The name is lower-cased, so byName("Score") finds the box "score". Constructing a second box
// with the same name overwrites the registry entry.
Box::Box(const QString &name, QObject *parent) : QObject(parent), m_name(name.toLower())
{
    boxRegistry().insert(m_name, this);
}

Box::~Box()
{
    auto it = boxRegistry().find(m_name);
    // The entry is erased only while it still points at this box, because a later box of the same
    // name may have replaced it.
    if (it != boxRegistry().end() && *it == this)
        boxRegistry().erase(it);
}

Box *Box::byName(const QString &name)
{
    return boxRegistry().value(name.toLower(), nullptr);
}

Box *Box::openInMemory(const QString &name)
{
    // Reuses any open box of that name, including a file-backed one.
    if (Box *b = byName(name))
        return b;
    return new Box(name);
}

Box *Box::open(const QString &name, const QString &folder, const QByteArray &key, QString *error)
{
    // A name that is already registered is refused before the file is touched.
    if (byName(name)) {
        setError(error, QStringLiteral("The box \"%1\" is already open.").arg(name.toLower()));
        return nullptr;
    }
    auto file = BoxFile::open(folder, name, key, error);
    if (!file)
        return nullptr;
    Box *box = new Box(name);
    box->m_file = std::move(file);
    return box;
}

void Box::closeAll()
{
    // The registry is emptied before deleting, so each destructor's own lookup finds nothing left
    // to erase.
    const auto boxes = boxRegistry().values();
    boxRegistry().clear();
    qDeleteAll(boxes);
}

void Box::registerScoreAdapters()
{
    // The codec writes these ids into stored records as part of each tag, so data written with
    // them is read back only through the same ids.
    BoxAdapters::registerAdapter(7, std::make_shared<ScoreModelAdapter>());
    BoxAdapters::registerAdapter(6, std::make_shared<SubjectModelAdapter>());
}

bool Box::obtainKey(SecureStorage &storage, const QString &entry, QByteArray *key, QString *error)
{
    QString err;
    // An absent entry together with an error text means the storage itself failed. Absent with no
    // error means the key has not been made yet.
    const bool present = storage.contains(entry, &err);
    if (!present && !err.isEmpty()) {
        setError(error, QStringLiteral("Could not reach the secure storage: %1").arg(err));
        return false;
    }
    if (!present) {
        // The fresh key is written as base64url and then read back by the same path below, so a
        // new key passes the same checks as an old one.
        QByteArray fresh(32, Qt::Uninitialized);
        if (!BoxCrypto::randomBytes(reinterpret_cast<unsigned char *>(fresh.data()), 32)) {
            setError(error, QStringLiteral("Could not get random bytes for a new box key."));
            return false;
        }
        const QString text = QString::fromLatin1(fresh.toBase64(QByteArray::Base64UrlEncoding));
        if (!storage.write(entry, text, &err)) {
            setError(error, QStringLiteral("Could not store the box key: %1").arg(err));
            return false;
        }
    }
    const auto text = storage.read(entry, &err);
    if (!text) {
        setError(error, QStringLiteral("Could not read the box key: %1").arg(err));
        return false;
    }
    // Surrounding whitespace is trimmed. Any other character outside base64url aborts decoding
    // instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(
        text->trimmed().toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        setError(error, QStringLiteral("The stored box key is not base64url text."));
        return false;
    }
    // 32 bytes is 44 base64url characters with padding, or 43 without. A text decoding to any
    // other length, for example 16 bytes, is refused.
    if (decoded.decoded.size() != 32) {
        setError(error, keyLengthMessage);
        return false;
    }
    if (key)
        *key = decoded.decoded;
    return true;
}

bool Box::openScoreBox(SecureStorage &storage, const QString &documentsFolder, QString *error)
{
    registerScoreAdapters();
    // cleanPath removes the doubled slash that appears when documentsFolder already ends with one.
    const QString folder = QDir::cleanPath(documentsFolder + QStringLiteral("/quillmeredb"));
    QByteArray key;
    if (!obtainKey(storage, QStringLiteral("score"), &key, error))
        return false;
    return open(QStringLiteral("score"), folder, key, error) != nullptr;
}

bool Box::openScoreBox(QString *error)
{
    return openScoreBox(SecureStorage::system(),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), error);
}

QString Box::path() const
{
    return m_file ? m_file->path() : QString();
}

QVariant Box::get(const QString &key) const
{
    if (!m_file)
        return m_values.value(key);
    const BoxFile::Entry *e = m_file->find(BoxFile::textKey(key));
    return e ? e->value : QVariant();
}

bool Box::contains(const QString &key) const
{
    if (!m_file)
        return m_values.contains(key);
    return m_file->find(BoxFile::textKey(key)) != nullptr;
}

QStringList Box::keys() const
{
    if (!m_file)
        return m_values.keys();
    QStringList keys;
    keys.reserve(m_file->entries().size());
    for (auto it = m_file->entries().cbegin(); it != m_file->entries().cend(); ++it) {
        const QByteArray &k = it.key();
        // Stored text keys start with the byte 1 and one more byte, followed by the UTF-8 name.
        // Entries without that prefix are not listed.
        if (k.size() >= 2 && k.at(0) == 1)
            keys.append(QString::fromUtf8(k.constData() + 2, k.size() - 2));
    }
    // Sorted so that file-backed boxes list keys in the same order as in-memory ones, whose
    // QVariantMap keys already come sorted.
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool Box::put(const QString &key, const QVariant &value, QString *error)
{
    QString err;
    bool ok;
    if (m_file) {
        const QByteArray stored = BoxFile::textKey(key, &err);
        // An empty stored key means textKey refused the key and set err; the file is then not
        // written.
        ok = !stored.isEmpty() && m_file->put(stored, value, &err);
    } else {
        ok = checkEncodable(key, value, &err);
        if (ok)
            m_values.insert(key, value);
    }
    if (!ok) {
        qWarning().noquote() << "Box" << m_name << "could not store a value:" << err;
        setError(error, err);
        return false;
    }
    // Emitted after every successful store, even when the new value equals the old one.
    Q_EMIT changed(key);
    return true;
}

bool Box::remove(const QString &key, QString *error)
{
    if (!m_file) {
        // In memory, changed fires only when an entry was actually removed.
        if (m_values.remove(key))
            Q_EMIT changed(key);
        return true;
    }
    const QByteArray stored = BoxFile::textKey(key);
    // An absent key, or one textKey refuses, counts as already removed: the call succeeds and
    // nothing is written.
    if (stored.isEmpty() || !m_file->find(stored))
        return true;
    QString err;
    if (!m_file->remove(stored, &err)) {
        qWarning().noquote() << "Box" << m_name << "could not remove a value:" << err;
        setError(error, err);
        return false;
    }
    Q_EMIT changed(key);
    return true;
}

// ---------------------------------------------------------------- QML face

ScoreBox::ScoreBox(QObject *parent) : QObject(parent) {}

ScoreBox *ScoreBox::instance()
{
    static ScoreBox *s = new ScoreBox;
    return s;
}

ScoreBox *ScoreBox::create(QQmlEngine *, QJSEngine *)
{
    // The singleton is marked C++-owned so the QML engine never deletes the shared instance.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QVariant ScoreBox::get(const QString &key) const
{
    Box *b = Box::score();
    return b ? b->get(key) : QVariant();
}

void ScoreBox::put(const QString &key, const QVariant &value)
{
    if (Box *b = Box::score()) {
        // Script arrays and objects arrive wrapped; the box stores their plain values.
        const QVariant plain = value.metaType() == QMetaType::fromType<QJSValue>()
            ? value.value<QJSValue>().toVariant()
            : value;
        // Box::put already logs failures; nothing is signalled for them.
        if (b->put(key, plain))
            Q_EMIT changed(key);
    }
}

void ScoreBox::remove(const QString &key)
{
    if (Box *b = Box::score()) {
        // Presence is checked first because Box::remove also returns true for a missing key, and
        // changed should fire only when a value went away.
        const bool had = b->contains(key);
        if (b->remove(key) && had)
            Q_EMIT changed(key);
    }
}

bool ScoreBox::contains(const QString &key) const
{
    Box *b = Box::score();
    // False when no box named "score" is open.
    return b && b->contains(key);
}
