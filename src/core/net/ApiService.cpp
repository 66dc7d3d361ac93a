/*
 * Implements the typed service client. Each public operation builds a JSON body (for the profile
 * update, a multipart form) and hands it to postJson and finish. It then turns the Raw outcome
 * into an ApiResult with decode or failure. finish is the single place where a reply's time-out,
 * HTTP status and body are judged, where the reply is logged, and where the callback is dropped if
 * its context has died. The m_pending counter is raised before each request and lowered after each
 * answer, so a service without a parent deletes itself once its last reply has been handled.
 */
#include "ApiService.h"

#include <cmath>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "AppNetwork.h"
#include "HTTPHandler.h"
#include "NetLog.h"
#include "ServiceConfig.h"
#include "RequestTimeout.h"
#include "box/Box.h"
#include "model/Record.h"

using Json = nlohmann::ordered_json;

namespace {
const QString albumError = QStringLiteral("Failed to load album");
const QString dataError = QStringLiteral("Failed to load data");

// A value the service expects as text: numbers in decimal, texts as they are.
Json textValue(const QVariant &v)
{
    // Goes through toJson first, so a whole double from QML arrives here as an integer:
    // QVariant(5.0) becomes the JSON 5 and then the text "5", not "5.0".
    Json j = AppNetwork::toJson(v);
    if (j.is_null() || j.is_string())
        return j;
    if (j.is_number_integer())
        return std::to_string(j.get<qint64>());
    if (j.is_number_float())
        return QString::number(j.get<double>(), 'g', 15).toStdString();
    if (j.is_boolean())
        return j.get<bool>() ? "true" : "false";
    // Arrays and objects are sent as their compact JSON text; a list of 1 and 2 becomes the string
    // "[1,2]".
    return j.dump();
}

// A value passed on as the caller gives it (text or number).
Json unchanged(const QVariant &v)
{
    // Unlike textValue, numbers stay JSON numbers: 5.0 from QML goes out as 5, and the text "7"
    // stays the string "7".
    return AppNetwork::toJson(v);
}

// For log lines and form fields: a string without its quotes, null as an empty string, anything
// else as its JSON text.
QString plainText(const Json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null())
        return QString();
    return QString::fromStdString(v.dump());
}

std::string s(const QString &t)
{
    return t.toStdString();
}

// The reply body as logged, once, cut to a few KB: secrets replaced, personal fields
// masked.
QString logText(const std::optional<Json> &body, const QByteArray &raw)
{
    // The structured redaction is used when the body parsed; otherwise only the raw bytes are left
    // to redact.
    if (body)
        return HTTPHandler::redactedText(*body);
    return HTTPHandler::redactedRawText(raw);
}

// What a student reads when a request fails: plain words and what to do next; the
// technical detail goes to the log.
QString unreadableReply()
{
    return QStringLiteral("Quillmere sent an answer that the app could not understand. "
                          "Wait a few minutes, then try again.");
}

// The status itself is logged where it arrives.
QString statusError()
{
    return QStringLiteral("Quillmere is having a problem on its side right now. "
                          "Wait a few minutes, then try again.");
}

QString unreachable()
{
    return QStringLiteral("The Quillmere service could not be reached. Wait a few minutes, then try again.");
}

// The record is built through T::fromJson. On failure the decoder's reason goes only to the debug
// log, and the result carries the generic unreadable-reply text with no value.
template <typename T>
ApiResult<T> decode(const Json &body)
{
    ApiResult<T> r;
    QString error;
    if (auto rec = T::fromJson(body, &error)) {
        r.value = std::move(*rec);
    } else {
        // What was wrong with it is for the log; the student is told it was unreadable.
        qCDebug(lcApi).noquote() << "reply not decoded:" << error;
        r.error = unreadableReply();
    }
    return r;
}

// No value is set, so ok() is false and the callback sees only the error text.
template <typename T>
ApiResult<T> failure(const QString &error)
{
    ApiResult<T> r;
    r.error = error;
    return r;
}
} // namespace

QString ApiService::unreachableMessage()
{
    return unreachable();
}

QString ApiService::statusMessage()
{
    return statusError();
}

QString ApiService::unreadableMessage()
{
    return unreadableReply();
}

ApiService::ApiService(QObject *context, QObject *parent)
    : QObject(parent), m_nam(new QNetworkAccessManager(this)), m_context(context),
      m_hasContext(context != nullptr)
{
    // The manager does not delete replies itself. The finished handler calls deleteLater, so it
    // can still read the status attribute and body while handling the reply.
    m_nam->setAutoDeleteReplies(false);
    // Redirects are not followed, so a 3xx reply reaches finish with its own status and fails as a
    // status error.
    m_nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ApiService::~ApiService() = default;

QString ApiService::url(const QString &path) const
{
    // No separator is inserted: the path is appended to the base URL's text as it stands.
    return ServiceConfig::apiBaseUrl().toString() + path;
}

void ApiService::postJson(const QString &path, const Json &body, const QString &notOkError,
                          RawCallback done)
{
    QNetworkRequest request{QUrl(url(path))};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/json; charset=utf-8"));
    request.setTransferTimeout(0); // the whole wait is bounded by RequestTimeout
    // Raised before sending so that the decrement in the finished handler balances it. Without it,
    // a service with no parent could delete itself after an earlier reply while this one is still
    // running.
    ++m_pending;
    // The ordered JSON keeps the keys in the order the caller listed them, and the body is sent as
    // compact UTF-8 text.
    QNetworkReply *reply = m_nam->post(request, QByteArray::fromStdString(body.dump()));
    finish(reply, notOkError, std::move(done));
}

void ApiService::finish(QNetworkReply *reply, const QString &notOkError, RawCallback done)
{
    // The reply is handed to RequestTimeout before the handler is connected. The handler reads its
    // verdict through stopMessage and the collected bytes through body.
    RequestTimeout::armCollected(reply);
    // done is moved into the handler; notOkError is copied, because the caller's string may be
    // gone by the time the reply finishes.
    connect(reply, &QNetworkReply::finished, this, [this, reply, notOkError, done = std::move(done)] {
        // Scheduled first, so every branch below releases the reply once control is back in the
        // event loop.
        reply->deleteLater();
        Raw raw;
        const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // With no status attribute no HTTP reply arrived at all; 0 then stands for none.
        const int status = statusAttr.isValid() ? statusAttr.toInt() : 0;
        const QString stopped = RequestTimeout::stopMessage(reply);
        // The time-out is checked first: a reply cut for slowness or size may still carry a
        // status, and its body is incomplete.
        if (!stopped.isEmpty()) {
            // Too slow or too large: what came of it is not read.
            raw.error = stopped;
        } else if (!statusAttr.isValid()) {
            qCDebug(lcApi).noquote() << "no reply:" << reply->errorString();
            raw.error = unreachable();
        } else if (status < 200 || status > 299) {
            qCDebug(lcApi).noquote() << "HTTP status" << status;
            raw.error = statusError();
        } else {
            raw.text = RequestTimeout::body(reply);
            // Nesting deeper than the bound is refused here, before any copy of the value;
            // lists are cut to their bound while the value is built.
            rec::ParseBounds bounds;
            auto body = rec::parseReply(raw.text, nullptr, &bounds);
            qCDebug(lcApi).noquote() << reply->url().path() + " reply:" << logText(body, raw.text);
            // A 2xx other than exactly 200, such as 201, is still parsed and logged, but fails
            // with the operation's own notOkError text.
            if (status != 200)
                raw.error = notOkError;
            else if (!body)
                raw.error = bounds.tooManyValues ? RequestTimeout::tooManyValuesMessage() : unreadableReply();
            else
                raw.ok = true;
            // The parsed body is kept even when a non-200 status failed the request. The callbacks
            // in this file read it only when ok is true.
            if (body)
                raw.body = std::move(*body);
        }
        if (!raw.ok)
            qCDebug(lcApi).noquote() << "request failed:" << raw.error;
        // When a context was given and has since been destroyed, the answer is dropped.
        // m_hasContext tells this case apart from having no context, where the QPointer is null as
        // well.
        if (done && (!m_hasContext || m_context))
            done(raw);
        // Runs after the callback. The last outstanding answer of a service without a parent
        // deletes the service; a service with a parent stays owned by it.
        if (--m_pending <= 0 && !parent())
            deleteLater();
    });
}

void ApiService::getContest(const QString &listType, const QVariant &userId, Callback<ContentModel> done)
{
    const Json body = {{"list_type", s(listType)}, {"user_id", textValue(userId)}};
    postJson(QStringLiteral("getContest"), body, albumError, [done = std::move(done)](const Raw &raw) {
        // Transport, status and parse failures are passed on with their own text; only a 200 reply
        // with a JSON body reaches the typed decoder.
        if (!raw.ok)
            return done(failure<ContentModel>(raw.error));
        done(decode<ContentModel>(raw.body));
    });
}

void ApiService::questionByContest(const QVariant &contestId, qint64 categoryId,
                                   const QVariant &levelId, Callback<ContestQuestionModel> done)
{
    qCDebug(lcApi).noquote() << "this is levelid " + plainText(unchanged(levelId)) + ", subject "
                              + QString::number(categoryId) + " and conetst "
                              + plainText(textValue(contestId));
    // contestId 12.0, categoryId 3 and levelId "2" give
    // {"contest_id":"12","category_id":3,"level_id":"2"}: the contest id as text, the category as
    // a JSON integer, the level as the caller's type.
    const Json body = {{"contest_id", textValue(contestId)},
                       {"category_id", categoryId},
                       {"level_id", unchanged(levelId)}};
    postJson(QStringLiteral("question_by_contest"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<ContestQuestionModel>(raw.error));
        done(decode<ContestQuestionModel>(raw.body));
    });
}

void ApiService::saveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                           const QString &questionJson, const QString &analysisJson,
                                           Callback<SuccessModel> done)
{
    // The counters go out as the text "0" and "time" as the number 2, whatever the caller holds;
    // only the ids and the two JSON texts come from the arguments.
    const Json body = {{"contest_id", unchanged(contestId)},
                       {"user_id", textValue(userId)},
                       {"questions_attended", "0"},
                       {"total_questions", "0"},
                       {"correct_answers", "0"},
                       {"question_json", s(questionJson)},
                       {"analysis_json", s(analysisJson)},
                       {"time", 2}};
    // The body passes through redactedText before it reaches the log.
    qCDebug(lcApi).noquote() << "this is data 2 " + HTTPHandler::redactedText(body);
    postJson(QStringLiteral("save_contest_question_report"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<SuccessModel>(raw.error));
        done(decode<SuccessModel>(raw.body));
    });
}

void ApiService::updateContestQuestionReport(const QVariant &contestId, const QString &questionsAttended,
                                             const QString &totalQuestions,
                                             const QString &correctAnswers, const QVariant &userId,
                                             const QString &questionJson, const QString &analysisJson,
                                             qint64 timeSeconds, Callback<SuccessModel> done)
{
    // The counters are sent as the caller's texts and the time as a JSON integer of seconds.
    const Json body = {{"contest_id", unchanged(contestId)},
                       {"user_id", textValue(userId)},
                       {"questions_attended", s(questionsAttended)},
                       {"total_questions", s(totalQuestions)},
                       {"correct_answers", s(correctAnswers)},
                       {"question_json", s(questionJson)},
                       {"analysis_json", s(analysisJson)},
                       {"time", timeSeconds}};
    postJson(QStringLiteral("update_contest_question_report"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<SuccessModel>(raw.error));
        done(decode<SuccessModel>(raw.body));
    });
}

void ApiService::contestGetSavedReport(const QVariant &userId, const QVariant &contestId,
                                       Callback<ContestSavedReport> done)
{
    qCDebug(lcApi).noquote() << "====> api get_contest_question_report";
    qCDebug(lcApi).noquote() << "====> userId " + plainText(unchanged(userId));
    qCDebug(lcApi).noquote() << "====> contestId " + plainText(unchanged(contestId));
    // These keys are camelCase, unlike the snake_case keys of the other operations; both ids go
    // out in the caller's type.
    const Json body = {{"userId", unchanged(userId)}, {"contestId", unchanged(contestId)}};
    postJson(QStringLiteral("get_contest_question_report"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<ContestSavedReport>(raw.error));
        done(decode<ContestSavedReport>(raw.body));
    });
}

void ApiService::contestleaderBoard(const QVariant &userId, const QVariant &contestId,
                                    Callback<ContestLeaderModel> done)
{
    qCDebug(lcApi).noquote() << "====> api getContestLeaderBoard";
    qCDebug(lcApi).noquote() << "====> userId " + plainText(textValue(userId));
    qCDebug(lcApi).noquote() << "====> contestId " + plainText(unchanged(contestId));
    // user_id is sent as text and contest_id as the caller gave it.
    const Json body = {{"user_id", textValue(userId)}, {"contest_id", unchanged(contestId)}};
    postJson(QStringLiteral("getContestLeaderBoard"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<ContestLeaderModel>(raw.error));
        done(decode<ContestLeaderModel>(raw.body));
    });
}

void ApiService::winnerbycontest(const QVariant &contestId, Callback<WinnerModel> done)
{
    const Json body = {{"contest_id", textValue(contestId)}};
    postJson(QStringLiteral("get_winner_by_contest"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<WinnerModel>(raw.error));
        done(decode<WinnerModel>(raw.body));
    });
}

void ApiService::joinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                             Callback<SuccessModel> done)
{
    // All three values go out as text, so a coin count of 50.0 from QML is sent as "50".
    const Json body = {{"contest_id", textValue(contestId)},
                       {"user_id", textValue(userId)},
                       {"coin", textValue(coin)}};
    postJson(QStringLiteral("joinContest"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<SuccessModel>(raw.error));
        done(decode<SuccessModel>(raw.body));
    });
}

void ApiService::notification(const QVariant &userId, Callback<NotificationModel> done)
{
    const Json body = {{"user_id", textValue(userId)}};
    postJson(QStringLiteral("get_notification"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<NotificationModel>(raw.error));
        // A reply without its list (a refusal such as {"status":404} sends none) is a
        // list with nothing in it: the screen tells "Notification not found".
        const Json &reply = raw.body;
        // A body that is not an object, such as an array, skips the patch and goes to the decoder
        // unchanged.
        if (reply.is_object()) {
            auto list = reply.find("result");
            if (list == reply.end() || list->is_null()) {
                // raw.body is const, so the copy gets the added or replaced "result"; every other
                // key stays as received.
                Json withList = reply;
                withList["result"] = Json::array();
                return done(decode<NotificationModel>(withList));
            }
        }
        done(decode<NotificationModel>(reply));
    });
}

void ApiService::readNotification(const QVariant &userId, const QVariant &notificationId,
                                  Callback<SuccessModel> done)
{
    const Json body = {{"user_id", textValue(userId)}, {"notification_id", unchanged(notificationId)}};
    // Here the non-200 text is dataError rather than albumError.
    postJson(QStringLiteral("read_notification"), body, dataError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(failure<SuccessModel>(raw.error));
        done(decode<SuccessModel>(raw.body));
    });
}

void ApiService::profile(const QVariant &userId,
                         std::function<void(const std::optional<ProfileModel> &)> done)
{
    const Json body = {{"user_id", textValue(userId)}};
    postJson(QStringLiteral("profile"), body, albumError, [done = std::move(done)](const Raw &raw) {
        if (!raw.ok)
            return done(std::nullopt);
        // Every transport, status or decode failure ends as std::nullopt; only a decode failure
        // also logs its reason.
        const auto r = decode<ProfileModel>(raw.body);
        if (!r.ok())
            qCDebug(lcApi).noquote() << "profile: the reply could not be read:" << r.error;
        done(r.value);
    });
}

void ApiService::updateProfile(const QVariant &userId, const QString &fullName,
                               const QString &mobileNumber, const QVariant &levelId,
                               const QString &pictureFile, Callback<SuccessModel> done)
{
    // The form has no parent until it is posted, so any early return must delete it; deleting it
    // also deletes the file parented to it.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Each text field is a form-data part whose body is the UTF-8 value, with no content type of
    // its own.
    auto addText = [form](const char *name, const QString &value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
        part.setBody(value.toUtf8());
        form->append(part);
    };
    // textValue then plainText: 42.0 from QML becomes "42", and a null id becomes an empty field.
    addText("user_id", plainText(textValue(userId)));
    addText("fullname", fullName);
    addText("mobile_number", mobileNumber);
    addText("level_id", plainText(textValue(levelId)));
    if (pictureFile.isEmpty()) {
        addText("profile_img", QString());
    } else {
        // Parented to the form, so the file is closed and freed with the form, and later with the
        // reply that owns the form.
        auto *file = new QFile(pictureFile, form);
        if (!file->open(QIODevice::ReadOnly)) {
            const QString error = QStringLiteral("Cannot read the picture file: ") + file->errorString();
            delete form;
            // A failure to open the file is still answered through the event loop, after
            // updateProfile has returned, as a network reply would be. The counter is raised so
            // that the queued answer's decrement keeps the self-delete count balanced.
            ++m_pending;
            QMetaObject::invokeMethod(
                this,
                [this, done, error] {
                    if (done && (!m_hasContext || m_context))
                        done(failure<SuccessModel>(error));
                    if (--m_pending <= 0 && !parent())
                        deleteLater();
                },
                Qt::QueuedConnection);
            return;
        }
        // Only the base name is sent. Double quotes become underscores and CR or LF are removed,
        // so the name cannot close the quoted filename or end the header line; my"pic.png is sent
        // as my_pic.png.
        QString baseName = QFileInfo(pictureFile).fileName();
        baseName.replace(QLatin1Char('"'), QLatin1Char('_'));
        baseName.remove(QLatin1Char('\r'));
        baseName.remove(QLatin1Char('\n'));
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"profile_img\"; filename=\"%1\"").arg(baseName));
        part.setHeader(QNetworkRequest::ContentTypeHeader,
                       QMimeDatabase().mimeTypeForFile(pictureFile).name());
        part.setBodyDevice(file);
        form->append(part);
    }

    QNetworkRequest request{QUrl(url(QStringLiteral("update_profile")))};
    request.setTransferTimeout(0); // the whole wait is bounded by RequestTimeout
    ++m_pending;
    QNetworkReply *reply = m_nam->post(request, form);
    // Reparented to the reply, so the form and its file live as long as the upload and go with the
    // reply's deleteLater.
    form->setParent(reply);
    // The student the form was sent for: the signed-in one, else the id given.
    std::optional<qint64> student;
    // Taken when the request is sent. studentId accepts only positive decimal ids, so a missing or
    // bad box value falls back to userId. If both fail, student is empty and any record that names
    // an id is refused below.
    if (Box *box = Box::score())
        student = AppNetwork::studentId(box->get(QStringLiteral("user_id")));
    if (!student)
        student = AppNetwork::studentId(userId);
    finish(reply, albumError, [done = std::move(done), student](const Raw &raw) {
        if (!raw.ok)
            return done(failure<SuccessModel>(raw.error));
        Box *box = Box::score();
        const Json *record = nullptr;
        if (raw.body.is_object()) {
            auto it = raw.body.find("result");
            // Only a first "result" element that is an object counts as the user record; an empty
            // list or a scalar leaves record null.
            if (it != raw.body.end() && it->is_array() && !it->empty() && (*it)[0].is_object())
                record = &(*it)[0];
        }
        // Only an accepted update changes the session; a refused one ("status" other
        // than 200) leaves the box as it was, whatever record it carries. A reply without
        // a user record is still the service's answer: the caller judges by its "status".
        auto status = raw.body.is_object() ? raw.body.find("status") : raw.body.end();
        // Only a numeric 200 counts; the text "200" or a missing "status" leaves the box
        // untouched.
        const bool accepted = status != raw.body.end() && status->is_number() && status->get<double>() == 200.0;
        if (box && record && accepted) {
            // The record must be the student's own: the session never takes another
            // student's details, and its id never comes from this reply. Each of its
            // identity keys that names a student must name this one.
            bool own = false;
            // With student 7, a record {"id":7,"user_id":"7"} sets own, while {"id":7,"user_id":8}
            // is refused at "user_id". A key that is missing or not a positive integer id, such as
            // 0 or "abc", is skipped.
            for (const char *key : {"id", "user_id"}) {
                auto f = record->find(key);
                const auto named = f == record->end() ? std::nullopt : AppNetwork::studentId(*f);
                if (!named)
                    continue;
                if (named != student) {
                    qCWarning(lcApi).noquote()
                            << "update_profile: refused a reply whose record is not the signed-in student's (its"
                            << key << "is" << plainText(*f).left(32) << "); the session is unchanged";
                    // The refusal comes before any put, so the box is left exactly as it was.
                    return done(failure<SuccessModel>(unreadableReply()));
                }
                own = true;
            }
            // A key missing from the record is written as a null value rather than skipped; texts
            // are stored in the form sessionValue gives them.
            auto put = [box, record](const char *boxKey, const char *key) {
                auto f = record->find(key);
                box->put(QString::fromLatin1(boxKey),
                         AppNetwork::sessionValue(f == record->end() ? Json(nullptr) : *f));
            };
            // Who the session is (its user name and e-mail) is taken only from a
            // record that names this student; one with no usable id still brings the
            // fields of the form (name, class, phone) that the screens show after it.
            if (own)
                put("username", "username");
            put("fullname", "fullname");
            put("level_id", "level_id");
            if (own)
                put("email", "email");
            put("mobile_number", "mobile_number");
        }
        // Decoded whether or not the box was written, so a 200 HTTP reply whose "status" is 400
        // still reaches the caller as a SuccessModel carrying 400.
        done(decode<SuccessModel>(raw.body));
    });
}
