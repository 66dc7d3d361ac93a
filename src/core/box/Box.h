#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;
class BoxFile;
class SecureStorage;

// An encrypted key-value box. Values live in memory; every change is appended to the
// box file at once, in call order. Start-up opens the box "score"; everything else
// reaches it by name.
//
// A box made with openInMemory keeps its values in memory only (tests); it accepts and
// refuses the same values as a file-backed box.
class Box : public QObject
{
    Q_OBJECT

public:
    ~Box() override;

    // The open box of that name (names compare in lower case), or nullptr.
    static Box *byName(const QString &name);
    // The box "score".
    static Box *score() { return byName(QStringLiteral("score")); }
    // A box that keeps its values in memory only, registered under the name.
    static Box *openInMemory(const QString &name);
    // Opens the file-backed box of that name in the folder with a 32-byte key and
    // registers it. nullptr and error when the key is refused, the box is open already
    // (here or in another process) or the file cannot be opened.
    static Box *open(const QString &name, const QString &folder, const QByteArray &key, QString *error = nullptr);
    // Closes every box (releasing their file locks). Pointers to them become invalid.
    static void closeAll();

    // Start-up: registers the record codecs, takes the key under "score" from the
    // storage (made and stored on the first run) and opens the box "score" in
    // documentsFolder + "/quillmeredb".
    static bool openScoreBox(SecureStorage &storage, const QString &documentsFolder, QString *error = nullptr);
    // The same with this machine's secure storage and documents folder.
    static bool openScoreBox(QString *error = nullptr);
    // ScoreModelAdapter (type id 7), then SubjectModelAdapter (type id 6).
    static void registerScoreAdapters();
    // The key under the entry name: read, or made from 32 random bytes and stored as
    // base64url text with padding when absent. Refuses a key that is not 32 bytes.
    static bool obtainKey(SecureStorage &storage, const QString &entry, QByteArray *key, QString *error = nullptr);

    QString name() const { return m_name; }
    // The box file, or empty for an in-memory box.
    QString path() const;
    QVariant get(const QString &key) const;
    bool contains(const QString &key) const;
    QStringList keys() const; // sorted
    // Replaces the key's value; false (and nothing changed) on a value of a kind without
    // an encoding, a key over 255 bytes or a failed write.
    bool put(const QString &key, const QVariant &value, QString *error = nullptr);
    // Removes the key; writes nothing when it is absent.
    bool remove(const QString &key, QString *error = nullptr);

signals:
    void changed(const QString &key);

protected:
    explicit Box(const QString &name, QObject *parent = nullptr);
    QString m_name;
    QVariantMap m_values; // in-memory boxes
    std::unique_ptr<BoxFile> m_file;
};

// QML face of the box "score": ScoreBox.get("user_id"), ScoreBox.put(...).
class ScoreBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ScoreBox *instance();
    static ScoreBox *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QVariant get(const QString &key) const;
    Q_INVOKABLE void put(const QString &key, const QVariant &value);
    Q_INVOKABLE void remove(const QString &key);
    Q_INVOKABLE bool contains(const QString &key) const;

signals:
    void changed(const QString &key);

private:
    explicit ScoreBox(QObject *parent = nullptr);
};
