/*
 * Connects the QML screens to the account and reference-list requests made through AppNetwork, and
 * keeps each account flow's status and messages as properties that all announce through changed().
 * Each public call exists twice: a QJSValue overload wraps the script callback and forwards to a
 * std::function overload that does the work. Flow replies are judged by succeeded() and explained
 * by failureMessage(), which tells a server refusal apart from an unreadable or missing reply. A
 * generation counter, advanced by reset(), lets replies to requests started before a sign-out
 * still answer their callback while leaving the shared properties alone.
 */
#include "GetQuestionProvider.h"

#include <QDebug>
#include <QJSEngine>
#include <QMetaEnum>
#include <QQmlEngine>

#include "ApiService.h"
#include "AppNetwork.h"
#include "HTTPHandler.h"
#include "model/Record.h"
#include "DeviceInfo.h"
#include "Reachability.h"

namespace AuthStatus {
// Looks the name up through the enum's meta-object, so LoggedIn gives "AuthStatus.LoggedIn"; a
// value outside the enum has no key, which leaves only the prefix.
QString text(Value value)
{
    const QMetaEnum e = QMetaEnum::fromType<Value>();
    return QStringLiteral("AuthStatus.") + QString::fromLatin1(e.valueToKey(value));
}
} // namespace AuthStatus

namespace {
// Created lazily by instance(), or installed beforehand by setInstance(); nothing here deletes it.
GetQuestionProvider *s_questionProvider = nullptr;

using Json = AppNetwork::Json;

// A reply that came (anything but the client's false).
bool usable(const Json &reply)
{
    // Only null and the boolean false are rejected; true, numbers, objects and arrays all count as
    // a reply.
    return !(reply.is_boolean() && !reply.get<bool>()) && !reply.is_null();
}

// The status is compared as a double, so 200 and 200.0 both pass, while a string "200", a missing
// status or a non-object reply fails.
bool succeeded(const Json &reply)
{
    if (!reply.is_object())
        return false;
    auto it = reply.find("status");
    return it != reply.end() && it->is_number() && it->get<double>() == 200.0;
}

// Empty when the reply is not an object or its "message" is missing or null.
QString messageOf(const Json &reply)
{
    if (!reply.is_object())
        return QString();
    auto it = reply.find("message");
    if (it == reply.end() || it->is_null())
        return QString();
    // The message goes to a snack bar or a dialog: no more of it than a person reads.
    if (it->is_string())
        return rec::messageText(QString::fromStdString(it->get<std::string>()));
    // A non-string message, such as an object or an array, is passed to rec::messageText as its
    // serialized JSON text.
    return rec::messageText(QString::fromStdString(it->dump()));
}

// The positive id of the first "userResult" record of a registration reply.
std::optional<qint64> registeredStudentId(const Json &reply)
{
    auto list = reply.find("userResult");
    // Any other shape counts as no student: no array, an empty array, or a first element that is
    // not an object.
    if (list == reply.end() || !list->is_array() || list->empty() || !(*list)[0].is_object())
        return std::nullopt;
    const Json &record = (*list)[0];
    auto id = record.find("id");
    if (id == record.end())
        return std::nullopt;
    // An id that pathId yields no value for, or one of 0 or below, gives nullopt; an id of 42
    // gives 42.
    const auto value = AppNetwork::pathId(*id);
    return value && *value > 0 ? value : std::nullopt;
}

// A reply that says what the service did: an object with a numeric "status".
bool readable(const Json &reply)
{
    // Unlike succeeded(), any numeric status passes here, so a refusal with status 401 counts as
    // readable and its message is shown.
    if (!reply.is_object())
        return false;
    auto it = reply.find("status");
    return it != reply.end() && it->is_number();
}

// Why no usable reply came, in the words of the account flows (told while the false
// answer is delivered): one that came but could not be read, and one whose HTTP status
// was not 200 (the service's own trouble, told in the profile update's words), are
// told apart from none.
QString noUsableReplyMessage()
{
    // None and NoReply both fall through to the no-reply text, so a false answer with no recorded
    // failure is reported as no response.
    switch (HTTPHandler::failure()) {
    case HTTPHandler::Failure::Unreadable: return GetQuestionProvider::unreadableReplyMessage();
    case HTTPHandler::Failure::Status: return ApiService::statusMessage();
    case HTTPHandler::Failure::None:
    case HTTPHandler::Failure::NoReply: break;
    }
    return GetQuestionProvider::noReplyMessage();
}

// The failure message of a flow: the server's when it refused, else what happened.
QString failureMessage(const Json &reply)
{
    // For example, an object with status 401 and message "Wrong password" gives that message, and
    // a readable refusal without a message gives an empty string. An object without a numeric
    // status gives the unreadable text, and false or null goes to noUsableReplyMessage().
    if (usable(reply))
        return readable(reply) ? messageOf(reply) : GetQuestionProvider::unreadableReplyMessage();
    return noUsableReplyMessage();
}
} // namespace

// Fixed user-facing texts, also reachable by other code through the class's static members.
QString GetQuestionProvider::noReplyMessage()
{
    return QStringLiteral("No response from the server. Please try again.");
}

QString GetQuestionProvider::unreadableReplyMessage()
{
    return QStringLiteral("The server's reply could not be read. Please try again.");
}

QString GetQuestionProvider::noAccountMessage()
{
    return QStringLiteral("The service accepted the registration but sent no account. Please try again later.");
}

QString GetQuestionProvider::noConnectionMessage()
{
    return QStringLiteral("Check your network. No Internet connection");
}

GetQuestionProvider::GetQuestionProvider(QObject *parent) : QObject(parent) {}

// Made on first use without a parent. When a test has called setInstance first, this returns the
// test's object instead.
GetQuestionProvider *GetQuestionProvider::instance()
{
    if (!s_questionProvider)
        s_questionProvider = new GetQuestionProvider(nullptr);
    return s_questionProvider;
}

// Only the pointer is replaced; the previous instance is neither deleted nor told.
void GetQuestionProvider::setInstance(GetQuestionProvider *instance)
{
    s_questionProvider = instance;
}

// QML's singleton factory hands out the same object as instance() and remembers the script engine
// for wrapValue. CppOwnership keeps the QML engine from deleting it.
GetQuestionProvider *GetQuestionProvider::create(QQmlEngine *, QJSEngine *engine)
{
    GetQuestionProvider *self = instance();
    self->m_engine = engine;
    QQmlEngine::setObjectOwnership(self, QQmlEngine::CppOwnership);
    return self;
}

GetQuestionProvider::BoolDone GetQuestionProvider::wrapBool(const QJSValue &callback) const
{
    // An uncallable callback, such as the undefined default argument, gives an empty function,
    // which answer() then skips.
    if (!callback.isCallable())
        return {};
    return [callback](bool ok) {
        QJSValue fn = callback;
        fn.call({QJSValue(ok)});
    };
}

GetQuestionProvider::ValueDone GetQuestionProvider::wrapValue(const QJSValue &callback) const
{
    if (!callback.isCallable())
        return {};
    // The engine stored by create() is preferred; otherwise qjsEngine(this) supplies the engine
    // the object is exposed to, if any. The QPointer lets the callback notice if that engine is
    // deleted.
    QPointer<QJSEngine> engine = m_engine ? m_engine : QPointer<QJSEngine>(qjsEngine(this));
    return [callback, engine](const QVariant &reply) {
        QJSValue fn = callback;
        // A boolean reply, such as the false of a failed request, reaches the script as a plain
        // bool. Once the engine is gone, every reply is sent through QVariant::toBool instead of
        // being converted to a script value.
        if (reply.typeId() == QMetaType::Bool || !engine)
            fn.call({QJSValue(reply.toBool())});
        else
            fn.call({engine->toScriptValue(reply)});
    };
}

namespace {
// Calls done only when it holds a function, so flows started without a callback run the same way.
void answer(const GetQuestionProvider::BoolDone &done, bool ok)
{
    if (done)
        done(ok);
}
} // namespace

// ---- account flows -------------------------------------------------------------------

void GetQuestionProvider::loginStudent(const QString &username, const QString &password, const QJSValue &done)
{
    loginStudent(username, password, wrapBool(done));
}

void GetQuestionProvider::loginStudent(const QString &username, const QString &password, BoolDone done)
{
    // Authenticating is published before the request, so a screen can show progress at once.
    m_loggedInStatus = AuthStatus::LoginAuthenticating;
    notify();
    // The generation at request time. If reset() moves it, say from 3 to 4, before the reply
    // comes, the reply changes no property, but done still gets ok.
    const quint64 gen = m_generation;
    AppNetwork(this).login(username, password, [this, gen, done](const Json &reply) {
        const bool ok = succeeded(reply);
        if (gen == m_generation) {
            if (ok) {
                // Only the message for this outcome is written; the other one keeps its earlier
                // value until reset().
                m_loginMessage = messageOf(reply);
                m_loggedInStatus = AuthStatus::LoggedIn;
            } else {
                m_loginErrorMessage = failureMessage(reply);
                m_loggedInStatus = AuthStatus::NotLoggedIn;
            }
            notify();
        }
        answer(done, ok);
    });
}

void GetQuestionProvider::registerStudent(const QString &email, const QString &password, const QString &firstName,
                                          const QString &lastName, const QString &fullName,
                                          const QString &mobileNumber, const QString &userName,
                                          const QString &schoolState, const QString &schoolLga,
                                          const QString &schoolName, const QString &levelId, const QJSValue &done)
{
    registerStudent(email, password, firstName, lastName, fullName, mobileNumber, userName, schoolState, schoolLga,
                    schoolName, levelId, wrapBool(done));
}

void GetQuestionProvider::registerStudent(const QString &email, const QString &password, const QString &firstName,
                                          const QString &lastName, const QString &fullName,
                                          const QString &mobileNumber, const QString &userName,
                                          const QString &schoolState, const QString &schoolLga,
                                          const QString &schoolName, const QString &levelId, BoolDone done)
{
    m_registerInStatus = AuthStatus::RegisterAuthenticating;
    notify();
    const quint64 gen = m_generation;
    // self guards the connectivity and reply callbacks. fail() writes properties only while the
    // object lives and the generation is unchanged, and it always answers done with false.
    QPointer<GetQuestionProvider> self(this);
    auto fail = [self, gen, done](const QString &message) {
        if (self && gen == self->m_generation) {
            self->m_registerErrorMessage = message;
            self->m_registerInStatus = AuthStatus::NotRegistered;
            self->notify();
        }
        answer(done, false);
    };
    // Without a connection, registration fails with noConnectionMessage() and no request is sent.
    Reachability::instance()->check([=](bool connected) {
        if (!self)
            return;
        if (!connected) {
            fail(noConnectionMessage());
            return;
        }
        // The form fields are captured by copy through [=], so they stay valid however late the
        // connectivity check answers.
        AppNetwork(self).registerUser(email, password, firstName, lastName, fullName, mobileNumber, userName,
                                      schoolState, schoolLga, schoolName, levelId,
                                      [self, gen, done, fail](const Json &reply) {
            // There are three outcomes. A refusal or a missing reply fails with failureMessage(),
            // and a success whose first userResult has no positive id fails with
            // noAccountMessage(). Anything else is Registered.
            if (!succeeded(reply)) {
                fail(failureMessage(reply));
                return;
            }
            // An accepted registration that names no student signs nobody in.
            if (!registeredStudentId(reply)) {
                fail(noAccountMessage());
                return;
            }
            if (gen == self->m_generation) {
                self->m_registerInStatus = AuthStatus::Registered;
                self->notify();
            }
            answer(done, true);
        });
    });
}

void GetQuestionProvider::forgotStudent(const QString &email, const QJSValue &done)
{
    forgotStudent(email, wrapBool(done));
}

void GetQuestionProvider::forgotStudent(const QString &email, BoolDone done)
{
    // Follows the pattern of loginStudent. ForgotAuthenticated comes with the server's message, or
    // NotForgetPassword with failureMessage(), each written only if no reset() came in between.
    m_forgotInStatus = AuthStatus::ForgotAuthenticating;
    notify();
    const quint64 gen = m_generation;
    AppNetwork(this).forgetPassword(email, [this, gen, done](const Json &reply) {
        const bool ok = succeeded(reply);
        if (gen == m_generation) {
            if (ok) {
                m_forgetPasswordMessage = messageOf(reply);
                m_forgotInStatus = AuthStatus::ForgotAuthenticated;
            } else {
                m_forgetErrorPasswordMessage = failureMessage(reply);
                m_forgotInStatus = AuthStatus::NotForgetPassword;
            }
            notify();
        }
        answer(done, ok);
    });
}

void GetQuestionProvider::chnageStudentPassword(const QString &password, qint64 userId, const QJSValue &done)
{
    chnageStudentPassword(password, userId, wrapBool(done));
}

void GetQuestionProvider::chnageStudentPassword(const QString &password, qint64 userId, BoolDone done)
{
    // This flow has no status property; changed() is announced at the start, and the outcome lives
    // only in the two messages and in done.
    notify();
    const quint64 gen = m_generation;
    AppNetwork(this).chnagePassword(password, userId, [this, gen, done](const Json &reply) {
        const bool ok = succeeded(reply);
        if (gen == m_generation) {
            if (ok)
                m_changePasswordMessage = messageOf(reply);
            else
                m_changeErrorPasswordMessage = failureMessage(reply);
            notify();
        }
        answer(done, ok);
    });
}

void GetQuestionProvider::teacherLogin(const QString &username, const QString &password, const QJSValue &done)
{
    teacherLogin(username, password, wrapBool(done));
}

void GetQuestionProvider::teacherLogin(const QString &username, const QString &password, BoolDone done)
{
    // Adapts BoolDone to ReasonDone by dropping the reason.
    teacherLogin(username, password, ReasonDone([done](bool ok, const QString &) { answer(done, ok); }));
}

void GetQuestionProvider::teacherLogin(const QString &username, const QString &password, ReasonDone done)
{
    // The network layer answers only a bool here, so the reason is read from
    // HTTPHandler::failure(). A failure recorded as NoReply gives noReplyMessage(), and one
    // recorded as Status gives ApiService::statusMessage(). No flow property is written and no
    // generation is checked.
    AppNetwork(this).teacherLogin(username, password, [this, done](bool ok) {
        // The service's refusal ("status" other than 200) has no reason here: the
        // screen says it in its own words.
        const QString failure = ok || HTTPHandler::failure() == HTTPHandler::Failure::None ? QString()
                                                                                           : noUsableReplyMessage();
        notify();
        if (done)
            done(ok, failure);
    });
}

void GetQuestionProvider::saveDeviceToken(qint64 userId, const QVariant &token, const QJSValue &done)
{
    saveDeviceToken(userId, token, wrapBool(done));
}

void GetQuestionProvider::saveDeviceToken(qint64 userId, const QVariant &token, BoolDone done)
{
    AppNetwork(this).saveDeviceToken(userId, token, [this, done](const Json &reply) {
        // Only a missing or false reply announces changed(); no property is written here.
        if (!usable(reply))
            notify();
        answer(done, false);
    });
}

// ---- reference lists and services -----------------------------------------------------

namespace {
AppNetwork::Reply passOn(GetQuestionProvider::ValueDone done)
{
    // Turns a ValueDone into the network layer's reply handler. A usable reply is converted by
    // AppNetwork::toVariant, and anything else becomes QVariant(false), which wrapValue passes to
    // scripts as a plain bool. An empty done makes the handler do nothing.
    return [done = std::move(done)](const Json &reply) {
        if (!done)
            return;
        done(usable(reply) ? AppNetwork::toVariant(reply) : QVariant(false));
    };
}
} // namespace

void GetQuestionProvider::getState(const QJSValue &done)
{
    getState(wrapValue(done));
}
// Each list getter only forwards to its AppNetwork request through passOn; none of them touches
// the provider's properties.
void GetQuestionProvider::getState(ValueDone done)
{
    AppNetwork(this).getState(passOn(std::move(done)));
}

void GetQuestionProvider::getLGA(const QVariant &stateId, const QJSValue &done)
{
    getLGA(stateId, wrapValue(done));
}
void GetQuestionProvider::getLGA(const QVariant &stateId, ValueDone done)
{
    AppNetwork(this).getLGASchool(stateId, passOn(std::move(done)));
}

void GetQuestionProvider::getCentre(const QVariant &stateId, const QVariant &lgaId, const QJSValue &done)
{
    getCentre(stateId, lgaId, wrapValue(done));
}
void GetQuestionProvider::getCentre(const QVariant &stateId, const QVariant &lgaId, ValueDone done)
{
    AppNetwork(this).getcentreSchool(stateId, lgaId, passOn(std::move(done)));
}

void GetQuestionProvider::getAdvert(const QJSValue &done)
{
    getAdvert(wrapValue(done));
}
void GetQuestionProvider::getAdvert(ValueDone done)
{
    AppNetwork(this).getAdvert(passOn(std::move(done)));
}

void GetQuestionProvider::sendFeedback(const QString &type, const QString &comment, const QJSValue &done)
{
    sendFeedback(type, comment, wrapBool(done));
}

void GetQuestionProvider::sendFeedback(const QString &type, const QString &comment, BoolDone done)
{
    QPointer<GetQuestionProvider> self(this);
    // Feedback is sent only once Reachability reports a connection. Offline, it answers false and
    // announces changed() without writing any property; otherwise the request's bool goes straight
    // to done.
    Reachability::instance()->check([self, type, comment, done](bool connected) {
        if (!self)
            return;
        if (!connected) {
            self->notify();
            answer(done, false);
            return;
        }
        AppNetwork(self).sendFeedback(type, comment, [done](bool ok) { answer(done, ok); });
    });
}

void GetQuestionProvider::getVersion()
{
    const PackageInfo info = DeviceInfo::instance()->packageInfo();
    // The package details are read from DeviceInfo on each call, and the map is replaced whole.
    m_packageInfo = QVariantMap{
            {QStringLiteral("appName"), info.appName},
            {QStringLiteral("packageName"), info.packageName},
            {QStringLiteral("version"), info.version},
            {QStringLiteral("buildNumber"), info.buildNumber},
    };
    notify();
}

// ---- synchronous ----------------------------------------------------------------------

void GetQuestionProvider::toggle()
{
    // Shows or hides the password field's text; reset() hides it again.
    m_obscured = !m_obscured;
    notify();
}

void GetQuestionProvider::setBuildVersion()
{
    // Counts 1 to 7 and wraps: from the initial 0 it goes 1, 2, …, 7, then back to 1, never to 0
    // again.
    m_buildVersion = m_buildVersion < 7 ? m_buildVersion + 1 : 1;
    notify();
}

void GetQuestionProvider::reset()
{
    // Advanced first, so any reply still pending from an earlier request, including a
    // registration's fail(), sees a different generation and leaves the cleared fields alone.
    ++m_generation;
    m_obscured = true;
    m_registerErrorMessage.clear();
    m_registerInStatus = AuthStatus::Initial;
    m_loginErrorMessage.clear();
    m_loginMessage.clear();
    m_loggedInStatus = AuthStatus::Initial;
    m_forgetPasswordMessage.clear();
    m_forgetErrorPasswordMessage.clear();
    m_forgotInStatus = AuthStatus::Initial;
    m_changePasswordMessage.clear();
    m_changeErrorPasswordMessage.clear();
    notify();
}
