/*
 * Drives the password change of the student whose id is read from the Box when the state is made.
 * The busy flag blocks a second press while a request is pending, and each press takes a fresh
 * token so that only the latest answer is applied. On success, a snack bar shows the message, and
 * after the next frame the screen pops if navigate and topOfStack are both still set. If the state
 * has gone by the time the answer comes, the outcome is shown as a toast instead.
 */
#include "ChangePasswordState.h"

#include "AppNetwork.h"
#include "box/Box.h"
#include "common/AfterNextFrame.h"
#include "state/GetQuestionProvider.h"
#include "util/Navigator.h"
#include "util/Utility.h"

ChangePasswordState::ChangePasswordState(QObject *parent) : QObject(parent)
{
    Box *box = Box::score();
    m_userId = box ? box->get(QStringLiteral("user_id")) : QVariant();
}

void ChangePasswordState::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

void ChangePasswordState::setTopOfStack(bool topOfStack)
{
    if (topOfStack == m_topOfStack)
        return;
    m_topOfStack = topOfStack;
    Q_EMIT topOfStackChanged();
}

void ChangePasswordState::setNavigate(bool navigate)
{
    if (navigate == m_navigate)
        return;
    m_navigate = navigate;
    Q_EMIT navigateChanged();
}

void ChangePasswordState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

bool ChangePasswordState::change(const QString &password, const QString &confirmation, const QVariant &context)
{
    // Nothing is sent while a request is pending, for a blank password, or when the confirmation
    // differs in any character.
    if (m_busy || password.trimmed().isEmpty() || password != confirmation)
        return false;
    setBusy(true);
    // The callback compares this token with m_token, so an answer for anything but the latest
    // press is dropped.
    const quint64 token = ++m_token;
    QPointer<ChangePasswordState> self(this);
    // The stored id may be 101 or "101".
    const qint64 userId = AppNetwork::studentId(m_userId).value_or(0);
    GetQuestionProvider::instance()->chnageStudentPassword(
        password, userId, GetQuestionProvider::BoolDone([self, token, context](bool ok) {
            GetQuestionProvider *provider = GetQuestionProvider::instance();
            // With the screen gone there is no context for a snack bar, so a toast carries the
            // message instead.
            if (!self) {
                // The screen has gone meanwhile: the outcome still reaches the student.
                if (ok)
                    Utility::instance()->toastMessage(QVariant(), QString(), provider->changePasswordMessage());
                else
                    Utility::instance()->toastMessage(QVariant(), QStringLiteral("Error"),
                                                      provider->changeErrorPasswordMessage());
                return;
            }
            if (token != self->m_token)
                return;
            // busy is cleared before the signals, so their handlers can press again.
            self->setBusy(false);
            if (!ok) {
                Utility::instance()->snackBar(context, provider->changeErrorPasswordMessage());
                Q_EMIT self->refused();
                return;
            }
            Utility::instance()->snackBar(context, provider->changePasswordMessage());
            Q_EMIT self->changed();
            // self is the context, so if the state is destroyed before the frame, the pop never
            // runs.
            AccountFlow::afterNextFrame(self, self->m_window, [self] {
                // navigate and topOfStack are read when the frame comes, not at the press, so a
                // screen covered in the meantime does not pop.
                if (self && self->m_navigate && self->m_topOfStack)
                    Navigator::instance()->pop();
            });
        }));
    return true;
}
