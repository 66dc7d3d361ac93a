#include "RequestTimeout.h"

#include <QNetworkReply>
#include <QTimer>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ServiceConfig.h"
#include "ServiceReplies.h"

namespace {
constexpr const char *timedOutProperty = "_quillmereTimedOut";
constexpr const char *tooLargeProperty = "_quillmereTooLarge";
constexpr const char *maxBytesProperty = "_quillmereMaxBytes";
constexpr const char *collectorName = "_quillmereBody";

// What the allocator keeps of a stopped reply (read on the network thread, freed on
// this one) goes back to the system.
void giveMemoryBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void stopForSize(QNetworkReply *reply)
{
    if (reply->isFinished() || RequestTimeout::tooLarge(reply))
        return;
    reply->setProperty(tooLargeProperty, true);
    reply->abort();
    QObject::connect(reply, &QObject::destroyed, [] { giveMemoryBack(); });
}

// The body of a collected reply, taken from the transport as it arrives.
class Collector : public QObject
{
public:
    explicit Collector(QNetworkReply *reply) : QObject(reply) { setObjectName(QLatin1String(collectorName)); }
    QByteArray data;
};

Collector *collectorOf(const QNetworkReply *reply)
{
    return reply ? reply->findChild<Collector *>(QLatin1String(collectorName), Qt::FindDirectChildrenOnly) : nullptr;
}

void limit(QNetworkReply *reply, qint64 maxBytes, qint64 readAhead)
{
    reply->setProperty(maxBytesProperty, maxBytes);
    // The transport reads no further ahead than this: a peer faster than this thread
    // cannot pile up more in queued data before the size is looked at. A size set
    // before the request has started never reaches the network thread (its side of the
    // reply is made later), so it is set again as soon as that side is known to exist:
    // when it connects, when it has sent the request (a kept-alive connection does not
    // connect again) and with the headers.
    reply->setReadBufferSize(readAhead);
    auto again = [reply, readAhead] { reply->setReadBufferSize(readAhead); };
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, reply, again);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, again);
    // A reply that announces more than the bound is stopped at its headers; one that
    // does not say (chunked) or says less is stopped as soon as it passes it.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, readAhead] {
        reply->setReadBufferSize(readAhead);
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
}

void startTimer(QNetworkReply *reply)
{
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
    // Whoever reads this reply does so once it has finished: the transport holds the
    // whole body until then, and a little more.
    limit(reply, maxBytes, maxBytes + 1024 * 1024);
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, maxBytes] {
        if (reply->bytesAvailable() > maxBytes)
            stopForSize(reply);
    });
    startTimer(reply);
}

void armCollected(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply)
        return;
    ServiceReplies::watch(reply);
    limit(reply, maxBytes, kReadAheadBytes);
    // The body is taken out as it comes, which lets the transport read the next part;
    // what was taken is looked at on every arrival.
    auto *collector = new Collector(reply);
    QObject::connect(reply, &QIODevice::readyRead, collector, [reply, collector, maxBytes] {
        if (RequestTimeout::tooLarge(reply))
            return;
        const qint64 available = reply->bytesAvailable();
        if (collector->data.size() + available > maxBytes) {
            collector->data = QByteArray();
            stopForSize(reply);
            return;
        }
        // A large body grows in place: room for the bound is only address space until it
        // is written, where growing by copies would hold it twice.
        if (collector->data.size() + available > kReadAheadBytes && collector->data.capacity() < maxBytes)
            collector->data.reserve(maxBytes);
        collector->data += reply->read(available);
    });
    startTimer(reply);
}

QByteArray body(QNetworkReply *reply)
{
    if (!reply)
        return {};
    Collector *collector = collectorOf(reply);
    if (!collector)
        return reply->readAll();
    QByteArray out = std::exchange(collector->data, QByteArray());
    return out + reply->readAll();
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
        return QStringLiteral("The Quillmere service did not answer within %1 s. Wait a few minutes, then try again.")
            .arg(ms / 1000);
    return QStringLiteral("The Quillmere service did not answer within %1 ms. Wait a few minutes, then try again.")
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
