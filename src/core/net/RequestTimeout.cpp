#include "RequestTimeout.h"

#include <QNetworkReply>
#include <QTimer>

#include "ServiceConfig.h"
#include "ServiceReplies.h"

namespace {
constexpr const char *timedOutProperty = "_quillmereTimedOut";
}

namespace RequestTimeout {

void arm(QNetworkReply *reply)
{
    // Every answer of the service also tells that it is reachable.
    ServiceReplies::watch(reply);
    const int ms = ServiceConfig::requestTimeoutMs();
    if (!reply || ms <= 0)
        return;
    // The reply's own transfer timeout only counts idle time; this bounds the whole wait.
    reply->setProperty(timedOutProperty, false);
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        if (reply->isFinished())
            return;
        reply->setProperty(timedOutProperty, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start();
}

bool timedOut(const QNetworkReply *reply)
{
    return reply && reply->property(timedOutProperty).toBool();
}

QString message()
{
    const int ms = ServiceConfig::requestTimeoutMs();
    if (ms % 1000 == 0)
        return QStringLiteral("The service did not answer within %1 s. Check your internet connection and try again.")
            .arg(ms / 1000);
    return QStringLiteral("The service did not answer within %1 ms. Check your internet connection and try again.")
        .arg(ms);
}

} // namespace RequestTimeout
