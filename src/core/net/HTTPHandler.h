#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>

#include <nlohmann/json.hpp>

class QNetworkAccessManager;

#ifdef DELETE
#undef DELETE // winnt.h
#endif

// The request methods of the plain JSON client.
enum class RequestType { GET, POST, DELETE };

// "RequestType.GET", "RequestType.POST", "RequestType.DELETE".
QString requestTypeText(RequestType type);

// The plain JSON client of the account and reference operations. One request per
// object: httpRequest answers (on the UI thread) with the decoded JSON reply when the
// HTTP status is 200 and with the JSON value false on every other status and on every
// failure. It never throws.
class HTTPHandler : public QObject
{
    Q_OBJECT

public:
    using Json = nlohmann::ordered_json;
    using Callback = std::function<void(const Json &reply)>;

    explicit HTTPHandler(QObject *parent = nullptr);
    ~HTTPHandler() override;

    // Sends one request. `body` is sent as JSON on POST and DELETE ("null" when absent);
    // a GET sends no body. `done` is called exactly once, unless `context` is given and
    // destroyed before the reply came. The handler deletes itself after answering when
    // it has no parent.
    void httpRequest(RequestType type, const QString &url, Callback done,
                     const std::optional<Json> &body = std::nullopt, QObject *context = nullptr);

    // Why a request is being answered false, for the callback that receives that answer
    // (it is told while the callback runs; None at any other time). NoReply: no HTTP
    // answer, or none within the time-out. Unreadable: an answer came but could not be
    // read (too large, not JSON, too many values). Status: a readable answer under an
    // HTTP status other than 200.
    enum class Failure { None, NoReply, Unreadable, Status };
    static Failure failure();
    // Answers `done` with false, telling it `why` (for a caller that finds a reply it
    // was handed unusable and passes that on as a failure).
    static void answerFailed(const Callback &done, Failure why);

    // Convenience: makes a new handler for this one request.
    static void request(RequestType type, const QString &url, Callback done,
                        const std::optional<Json> &body = std::nullopt, QObject *context = nullptr);

    // The JSON text of a value with every secret ("password", "device_token",
    // "deviceToken", "token") replaced by "***" and every personal field (names, e-mail,
    // phone, address, biodata, reference codes, schools, social links, a feedback
    // comment: "username", "fullname", "first_name", "last_name", "email",
    // "mobile_number", "address", "biodata", "reference_code", "schoolName", ...) by
    // "<masked>", at any depth, cut to about `maxChars` (long texts and lists end in an
    // ellipsis). Used for every request and reply log line.
    static constexpr qsizetype kLogChars = 4096;
    static QString redactedText(const Json &value, qsizetype maxChars = kLogChars);
    // The same for a body that is not JSON (or not whole). A text shaped as JSON (it
    // starts with "{" or "[") gives its first `maxChars` bytes with the value after each
    // of those keys replaced as above; any other text is not written at all, only its
    // length ("<N bytes of text, not written>").
    static QString redactedRawText(const QByteArray &raw, qsizetype maxChars = 2000);

private:
    QNetworkAccessManager *m_nam = nullptr;
};
