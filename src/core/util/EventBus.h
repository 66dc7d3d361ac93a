#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QJSEngine;

// Process-wide publish and subscribe keyed by event name.
//
// Listeners of one event are kept in registration order (duplicates allowed) and
// called from the last registered to the first. A listener's identity is the
// (owner, handler) pair for QML functions, or the token that onBus returns for C++
// listeners, so an owner removes exactly the registrations it made.
class EventBus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Listener = std::function<void(const QVariant &)>;
    using Token = quint64;

    static EventBus *mainBus();
    static EventBus *create(QQmlEngine *, QJSEngine *);

    // C++ listeners.
    Token onBus(const QString &event, Listener listener);
    void offBus(Token token, const QString &event);

    // QML listeners: a function (and optionally the object it belongs to).
    Q_INVOKABLE void onBus(const QString &event, const QJSValue &listener);
    Q_INVOKABLE void offBus(const QJSValue &listener, const QString &event);
    // Removes the event with all its listeners.
    Q_INVOKABLE void offBusAll(const QString &event);

    Q_INVOKABLE void emit(const QVariant &payload, const QString &event);

    // For tests: number of listeners of an event, -1 when the event has no list.
    Q_INVOKABLE int listenerCount(const QString &event) const;
    Q_INVOKABLE bool hasEvent(const QString &event) const;

private:
    explicit EventBus(QObject *parent = nullptr);

    struct Entry {
        Token token = 0;
        Listener cpp;
        QJSValue js;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct Event {
        QString name;
        List listeners;
    };
    Event *find(const QString &event);
    const Event *find(const QString &event) const;

    std::vector<Event> m_events; // in order of first registration
    Token m_nextToken = 1;
};
