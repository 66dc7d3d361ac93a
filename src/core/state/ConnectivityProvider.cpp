#include "ConnectivityProvider.h"

#include <QDebug>
#include <QQmlEngine>

#include "net/ServiceConfig.h"
#include "quillmere_config.h"

namespace {
ConnectivityProvider *s_instance = nullptr;
}

ConnectivityProvider::ConnectivityProvider(QObject *parent)
    : ConnectivityProvider(new NetworkInformationSource,
                           new SystemReachability([] { return ServiceConfig::apiBaseUrl(); },
                                                  QString::fromUtf8(QuillmereConfig::resolverHosts)
                                                      .split(u',', Qt::SkipEmptyParts),
                                                  QuillmereConfig::resolverPort),
                           parent)
{
    m_source->setParent(this);
    m_probe->setParent(this);
}

ConnectivityProvider::ConnectivityProvider(ConnectivitySource *source, Reachability *probe, QObject *parent)
    : QObject(parent), m_source(source), m_probe(probe)
{
    startMonitoring();
}

ConnectivityProvider *ConnectivityProvider::instance()
{
    if (!s_instance)
        s_instance = new ConnectivityProvider(nullptr);
    return s_instance;
}

void ConnectivityProvider::setInstance(ConnectivityProvider *instance)
{
    s_instance = instance;
}

ConnectivityProvider *ConnectivityProvider::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void ConnectivityProvider::set(std::optional<bool> value)
{
    m_online = value;
    Q_EMIT isOnlineChanged();
}

void ConnectivityProvider::startMonitoring()
{
    QPointer<ConnectivityProvider> self(this);
    initConnectivity([self] {
        if (!self)
            return;
        self->updateConnectionStatus([self](std::optional<bool>) {
            if (!self || self->m_subscribed || !self->m_source)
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
            qDebug().noquote() << "PlatformException: " + error;
        } else if (kind == ConnectionKind::None) {
            self->set(false);
        } else if (kind != ConnectionKind::Unknown) {
            self->set(true);
        }
        // Unknown: the platform cannot tell; the probe that follows decides.
        then();
    });
}

void ConnectivityProvider::updateConnectionStatus(std::function<void(std::optional<bool>)> then)
{
    if (!m_probe) {
        then(std::nullopt);
        return;
    }
    QPointer<ConnectivityProvider> self(this);
    m_probe->probe([self, then = std::move(then)](Reachability::ProbeResult result) {
        if (!self)
            return;
        switch (result) {
        case Reachability::ProbeResult::Online:
            self->set(true);
            then(true);
            break;
        case Reachability::ProbeResult::Offline:
            self->set(false);
            then(false);
            break;
        case Reachability::ProbeResult::Unset:
            then(std::nullopt);
            break;
        }
    });
}

void ConnectivityProvider::onKindChanged(ConnectionKind kind)
{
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
