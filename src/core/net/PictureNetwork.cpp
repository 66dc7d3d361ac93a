#include "PictureNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

#include "RequestTimeout.h"

namespace {

class BoundedNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkRequest bounded(request);
        bounded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, bounded, data);
        // Made in the engine's picture loader thread: no report to the UI thread's watchers.
        RequestTimeout::bound(reply, RequestTimeout::kMaxPictureBytes);
        return reply;
    }
};

// Called by the engine in any of its threads; holds nothing.
class BoundedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        return new BoundedNetworkAccessManager(parent);
    }
};

} // namespace

namespace PictureNetwork {

void install(QQmlEngine &engine)
{
    // The engine does not own its factory: one for the whole run.
    static BoundedNetworkFactory factory;
    engine.setNetworkAccessManagerFactory(&factory);
}

} // namespace PictureNetwork
