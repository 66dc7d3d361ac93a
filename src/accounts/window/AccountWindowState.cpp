#include "AccountWindowState.h"

#include "DesktopWindow.h"
#include "Platform.h"

AccountWindowState::AccountWindowState(QObject *parent) : QObject(parent) {}

AccountWindowState::~AccountWindowState()
{
    detach();
}

void AccountWindowState::detach()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void AccountWindowState::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    detach();
    m_window = window;
    if (m_window && Platform::instance()->isWindows()) {
        m_lastState = m_window->windowState();
        m_connections << connect(m_window, &QWindow::windowStateChanged, this, &AccountWindowState::onStateChanged);
        // The window set-up of the screen (WindowSizeService) fits the window to its
        // screen, and fits it again once the window manager has decorated it; those
        // size changes, which may arrive after the screen started, are the program's
        // and not a resize by the user. (A fitted window has a fixed size: the user
        // cannot resize it.)
        auto programs = [this](int length, int requested) {
            const DesktopWindow *desk = DesktopWindow::instance();
            return (desk->isFitted() && desk->window() == m_window) || length == requested;
        };
        m_connections << connect(m_window, &QWindow::widthChanged, this, [this, programs](int w) {
            if (!programs(w, DesktopWindow::instance()->requestedFrame().width()))
                onResized();
        });
        m_connections << connect(m_window, &QWindow::heightChanged, this, [this, programs](int h) {
            if (!programs(h, DesktopWindow::instance()->requestedFrame().height()))
                onResized();
        });
    }
    Q_EMIT windowChanged();
}

void AccountWindowState::setKeepMinimumSize(bool keep)
{
    if (keep == m_keepMinimum)
        return;
    m_keepMinimum = keep;
    Q_EMIT changed();
}

qreal AccountWindowState::pageHeight(qreal windowHeight) const
{
    return m_resized ? windowHeight * heightFactor() : windowHeight;
}

void AccountWindowState::onStateChanged(Qt::WindowState state)
{
    const Qt::WindowState previous = m_lastState;
    m_lastState = state;
    switch (state) {
    case Qt::WindowMinimized: handle(Minimize); break;
    case Qt::WindowMaximized: handle(Maximize); break;
    case Qt::WindowFullScreen: handle(EnterFullScreen); break;
    case Qt::WindowNoState:
        if (previous == Qt::WindowMaximized)
            handle(Unmaximize);
        else if (previous == Qt::WindowMinimized)
            handle(Restore);
        // Leaving full screen is not answered.
        break;
    default: break;
    }
}

void AccountWindowState::onResized()
{
    handle(Resize);
}

void AccountWindowState::handle(Event event)
{
    if (event == Other)
        return;
    if (m_keepMinimum) {
        // Registration and subject choice: their page keeps the window height.
        if (event == Resize && m_window && m_window->minimumSize() != QSize(800, 600))
            m_window->setMinimumSize(QSize(800, 600));
        ++m_revision;
        Q_EMIT changed();
        return;
    }
    switch (event) {
    case Minimize:
    case Unmaximize:
        m_resized = true;
        break;
    case Resize:
        m_resized = true;
        break;
    case Restore:
    case Maximize:
    case EnterFullScreen:
        m_resized = false;
        break;
    case Other:
        return;
    }
    ++m_revision;
    Q_EMIT changed();
}
