#include "DesktopWindow.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "X11Frame.h"

namespace {
QPointer<DesktopWindow> s_instance;
constexpr int kMaxWindowSize = (1 << 24) - 1; // Qt's largest window size
// How often and how long a fit looks for a new decoration after a change of shape.
constexpr int kFitCheckMs = 100;
constexpr int kFitChecks = 30;
// The longest a growing window waits for its frame at the old size.
constexpr int kGrowAfterMs = 500;
constexpr Qt::WindowFlags kTitleBarFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

DesktopWindow::DesktopWindow(QObject *parent) : QObject(parent), m_fitCheck(new QTimer(this))
{
    m_fitCheck->setInterval(kFitCheckMs);
    connect(m_fitCheck, &QTimer::timeout, this, [this] {
        checkFit();
        if (--m_fitChecksLeft <= 0)
            m_fitCheck->stop();
    });
}

DesktopWindow::~DesktopWindow()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

DesktopWindow *DesktopWindow::instance()
{
    if (!s_instance)
        s_instance = new DesktopWindow(QCoreApplication::instance());
    return s_instance;
}

void DesktopWindow::setInstance(DesktopWindow *instance)
{
    s_instance = instance;
}

DesktopWindow *DesktopWindow::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QWindow *DesktopWindow::window() const
{
    if (m_window)
        return m_window;
    QWindow *fallback = nullptr;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows) {
        if (w == m_probe.get())
            continue;
        if (qobject_cast<QQuickWindow *>(w)) {
            const_cast<DesktopWindow *>(this)->watch(w);
            return w;
        }
        if (!fallback && w->type() == Qt::Window)
            fallback = w;
    }
    if (fallback)
        const_cast<DesktopWindow *>(this)->watch(fallback);
    return fallback;
}

void DesktopWindow::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    m_fixed = false;
    watch(window);
    Q_EMIT windowChanged();
    Q_EMIT stateChanged();
}

void DesktopWindow::watch(QWindow *window)
{
    if (m_watched == window)
        return;
    if (m_watched) {
        disconnect(m_watched, nullptr, this, nullptr);
        m_watched->removeEventFilter(this);
    }
    m_watched = window;
    m_fitting = false;
    m_readyAtShow.clear();
    if (!window) {
        watchScreen(nullptr);
        return;
    }
    connect(window, &QWindow::windowStateChanged, this, &DesktopWindow::stateChanged);
    connect(window, &QWindow::windowTitleChanged, this, &DesktopWindow::stateChanged);
    connect(window, &QWindow::visibleChanged, this, &DesktopWindow::stateChanged);
    connect(window, &QWindow::screenChanged, this, &DesktopWindow::watchScreen);
    if (auto *quick = qobject_cast<QQuickWindow *>(window))
        connect(quick, &QQuickWindow::colorChanged, this, &DesktopWindow::applyGround);
    window->installEventFilter(this);
    applyGround();
    watchScreen(window->screen());
    askTitledDecoration();
}

void DesktopWindow::askTitledDecoration()
{
    // The first titled shape is often given to a hidden window (the start-up's sign-in):
    // its frame is fitted with the decoration the window manager will draw, asked of it
    // ahead on a titled window that is never shown.
    if (m_probe || !X11Frame::available())
        return;
    m_probe = std::make_unique<QWindow>();
    m_probe->setFlags(Qt::Window | kTitleBarFlags);
    // The titled shape has a fixed size, which some window managers decorate with less
    // (no resize handle).
    m_probe->resize(QSize(160, 120));
    m_probe->setMinimumSize(QSize(160, 120));
    m_probe->setMaximumSize(QSize(160, 120));
    m_probe->create();
    if (!X11Frame::requestExtents(m_probe.get()))
        m_probe.reset();
}

void DesktopWindow::hideForReshape()
{
    QWindow *w = window();
    if (!m_reshaping || m_hiddenForReshape || !w || !w->isVisible())
        return;
    m_hiddenForReshape = true;
    w->hide();
}

void DesktopWindow::reshapeHidden(const std::function<void()> &change)
{
    QWindow *w = window();
    if (!w || !w->isVisible() || m_reshaping) {
        change();
        return;
    }
    m_reshaping = true;
    m_hiddenForReshape = false;
    change();
    m_reshaping = false;
    if (!m_hiddenForReshape)
        return;
    m_hiddenForReshape = false;
    // The ready steps of the set-up run as the window is shown, before it is mapped.
    if (QWindow *shown = window())
        shown->setVisible(true);
}

void DesktopWindow::watchScreen(QScreen *screen)
{
    if (m_screen == screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, &DesktopWindow::checkFit, Qt::QueuedConnection);
}

void DesktopWindow::setGroundColor(const QColor &colour)
{
    if (m_ground == colour)
        return;
    m_ground = colour;
    applyGround();
    Q_EMIT groundColorChanged();
}

void DesktopWindow::applyGround()
{
    QWindow *w = m_watched;
    if (!w || !w->handle())
        return;
    auto *quick = qobject_cast<QQuickWindow *>(w);
    const QColor colour = m_ground.isValid() ? m_ground : quick ? quick->color() : QColor();
    if (colour.isValid() && paintGround(w, colour))
        m_appliedGround = colour;
}

bool DesktopWindow::paintGround(QWindow *window, const QColor &colour)
{
    return X11Frame::setBackground(window, colour);
}

bool DesktopWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes after the native window is made and before it is mapped.
    if (event->type() == QEvent::Show && watched == m_watched && !m_readyAtShow.empty()) {
        const auto steps = std::exchange(m_readyAtShow, {});
        for (const auto &ready : steps)
            ready();
    }
    // A native window made (at the first show, or made again) takes the ground too.
    if (event->type() == QEvent::PlatformSurface && watched == m_watched
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
               == QPlatformSurfaceEvent::SurfaceCreated)
        applyGround();
    if (m_fitting && watched == m_watched) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::PlatformSurface:
            // The decoration of a window comes with its mapping or a move of its
            // client area; the fit is looked at once the event has been handled.
            QMetaObject::invokeMethod(this, &DesktopWindow::checkFit, Qt::QueuedConnection);
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool DesktopWindow::isFrameless() const
{
    QWindow *w = window();
    return w && w->flags().testFlag(Qt::FramelessWindowHint);
}

void DesktopWindow::setFrameless(bool frameless)
{
    QWindow *w = window();
    if (!w || isFrameless() == frameless)
        return;
    hideForReshape();
    w->setFlag(Qt::FramelessWindowHint, frameless);
    Q_EMIT stateChanged();
}

QString DesktopWindow::title() const
{
    QWindow *w = window();
    return w ? w->title() : QString();
}

void DesktopWindow::setTitle(const QString &title)
{
    if (QWindow *w = window())
        w->setTitle(title);
}

bool DesktopWindow::isResizable() const
{
    QWindow *w = window();
    if (!w)
        return false;
    return w->minimumSize() != w->maximumSize();
}

void DesktopWindow::setResizable(bool resizable)
{
    QWindow *w = window();
    // A fixed window whose minimum size was changed since (the subject choice keeps a
    // minimum) still counts as fixed here: its free limits come back.
    if (!w || (isResizable() == resizable && m_fixed != resizable))
        return;
    if (!resizable) {
        if (!m_fixed) {
            m_freeMinimum = w->minimumSize();
            m_freeMaximum = w->maximumSize();
            m_fixed = true;
        }
        const QSize size = w->size();
        w->setMinimumSize(size);
        w->setMaximumSize(size);
    } else {
        w->setMinimumSize(m_fixed ? m_freeMinimum : QSize(0, 0));
        w->setMaximumSize(m_fixed ? m_freeMaximum : QSize(kMaxWindowSize, kMaxWindowSize));
        m_fixed = false;
    }
    Q_EMIT stateChanged();
}

bool DesktopWindow::isMaximized() const
{
    QWindow *w = window();
    return w && w->windowStates().testFlag(Qt::WindowMaximized);
}

bool DesktopWindow::isMinimized() const
{
    QWindow *w = window();
    return w && w->windowStates().testFlag(Qt::WindowMinimized);
}

bool DesktopWindow::skipsTaskbar() const
{
    QWindow *w = window();
    return w && (w->type() == Qt::Tool || w->type() == Qt::ToolTip || w->type() == Qt::SplashScreen);
}

void DesktopWindow::setSkipTaskbar(bool skip)
{
    QWindow *w = window();
    if (!w || skipsTaskbar() == skip)
        return;
    hideForReshape();
    const Qt::WindowFlags hints = w->flags() & ~Qt::WindowType_Mask;
    w->setFlags(hints | (skip ? Qt::Tool : Qt::Window));
    Q_EMIT stateChanged();
}

QRect DesktopWindow::screenFrame() const
{
    QWindow *w = window();
    QScreen *screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect DesktopWindow::availableArea() const
{
    QWindow *w = window();
    QScreen *screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins DesktopWindow::frameMargins() const
{
    QWindow *w = window();
    if (!w || w->flags().testFlag(Qt::FramelessWindowHint))
        return {};
    return w->frameMargins();
}

QMargins DesktopWindow::decoration() const
{
    QWindow *w = window();
    if (!w || w->flags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QMargins drawn = frameMargins();
    if (!drawn.isNull()) {
        m_titledSeen = drawn;
        return drawn;
    }
    return titledDecoration();
}

QMargins DesktopWindow::titledDecoration() const
{
    if (m_titledSeen.isNull() && m_probe) {
        if (const auto told = X11Frame::extents(m_probe.get()))
            m_titledSeen = *told;
    }
    return m_titledSeen;
}

QRect DesktopWindow::frameRect() const
{
    QWindow *w = window();
    return w ? w->geometry().marginsAdded(decoration()) : QRect();
}

QSize DesktopWindow::frameSize() const
{
    // A fitted frame is its area, whatever size the window system reports meanwhile.
    return m_fitting ? m_fitArea.size() : frameRect().size();
}

void DesktopWindow::setFrame(const QRect &rect)
{
    hideForReshape();
    m_fitting = false;
    ++m_sizeRequest;
    applyFrame(rect);
}

void DesktopWindow::fitFrame()
{
    QWindow *w = window();
    if (!w)
        return;
    hideForReshape();
    m_fitting = true;
    m_fitArea = availableArea();
    m_fitMargins = decoration();
    const QSize client = m_fitArea.marginsRemoved(m_fitMargins).size();
    const int request = ++m_sizeRequest;
    afterNextFrame(client, [this, request] {
        if (request == m_sizeRequest && m_fitting)
            applyFit();
    });
}

void DesktopWindow::afterNextFrame(const QSize &size, std::function<void()> grow)
{
    // A window that grows shows, until it has drawn at its new size, its old picture
    // beside the window system's background. A screen's first frame (its pictures, its
    // text) is its slowest, so a shown window first draws what it now holds at its old
    // size and grows after that frame: the first frame at the new size comes sooner and
    // shows the new screen, never the one before it.
    QWindow *w = window();
    auto *quick = qobject_cast<QQuickWindow *>(w);
    const bool grows = size.width() > w->width() || size.height() > w->height();
    if (!quick || !grows || !w->isVisible() || !w->isExposed()) {
        grow();
        return;
    }
    auto once = std::make_shared<bool>(false);
    auto run = [once, grow] {
        if (*once)
            return;
        *once = true;
        grow();
    };
    connect(quick, &QQuickWindow::frameSwapped, this, run,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A window that draws nothing (covered, or a render loop that skips the frame)
    // grows all the same.
    QTimer::singleShot(kGrowAfterMs, this, run);
    quick->update();
}

void DesktopWindow::applyFit()
{
    const QRect area = availableArea();
    const QMargins margins = decoration();
    QRect client = area.marginsRemoved(margins);
    if (!client.isValid())
        return;
    m_fitArea = area;
    m_fitMargins = margins;
    applyFrame(client);
    m_fitChecksLeft = kFitChecks;
    m_fitCheck->start();
}

void DesktopWindow::checkFit()
{
    QWindow *w = window();
    // A window the user maximised or minimised keeps that state; the fit resumes
    // with the next change of shape. A window not on the screen (made anew, not yet
    // mapped) has no decoration yet: it is looked at once it shows.
    if (!m_fitting || !w || w->windowStates() != Qt::WindowNoState || !w->handle() || !w->isExposed())
        return;
    if (availableArea() != m_fitArea || decoration() != m_fitMargins)
        applyFit();
}

void DesktopWindow::applyFrame(const QRect &rect)
{
    QWindow *w = window();
    if (!w || !rect.isValid())
        return;
    m_requestedFrame = rect;
    // A frame applies to the normal state: a maximised or minimised window would
    // otherwise return to its old geometry when restored.
    restore();
    if (m_fixed) {
        // A fixed-size window takes the new size as its fixed size.
        w->setMinimumSize(QSize(0, 0));
        w->setMaximumSize(rect.size());
        w->setMinimumSize(rect.size());
    }
    w->setGeometry(rect);
    Q_EMIT stateChanged();
}

void DesktopWindow::setTitleBarNormal()
{
    QWindow *w = window();
    if (!w)
        return;
    const Qt::WindowFlags flags = (w->flags() & ~Qt::FramelessWindowHint) | kTitleBarFlags;
    if (flags == w->flags())
        return;
    hideForReshape();
    w->setFlags(flags);
    Q_EMIT stateChanged();
}

void DesktopWindow::setBackgroundColor(const QColor &color)
{
    if (auto *quick = qobject_cast<QQuickWindow *>(window()))
        quick->setColor(color);
}

void DesktopWindow::centre()
{
    QWindow *w = window();
    if (!w)
        return;
    QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = availableArea();
    hideForReshape();
    const QSize frame = frameSize();
    placeFrame(w, QPoint(area.x() + (area.width() - frame.width()) / 2,
                         area.y() + (area.height() - frame.height()) / 2));
}

void DesktopWindow::move(qreal x, qreal y)
{
    QWindow *w = window();
    if (!w)
        return;
    hideForReshape();
    const QRect area = availableArea();
    const QSize frame = frameSize();
    QPoint to = screenFrame().topLeft() + QPoint(qRound(x), qRound(y));
    // Inside the area as far as the frame fits in it; a larger frame keeps its top-left
    // corner (and so its title bar) in the area.
    to.setX(qMax(area.left(), qMin(to.x(), area.left() + area.width() - frame.width())));
    to.setY(qMax(area.top(), qMin(to.y(), area.top() + area.height() - frame.height())));
    placeFrame(w, to);
}

void DesktopWindow::resize(const QSize &size)
{
    QWindow *w = window();
    if (!w)
        return;
    hideForReshape();
    m_fitting = false;
    const int request = ++m_sizeRequest;
    QPointer<QWindow> target(w);
    afterNextFrame(size, [this, request, target, size] {
        if (request == m_sizeRequest && target)
            target->resize(size);
    });
}

void DesktopWindow::placeFrame(QWindow *window, const QPoint &topLeft)
{
    const QMargins margins = decoration();
    window->setPosition(topLeft + QPoint(margins.left(), margins.top()));
}

void DesktopWindow::restore()
{
    QWindow *w = window();
    if (!w || w->windowStates() == Qt::WindowNoState)
        return;
    // A window that is not shown stays so: it takes the normal state for its next show.
    if (w->isVisible() && w->handle())
        w->showNormal();
    else
        w->setWindowStates(Qt::WindowNoState);
}

void DesktopWindow::maximize()
{
    if (QWindow *w = window())
        w->showMaximized();
}

void DesktopWindow::toggleMaximized()
{
    QWindow *w = window();
    if (!w)
        return;
    if (isMaximized())
        w->showNormal();
    else
        w->showMaximized();
}

void DesktopWindow::minimize()
{
    if (QWindow *w = window())
        w->showMinimized();
}

void DesktopWindow::showAndFocus()
{
    QWindow *w = window();
    if (!w)
        return;
    if (isMinimized() || !w->isVisible())
        w->showNormal();
    w->requestActivate();
}

void DesktopWindow::close()
{
    if (QWindow *w = window())
        w->close();
}

bool DesktopWindow::startSystemMove()
{
    QWindow *w = window();
    return w && w->startSystemMove();
}

void DesktopWindow::whenReadyToShow(std::function<void()> ready)
{
    QWindow *w = window();
    if (!w)
        return;
    hideForReshape();
    restore();
    // A window is visible before it is first shown (QML's Window: visible: true), but
    // has no native window until it is.
    if (w->isVisible() && w->handle()) {
        QTimer::singleShot(0, this, std::move(ready));
        return;
    }
    // Not shown yet (or hidden): ready runs as the window is shown, before the window
    // system maps it, so that what it sets is what the window manager first sees.
    m_readyAtShow.push_back(std::move(ready));
}

WindowCloseGuard::WindowCloseGuard(QQuickItem *parent) : QQuickItem(parent) {}

WindowCloseGuard::~WindowCloseGuard()
{
    watchWindow(nullptr);
}

void WindowCloseGuard::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watchWindow(value.window);
    QQuickItem::itemChange(change, value);
}

void WindowCloseGuard::watchWindow(QQuickWindow *window)
{
    if (m_watched == window)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = window;
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool WindowCloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == m_watched && isVisible() && isEnabled()) {
        // Refused: the window stays, and the screen decides what leaving means.
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    }
    return QQuickItem::eventFilter(watched, event);
}
