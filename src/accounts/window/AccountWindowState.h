#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// The window events that an account screen answers on the Windows layout.
//
// Screens that stretch their page (sign-in, password reset, password change) read
// isResized / heightFactor / pageHeight(); the registration and subject choice screens
// set keepMinimumSize, so that every resize asks for at least 800 by 600. The state
// belongs to one screen instance and starts off; it listens only while it has a window
// and only on the Windows layout (phones send no window events).
class AccountWindowState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool keepMinimumSize READ keepMinimumSize WRITE setKeepMinimumSize NOTIFY changed)
    Q_PROPERTY(bool isResized READ isResized NOTIFY changed)
    Q_PROPERTY(qreal heightFactor READ heightFactor NOTIFY changed)
    // Bumped on every answered event, so a screen can rebuild.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    enum Event { Minimize, Unmaximize, Resize, Restore, Maximize, EnterFullScreen, Other };
    Q_ENUM(Event)

    explicit AccountWindowState(QObject *parent = nullptr);
    ~AccountWindowState() override;

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    bool keepMinimumSize() const { return m_keepMinimum; }
    void setKeepMinimumSize(bool keep);

    bool isResized() const { return m_resized; }
    qreal heightFactor() const { return m_resized ? 1.2 : 0.0; }
    int revision() const { return m_revision; }

    // The page height for a window height: 1.2 times it while isResized is on.
    Q_INVOKABLE qreal pageHeight(qreal windowHeight) const;
    // Answers one window event.
    Q_INVOKABLE void handle(Event event);

signals:
    void windowChanged();
    void changed();

private:
    void onStateChanged(Qt::WindowState state);
    void onResized();
    void detach();

    QPointer<QWindow> m_window;
    QList<QMetaObject::Connection> m_connections;
    Qt::WindowState m_lastState = Qt::WindowNoState;
    bool m_keepMinimum = false;
    bool m_resized = false;
    int m_revision = 0;
};
