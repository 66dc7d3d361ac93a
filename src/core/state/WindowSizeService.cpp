#include "WindowSizeService.h"

#include <QColor>
#include <QPointer>
#include <QQmlEngine>

#include "DesktopWindow.h"
#include "Platform.h"

namespace {
WindowSizeService *s_windowSize = nullptr;
// The title asked for last (by any instance): a set-up that runs later takes it.
QString s_title;
}

WindowSizeService::WindowSizeService(QObject *parent) : QObject(parent) {}

WindowSizeService *WindowSizeService::instance()
{
    if (!s_windowSize)
        s_windowSize = new WindowSizeService(nullptr);
    return s_windowSize;
}

void WindowSizeService::setInstance(WindowSizeService *instance)
{
    s_windowSize = instance;
}

WindowSizeService *WindowSizeService::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// The common first steps: the window takes its screen's whole frame.
bool WindowSizeService::prepare()
{
    if (!Platform::instance()->isWindows())
        return false;
    DesktopWindow *window = DesktopWindow::instance();
    if (!window->window())
        return false;
    window->setFrame(window->screenFrame());
    return true;
}

void WindowSizeService::checkWindosw()
{
    if (!prepare())
        return;
    s_title = appTitle();
    QPointer<WindowSizeService> self(this);
    DesktopWindow::instance()->whenReadyToShow([self] {
        DesktopWindow *window = DesktopWindow::instance();
        window->setFrameless(true);
        window->setTitle(s_title);
        window->centre();
        window->restore();
        window->move(0.0, 2.8);
        if (self)
            Q_EMIT self->shaped();
    });
}

void WindowSizeService::checkWinsdow(const QString &title)
{
    if (!prepare())
        return;
    s_title = title;
    QPointer<WindowSizeService> self(this);
    DesktopWindow::instance()->whenReadyToShow([self] {
        DesktopWindow *window = DesktopWindow::instance();
        window->setTitleBarNormal();
        window->setBackgroundColor(QColor::fromRgba(0xFF303F9F));
        window->setResizable(false);
        window->setTitle(s_title);
        window->showAndFocus();
        window->setSkipTaskbar(false);
        window->centre();
        window->move(1.8, 9.8);
        if (self)
            Q_EMIT self->shaped();
    });
}

void WindowSizeService::retitle(const QString &title)
{
    if (!Platform::instance()->isWindows())
        return;
    s_title = title;
    DesktopWindow::instance()->setTitle(title);
}
