#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Secret values by key (the box key lives here). The calls are synchronous: start-up
// waits for the answer before it opens the box.
class SecureStorage
{
public:
    virtual ~SecureStorage() = default;

    // Whether an entry exists. On a failure returns false and sets error.
    virtual bool contains(const QString &key, QString *error = nullptr) = 0;
    // The entry's text, or nullopt when it is absent or cannot be read (error set then).
    virtual std::optional<QString> read(const QString &key, QString *error = nullptr) = 0;
    virtual bool write(const QString &key, const QString &value, QString *error = nullptr) = 0;

    // The storage of this machine: the platform's credential service, or the key file
    // fallback where no credential service answers.
    static SecureStorage &system();
};

// Keeps entries in memory only (tests).
class InMemorySecureStorage : public SecureStorage
{
public:
    bool contains(const QString &key, QString *error = nullptr) override;
    std::optional<QString> read(const QString &key, QString *error = nullptr) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;

    QHash<QString, QString> entries;
};

// One file per entry in a folder of the user's own (folder mode 0700, files 0600).
class FileSecureStorage : public SecureStorage
{
public:
    explicit FileSecureStorage(const QString &folder);

    bool contains(const QString &key, QString *error = nullptr) override;
    std::optional<QString> read(const QString &key, QString *error = nullptr) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;

    QString folder() const { return m_folder; }
    QString pathFor(const QString &key) const;
    // The fallback folder in the per-user configuration location.
    static QString defaultFolder();

private:
    QString m_folder;
};

// What the last call of a credential service found out about the service itself.
enum class CredentialReach {
    Answered, // the service answered (with the entry, "not found" or a refusal)
    Absent,   // there is no credential service on this machine
    NoAnswer, // the service was asked but did not answer in time
};

// A platform credential service: secure storage that can tell whether it was reached.
class CredentialService : public SecureStorage
{
public:
    virtual CredentialReach lastReach() const = 0;
};

// The platform's credential service (QtKeychain) under the application's service name.
class KeychainSecureStorage : public CredentialService
{
public:
    explicit KeychainSecureStorage(const QString &service, int answerTimeoutMs = 10000);

    bool contains(const QString &key, QString *error = nullptr) override;
    std::optional<QString> read(const QString &key, QString *error = nullptr) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;

    CredentialReach lastReach() const override { return m_reach; }

private:
    QString m_service;
    int m_timeoutMs;
    CredentialReach m_reach = CredentialReach::Absent;
};

// The credential service when it answers; the key file fallback, with a warning in the
// log, when there is none. An entry that only the fallback holds (written while the
// service was absent) is still found. When the service exists but does not answer in
// time, only entries already in the key file are read; nothing is written and every
// other entry fails with a clear error, so that no caller takes a missing answer for a
// missing entry (and, say, makes a new box key over the one the service holds).
class SystemSecureStorage : public SecureStorage
{
public:
    SystemSecureStorage(const QString &service, const QString &fallbackFolder);
    // Tests pass their own credential service.
    SystemSecureStorage(std::unique_ptr<CredentialService> service, const QString &fallbackFolder);

    bool contains(const QString &key, QString *error = nullptr) override;
    std::optional<QString> read(const QString &key, QString *error = nullptr) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;

    // The error of every call that needs the service while it does not answer.
    static QString noAnswerMessage();

private:
    CredentialReach probe();
    std::unique_ptr<CredentialService> m_service;
    FileSecureStorage m_file;
    std::optional<CredentialReach> m_state;
};
