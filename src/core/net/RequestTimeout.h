#pragma once

#include <QString>

class QNetworkReply;

// Every service request waits a bounded time for its answer. A reply still open when
// its time is up is aborted and ends as that request's failure.
namespace RequestTimeout {

// Starts the wait of `reply` (ServiceConfig::requestTimeoutMs(); no wait when it is 0
// or less). The timer belongs to the reply and goes with it. The reply's answer is also
// reported to ServiceReplies.
void arm(QNetworkReply *reply);

// True when `reply` ended because its wait was over.
bool timedOut(const QNetworkReply *reply);

// The failure text of a request that timed out.
QString message();

} // namespace RequestTimeout
