#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QQuickItem>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QScreen;
class QJSEngine;

// The desktop window facility: shape, title and state of the application's window.
// It acts on the window given with setWindow, or else on the first top-level Qt Quick
// window of the application. Every operation is a no-op while there is no window.
//
// QML (Quillmere.Platform): DesktopWindow.minimize(), .toggleMaximized(), .close(),
// .startSystemMove() from a title bar's press, .frameless, .title, .resizable ...
class DesktopWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool frameless READ isFrameless WRITE setFrameless NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY stateChanged)
    Q_PROPERTY(bool resizable READ isResizable WRITE setResizable NOTIFY stateChanged)
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY stateChanged)
    Q_PROPERTY(bool minimized READ isMinimized NOTIFY stateChanged)
    Q_PROPERTY(bool skipTaskbar READ skipsTaskbar WRITE setSkipTaskbar NOTIFY stateChanged)
    // What the window shows from the moment the window system maps it until the first
    // frame of its content is drawn (the window manager maps a window, new or shown
    // again, before the program can draw in it): the ground colour of the page it
    // shows, so that no black or stale picture shows in between. Invalid: the Qt
    // Quick window's colour.
    Q_PROPERTY(QColor groundColor READ groundColor WRITE setGroundColor NOTIFY groundColorChanged)

public:
    explicit DesktopWindow(QObject *parent); // no default: QML must use create()
    ~DesktopWindow() override;
    static DesktopWindow *instance();
    static void setInstance(DesktopWindow *instance);
    static DesktopWindow *create(QQmlEngine *, QJSEngine *);

    QWindow *window() const;
    void setWindow(QWindow *window);

    bool isFrameless() const;
    void setFrameless(bool frameless);
    QString title() const;
    void setTitle(const QString &title);
    bool isResizable() const;
    void setResizable(bool resizable);
    bool isMaximized() const;
    bool isMinimized() const;
    bool skipsTaskbar() const;
    void setSkipTaskbar(bool skip);
    QColor groundColor() const { return m_ground; }
    void setGroundColor(const QColor &colour);
    // The colour the window system paints in the window before its first frame (the
    // ground, else the window's colour), as last given to it; invalid while none was.
    QColor appliedGround() const { return m_appliedGround; }

    // The geometry of the screen that shows the window.
    Q_INVOKABLE virtual QRect screenFrame() const;
    // The part of that screen that windows may take: without the taskbar, panels and docks.
    virtual QRect availableArea() const;
    // What the window manager draws around the client area (title bar, borders). None
    // while the window is frameless, and none until the window manager has decorated it.
    virtual QMargins frameMargins() const;
    // The decoration the window has, or will have once the window manager decorates it:
    // a titled window not decorated yet (hidden, or just given its title bar) takes
    // titledDecoration().
    QMargins decoration() const;
    // What the window manager draws around a titled window: the decoration last seen on
    // one, or else what the window manager told ahead when asked (X11's frame-extents
    // request, sent when the window is first watched). None while unknown.
    virtual QMargins titledDecoration() const;
    // The window's frame on the screen: its client area with the decoration around it.
    QRect frameRect() const;
    // Restores the window to its normal state and sets its geometry (its client area)
    // to the rectangle.
    Q_INVOKABLE void setFrame(const QRect &rect);
    // The window's frame takes the screen's available area: its client area is that
    // area less the decoration. Whenever the decoration or the available area changes
    // (a window manager decorates a window some time after it is shown, a taskbar
    // appears) the fit is made again, until the window is given another size. A shown
    // window that the fit makes larger first draws what it now holds at its old size.
    void fitFrame();
    bool isFitted() const { return m_fitting; }
    // The last frame that setFrame asked for (invalid before the first): a size
    // change towards it is the program's own window set-up, not the user's.
    QRect requestedFrame() const { return m_requestedFrame; }
    // The normal title bar with its buttons (minimise, maximise, close).
    Q_INVOKABLE void setTitleBarNormal();
    Q_INVOKABLE void setBackgroundColor(const QColor &color);
    // Centres the window (with its frame) on the available area of its screen.
    Q_INVOKABLE void centre();
    // Moves the window's frame to (x, y) relative to its screen's top-left corner, as
    // far as the frame stays inside the available area.
    Q_INVOKABLE void move(qreal x, qreal y);
    // Another size for the window (centred later by the caller); ends a fit. A shown
    // window that grows does so once it has drawn its present content.
    void resize(const QSize &size);
    // Back to the normal state from minimised, maximised or full screen. A window that
    // is not shown is not shown by it: it takes the normal state for its next show.
    Q_INVOKABLE void restore();
    Q_INVOKABLE void maximize();
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void minimize();
    // Shows the window (restoring it when minimised) and activates it.
    Q_INVOKABLE void showAndFocus();
    Q_INVOKABLE void close();
    // Lets the window manager move the window with the pointer (dragging a custom
    // title bar). Answers false where the platform cannot do it.
    Q_INVOKABLE bool startSystemMove();

    // Leaves full screen, un-maximises and restores a minimised window, then calls
    // ready: on a later turn of the event loop when the window is shown; when it is
    // hidden, as it is about to be shown, before the window system maps it, so that
    // the window manager first sees it in the shape that ready gives.
    void whenReadyToShow(std::function<void()> ready);

    // Runs change (the next screen, whose set-up reshapes the window) so that the
    // window manager sees the new frame, size, position and title as one change: the
    // first reshaping step hides the window, the set-up shapes the hidden window, and
    // the window is shown again once change returns, its ready steps applied before it
    // is mapped. Its first frame is the new screen at its own size. A change that does
    // not reshape the window leaves it shown.
    void reshapeHidden(const std::function<void()> &change);
    bool isReshaping() const { return m_reshaping; }

signals:
    void windowChanged();
    void stateChanged();
    void groundColorChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Has the window system paint the colour in the window before its first frame
    // (X11Frame::setBackground); false where it cannot.
    virtual bool paintGround(QWindow *window, const QColor &colour);

private:
    void watch(QWindow *window);
    // Gives the window system the colour to paint before the window's first frame.
    void applyGround();
    // Inside reshapeHidden: hides the window before its first reshaping step.
    void hideForReshape();
    // Asks the window manager what it would draw around a titled window.
    void askTitledDecoration();
    void watchScreen(QScreen *screen);
    void applyFit();
    void checkFit();
    void applyFrame(const QRect &rect);
    QSize frameSize() const;
    // Runs grow once the window has drawn a frame, when it is a shown Qt Quick window
    // that size makes larger; else at once.
    void afterNextFrame(const QSize &size, std::function<void()> grow);
    // The client-area position that puts the frame's top-left corner at topLeft.
    void placeFrame(QWindow *window, const QPoint &topLeft);
    QPointer<QWindow> m_window;
    QPointer<QWindow> m_watched;
    QSize m_freeMinimum;
    QSize m_freeMaximum;
    bool m_fixed = false;
    QRect m_requestedFrame;
    // The fit in force: the area and the decoration it was made for.
    bool m_fitting = false;
    QRect m_fitArea;
    QMargins m_fitMargins;
    QPointer<QScreen> m_screen;
    // Window managers tell of a new decoration without an event Qt passes on: the fit
    // looks again for a short while after each change of shape.
    QTimer *m_fitCheck = nullptr;
    int m_fitChecksLeft = 0;
    // The last size asked for (a fit, a frame, a size): a growth that waited for a frame
    // is dropped when another came since.
    int m_sizeRequest = 0;
    // The ready steps that wait for the window to be shown.
    std::vector<std::function<void()>> m_readyAtShow;
    bool m_reshaping = false;
    bool m_hiddenForReshape = false;
    mutable QMargins m_titledSeen;
    // An unshown titled window whose decoration the window manager was asked for.
    std::unique_ptr<QWindow> m_probe;
    QColor m_ground;
    QColor m_appliedGround;
};

// Stands between the window manager's close request (its close button, Alt+F4) and the
// window while a screen that must not be left that way is shown: the request is
// refused and closeRequested() raised, so that the screen asks its own exit question.
// It acts while it is enabled and visible in a window; elsewhere the window closes as
// it would without it.
//
//   WindowCloseGuard { onCloseRequested: exitQuestion.open() }
class WindowCloseGuard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WindowCloseGuard(QQuickItem *parent = nullptr);
    ~WindowCloseGuard() override;

signals:
    void closeRequested();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    QPointer<QQuickWindow> m_watched;
};
