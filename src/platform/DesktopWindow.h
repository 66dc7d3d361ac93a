#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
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

public:
    explicit DesktopWindow(QObject *parent); // no default: QML must use create()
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

    // The geometry of the screen that shows the window.
    Q_INVOKABLE QRect screenFrame() const;
    // Restores the window to its normal state and sets its geometry (its client area)
    // to the rectangle. A shown window whose size changes leaves the screen (its native
    // window is made anew) until the next turn of the event loop and comes back at its
    // new size: no frame of the old size beside stale pixels.
    Q_INVOKABLE void setFrame(const QRect &rect);
    // The last frame that setFrame asked for (invalid before the first): a size
    // change towards it is the program's own window set-up, not the user's.
    QRect requestedFrame() const { return m_requestedFrame; }
    // The normal title bar with its buttons (minimise, maximise, close).
    Q_INVOKABLE void setTitleBarNormal();
    Q_INVOKABLE void setBackgroundColor(const QColor &color);
    // Centres the window (with its frame) on the available area of its screen.
    Q_INVOKABLE void centre();
    // Moves the window's frame to (x, y) relative to its screen's top-left corner.
    Q_INVOKABLE void move(qreal x, qreal y);
    // Back to the normal state from minimised, maximised or full screen.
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
    // ready on a later turn of the event loop once the window is shown.
    void whenReadyToShow(std::function<void()> ready);

signals:
    void windowChanged();
    void stateChanged();

private:
    void watch(QWindow *window);
    QPointer<QWindow> m_window;
    QPointer<QWindow> m_watched;
    QSize m_freeMinimum;
    QSize m_freeMaximum;
    bool m_fixed = false;
    QRect m_requestedFrame;
};
