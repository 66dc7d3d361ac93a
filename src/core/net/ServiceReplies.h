#pragma once

#include <QObject>

class QNetworkReply;

// Tells who wants to know that the service has answered: every reply that comes back
// from the configured API host with an HTTP status (whatever the status) raises
// answered(). A reply that timed out or got no HTTP answer at all raises nothing.
class ServiceReplies : public QObject
{
    Q_OBJECT

public:
    static ServiceReplies *instance();

    // Follows `reply` until it finishes. Called for every service request.
    static void watch(QNetworkReply *reply);

signals:
    void answered();

private:
    using QObject::QObject;
};
