#pragma once

#include <QHash>
#include <QString>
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

// The platform's credential service (QtKeychain) under the application's service name.
// "available" tells whether the service answered at all.
class KeychainSecureStorage : public SecureStorage
{
public:
    explicit KeychainSecureStorage(const QString &service);

    bool contains(const QString &key, QString *error = nullptr) override;
    std::optional<QString> read(const QString &key, QString *error = nullptr) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;

    // Whether the last call reached a working credential service.
    bool lastCallReachedService() const { return m_reached; }

private:
    QString m_service;
    bool m_reached = false;
};

// The credential service when it answers; otherwise the key file fallback, with a
// warning in the log. An entry that only the fallback holds (written while the service
// was away) is still found.
class SystemSecureStorage : public SecureStorage
{
public:
    SystemSecureStorage(const QString &service, const QString &fallbackFolder);

    bool contains(const QString &key, QString *error = nullptr) override;
    std::optional<QString> read(const QString &key, QString *error = nullptr) override;
    bool write(const QString &key, const QString &value, QString *error = nullptr) override;

private:
    bool useFallback();
    KeychainSecureStorage m_keychain;
    FileSecureStorage m_file;
    int m_serviceState = 0; // 0 not probed, 1 answers, 2 absent
};
