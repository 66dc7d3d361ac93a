#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// The kind of network connection the device reports.
enum class ConnectionKind {
    Unknown, // the platform cannot tell (no connectivity backend)
    None,    // no network at all
    Ethernet,
    WiFi,
    Mobile,
    Bluetooth,
    Other,
};

// Connectivity events of the platform: the current connection kind, and a signal for
// each change of it.
class ConnectivitySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ConnectivitySource() override = default;

    // Asks for the current connection kind. done(kind, error) is called later on the
    // UI thread; a non-empty error is a platform error (the kind is then meaningless).
    virtual void currentKind(std::function<void(ConnectionKind, QString)> done) = 0;

signals:
    void kindChanged(ConnectionKind kind);
};

// QNetworkInformation where a backend loads; otherwise it reports Unknown and never
// a change, so that the reachability probe alone decides.
class NetworkInformationSource : public ConnectivitySource
{
    Q_OBJECT

public:
    explicit NetworkInformationSource(QObject *parent = nullptr);
    void currentKind(std::function<void(ConnectionKind, QString)> done) override;
    bool hasBackend() const { return m_backend; }

private:
    ConnectionKind kindNow() const;
    bool m_backend = false;
};

// The reachability tests the app uses:
// - probe(): a TCP connection to the service the app talks to (is it reachable now);
// - check(): tries TCP connections to a few resolver addresses (is the outside reachable).
// Their targets come from the build configuration.
class Reachability : public QObject
{
    Q_OBJECT

public:
    enum class ProbeResult {
        Online,  // the probe reached its target
        Offline, // it did not (no network, nothing listening, no answer in time)
        Unset,   // the probe has no target to ask
    };

    using QObject::QObject;
    ~Reachability() override = default;

    virtual void probe(std::function<void(ProbeResult)> done) = 0;
    virtual void check(std::function<void(bool)> done) = 0;

    // The process-wide instance (the system one unless a test installed its own).
    static Reachability *instance();
    static void setInstance(Reachability *reachability);
    // What instance() answers while no instance is set (nullptr: the system one with
    // the targets of the build configuration). A test run sets one whose targets are
    // its own, so that none of its tests reaches the built-in ones.
    static void setFallback(Reachability *reachability);
};

// TCP connection attempts. The probe connects to the host and port of its target URL
// (the port from the scheme when the URL names none); the connection check gives every
// resolver target a few seconds and answers true at the first connection that succeeds.
class SystemReachability : public Reachability
{
    Q_OBJECT

public:
    // The URL the probe connects to, asked anew at every probe.
    using ProbeTarget = std::function<QUrl()>;

    // Targets default to the build configuration (the probe: the API base URL).
    explicit SystemReachability(QObject *parent = nullptr);
    SystemReachability(ProbeTarget probeTarget, const QStringList &resolverHosts, int resolverPort,
                       QObject *parent = nullptr);

    void probe(std::function<void(ProbeResult)> done) override;
    void check(std::function<void(bool)> done) override;

    void setProbeTarget(ProbeTarget target) { m_probeTarget = std::move(target); }
    void setCheckTimeout(int ms) { m_timeoutMs = ms; }

private:
    // Connects to host:port; done(true) once connected, done(false) on an error or after
    // the time-out. The socket belongs to this object.
    void connectOnce(const QString &host, int port, std::function<void(bool)> done);

    ProbeTarget m_probeTarget;
    QStringList m_resolverHosts;
    int m_resolverPort = 53;
    int m_timeoutMs = 3000;
};
