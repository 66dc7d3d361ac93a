#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "Reachability.h"

class QQmlEngine;
class QJSEngine;

// Whether the device is online: true, false, or not yet known (undefined in QML).
// Combines the platform's connectivity events with a host-name probe; notifies
// (isOnlineChanged) after every check, also when the value stays the same.
// Monitoring starts when the object is made.
class ConnectivityProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant isOnline READ isOnlineValue NOTIFY isOnlineChanged)

public:
    // The system connectivity events and reachability probe.
    explicit ConnectivityProvider(QObject *parent); // no default: QML must use create()
    // Tests hand in their own event source and probe (not owned).
    ConnectivityProvider(ConnectivitySource *source, Reachability *probe, QObject *parent = nullptr);

    // The instance the app made; a test may install its own first.
    static ConnectivityProvider *instance();
    static void setInstance(ConnectivityProvider *instance);
    static ConnectivityProvider *create(QQmlEngine *, QJSEngine *);

    std::optional<bool> isOnline() const { return m_online; }
    QVariant isOnlineValue() const { return m_online ? QVariant(*m_online) : QVariant(); }

    // One check of the connection kind, one probe, then (once per object) the
    // subscription to connection-kind changes. Not awaited by its callers.
    Q_INVOKABLE void startMonitoring();

signals:
    void isOnlineChanged();

private:
    void initConnectivity(std::function<void()> then);
    void updateConnectionStatus(std::function<void(std::optional<bool>)> then);
    void onKindChanged(ConnectionKind kind);
    void set(std::optional<bool> value);

    QPointer<ConnectivitySource> m_source;
    QPointer<Reachability> m_probe;
    std::optional<bool> m_online;
    bool m_subscribed = false;
};
