#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <QQuickWindow>

// The splash's routing decision. idFirstChack() reads "user_id" from the box "score",
// counts the signed-in student's rows of "subjectsTable" and replaces the splash with
// Login, SelectSubjects or the hub of the layout.
class SplashState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target READ target NOTIFY routed)
    // Whether idFirstChack() also asks the navigator to replace the splash.
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)

public:
    // Answers, through done, how many rows of "subjectsTable" belong to the user id.
    using SubjectRowsLookup =
        std::function<void(const QVariant &userId, QObject *context, std::function<void(int)> done)>;

    explicit SplashState(QObject *parent = nullptr);

    QString target() const { return m_target; }
    bool navigate() const { return m_navigate; }
    void setNavigate(bool n);

    Q_INVOKABLE void idFirstChack();
    // The Windows window chain: hidden title bar, 800 by 600, centred, shown, kept in
    // the task bar. A failing step stops the chain; routing does not depend on it.
    Q_INVOKABLE void prepareWindow(QQuickWindow *window);

    // Tests (and the database room) install the lookup; nullptr restores the default.
    static void setSubjectRowsLookup(SubjectRowsLookup lookup);

signals:
    void routed(const QString &target);
    void navigateChanged();

private:
    void finish(const QString &target);
    QString m_target;
    bool m_navigate = true;
};
