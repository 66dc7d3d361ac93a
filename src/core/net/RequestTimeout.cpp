#include "RequestTimeout.h"

#include <QNetworkReply>
#include <QTimer>

#include "ServiceConfig.h"
#include "ServiceReplies.h"

namespace {
constexpr const char *timedOutProperty = "_quillmereTimedOut";
constexpr const char *tooLargeProperty = "_quillmereTooLarge";
constexpr const char *maxBytesProperty = "_quillmereMaxBytes";

void stopForSize(QNetworkReply *reply)
{
    if (reply->isFinished())
        return;
    reply->setProperty(tooLargeProperty, true);
    reply->abort();
}
} // namespace

namespace RequestTimeout {

void arm(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return;
    // Every answer of the service also tells that it is reachable.
    ServiceReplies::watch(reply);
    bound(reply, maxBytes);
}

void bound(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return;
    reply->setProperty(maxBytesProperty, maxBytes);
    // The transport reads no further ahead than a little past the bound: a peer faster
    // than this thread cannot pile up more than that in queued data before the size
    // is looked at.
    reply->setReadBufferSize(maxBytes + 1024 * 1024);
    // A reply that announces more than the bound is stopped at its headers; one that
    // does not say (chunked) or says less is stopped as soon as it passes it.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            stopForSize(reply);
    });
    // Progress is reported at most every 100 ms, in which much can come: what waits
    // unread is looked at on every arrival as well.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes)
            stopForSize(reply);
    });
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, maxBytes] {
        if (reply->bytesAvailable() > maxBytes)
            stopForSize(reply);
    });

    const int ms = ServiceConfig::requestTimeoutMs();
    if (ms <= 0)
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

bool tooLarge(const QNetworkReply *reply)
{
    return reply && reply->property(tooLargeProperty).toBool();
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

QString tooLargeMessage(qint64 maxBytes)
{
    return QStringLiteral("The service sent a reply too large to read (over %1 MB). Try again later.")
        .arg(maxBytes / (1024 * 1024));
}

QString tooManyValuesMessage()
{
    return QStringLiteral("The service sent a reply with too many entries to read. Try again later.");
}

QString stopMessage(const QNetworkReply *reply)
{
    if (timedOut(reply))
        return message();
    if (tooLarge(reply)) {
        const QVariant bound = reply->property(maxBytesProperty);
        return tooLargeMessage(bound.isValid() ? bound.toLongLong() : kMaxReplyBytes);
    }
    return {};
}

} // namespace RequestTimeout
