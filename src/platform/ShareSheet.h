#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The share sheet for text. Desktop builds have no system sheet: the text is kept
// (last shared first in history()) and written to the debug log.
class ShareSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString lastText READ lastText NOTIFY shared)

public:
    static ShareSheet *instance();
    static ShareSheet *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void share(const QString &text);
    QString lastText() const { return m_history.isEmpty() ? QString() : m_history.constLast(); }
    Q_INVOKABLE QStringList history() const { return m_history; }
    Q_INVOKABLE void clear() { m_history.clear(); }

signals:
    void shared(const QString &text);

private:
    explicit ShareSheet(QObject *parent) : QObject(parent) {} // no default: QML must use create()
    QStringList m_history;
};
