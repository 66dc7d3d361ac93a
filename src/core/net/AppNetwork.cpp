/*
 * Implements the untyped service calls, plus the conversions between QVariant and JSON that
 * ApiService also uses. Requests go through HTTPHandler::request with the base URL and the
 * context, and replies reach callbacks as JSON. A false boolean is passed straight through as a
 * failure. login and registerUser write an accepted student's record into the box "score" through
 * writeSession, and login also saves the device token before answering. pathId and studentId let
 * only whole ids that fit in qint64 reach a URL or the session; studentId also requires them to be
 * positive and accepts decimal text.
 */
#include "AppNetwork.h"

#include <cmath>

#include <QDebug>
#include <QTimer>

#include "DeviceInfo.h"
#include "HTTPHandler.h"
#include "NetLog.h"
#include "ServiceConfig.h"
#include "box/Box.h"
#include "model/Record.h"

using Json = nlohmann::ordered_json;

namespace {
std::string utf8(const QString &text)
{
    return text.toStdString();
}

bool statusIs200(const Json &reply)
{
    // Anything but an object fails, so a false boolean reply is never 200.
    if (!reply.is_object())
        return false;
    auto it = reply.find("status");
    // The service sends 200 as a number; a real 200.0 counts as well.
    return it != reply.end() && it->is_number() && it->get<double>() == 200.0;
}

// The first record of the reply's list `key`, or nullptr.
const Json *firstRecord(const Json &reply, const char *key)
{
    if (!reply.is_object())
        return nullptr;
    auto it = reply.find(key);
    // A missing key, a non-array, an empty list, or a first element that is not an object all give
    // nullptr.
    if (it == reply.end() || !it->is_array() || it->empty() || !(*it)[0].is_object())
        return nullptr;
    return &(*it)[0];
}

Json field(const Json &record, const char *key)
{
    auto it = record.find(key);
    // A missing key reads as JSON null, which sessionValue turns into a null QVariant.
    return it == record.end() ? Json(nullptr) : *it;
}

// Writes `pairs` (box key, record key) from the record into the box, in order.
void writeSession(const Json &record, const std::vector<std::pair<const char *, const char *>> &pairs)
{
    Box *box = Box::score();
    // Without the box nothing is written and only a warning is logged; the callers go on answering
    // as if the session were stored.
    if (!box) {
        qCWarning(lcHttp) << "The box \"score\" is not open; the session is not stored";
        return;
    }
    // Pairs are written in the order given, each value through sessionValue.
    for (const auto &[boxKey, recordKey] : pairs)
        box->put(QString::fromLatin1(boxKey), AppNetwork::sessionValue(field(record, recordKey)));
}

QVariant boxValue(const char *key)
{
    Box *box = Box::score();
    // An invalid QVariant when the box is closed; toJson sends it as null.
    return box ? box->get(QString::fromLatin1(key)) : QVariant();
}
} // namespace

AppNetwork::AppNetwork(QObject *context) : m_context(context) {}

QString AppNetwork::url(const QString &path) const
{
    return ServiceConfig::apiBaseUrl().toString() + path;
}

void AppNetwork::post(const QString &path, const Json &body, Reply done)
{
    HTTPHandler::request(RequestType::POST, url(path), std::move(done), body, m_context.data());
}

void AppNetwork::get(const QString &path, Reply done)
{
    HTTPHandler::request(RequestType::GET, url(path), std::move(done), std::nullopt, m_context.data());
}

void AppNetwork::answerLater(Reply done, const Json &value)
{
    // Whether a context was given is fixed now: a context that is destroyed before the timer fires
    // drops the answer, while no context at all always answers.
    const bool hasContext = !m_context.isNull();
    QPointer<QObject> guard = m_context;
    // A zero-delay timer, so a refusal arrives after the caller has returned, just as a network
    // reply would.
    QTimer::singleShot(0, [done = std::move(done), value, guard, hasContext] {
        if (done && (!hasContext || guard))
            done(value);
    });
}

void AppNetwork::login(const QString &username, const QString &password, Reply done)
{
    Json body = {{"username", utf8(username)},
                 {"password", utf8(password)},
                 {"type", 1},
                 {"deviceId", utf8(DeviceInfo::instance()->deviceId())}};
    // Kept as a QPointer because this AppNetwork may be gone when the reply comes; the chained
    // device-token call builds a fresh AppNetwork from it.
    QPointer<QObject> context = m_context;
    post(QStringLiteral("login"), body, [done = std::move(done), context](const Json &reply) mutable {
        // A false boolean is a failed request, passed on unchanged.
        if (reply.is_boolean() && !reply.get<bool>()) {
            done(reply);
            return;
        }
        // A refusal, such as a wrong password, goes back as the service sent it, and nothing is
        // written.
        if (!statusIs200(reply)) {
            done(reply);
            return;
        }
        const Json *record = firstRecord(reply, "loginResult");
        // pathId on JSON accepts integers only, so an id sent as the text "5" counts as missing
        // here.
        const auto id = record ? pathId(field(*record, "id")) : std::nullopt;
        if (!record || !id || *id <= 0) {
            // A "success" that carries no student (or an id that is not a positive
            // integer: 0 and below name nobody) cannot start a session: it is a reply
            // that could not be used, and nothing is written.
            qCDebug(lcHttp) << "login: status 200 without a loginResult record with a positive integer id";
            HTTPHandler::answerFailed(done, HTTPHandler::Failure::Unreadable);
            return;
        }
        // The box's "user_id" comes from the record's "id".
        writeSession(*record, {{"user_id", "id"},
                               {"level_id", "level_id"},
                               {"username", "username"},
                               {"email", "email"},
                               {"mobile_number", "mobile_number"},
                               {"fullname", "fullname"}});
        // The caller gets the login reply only after the device-token request has finished,
        // whatever that request returned.
        AppNetwork(context.data()).saveDeviceToken(QVariant::fromValue(*id), boxValue("deviceToken"),
                                                   [done = std::move(done), reply](const Json &) { done(reply); });
    });
}

void AppNetwork::saveDeviceToken(const QVariant &userId, const QVariant &deviceToken, Reply done)
{
    Json body = {{"user_id", toJson(userId)}, {"device_token", toJson(deviceToken)}};
    post(QStringLiteral("updateDeviceToken"), body, std::move(done));
}

void AppNetwork::registerUser(const QString &email, const QString &password,
                              const QString &firstName, const QString &lastName,
                              const QString &fullName, const QString &mobileNumber,
                              const QString &userName, const QString &schoolState,
                              const QString &schoolLga, const QString &schoolName,
                              const QString &levelId, Reply done)
{
    // The username is sent in upper case, so "abc12" goes out as "ABC12"; the device token is
    // whatever the box holds, or null.
    Json body = {{"email", utf8(email)},
                 {"password", utf8(password)},
                 {"first_name", utf8(firstName)},
                 {"last_name", utf8(lastName)},
                 {"mobile_number", utf8(mobileNumber)},
                 {"fullname", utf8(fullName)},
                 {"username", utf8(userName.toUpper())},
                 {"schoolState", utf8(schoolState)},
                 {"schoolLGA", utf8(schoolLga)},
                 {"schoolName", utf8(schoolName)},
                 {"level_id", utf8(levelId)},
                 {"deviceId", utf8(DeviceInfo::instance()->deviceId())},
                 {"device_token", toJson(boxValue("deviceToken"))}};
    post(QStringLiteral("registration"), body, [done = std::move(done)](const Json &reply) {
        if (reply.is_boolean() && !reply.get<bool>()) {
            done(reply);
            return;
        }
        // Only an accepted registration with a usable student id signs the device in.
        if (statusIs200(reply)) {
            const Json *record = firstRecord(reply, "userResult");
            // value_or(0) turns a missing, textual or non-integer id into 0. A non-positive id
            // leaves the session as it was, yet the reply still goes to the caller, unlike login,
            // which reports it as unreadable.
            if (record && pathId(field(*record, "id")).value_or(0) > 0)
                writeSession(*record, {{"username", "username"},
                                       {"fullname", "fullname"},
                                       {"user_id", "id"},
                                       {"level_id", "level_id"},
                                       {"email", "email"},
                                       {"mobile_number", "mobile_number"}});
        }
        done(reply);
    });
}

void AppNetwork::forgetPassword(const QString &email, Reply done)
{
    post(QStringLiteral("forgot_password"), Json{{"email", utf8(email)}}, std::move(done));
}

void AppNetwork::chnagePassword(const QString &password, qint64 userId, Reply done)
{
    // user_id goes out as a JSON integer.
    post(QStringLiteral("password_change"), Json{{"user_id", userId}, {"password", utf8(password)}},
         std::move(done));
}

void AppNetwork::teacherLogin(const QString &username, const QString &password, BoolReply done)
{
    Json body = {{"username", utf8(username)}, {"password", utf8(password)}};
    post(QStringLiteral("teacherLogin"), body, [done = std::move(done)](const Json &reply) mutable {
        // The teacher reply carries account data: it never goes to the log.
        qCDebug(lcHttp).noquote() << "thsi si teacher response ***";
        auto status = reply.is_object() ? reply.find("status") : reply.end();
        // A false boolean passes this check and ends as done(false) through statusIs200. Any other
        // reply without a numeric "status" is reported as unreadable and answered with false.
        if (!reply.is_boolean() && (status == reply.end() || !status->is_number())) {
            // A reply that says nothing of the account could not be read.
            HTTPHandler::answerFailed([done = std::move(done)](const Json &) { done(false); }, HTTPHandler::Failure::Unreadable);
            return;
        }
        done(statusIs200(reply));
    });
}

void AppNetwork::sendFeedback(const QString &type, const QString &comment, BoolReply done)
{
    // The id is read from the box at call time; it is null when the box is closed.
    Json body = {{"user_id", toJson(boxValue("user_id"))},
                 {"type", utf8(type)},
                 {"comment", utf8(comment)}};
    post(QStringLiteral("contact"), body, [done = std::move(done)](const Json &reply) { done(statusIs200(reply)); });
}

void AppNetwork::getState(Reply done)
{
    get(QStringLiteral("fetch-states/4"), std::move(done));
}

void AppNetwork::getLGASchool(const QVariant &stateId, Reply done)
{
    // Refused before the URL is built, so only an integer enters the path: 12.0 from QML gives
    // fetch-cities/12, while the text "12" is refused.
    const auto state = pathId(stateId);
    if (!state) {
        qCDebug(lcHttp) << "fetch-cities: refused a state id that is not an integer:" << stateId;
        // The refusal is answered later with false, the same shape as a failed request.
        answerLater(std::move(done), Json(false));
        return;
    }
    get(QStringLiteral("fetch-cities/%1").arg(*state), std::move(done));
}

void AppNetwork::getcentreSchool(const QVariant &stateId, const QVariant &lgaId, Reply done)
{
    const auto state = pathId(stateId);
    const auto lga = pathId(lgaId);
    // Both ids must pass; one bad id refuses the call and nothing is sent.
    if (!state || !lga) {
        qCDebug(lcHttp) << "fetch-centre: refused an id that is not an integer:" << stateId << lgaId;
        answerLater(std::move(done), Json(false));
        return;
    }
    get(QStringLiteral("fetch-centre/%1/%2").arg(*state).arg(*lga), std::move(done));
}

void AppNetwork::getAdvert(Reply done)
{
    get(QStringLiteral("advert"), std::move(done));
}

std::optional<qint64> AppNetwork::pathId(const QVariant &id)
{
    // Integer types and whole doubles are accepted; strings, bools and all other types give
    // nullopt.
    switch (id.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return id.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Unsigned values above qint64's maximum are refused rather than wrapped to a negative
        // number.
        if (id.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return id.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from QML arrive as doubles: accept whole ones only.
        const double d = id.toDouble();
        // 3.0 gives 3; 3.5, NaN, infinity and values beyond 9.0e15 in magnitude give nullopt.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    default:
        // A QVariant holding JSON is judged by the JSON overload, which takes integers only.
        if (id.metaType() == QMetaType::fromType<Json>())
            return pathId(id.value<Json>());
        return std::nullopt;
    }
}

namespace {
std::optional<qint64> decimalId(const QString &text)
{
    const QString t = text.trimmed();
    // Digits only after trimming, and at most 18 of them, so the value always fits in qint64: " 12
    // " gives 12, while "+5", "-5" and "1e3" give nullopt.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return t.toLongLong();
}
} // namespace

std::optional<qint64> AppNetwork::studentId(const QVariant &id)
{
    std::optional<qint64> value;
    if (id.metaType().id() == QMetaType::QString)
        value = decimalId(id.toString());
    else if (id.metaType() == QMetaType::fromType<Json>())
        return studentId(id.value<Json>());
    else
        value = pathId(id);
    // Only positive ids survive: "0", 0 and -4 all give nullopt.
    return value && *value > 0 ? value : std::nullopt;
}

std::optional<qint64> AppNetwork::studentId(const Json &id)
{
    std::optional<qint64> value;
    // JSON text must be plain decimal; any other JSON goes through pathId, which takes integers
    // only.
    if (id.is_string())
        value = decimalId(QString::fromStdString(id.get<std::string>()));
    else
        value = pathId(id);
    return value && *value > 0 ? value : std::nullopt;
}

std::optional<qint64> AppNetwork::pathId(const Json &id)
{
    // Unlike the QVariant overload, floats such as 5.0 and strings are refused.
    if (id.is_number_integer()) {
        if (id.is_number_unsigned() && id.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return id.get<qint64>();
    }
    return std::nullopt;
}

QVariant AppNetwork::sessionValue(const Json &value)
{
    // Texts are stored as rec::shownText returns them; everything else is converted by toVariant.
    if (value.is_string())
        return rec::shownText(QString::fromStdString(value.get_ref<const std::string &>()));
    return toVariant(value);
}

QVariant AppNetwork::toVariant(const Json &value)
{
    switch (value.type()) {
    // A QVariant holding nullptr, not an invalid QVariant.
    case Json::value_t::null: return QVariant::fromValue(nullptr);
    case Json::value_t::boolean: return value.get<bool>();
    case Json::value_t::number_integer: {
        const qint64 v = value.get<qint64>();
        // Values that fit in int become int, larger ones stay 64-bit: 42 gives int, 5000000000
        // gives qint64.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
        return v;
    }
    case Json::value_t::number_unsigned: {
        const quint64 v = value.get<quint64>();
        if (v <= quint64(std::numeric_limits<int>::max()))
            return int(v);
        return v;
    }
    case Json::value_t::number_float: return value.get<double>();
    case Json::value_t::string: return QString::fromStdString(value.get<std::string>());
    case Json::value_t::array: {
        QVariantList list;
        for (const auto &v : value)
            list.append(toVariant(v));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        // A QVariantMap keeps its keys sorted, so the JSON object's key order is lost here.
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        return map;
    }
    default: return QVariant::fromValue(nullptr);
    }
}

Json AppNetwork::toJson(const QVariant &value)
{
    // Invalid or null QVariants, such as the value of a closed box, become JSON null.
    if (!value.isValid() || value.isNull())
        return nullptr;
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short: return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
    // Unsigned types stay unsigned in JSON.
    case QMetaType::ULongLong: return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from QML are doubles: a whole one goes out as an integer.
        const double d = value.toDouble();
        // 7.0 goes out as 7, while 7.5 and 1e16 stay doubles.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9.0e15)
            return qint64(d);
        return d;
    }
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QByteArray: return value.toByteArray().toStdString();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json list = Json::array();
        for (const QVariant &v : value.toList())
            list.push_back(toJson(v));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json map = Json::object();
        const QVariantMap m = value.toMap();
        // Keys go out in QVariantMap's sorted order.
        for (auto it = m.begin(); it != m.end(); ++it)
            map[it.key().toStdString()] = toJson(it.value());
        return map;
    }
    default:
        if (value.metaType() == QMetaType::fromType<Json>())
            return value.value<Json>();
        // Any other type that converts to QString is sent as its text; otherwise null.
        if (value.canConvert<QString>())
            return value.toString().toStdString();
        return nullptr;
    }
}
