/*
 * Tracks whether the service is reachable as an optional bool: unknown, online or offline. At
 * construction startMonitoring asks the platform for the connection kind, then runs one probe, and
 * only then subscribes to kind changes; m_checks drives checkingChanged. An answer reported by
 * ServiceReplies sets online directly. While offline, a single-shot timer retries the probe, and
 * m_probesRunning keeps it to one probe at a time. m_answers lets an Offline probe result be
 * dropped when the service answered during that probe.
 */
#include "ConnectivityProvider.h"

#include <QDebug>
#include <algorithm>
#include <QQmlEngine>

#include "net/ServiceConfig.h"
#include "net/ServiceReplies.h"
#include "quillmere_config.h"
#include "net/NetLog.h"

namespace {
ConnectivityProvider *s_connectivity = nullptr;
}

// The probe takes the API URL through a lambda, so a later setApiBaseUrl is seen. Resolver hosts
// come from a comma-separated build value, with empty entries skipped.
ConnectivityProvider::ConnectivityProvider(QObject *parent)
    : ConnectivityProvider(new NetworkInformationSource,
                           new SystemReachability([] { return ServiceConfig::apiBaseUrl(); },
                                                  QString::fromUtf8(QuillmereConfig::resolverHosts)
                                                      .split(u',', Qt::SkipEmptyParts),
                                                  QuillmereConfig::resolverPort),
                           parent)
{
    // Both are reparented here, so they are deleted with the provider.
    m_source->setParent(this);
    m_probe->setParent(this);
}

ConnectivityProvider::ConnectivityProvider(ConnectivitySource *source, Reachability *probe, QObject *parent)
    : QObject(parent), m_source(source), m_probe(probe)
{
    // The timer is single-shot and scheduleRetry restarts it after each probe, so a wait never
    // overlaps a running probe.
    m_retry.setSingleShot(true);
    m_retry.setInterval(defaultRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &ConnectivityProvider::retry);
    // This is connected before monitoring starts, so an answer during the first check already
    // counts.
    connect(ServiceReplies::instance(), &ServiceReplies::answered, this, &ConnectivityProvider::serviceAnswered);
    startMonitoring();
}

ConnectivityProvider *ConnectivityProvider::instance()
{
    if (!s_connectivity)
        s_connectivity = new ConnectivityProvider(nullptr);
    return s_connectivity;
}

void ConnectivityProvider::setInstance(ConnectivityProvider *instance)
{
    s_connectivity = instance;
}

ConnectivityProvider *ConnectivityProvider::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void ConnectivityProvider::set(std::optional<bool> value)
{
    // set emits even when the value is unchanged, and every call reschedules: the timer starts
    // when offline and stops otherwise.
    m_online = value;
    Q_EMIT isOnlineChanged();
    scheduleRetry();
}

void ConnectivityProvider::setRetryInterval(int ms)
{
    // A negative interval becomes 0. A wait already running restarts from zero with the new
    // interval.
    ms = std::max(0, ms);
    if (ms == m_retry.interval())
        return;
    const bool running = m_retry.isActive();
    m_retry.setInterval(ms);
    if (running)
        m_retry.start();
    Q_EMIT retryIntervalChanged();
}

void ConnectivityProvider::serviceAnswered()
{
    ++m_answers;
    // An answer while already online changes nothing.
    if (m_online != true)
        set(true);
}

void ConnectivityProvider::scheduleRetry()
{
    if (m_online != false) {
        m_retry.stop();
        return;
    }
    // One probe at a time: the next wait starts when the running probe has answered.
    if (m_probesRunning == 0 && m_probe && !m_retry.isActive())
        m_retry.start();
}

void ConnectivityProvider::retry()
{
    // The timer can still fire after the state left offline, or while a probe runs; both cases are
    // skipped. The retry is quiet, so a result that repeats the current state does not emit again.
    if (m_online != false || m_probesRunning > 0)
        return;
    QPointer<ConnectivityProvider> self(this);
    updateConnectionStatus([self](std::optional<bool>) {
        if (self)
            self->scheduleRetry();
    }, true);
}

void ConnectivityProvider::startMonitoring()
{
    QPointer<ConnectivityProvider> self(this);
    // Overlapping checks are counted, so checkingChanged fires only on 0 to 1 and on 1 to 0.
    if (++m_checks == 1)
        Q_EMIT checkingChanged();
    initConnectivity([self] {
        if (!self)
            return;
        self->updateConnectionStatus([self](std::optional<bool>) {
            if (!self)
                return;
            if (--self->m_checks == 0)
                Q_EMIT self->checkingChanged();
            // The subscription is made once, after the first check ends, so a kind change during
            // startup does not start a second probe.
            if (self->m_subscribed || !self->m_source)
                return;
            self->m_subscribed = true;
            connect(self->m_source, &ConnectivitySource::kindChanged, self,
                    &ConnectivityProvider::onKindChanged);
        });
    });
}

void ConnectivityProvider::initConnectivity(std::function<void()> then)
{
    if (!m_source) {
        then();
        return;
    }
    QPointer<ConnectivityProvider> self(this);
    m_source->currentKind([self, then = std::move(then)](ConnectionKind kind, const QString &error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            // A platform error leaves the state as it is; the probe that follows decides.
            qCDebug(lcState).noquote() << "PlatformException: " + error;
        } else if (kind == ConnectionKind::None) {
            self->set(false);
        } else if (kind != ConnectionKind::Unknown) {
            self->set(true);
        }
        // Unknown: the platform cannot tell; the probe that follows decides.
        then();
    });
}

void ConnectivityProvider::updateConnectionStatus(std::function<void(std::optional<bool>)> then, bool quiet)
{
    if (!m_probe) {
        then(std::nullopt);
        return;
    }
    QPointer<ConnectivityProvider> self(this);
    const quint64 answersBefore = m_answers;
    ++m_probesRunning;
    m_probe->probe([self, then = std::move(then), answersBefore, quiet](Reachability::ProbeResult result) {
        if (!self)
            return;
        --self->m_probesRunning;
        // In quiet mode a result equal to the current state only reschedules; otherwise set emits
        // and reschedules.
        const auto apply = [&](bool online) {
            if (!quiet || self->m_online != online)
                self->set(online);
            else
                self->scheduleRetry();
        };
        switch (result) {
        case Reachability::ProbeResult::Online:
            apply(true);
            then(true);
            break;
        case Reachability::ProbeResult::Offline:
            // If m_answers was 3 when the probe began and an answer arrived meanwhile, it is 4:
            // the Offline result is dropped and then gets the current state.
            if (self->m_answers != answersBefore) {
                // The service answered while this probe ran: its failure is out of date.
                then(self->m_online);
                break;
            }
            apply(false);
            then(false);
            break;
        // An undecided probe changes nothing, but reschedules so an offline state keeps retrying.
        case Reachability::ProbeResult::Unset:
            self->scheduleRetry();
            then(std::nullopt);
            break;
        }
    });
}

void ConnectivityProvider::onKindChanged(ConnectionKind kind)
{
    // When the platform reports no connection, the state goes offline without a probe. Any other
    // kind is probed, and the answer is set as it is: an undecided probe sets the state to
    // unknown.
    if (kind == ConnectionKind::None) {
        set(false);
        return;
    }
    QPointer<ConnectivityProvider> self(this);
    updateConnectionStatus([self](std::optional<bool> answer) {
        if (self)
            self->set(answer);
    });
}
