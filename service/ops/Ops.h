#pragma once

// The operations of the local service, one file per area. Each handler looks at the
// operation of the request and answers it, or returns nothing when the operation is
// not one of its own.

#include <optional>
#include <string>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include "ServiceData.h"

struct RecordedRequest;

namespace ops {

using Json = nlohmann::ordered_json;

// One reply: the HTTP status, the body and its content type.
struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    static Reply json(const Json &j, int status = 200)
    {
        return Reply{status, QByteArray::fromStdString(j.dump()), "application/json"};
    }
};

// What a handler sees of one request.
struct Request
{
    ServiceData &data;
    const RecordedRequest &raw;
    const QString &op;
    const QStringList &args;  // the path segments after the operation
    const Json &body;         // the JSON body (a discarded value for GET and multipart)
    bool isGet;
    QString baseUrl;          // "http://127.0.0.1:<port>/"

    bool is(const char *name) const { return op == QLatin1String(name); }
};

// A JSON text parsed, or a discarded value when it is not JSON, not UTF-8 or nested
// deeper than the app takes in a reply (256; `tooDeep` then tells). Never throws.
Json parseJson(const QByteArray &text, bool *tooDeep = nullptr);

// A field as text: texts as they are, numbers in decimal.
inline std::string str(const Json &body, const char *key)
{
    if (!body.is_object())
        return {};
    auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<qint64>());
    return it->dump();
}

// A field as an integer: a JSON integer or a text of digits.
inline std::optional<qint64> num(const Json &body, const char *key)
{
    if (!body.is_object())
        return std::nullopt;
    auto it = body.find(key);
    if (it == body.end())
        return std::nullopt;
    if (it->is_number_integer())
        return it->get<qint64>();
    if (it->is_string()) {
        bool ok = false;
        const qint64 v = QString::fromStdString(it->get<std::string>()).toLongLong(&ok);
        if (ok)
            return v;
    }
    return std::nullopt;
}

inline std::optional<qint64> intArg(const QStringList &args, int i)
{
    bool ok = false;
    const qint64 v = args.value(i).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

inline Json envelope(int status, const char *message)
{
    return Json{{"status", status}, {"message", message}};
}

inline Reply methodNotAllowed()
{
    return Reply::json(envelope(405, "Method not allowed"), 405);
}

inline Reply notFound()
{
    return Reply::json(envelope(404, "Not found"), 404);
}

// A refusal as the app reads one: HTTP 200, a "status" other than 200 with a
// "message" for the user, and the operation's list (when it has one), empty.
inline Reply refusal(int status, const std::string &message, const char *listKey = nullptr)
{
    Json j{{"status", status}, {"message", message}};
    if (listKey)
        j[listKey] = Json::array();
    return Reply::json(j);
}

// The student a request names under `key` (an id as a JSON integer or a text of
// digits), or nullptr when it names none that the service has registered.
inline ServiceData::Account *studentOf(const Request &r, const char *key)
{
    if (!r.body.is_object())
        return nullptr;
    auto it = r.body.find(key);
    return it == r.body.end() ? nullptr : r.data.findByIdValue(*it);
}
inline Reply unknownStudent(const char *listKey = nullptr)
{
    return refusal(404, "User not found", listKey);
}
// The contest a request names under `key`, or nullptr when the service has none of
// that id.
Json *contestOf(ServiceData &d, const Json &body, const char *key);
inline Reply unknownContest(const char *listKey = nullptr)
{
    return refusal(404, "Contest not found", listKey);
}
// The id of an account as the records of the other stores name it: its decimal text.
inline std::string idText(const ServiceData::Account &a)
{
    return std::to_string(a.record.value("id", qint64(0)));
}
// A change that could not be written to the store: nothing of it is kept.
inline Reply notSaved()
{
    return Reply::json(envelope(500, "The service could not keep this; please try again"), 500);
}

// login, updateDeviceToken, registration, forgot_password, password_change
std::optional<Reply> accounts(Request &r);
// fetch-states, fetch-cities, fetch-centre
std::optional<Reply> places(Request &r);
// advert, contact, get_notification, read_notification, the advert pictures
std::optional<Reply> shell(Request &r);
// getContest, joinContest, getContestLeaderBoard, get_winner_by_contest
std::optional<Reply> contests(Request &r);
// question_by_contest, save/update/get_contest_question_report
std::optional<Reply> contestGame(Request &r);
// profile, update_profile, teacherLogin, the profile pictures
std::optional<Reply> profile(Request &r);

} // namespace ops
