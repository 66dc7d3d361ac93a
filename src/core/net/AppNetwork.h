#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

class Box;

// The account, feedback and reference operations of the service, over the plain JSON
// client. Make a new AppNetwork for every call. Every answer comes back on the UI
// thread; `Reply` carries the decoded reply or the JSON value false.
//
// Sign-in and registration copy the student's record into the box "score".
class AppNetwork
{
public:
    using Json = nlohmann::ordered_json;
    using Reply = std::function<void(const Json &reply)>;
    using BoolReply = std::function<void(bool ok)>;

    // `context`: when given and destroyed before a reply, the callback is dropped.
    explicit AppNetwork(QObject *context = nullptr);

    // POST "login"; on "status" 200 with a first "loginResult" record, writes the
    // session into the box and sends "updateDeviceToken". A 200 without a record whose
    // "id" is a positive integer answers false as unreadable (HTTPHandler::failure()).
    void login(const QString &username, const QString &password, Reply done);
    // POST "updateDeviceToken". A null token is sent as null.
    void saveDeviceToken(const QVariant &userId, const QVariant &deviceToken, Reply done);
    // POST "registration" (user name sent upper-cased); writes the session only when
    // the reply's "status" is 200.
    void registerUser(const QString &email, const QString &password, const QString &firstName,
                      const QString &lastName, const QString &fullName,
                      const QString &mobileNumber, const QString &userName,
                      const QString &schoolState, const QString &schoolLga,
                      const QString &schoolName, const QString &levelId, Reply done);
    // POST "forgot_password".
    void forgetPassword(const QString &email, Reply done);
    // POST "password_change".
    void chnagePassword(const QString &password, qint64 userId, Reply done);
    // POST "teacherLogin": true when the reply's "status" is 200. A reply without a
    // numeric "status" answers false as unreadable (HTTPHandler::failure()).
    void teacherLogin(const QString &username, const QString &password, BoolReply done);
    // POST "contact" with the box's "user_id": true when the reply's "status" is 200.
    void sendFeedback(const QString &type, const QString &comment, BoolReply done);
    // GET "fetch-states/4".
    void getState(Reply done);
    // GET "fetch-cities/<state id>". The id must be an integer; anything else answers
    // false without a request.
    void getLGASchool(const QVariant &stateId, Reply done);
    // GET "fetch-centre/<state id>/<LGA id>", same rule for the ids.
    void getcentreSchool(const QVariant &stateId, const QVariant &lgaId, Reply done);
    // GET "advert".
    void getAdvert(Reply done);

    // An id that may go into a request path: an integer (or a whole JS number), never
    // a text or anything else.
    static std::optional<qint64> pathId(const QVariant &id);
    static std::optional<qint64> pathId(const Json &id);

    // A student's id as the box or a reply holds it: a positive integer, a whole number,
    // or its decimal text ("101"); none for anything else (absent, null, 0, "1e2", "10a").
    static std::optional<qint64> studentId(const QVariant &id);
    static std::optional<qint64> studentId(const Json &id);

    // JSON <-> QVariant as the box stores values (null -> QVariant::fromValue(nullptr)).
    static QVariant toVariant(const Json &value);
    // A value of the student's record as the session keeps it: as toVariant, with a
    // text cut to what a screen shows (rec::kShownTextChars).
    static QVariant sessionValue(const Json &value);
    static Json toJson(const QVariant &value);

private:
    QString url(const QString &path) const;
    void post(const QString &path, const Json &body, Reply done);
    void get(const QString &path, Reply done);
    void answerLater(Reply done, const Json &value);

    QPointer<QObject> m_context;
};
