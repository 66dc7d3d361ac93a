/*
 * Counts the watched replies still in flight, and emits answered when a reply from the API's
 * scheme, host and port finishes with an HTTP status. watch increments the count, and a flag
 * shared by two connections decrements it exactly once, on finished or on destroyed.
 */
#include "ServiceReplies.h"

#include <QNetworkReply>

#include <memory>
#include <utility>

#include "RequestTimeout.h"
#include "ServiceConfig.h"

namespace {
bool fromService(const QUrl &url)
{
    const QUrl api = ServiceConfig::apiBaseUrl();
    const int defaultPort = api.scheme() == QLatin1String("https") ? 443 : 80;
    return !api.host().isEmpty() && url.scheme() == api.scheme()
        && url.host().compare(api.host(), Qt::CaseInsensitive) == 0 && url.port(defaultPort) == api.port(defaultPort);
}
} // namespace

ServiceReplies *ServiceReplies::instance()
{
    static ServiceReplies *replies = new ServiceReplies;
    return replies;
}

void ServiceReplies::watch(QNetworkReply *reply)
{
    if (!reply)
        return;
    ServiceReplies *self = instance();
    ++self->m_open;
    // Ends once: at its finish, or when it goes without one.
    auto ended = std::make_shared<bool>(false);
    auto end = [self, ended] {
        if (std::exchange(*ended, true))
            return;
        --self->m_open;
    };
    QObject::connect(reply, &QNetworkReply::finished, self, [reply, end] {
        end();
        // Any HTTP status, 404 or 500 included, counts as an answer; a timeout or a reply without
        // a status does not.
        if (RequestTimeout::timedOut(reply) || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        if (fromService(reply->url()))
            Q_EMIT instance()->answered();
    });
    QObject::connect(reply, &QObject::destroyed, self, end);
}

int ServiceReplies::openCount()
{
    return instance()->m_open;
}
