#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The sign-in press and what follows it: the account flow of GetQuestionProvider, the
// service's message in a snack bar, then, after the next frame, the subject choice
// (while the signed-in student has no rows of their own in "subjectsTable") or the hub
// of the layout, replacing the whole stack.
class LoginState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The window whose next frame the navigation waits for (none: the next turn of
    // the event loop).
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // Whether the outcome also asks the navigator to replace the stack.
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)
    // The screen chosen after the last successful sign-in ("" before).
    Q_PROPERTY(QString nextScreen READ nextScreen NOTIFY signedIn)

public:
    explicit LoginState(QObject *parent = nullptr);

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);
    QString nextScreen() const { return m_next; }

    // The "Login" press. A user name of only white space sends nothing and answers
    // false; otherwise the trimmed user name and the password exactly as typed go to
    // the account flow and true is answered. context is passed on to the snack bar.
    Q_INVOKABLE bool signIn(const QString &username, const QString &password,
                            const QVariant &context = QVariant());

signals:
    void windowChanged();
    void navigateChanged();
    // After a successful sign-in, once the next screen is known.
    void signedIn(const QString &screen);
    // After a refused sign-in (its message is in GetQuestionProvider.loginErrorMessage).
    void refused();

private:
    void chooseNextScreen();
    void goTo(const QString &screen);

    QPointer<QQuickWindow> m_window;
    bool m_navigate = true;
    QString m_next;
};
