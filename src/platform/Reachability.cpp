/*
 * Implements connection-kind reporting over QNetworkInformation and TCP reachability tests.
 * NetworkInformationSource maps the backend's reachability and transport medium to a
 * ConnectionKind and re-emits each change. SystemReachability opens short-lived sockets through
 * connectOnce, which probe() and check() share, each answering through a callback on a later
 * event-loop turn. instance() prefers the installed instance, then the fallback, and only then
 * creates the system one.
 */
#include "Reachability.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInformation>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "quillmere_config.h"
#include "PlatformLog.h"

// ---- NetworkInformationSource ----------------------------------------------------

NetworkInformationSource::NetworkInformationSource(QObject *parent) : ConnectivitySource(parent)
{
    // Reuses a backend that is already loaded, else tries the platform default; without one no
    // signal is connected, so kindChanged is never emitted.
    m_backend = QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend();
    if (!m_backend) {
        qCDebug(lcPlatform) << "no connectivity backend; the reachability probe decides";
        return;
    }
    auto *info = QNetworkInformation::instance();
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability) { Q_EMIT kindChanged(kindNow()); });
    connect(info, &QNetworkInformation::transportMediumChanged, this,
            [this](QNetworkInformation::TransportMedium) { Q_EMIT kindChanged(kindNow()); });
}

ConnectionKind NetworkInformationSource::kindNow() const
{
    auto *info = QNetworkInformation::instance();
    if (!m_backend || !info)
        return ConnectionKind::Unknown;
    // Unknown and Disconnected decide alone; any other reachability level falls to the transport
    // medium, so WiFi at level Online gives WiFi.
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Unknown:
        return ConnectionKind::Unknown;
    case QNetworkInformation::Reachability::Disconnected:
        return ConnectionKind::None;
    default:
        break;
    }
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return ConnectionKind::Ethernet;
    case QNetworkInformation::TransportMedium::WiFi:
        return ConnectionKind::WiFi;
    case QNetworkInformation::TransportMedium::Cellular:
        return ConnectionKind::Mobile;
    case QNetworkInformation::TransportMedium::Bluetooth:
        return ConnectionKind::Bluetooth;
    default:
        return ConnectionKind::Other;
    }
}

void NetworkInformationSource::currentKind(std::function<void(ConnectionKind, QString)> done)
{
    const ConnectionKind kind = kindNow();
    // Answer on the next turn of the event loop, like every other platform call.
    QTimer::singleShot(0, this, [done = std::move(done), kind] { done(kind, QString()); });
}

// ---- Reachability ------------------------------------------------------------------

namespace {
QPointer<Reachability> s_reachability;
QPointer<Reachability> s_fallback;
}

Reachability *Reachability::instance()
{
    // The created system instance is stored in s_reachability, so later calls reuse it even if a
    // fallback is set afterwards; QPointer turns null if an installed object is destroyed.
    if (!s_reachability)
        return s_fallback ? s_fallback.data() : (s_reachability = new SystemReachability).data();
    return s_reachability;
}

void Reachability::setFallback(Reachability *reachability)
{
    s_fallback = reachability;
}

void Reachability::setInstance(Reachability *reachability)
{
    s_reachability = reachability;
}

SystemReachability::SystemReachability(QObject *parent)
    : SystemReachability([] { return QUrl(QString::fromUtf8(QuillmereConfig::apiBaseUrl)); },
                         QString::fromUtf8(QuillmereConfig::resolverHosts).split(u',', Qt::SkipEmptyParts),
                         QuillmereConfig::resolverPort, parent)
{
}

SystemReachability::SystemReachability(ProbeTarget probeTarget, const QStringList &resolverHosts,
                                       int resolverPort, QObject *parent)
    : Reachability(parent), m_probeTarget(std::move(probeTarget)), m_resolverPort(resolverPort)
{
    // Blank entries and surrounding spaces are dropped, so the list "a, ,b" keeps two hosts.
    for (const QString &h : resolverHosts) {
        const QString t = h.trimmed();
        if (!t.isEmpty())
            m_resolverHosts << t;
    }
}

void SystemReachability::connectOnce(const QString &host, int port, std::function<void(bool)> done)
{
    auto *socket = new QTcpSocket(this);
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    // The connected, error and time-out paths may each fire; the socket's "finished" property lets
    // only the first call done.
    auto finish = [socket, done = std::move(done)](bool ok) {
        if (socket->property("finished").toBool())
            return;
        socket->setProperty("finished", true);
        // abort() closes at once and deleteLater takes the timer, the socket's child, with it, so
        // no late time-out follows.
        socket->abort();
        socket->deleteLater();
        done(ok);
    };
    connect(socket, &QTcpSocket::connected, socket, [finish] { finish(true); });
    connect(socket, &QTcpSocket::errorOccurred, socket, [finish] { finish(false); });
    connect(timer, &QTimer::timeout, socket, [finish] { finish(false); });
    timer->start(m_timeoutMs);
    socket->connectToHost(host, quint16(port));
}

void SystemReachability::probe(std::function<void(ProbeResult)> done)
{
    const QUrl target = m_probeTarget ? m_probeTarget() : QUrl();
    const int defaultPort = target.scheme() == QLatin1String("https") ? 443 : 80;
    const int port = target.port(defaultPort);
    if (target.host().isEmpty() || port <= 0 || port > 65535) {
        qCDebug(lcPlatform) << "reachability probe has no target";
        QTimer::singleShot(0, this, [done = std::move(done)] { done(ProbeResult::Unset); });
        return;
    }
    const QString host = target.host();
    connectOnce(host, port, [done = std::move(done), host, port](bool ok) {
        if (!ok)
            qCDebug(lcPlatform).noquote() << QStringLiteral("reachability probe: %1:%2 is not reachable").arg(host).arg(port);
        done(ok ? ProbeResult::Online : ProbeResult::Offline);
    });
}

void SystemReachability::check(std::function<void(bool)> done)
{
    struct State
    {
        std::function<void(bool)> done;
        int pending = 0;
        bool answered = false;
    };
    // Shared state lets every connection's callback count down and see whether an answer was
    // given; it lives until the last callback ends.
    auto state = std::make_shared<State>();
    state->done = std::move(done);
    state->pending = int(m_resolverHosts.size());
    if (state->pending == 0) {
        // No resolver hosts means the outside counts as unreachable, still answered
        // asynchronously.
        QTimer::singleShot(0, this, [state] { state->done(false); });
        return;
    }
    for (const QString &host : std::as_const(m_resolverHosts)) {
        connectOnce(host, m_resolverPort, [state](bool ok) {
            --state->pending;
            if (state->answered)
                return;
            // The first success answers true at once; false comes only with the last failure, e.g.
            // with three hosts after all three failed.
            if (ok || state->pending == 0) {
                state->answered = true;
                state->done(ok);
            }
        });
    }
}
