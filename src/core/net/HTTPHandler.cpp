#include "HTTPHandler.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "RequestTimeout.h"

namespace {
const char *const secretKeys[] = {"password", "device_token", "deviceToken"};

void redact(nlohmann::ordered_json &value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool secret = false;
            for (const char *k : secretKeys)
                secret = secret || it.key() == k;
            if (secret)
                it.value() = "***";
            else
                redact(it.value());
        }
    } else if (value.is_array()) {
        for (auto &v : value)
            redact(v);
    }
}
} // namespace

QString requestTypeText(RequestType type)
{
    switch (type) {
    case RequestType::GET: return QStringLiteral("RequestType.GET");
    case RequestType::POST: return QStringLiteral("RequestType.POST");
    case RequestType::DELETE: return QStringLiteral("RequestType.DELETE");
    }
    return {};
}

HTTPHandler::HTTPHandler(QObject *parent) : QObject(parent), m_nam(new QNetworkAccessManager(this))
{
    m_nam->setAutoDeleteReplies(false);
    m_nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HTTPHandler::~HTTPHandler() = default;

QString HTTPHandler::redactedText(const Json &value)
{
    Json copy = value;
    redact(copy);
    return QString::fromStdString(copy.dump());
}

void HTTPHandler::request(RequestType type, const QString &url, Callback done,
                          const std::optional<Json> &body, QObject *context)
{
    auto *handler = new HTTPHandler;
    handler->httpRequest(type, url, std::move(done), body, context);
}

void HTTPHandler::httpRequest(RequestType type, const QString &url, Callback done,
                              const std::optional<Json> &body, QObject *context)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    const bool selfDelete = parent() == nullptr;

    qDebug().noquote() << "url :" + url;
    qDebug().noquote() << "body :" + (body ? redactedText(*body) : QStringLiteral("null"));

    // Answers once, on the event loop, then lets the handler go.
    auto answer = [this, done, guard, hasContext, selfDelete](const Json &value) {
        if (done && (!hasContext || guard))
            done(value);
        if (selfDelete)
            deleteLater();
    };
    auto fail = [type, answer](const QString &error) {
        qDebug().noquote() << "In " + requestTypeText(type) + " method exception";
        qDebug().noquote() << error;
        answer(Json(false));
    };

    const QUrl target(url, QUrl::StrictMode);
    if (!target.isValid() || target.scheme().isEmpty() || target.host().isEmpty()) {
        // Keep the answer asynchronous, as for any other failure.
        QMetaObject::invokeMethod(
            this, [fail, target] { fail(QStringLiteral("Invalid URL: ") + target.errorString()); },
            Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(target);
    request.setRawHeader("Content-type", "application/json; charset=UTF-8");
    request.setTransferTimeout(0); // the whole wait is bounded by RequestTimeout

    QNetworkReply *reply = nullptr;
    const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray("null");
    switch (type) {
    case RequestType::GET: reply = m_nam->get(request); break;
    case RequestType::POST: reply = m_nam->post(request, payload); break;
    case RequestType::DELETE: reply = m_nam->sendCustomRequest(request, "DELETE", payload); break;
    }

    RequestTimeout::arm(reply);
    connect(reply, &QNetworkReply::finished, this, [reply, fail, answer] {
        reply->deleteLater();
        if (RequestTimeout::timedOut(reply)) {
            fail(RequestTimeout::message());
            return;
        }
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QByteArray text = reply->readAll();
        if (!statusAttr.isValid()) {
            // No HTTP reply at all: refused, lost, lookup or TLS failure.
            fail(reply->errorString());
            return;
        }
        Json decoded;
        try {
            decoded = Json::parse(text.toStdString());
        } catch (const std::exception &e) {
            fail(QString::fromUtf8(e.what()));
            return;
        }
        const int status = statusAttr.toInt();
        if (status == 200) {
            answer(decoded);
            return;
        }
        qDebug().noquote() << QString::number(status);
        answer(Json(false));
    });
}
