#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The state of one account flow. QML: AuthStatus.LoggedIn ...
namespace AuthStatus {
Q_NAMESPACE
QML_ELEMENT

enum Value {
    Initial,
    LoginAuthenticating,
    LoggedIn,
    NotLoggedIn,
    RegisterAuthenticating,
    Registered,
    NotRegistered,
    ForgotAuthenticating,
    ForgotAuthenticated,
    NotForgetPassword,
};
Q_ENUM_NS(Value)

// "AuthStatus." followed by the value's name.
QString text(Value value);
} // namespace AuthStatus

// The account flows (sign-in, registration, password reset and change, teacher sign-in,
// push token), the place lists, adverts, feedback, the application's version and the
// hub's footer counter. One instance per process.
//
// Every property notifies through changed(). The flows take an optional callback
// done(ok); the reference lists call done(reply) with the decoded reply, or false.
class GetQuestionProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool obscured READ obscured NOTIFY changed)
    Q_PROPERTY(QString registerErrorMessage READ registerErrorMessage NOTIFY changed)
    Q_PROPERTY(AuthStatus::Value registerInStatus READ registerInStatus NOTIFY changed)
    Q_PROPERTY(QString loginErrorMessage READ loginErrorMessage NOTIFY changed)
    Q_PROPERTY(QString loginMessage READ loginMessage NOTIFY changed)
    Q_PROPERTY(AuthStatus::Value loggedInStatus READ loggedInStatus NOTIFY changed)
    Q_PROPERTY(QString forgetPasswordMessage READ forgetPasswordMessage NOTIFY changed)
    Q_PROPERTY(QString forgetErrorPasswordMessage READ forgetErrorPasswordMessage NOTIFY changed)
    Q_PROPERTY(AuthStatus::Value forgotInStatus READ forgotInStatus NOTIFY changed)
    Q_PROPERTY(QString changePasswordMessage READ changePasswordMessage NOTIFY changed)
    Q_PROPERTY(QString changeErrorPasswordMessage READ changeErrorPasswordMessage NOTIFY changed)
    Q_PROPERTY(QVariant packageInfo READ packageInfo NOTIFY changed)
    Q_PROPERTY(int buildVersion READ buildVersion NOTIFY changed)

public:
    using BoolDone = std::function<void(bool ok)>;
    // ok, and on failure what happened when the service did not answer with a refusal
    // of its own (no reply, or a reply that could not be read); empty otherwise.
    using ReasonDone = std::function<void(bool ok, const QString &failure)>;
    using ValueDone = std::function<void(const QVariant &reply)>;

    // The message of a flow whose request got no reply.
    static QString noReplyMessage();
    // The message of a flow whose reply came but could not be read.
    static QString unreadableReplyMessage();
    // The message of an accepted registration whose reply names no student.
    static QString noAccountMessage();
    // The message of a registration without a connection.
    static QString noConnectionMessage();

    explicit GetQuestionProvider(QObject *parent); // no default: QML must use create()
    // The one instance; a test may install its own first.
    static GetQuestionProvider *instance();
    static void setInstance(GetQuestionProvider *instance);
    static GetQuestionProvider *create(QQmlEngine *, QJSEngine *);

    bool obscured() const { return m_obscured; }
    QString registerErrorMessage() const { return m_registerErrorMessage; }
    AuthStatus::Value registerInStatus() const { return m_registerInStatus; }
    QString loginErrorMessage() const { return m_loginErrorMessage; }
    QString loginMessage() const { return m_loginMessage; }
    AuthStatus::Value loggedInStatus() const { return m_loggedInStatus; }
    QString forgetPasswordMessage() const { return m_forgetPasswordMessage; }
    QString forgetErrorPasswordMessage() const { return m_forgetErrorPasswordMessage; }
    AuthStatus::Value forgotInStatus() const { return m_forgotInStatus; }
    QString changePasswordMessage() const { return m_changePasswordMessage; }
    QString changeErrorPasswordMessage() const { return m_changeErrorPasswordMessage; }
    // {appName, packageName, version, buildNumber}; undefined until getVersion.
    QVariant packageInfo() const { return m_packageInfo; }
    int buildVersion() const { return m_buildVersion; }

    // ---- account flows ----
    Q_INVOKABLE void loginStudent(const QString &username, const QString &password,
                                  const QJSValue &done = QJSValue());
    Q_INVOKABLE void registerStudent(const QString &email, const QString &password, const QString &firstName,
                                     const QString &lastName, const QString &fullName,
                                     const QString &mobileNumber, const QString &userName,
                                     const QString &schoolState, const QString &schoolLga,
                                     const QString &schoolName, const QString &levelId,
                                     const QJSValue &done = QJSValue());
    Q_INVOKABLE void forgotStudent(const QString &email, const QJSValue &done = QJSValue());
    Q_INVOKABLE void chnageStudentPassword(const QString &password, qint64 userId, const QJSValue &done = QJSValue());
    Q_INVOKABLE void teacherLogin(const QString &username, const QString &password,
                                  const QJSValue &done = QJSValue());
    Q_INVOKABLE void saveDeviceToken(qint64 userId, const QVariant &token, const QJSValue &done = QJSValue());

    void loginStudent(const QString &username, const QString &password, BoolDone done);
    void registerStudent(const QString &email, const QString &password, const QString &firstName,
                         const QString &lastName, const QString &fullName, const QString &mobileNumber,
                         const QString &userName, const QString &schoolState, const QString &schoolLga,
                         const QString &schoolName, const QString &levelId, BoolDone done);
    void forgotStudent(const QString &email, BoolDone done);
    void chnageStudentPassword(const QString &password, qint64 userId, BoolDone done);
    void teacherLogin(const QString &username, const QString &password, BoolDone done);
    void teacherLogin(const QString &username, const QString &password, ReasonDone done);
    void saveDeviceToken(qint64 userId, const QVariant &token, BoolDone done);

    // ---- reference lists and services ----
    Q_INVOKABLE void getState(const QJSValue &done);
    Q_INVOKABLE void getLGA(const QVariant &stateId, const QJSValue &done);
    Q_INVOKABLE void getCentre(const QVariant &stateId, const QVariant &lgaId, const QJSValue &done);
    Q_INVOKABLE void getAdvert(const QJSValue &done);
    Q_INVOKABLE void sendFeedback(const QString &type, const QString &comment, const QJSValue &done = QJSValue());
    Q_INVOKABLE void getVersion();

    void getState(ValueDone done);
    void getLGA(const QVariant &stateId, ValueDone done);
    void getCentre(const QVariant &stateId, const QVariant &lgaId, ValueDone done);
    void getAdvert(ValueDone done);
    void sendFeedback(const QString &type, const QString &comment, BoolDone done);

    // ---- synchronous ----
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void setBuildVersion();

    // Sign-out: every flow back to Initial, its messages cleared, the password hidden
    // again; replies of requests started before are dropped. The footer counter and
    // the version stay.
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    BoolDone wrapBool(const QJSValue &callback) const;
    ValueDone wrapValue(const QJSValue &callback) const;
    void notify() { Q_EMIT changed(); }

    bool m_obscured = true;
    QString m_registerErrorMessage;
    AuthStatus::Value m_registerInStatus = AuthStatus::Initial;
    QString m_loginErrorMessage;
    QString m_loginMessage;
    AuthStatus::Value m_loggedInStatus = AuthStatus::Initial;
    QString m_forgetPasswordMessage;
    QString m_forgetErrorPasswordMessage;
    AuthStatus::Value m_forgotInStatus = AuthStatus::Initial;
    QString m_changePasswordMessage;
    QString m_changeErrorPasswordMessage;
    QVariant m_packageInfo;
    int m_buildVersion = 0;
    quint64 m_generation = 0;
    QPointer<QJSEngine> m_engine;
};
