/*
 * Drives the sign-in. It passes the credentials to GetQuestionProvider's login flow and shows the
 * outcome message. On success it counts the signed-in student's rows in "subjectsTable", and
 * AccountRules picks the next screen from that count and the platform. goTo then waits for the
 * next frame (falling back to a timer) before it emits signedIn and, when navigate is set,
 * replaces the navigator stack. The callbacks hold QPointers, so a destroyed state is left alone.
 */
#include "LoginState.h"

#include <QDebug>
#include <QTimer>

#include <memory>

#include "Platform.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "rules/AccountRules.h"
#include "state/GetQuestionProvider.h"
#include "util/Navigator.h"
#include "util/Utility.h"
#include "state/GetQuestionProvider.h"
#include "util/Utility.h"

LoginState::LoginState(QObject *parent) : QObject(parent) {}

void LoginState::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

void LoginState::setNavigate(bool navigate)
{
    if (navigate == m_navigate)
        return;
    m_navigate = navigate;
    Q_EMIT navigateChanged();
}

bool LoginState::signIn(const QString &username, const QString &password, const QVariant &context)
{
    const QString name = username.trimmed();
    if (name.isEmpty())
        return false;
    // The request may finish after this object or the singletons have gone. The QPointers are
    // checked inside the callback before use.
    QPointer<LoginState> self(this);
    QPointer<GetQuestionProvider> provider = GetQuestionProvider::instance();
    QPointer<Utility> utility = Utility::instance();
    provider->loginStudent(name, password, GetQuestionProvider::BoolDone([self, provider, utility, context](bool ok) {
        if (!provider || !utility)
            return;
        GetQuestionProvider *p = provider;
        if (!ok) {
            // The snack bar is shown even if this state has gone; only the signal needs self.
            utility->snackBar(context, p->loginErrorMessage());
            if (self)
                Q_EMIT self->refused();
            return;
        }
        utility->snackBar(context, p->loginMessage());
        if (self)
            self->chooseNextScreen();
    }));
    return true;
}

void LoginState::chooseNextScreen()
{
    Box *box = Box::score();
    const QVariant userId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    QPointer<LoginState> self(this);
    // Only the signed-in student's own rows count: another student's subjects on this
    // device are not theirs.
    DatabaseHelper::instance()->querySubjectBtUser(
        QStringLiteral("subjectsTable"), userId, [self](const DbResult &r) {
            if (!self)
                return;
            if (!r.ok())
                qWarning() << "Login: subject query failed:" << r.error;
            // A failed query is logged and counted as zero rows, so the student goes on as if they
            // had no subjects.
            const int rows = r.ok() ? int(r.rows.size()) : 0;
            self->goTo(AccountRules::screenAfterSignIn(rows, Platform::instance()->isWindows()));
        });
}

void LoginState::goTo(const QString &screen)
{
    // m_next is set before signedIn is emitted, so handlers reading nextScreen see the new screen.
    m_next = screen;
    QPointer<LoginState> self(this);
    auto go = [self, screen] {
        if (!self)
            return;
        Q_EMIT self->signedIn(screen);
        // self is checked again because a handler of signedIn may have destroyed this object.
        if (self && self->m_navigate)
            Navigator::instance()->replaceAll(screen);
    };
    // The snack bar is drawn before the screen changes: wait for the next frame (with a
    // short fallback for a window that draws nothing).
    auto fired = std::make_shared<bool>(false);
    // The flag makes the frame signal and the 250 ms timer run go() at most once between them.
    auto once = [fired, go] {
        if (*fired)
            return;
        *fired = true;
        go();
    };
    if (m_window && m_window->isVisible()) {
        connect(m_window, &QQuickWindow::frameSwapped, this, once, Qt::QueuedConnection);
        m_window->update();
        QTimer::singleShot(250, this, once);
    } else {
        QTimer::singleShot(0, this, once);
    }
}
