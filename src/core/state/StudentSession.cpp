/*
 * Provides the process-wide session object to QML and performs sign-out: the student's keys are
 * removed from the score box, then GeneralSettings and GetQuestionProvider are reset.
 */
#include "StudentSession.h"

#include <QQmlEngine>

#include "box/Box.h"
#include "state/GeneralSettings.h"
#include "state/GetQuestionProvider.h"
#include "util/Navigator.h"

StudentSession *StudentSession::instance()
{
    // Made on first call and never deleted; create() hands QML this same object.
    static StudentSession *s = new StudentSession(nullptr);
    return s;
}

StudentSession *StudentSession::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QStringList StudentSession::keys()
{
    return {QStringLiteral("user_id"), QStringLiteral("level_id"), QStringLiteral("email"),
            QStringLiteral("mobile_number"), QStringLiteral("fullname")};
}

void StudentSession::signOut()
{
    // Without a score box, the keys are left alone, but the in-memory resets still run.
    if (Box *box = Box::score()) {
        for (const QString &key : keys())
            box->remove(key);
    }
    // Nothing of the previous student stays in memory.
    GeneralSettings::instance()->reset();
    // This reset also advances the provider's generation, so the previous student's pending
    // replies change nothing.
    GetQuestionProvider::instance()->reset();
}

void StudentSession::signOutToLogin()
{
    signOut();
    Navigator::instance()->replaceAll(QStringLiteral("Login"));
}
