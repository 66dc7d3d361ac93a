#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The password reset request: the trimmed e-mail address to the service's reset flow,
// its message in a snack bar (5 seconds on success) and, after the next frame, a new
// sign-in screen with nothing below it. Only the screen that asked, while it is the one
// shown, changes the route.
class ForgetPasswordState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool topOfStack READ topOfStack WRITE setTopOfStack NOTIFY topOfStackChanged)
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)

public:
    static constexpr int sentMessageMs = 5000;

    explicit ForgetPasswordState(QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool topOfStack() const { return m_topOfStack; }
    void setTopOfStack(bool topOfStack);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);

    // The "Send" press. An address of only white space sends nothing and answers false.
    Q_INVOKABLE bool send(const QString &email, const QVariant &context = QVariant());

signals:
    void busyChanged();
    void windowChanged();
    void topOfStackChanged();
    void navigateChanged();
    void sent();
    void refused();

private:
    void setBusy(bool busy);

    bool m_busy = false;
    QPointer<QQuickWindow> m_window;
    bool m_topOfStack = true;
    bool m_navigate = true;
    quint64 m_token = 0;
};
