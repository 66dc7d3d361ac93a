#include "SplashState.h"

#include <QDebug>
#include <QPointer>
#include <QQuickWindow>

#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "DesktopWindow.h"
#include "Platform.h"
#include "rules/ShellRules.h"
#include "util/Navigator.h"

namespace {
SplashState::SubjectRowsLookup s_lookup;

// The signed-in student's own rows, so a second student on the device is not taken
// to the hub with no subjects of their own. A failed query counts as no rows.
void defaultLookup(const QVariant &userId, QObject *context, std::function<void(int)> done)
{
    QPointer<QObject> ctx(context);
    DatabaseHelper::instance()->querySubjectBtUser(
        QStringLiteral("subjectsTable"), userId, [ctx, done](const DbResult &r) {
            if (!ctx)
                return;
            if (!r.ok())
                qWarning() << "SplashState: subject query failed:" << r.error;
            done(r.ok() ? int(r.rows.size()) : 0);
        });
}
} // namespace

SplashState::SplashState(QObject *parent) : QObject(parent) {}

void SplashState::setNavigate(bool n)
{
    if (n == m_navigate)
        return;
    m_navigate = n;
    Q_EMIT navigateChanged();
}

void SplashState::setSubjectRowsLookup(SubjectRowsLookup lookup)
{
    s_lookup = std::move(lookup);
}

void SplashState::idFirstChack()
{
    Box *box = Box::score();
    const QVariant userId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    if (!ShellRules::isSignedIn(userId)) {
        finish(QStringLiteral("Login"));
        return;
    }
    QPointer<SplashState> self(this);
    auto done = [self, userId](int rows) {
        if (self)
            self->finish(ShellRules::splashRoute(userId, rows, Platform::instance()->isWindows()));
    };
    if (s_lookup)
        s_lookup(userId, this, done);
    else
        defaultLookup(userId, this, done);
}

void SplashState::finish(const QString &target)
{
    m_target = target;
    Q_EMIT routed(target);
    if (!m_navigate)
        return;
    if (!Platform::instance()->isWindows()) {
        Navigator::instance()->replaceTop(target, {}, true);
        return;
    }
    // On the Windows layout every route reshapes the splash's small frameless window.
    // The route comes in at once, and the window takes its frame, size, position and
    // title while it is hidden: the window manager sees one change, and the window's
    // first frame after it is the route at its own size.
    DesktopWindow::instance()->reshapeHidden([&target] {
        Navigator::instance()->replaceTop(target, {}, false);
    });
}

void SplashState::prepareWindow(QQuickWindow *window)
{
    if (!Platform::instance()->isWindows())
        return;
    DesktopWindow *dw = DesktopWindow::instance();
    if (window)
        dw->setWindow(window);
    QPointer<DesktopWindow> w(dw);
    QPointer<SplashState> self(this);
    dw->whenReadyToShow([w, self] {
        // Once the splash has routed, the window belongs to its route's shape.
        if (!w || !w->window() || !self || !self->m_target.isEmpty())
            return;
        w->setFrameless(true);
        w->resize(QSize(800, 600));
        w->centre();
        w->showAndFocus();
        w->setSkipTaskbar(false);
    });
}
