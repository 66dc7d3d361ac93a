#pragma once

#include <QObject>

class QNetworkReply;

// Tells who wants to know that the service has answered: every reply that comes back
// from the configured API host with an HTTP status (whatever the status) raises
// answered(). A reply that timed out or got no HTTP answer at all raises nothing.
// It also counts the requests still on their way.
class ServiceReplies : public QObject
{
    Q_OBJECT

public:
    static ServiceReplies *instance();

    // Follows `reply` until it finishes. Called for every service request.
    static void watch(QNetworkReply *reply);

    // The requests followed that have not ended yet (finished, or gone unfinished).
    static int openCount();

signals:
    void answered();

private:
    using QObject::QObject;

    int m_open = 0;
};
