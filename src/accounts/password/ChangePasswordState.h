#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The password change of the signed-in student (whose id is read once, when the state
// is made): the new password, exactly as typed, to the service; its message in a snack
// bar and, after the next frame, the screen closes. Only the screen that asked, while
// it is the one shown, closes. An answer that comes after the screen has gone is shown
// in a message dialog (toast), so that the student learns whether the password changed.
class ChangePasswordState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QVariant userId READ userId CONSTANT)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool topOfStack READ topOfStack WRITE setTopOfStack NOTIFY topOfStackChanged)
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)

public:
    explicit ChangePasswordState(QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    QVariant userId() const { return m_userId; }
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool topOfStack() const { return m_topOfStack; }
    void setTopOfStack(bool topOfStack);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);

    // The "Change Password" press. A password of only white space, or a confirmation
    // that differs from it in any character, sends nothing and answers false.
    Q_INVOKABLE bool change(const QString &password, const QString &confirmation,
                            const QVariant &context = QVariant());

signals:
    void busyChanged();
    void windowChanged();
    void topOfStackChanged();
    void navigateChanged();
    void changed();
    void refused();

private:
    void setBusy(bool busy);

    bool m_busy = false;
    QVariant m_userId;
    QPointer<QQuickWindow> m_window;
    bool m_topOfStack = true;
    bool m_navigate = true;
    quint64 m_token = 0;
};
