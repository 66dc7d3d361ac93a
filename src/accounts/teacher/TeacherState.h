#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The teacher view: a teacher signs in with a service account, then sees the offline
// Millionaire history of the signed-in student and may clear it.
//
// Nothing of the student's history is read before the teacher sign-in has succeeded;
// "Clear score" deletes only the rows of the student shown.
class TeacherState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY loggedInChanged)
    Q_PROPERTY(bool isLoggingIn READ isLoggingIn NOTIFY isLoggingInChanged)
    // One map per history row, in database order, with the cell texts:
    // {subject, score, game, time}.
    Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY historyChanged)
    Q_PROPERTY(bool historyLoaded READ historyLoaded NOTIFY historyChanged)
    // The sum of the rows' "Millionairescore" (0 while there are none).
    Q_PROPERTY(qint64 totalScore READ totalScore NOTIFY historyChanged)
    // Who the rows belong to (the box's "fullname", else "username"), for the
    // confirmation of "Clear score".
    Q_PROPERTY(QString studentName READ studentName NOTIFY historyChanged)
    Q_PROPERTY(bool isClearing READ isClearing NOTIFY isClearingChanged)

public:
    explicit TeacherState(QObject *parent = nullptr);

    bool loggedIn() const { return m_loggedIn; }
    bool isLoggingIn() const { return m_loggingIn; }
    QVariantList historyRows() const { return m_rows; }
    bool historyLoaded() const { return m_loaded; }
    qint64 totalScore() const { return m_total; }
    QString studentName() const;
    bool isClearing() const { return m_clearing; }

    // "OKAY": the user name and password without surrounding white space go to the
    // teacher sign-in. A press while one runs does nothing (false).
    Q_INVOKABLE bool login(const QString &username, const QString &password);
    // Deletes the shown student's history rows (after the screen's confirmation).
    Q_INVOKABLE bool clearScore();

    // The cell texts of one history row.
    static QVariantMap displayRow(const QVariantMap &row);
    static QString refusedMessage() { return QStringLiteral("invalid Login details"); }

signals:
    void loggedInChanged();
    void isLoggingInChanged();
    void historyChanged();
    void isClearingChanged();
    // The teacher sign-in was refused ("invalid Login details") or got no usable reply
    // (no reply, or one that could not be read, said as such); message is what the
    // screen shows.
    void refused(const QString &message);
    // The rows are deleted.
    void cleared(int rows);
    void clearFailed(const QString &message);

private:
    void loadHistory();

    bool m_loggedIn = false;
    bool m_loggingIn = false;
    bool m_loaded = false;
    bool m_clearing = false;
    QVariantList m_rows;
    qint64 m_total = 0;
};
