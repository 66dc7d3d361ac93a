#pragma once

#include <QString>
#include <QtGlobal>

class QNetworkReply;

// Every service request is bounded in time and in size. A reply still open when its
// time is up, or whose body grows past kMaxReplyBytes (or announces more), is aborted:
// its connection is closed, what it had received goes with it, and it ends as that
// request's failure.
namespace RequestTimeout {

// No reply of the service comes near this; a longer one is refused.
inline constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
// The same for a picture (an advert, a profile picture).
inline constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

// Starts the bounds of `reply`: the wait of ServiceConfig::requestTimeoutMs() (no
// wait when it is 0 or less) and the size, `maxBytes`. The timer belongs to the reply
// and goes with it. The reply's answer is also reported to ServiceReplies. UI thread.
void arm(QNetworkReply *reply, qint64 maxBytes = kMaxReplyBytes);
// The same bounds without the report: for a reply of any thread. Its reader reads
// it once it has finished, so the transport may read up to the bound ahead.
void bound(QNetworkReply *reply, qint64 maxBytes);

// How far the transport reads ahead of a collected reply.
inline constexpr qint64 kReadAheadBytes = 1024 * 1024;
// The bounds of arm() for a reply whose body is taken with body(): it is taken from
// the transport as it arrives, so that the network thread reads no more than
// kReadAheadBytes ahead of this one however fast the peer sends, and the reply is
// stopped as soon as what came passes `maxBytes`. UI thread.
void armCollected(QNetworkReply *reply, qint64 maxBytes = kMaxReplyBytes);
// The whole body of a finished reply: what was collected and what is left to read.
QByteArray body(QNetworkReply *reply);

// True when `reply` ended because its wait was over.
bool timedOut(const QNetworkReply *reply);
// True when `reply` was stopped for its size.
bool tooLarge(const QNetworkReply *reply);

// The failure text of a request that timed out.
QString message();
// The failure text of a reply stopped for its size, naming the bound it passed.
QString tooLargeMessage(qint64 maxBytes = kMaxReplyBytes);
// The failure text of a reply refused for the number of values it holds.
QString tooManyValuesMessage();
// The failure text of a reply that was stopped by either bound (the size bound it
// was given), or an empty text.
QString stopMessage(const QNetworkReply *reply);

} // namespace RequestTimeout
