#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

#include "BoxCrypto.h"

// The file behind a box: an append-only sequence of frames
//   length (4) | key type (1) | key | [IV (16) | AES-256-CBC ciphertext] | CRC (4)
// with every value in memory. Keys are held in their stored form: 0 + 4-byte integer
// or 1 + byte count + UTF-8.
class BoxFile
{
public:
    struct Entry
    {
        QVariant value;
        qint64 offset = 0;
        quint32 length = 0;
    };

    static constexpr qint64 compactionChunk = 64000;
    static constexpr int compactionMinDeleted = 60;
    static constexpr double compactionMinRatio = 0.15;

    // Opens (creating when missing) the box file of the name in the folder, locked for
    // this process. Recovers a damaged tail. nullptr and error on a failure.
    static std::unique_ptr<BoxFile> open(const QString &folder, const QString &name, const QByteArray &key,
                                         QString *error);
    ~BoxFile();

    static QString boxPath(const QString &folder, const QString &name);
    static QString compactionPath(const QString &folder, const QString &name);
    static QString lockPath(const QString &folder, const QString &name);

    // A text key in its stored form; empty (and error) when longer than 255 bytes.
    static QByteArray textKey(const QString &key, QString *error = nullptr);

    const Entry *find(const QByteArray &storedKey) const;
    // The keys read at open point into the box file's own block of keys: one kept past
    // the box file is copied (QByteArray(key.constData(), key.size())).
    const QHash<QByteArray, Entry> &entries() const { return m_entries; }

    // One appended frame each; the memory changes only when the write succeeded.
    bool put(const QByteArray &storedKey, const QVariant &value, QString *error);
    // Does nothing when the key is absent.
    bool remove(const QByteArray &storedKey, QString *error);
    // Rewrites the file with the live frames only.
    bool compact(QString *error);

    int deletedEntries() const { return m_deleted; }
    qint64 writePosition() const { return m_writePos; }
    QString path() const { return m_file.fileName(); }
    QString name() const { return m_name; }

private:
    BoxFile(const QString &folder, const QString &name, const QByteArray &key);
    bool load(QString *error);
    bool decodeKey(const char *frame, quint32 length, QByteArray &storedKey, const char *&value,
                   qsizetype &valueSize, QString &reason);
    bool decodeValue(const char *p, qsizetype valueSize, QVariant &value, QString &reason);
    bool buildFrame(const QByteArray &storedKey, const QVariant *value, QByteArray &frame, QString *error);
    bool append(const QByteArray &frame, QString *error);
    void maybeCompact();
    void attach(QVariant &value, const QByteArray &storedKey) const;
    QByteArray keptKey(const QByteArray &key);

    QString m_folder;
    QString m_name;
    QByteArray m_key;
    quint32 m_keyCrc = 0;
    BoxCipher m_cipher;
    QFile m_file;
    QFile m_lock;
    bool m_locked = false;
    qint64 m_writePos = 0;
    int m_deleted = 0;
    bool m_compacting = false;
    // The keys read at open, one after the other: those keys point into it (one block
    // instead of one allocation per key), so it is declared before the index and
    // outlives it.
    QByteArray m_keyStore;
    qsizetype m_keyStoreUsed = 0;
    QHash<QByteArray, Entry> m_entries;
    QByteArray m_plain; // decryption buffer of load()
};
