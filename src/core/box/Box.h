#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// An encrypted key-value box. Values live in memory; every change is appended to the
// box file. Start-up opens the box "score"; everything else reaches it by name.
//
// (The file-backed store is built in this folder; until it opens a file, a box made
// with openInMemory keeps its values in memory only, which is what tests use.)
class Box : public QObject
{
    Q_OBJECT

public:
    // The open box of that name (names compare in lower case), or nullptr.
    static Box *byName(const QString &name);
    // The box "score".
    static Box *score() { return byName(QStringLiteral("score")); }
    // A box that keeps its values in memory only, registered under the name.
    static Box *openInMemory(const QString &name);
    static void closeAll();

    QString name() const { return m_name; }
    QVariant get(const QString &key) const;
    bool contains(const QString &key) const;
    QStringList keys() const;
    void put(const QString &key, const QVariant &value);
    void remove(const QString &key);

signals:
    void changed(const QString &key);

protected:
    explicit Box(const QString &name, QObject *parent = nullptr);
    QString m_name;
    QVariantMap m_values;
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
