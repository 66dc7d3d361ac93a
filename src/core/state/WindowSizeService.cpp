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

// The common first steps: the window's frame takes its screen's available area (the
// screen without the taskbar), so the bottom of the window, where snack bars show, is
// on the screen. The decoration of the new shape is set first, so that the client
// area is fitted for it; the fit is made again once the window manager has drawn it.
bool WindowSizeService::prepare(bool titled)
{
    if (!Platform::instance()->isWindows())
        return false;
    DesktopWindow *window = DesktopWindow::instance();
    if (!window->window())
        return false;
    if (titled) {
        window->setTitleBarNormal();
    } else {
        // The frameless screens' window can be maximised and resized again after an
        // account screen fixed its size.
        window->setFrameless(true);
        window->setResizable(true);
    }
    window->fitFrame();
    return true;
}

void WindowSizeService::checkWindosw()
{
    if (!prepare(false))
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
    if (!prepare(true))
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
