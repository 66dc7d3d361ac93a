#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "Reachability.h"

class QQmlEngine;
class QJSEngine;

// Whether the device is online: true, false, or not yet known (undefined in QML).
// Combines the platform's connectivity events with a reachability probe; notifies
// (isOnlineChanged) after every check, also when the value stays the same.
// Monitoring starts when the object is made.
//
// While it says offline it probes again every retryInterval ms (notifying only when the
// answer differs), and every answer of the service counts as online at once. A probe
// that started before such an answer and then failed is out of date: its "offline" is
// dropped.
class ConnectivityProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant isOnline READ isOnlineValue NOTIFY isOnlineChanged)
    // True while a check begun by startMonitoring() has not answered yet.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    // The wait between two probes while offline, in ms.
    Q_PROPERTY(int retryInterval READ retryInterval WRITE setRetryInterval NOTIFY retryIntervalChanged)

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
    bool checking() const { return m_checks > 0; }
    int retryInterval() const { return m_retry.interval(); }
    void setRetryInterval(int ms);

    static constexpr int defaultRetryIntervalMs = 5000;

    // One check of the connection kind, one probe, then (once per object) the
    // subscription to connection-kind changes. Not awaited by its callers.
    Q_INVOKABLE void startMonitoring();

    // The service answered a request: it is reachable.
    void serviceAnswered();

signals:
    void isOnlineChanged();
    void checkingChanged();
    void retryIntervalChanged();

private:
    void initConnectivity(std::function<void()> then);
    // quiet: set (and notify) only when the answer differs from what is known.
    void updateConnectionStatus(std::function<void(std::optional<bool>)> then, bool quiet = false);
    void onKindChanged(ConnectionKind kind);
    void set(std::optional<bool> value);
    void retry();
    void scheduleRetry();

    QPointer<ConnectivitySource> m_source;
    QPointer<Reachability> m_probe;
    std::optional<bool> m_online;
    bool m_subscribed = false;
    int m_checks = 0;
    // Service answers so far; a probe compares it to the count it started with.
    quint64 m_answers = 0;
    int m_probesRunning = 0;
    QTimer m_retry;
};
