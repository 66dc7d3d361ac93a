#include "ServiceReplies.h"

#include <QNetworkReply>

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
    QObject::connect(reply, &QNetworkReply::finished, instance(), [reply] {
        if (RequestTimeout::timedOut(reply) || !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        if (fromService(reply->url()))
            Q_EMIT instance()->answered();
    });
}
