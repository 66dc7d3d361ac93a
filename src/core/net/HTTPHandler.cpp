#include "HTTPHandler.h"

#include <utility>

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include "NetLog.h"
#include "RequestTimeout.h"
#include "model/Record.h"

namespace {
using Json = nlohmann::ordered_json;

const char *const secretKeys[] = {"password", "device_token", "deviceToken", "token"};
const char *const cutMark = "\u2026";

// A student's own details, and those of the other students a scoreboard lists (their
// names and schools): never written to a log as they are. The one list of them.
const char *const personalKeys[] = {"username",      "fullname",      "first_name",    "last_name",
                                    "email",         "mobile_number", "address",       "biodata",
                                    "reference_code", "parent_reference_code",         "schoolName",
                                    "school_name",   "instagram_url", "facebook_url",  "twitter_url",
                                    "comment"};
const char *const maskMark = "<masked>";

bool isSecret(const std::string &key)
{
    for (const char *k : secretKeys)
        if (key == k)
            return true;
    return false;
}

bool isPersonal(const std::string &key)
{
    for (const char *k : personalKeys)
        if (key == k)
            return true;
    return false;
}

// A copy of `value` for the log: secrets replaced, and no more of it than `budget`
// characters (about): longer texts are cut, later elements left out, each cut marked
// with an ellipsis. Nesting is bounded by the parse, so the recursion is too.
Json redactedCopy(const Json &value, qsizetype &budget)
{
    if (value.is_object()) {
        Json out = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (budget <= 0) {
                out[cutMark] = cutMark;
                break;
            }
            budget -= qsizetype(it.key().size()) + 4;
            if (isSecret(it.key()))
                out[it.key()] = "***";
            else if (isPersonal(it.key()) && !it.value().is_null())
                out[it.key()] = maskMark;
            else
                out[it.key()] = redactedCopy(it.value(), budget);
        }
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json &v : value) {
            if (budget <= 0) {
                out.push_back(cutMark);
                break;
            }
            out.push_back(redactedCopy(v, budget));
        }
        return out;
    }
    if (value.is_string()) {
        // One text takes at most a quarter of the whole, so that the others show too.
        const std::string &text = value.get_ref<const std::string &>();
        const qsizetype keep = qBound<qsizetype>(16, budget, HTTPHandler::kLogChars / 4);
        budget -= qMin(qsizetype(text.size()), keep) + 2;
        if (qsizetype(text.size()) <= keep)
            return value;
        // Cut on a character boundary: no continuation byte starts the rest.
        qsizetype end = keep;
        while (end > 0 && (quint8(text[size_t(end)]) & 0xC0) == 0x80)
            --end;
        return Json(text.substr(0, size_t(end)) + cutMark);
    }
    budget -= 8;
    return value;
}
} // namespace

namespace {
// The failure of the false answer being delivered (UI thread).
HTTPHandler::Failure s_failure = HTTPHandler::Failure::None;
} // namespace

HTTPHandler::Failure HTTPHandler::failure()
{
    return s_failure;
}

void HTTPHandler::answerFailed(const Callback &done, Failure why)
{
    if (!done)
        return;
    const Failure outer = std::exchange(s_failure, why);
    done(Json(false));
    s_failure = outer;
}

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

QString HTTPHandler::redactedText(const Json &value, qsizetype maxChars)
{
    qsizetype budget = maxChars;
    const std::string text = redactedCopy(value, budget).dump(-1, ' ', false, Json::error_handler_t::replace);
    QString out = QString::fromStdString(text);
    if (out.size() > maxChars + 64)
        out = out.left(maxChars) + QChar(0x2026);
    return out;
}

QString HTTPHandler::redactedRawText(const QByteArray &raw, qsizetype maxChars)
{
    // Free text (an HTML page, a plain message) says what it likes where it likes: no
    // key tells what in it is personal, so none of it is written. Only a text shaped
    // as JSON (an object or a list, cut short or slightly malformed) is written, with
    // the same fields masked as in a whole value.
    const QByteArray start = raw.left(64).trimmed();
    if (!start.startsWith('{') && !start.startsWith('['))
        return QStringLiteral("<%1 bytes of text, not written>").arg(raw.size());
    QString text = QString::fromUtf8(raw.left(maxChars));
    // "key" : value, the value a text (escapes included, possibly cut off) or anything
    // else up to the next separator.
    static const QRegularExpression field = [] {
        QStringList keys;
        for (const char *k : secretKeys)
            keys << QString::fromLatin1(k);
        for (const char *k : personalKeys)
            keys << QString::fromLatin1(k);
        return QRegularExpression(QStringLiteral(R"re(("(%1)"\s*:\s*)(?:"(?:[^"\\]|\\.)*"?|[^,}\]\s]*))re")
                                          .arg(keys.join(QLatin1Char('|'))));
    }();
    QString out;
    qsizetype from = 0;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool secret = isSecret(m.captured(2).toStdString());
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += m.captured(1) + QLatin1Char('"') + QLatin1String(secret ? "***" : maskMark) + QLatin1Char('"');
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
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

    qCDebug(lcHttp).noquote() << "url :" + url;
    qCDebug(lcHttp).noquote() << "body :" + (body ? redactedText(*body) : QStringLiteral("null"));

    // Answers once, on the event loop, then lets the handler go.
    auto answer = [this, done, guard, hasContext, selfDelete](const Json &value) {
        if (done && (!hasContext || guard))
            done(value);
        if (selfDelete)
            deleteLater();
    };
    // A false answer, with why it failed told to its callback.
    auto refuse = [answer](Failure why) {
        answerFailed(answer, why);
    };
    auto fail = [type, refuse](const QString &error, Failure why = Failure::NoReply) {
        qCDebug(lcHttp).noquote() << "In " + requestTypeText(type) + " method exception";
        qCDebug(lcHttp).noquote() << error;
        refuse(why);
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

    RequestTimeout::armCollected(reply);
    connect(reply, &QNetworkReply::finished, this, [reply, fail, answer, refuse] {
        reply->deleteLater();
        const QString stopped = RequestTimeout::stopMessage(reply);
        if (!stopped.isEmpty()) {
            // Too slow or too large: what came of it is not read.
            fail(stopped, RequestTimeout::timedOut(reply) ? Failure::NoReply : Failure::Unreadable);
            return;
        }
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!statusAttr.isValid()) {
            // No HTTP reply at all: refused, lost, lookup or TLS failure.
            fail(reply->errorString());
            return;
        }
        QString error;
        // Lists are cut to their bound while the value is built.
        const auto decoded = rec::parseReply(RequestTimeout::body(reply), &error);
        const int status = statusAttr.toInt();
        if (!decoded) {
            fail(QStringLiteral("The reply is not JSON (%1)").arg(error),
                 status == 200 ? Failure::Unreadable : Failure::Status);
            return;
        }
        if (status == 200) {
            answer(*decoded);
            return;
        }
        qCDebug(lcHttp).noquote() << QString::number(status);
        refuse(Failure::Status);
    });
}
