/*
 * Runs one password reset request at a time. send trims the address, raises busy and hands a
 * completion to the question provider's forgotStudent call. That completion does nothing if this
 * object is gone or its token is no longer the latest. Otherwise it clears busy, shows the
 * provider's error or success text in a snack bar, and emits refused or sent. On success it queues
 * a callback through AccountFlow::afterNextFrame on the bound window, which replaces the whole
 * route with Login only if navigate and topOfStack still hold then.
 */
#include "ForgetPasswordState.h"

#include "common/AfterNextFrame.h"
#include "state/GetQuestionProvider.h"
#include "util/Navigator.h"
#include "util/Utility.h"

ForgetPasswordState::ForgetPasswordState(QObject *parent) : QObject(parent) {}

void ForgetPasswordState::setWindow(QQuickWindow *window)
{
    // Equal values return early, so a write that changes nothing sends no change signal.
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

void ForgetPasswordState::setTopOfStack(bool topOfStack)
{
    if (topOfStack == m_topOfStack)
        return;
    m_topOfStack = topOfStack;
    Q_EMIT topOfStackChanged();
}

void ForgetPasswordState::setNavigate(bool navigate)
{
    if (navigate == m_navigate)
        return;
    m_navigate = navigate;
    Q_EMIT navigateChanged();
}

void ForgetPasswordState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool ForgetPasswordState::send(const QString &email, const QVariant &context)
{
    const QString address = email.trimmed();
    if (address.isEmpty() || m_busy)
        return false;
    setBusy(true);
    // Each accepted send takes a new token, and the completion compares it with m_token so only
    // the latest request's reply acts.
    const quint64 token = ++m_token;
    // The QPointer lets both the completion and the frame callback notice that this object was
    // destroyed before they ran.
    QPointer<ForgetPasswordState> self(this);
    GetQuestionProvider::instance()->forgotStudent(address, GetQuestionProvider::BoolDone([self, token, context](bool ok) {
        // A reply for a screen that has gone is nobody's to show.
        if (!self || token != self->m_token)
            return;
        GetQuestionProvider *provider = GetQuestionProvider::instance();
        // Busy is cleared before either signal, so a handler of sent or refused can call send
        // again.
        self->setBusy(false);
        if (!ok) {
            Utility::instance()->snackBar(context, provider->forgetErrorPasswordMessage());
            Q_EMIT self->refused();
            return;
        }
        Utility::instance()->snackBar(context, provider->forgetPasswordMessage(), sentMessageMs);
        Q_EMIT self->sent();
        AccountFlow::afterNextFrame(self, self->m_window, [self] {
            // The flags are read when the callback runs, not when the reply came, so a screen
            // pushed over this one, or navigate turned off in between, stops the route change.
            if (self && self->m_navigate && self->m_topOfStack)
                Navigator::instance()->replaceAll(QStringLiteral("Login"));
        });
    }));
    return true;
}
