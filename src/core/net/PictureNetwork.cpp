#include "PictureNetwork.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QSet>

#include "RequestTimeout.h"
#include "NetLog.h"

namespace {

// The answer to a request that is not made: it fails with `error` as soon as the event
// loop turns, with no byte and no connection.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(const QNetworkRequest &request, const QString &error, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(QNetworkReply::ContentAccessDenied, error);
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT errorOccurred(QNetworkReply::ContentAccessDenied);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class BoundedNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        // The engine's picture loader follows a redirect on its own, with a new request
        // for the address the reply named: that request is refused.
        if (m_redirectTargets.remove(request.url())) {
            qCDebug(lcPicture).noquote() << "picture redirect not followed:" << request.url().toString();
            return new RefusedReply(request, QStringLiteral("Redirect not followed"), this);
        }
        QNetworkRequest bounded(request);
        bounded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, bounded, data);
        // Made in the engine's picture loader thread: no report to the UI thread's watchers.
        RequestTimeout::bound(reply, RequestTimeout::kMaxPictureBytes);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
            const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
            if (!target.isValid())
                return;
            if (m_redirectTargets.size() >= kMaxTargets)
                m_redirectTargets.clear();
            m_redirectTargets.insert(reply->url().resolved(target.toUrl()));
            // A redirect's own body is no picture either. (The loader may ask for the
            // target at once, from within the abort.)
            reply->abort();
        });
        return reply;
    }

private:
    // Redirects answered and not yet asked for; a loader that does not follow them
    // leaves them here, so they are bounded.
    static constexpr qsizetype kMaxTargets = 64;
    QSet<QUrl> m_redirectTargets;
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
