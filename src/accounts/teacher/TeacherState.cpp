/*
 * Drives the teacher view. login sends trimmed credentials to the provider's teacher sign-in, and
 * only a success marks the view logged in and calls loadHistory. loadHistory reads the stored
 * student's rows from the offline history table into display maps and a score total. clearScore
 * deletes that student's rows once signed in. Each asynchronous step guards against destruction
 * with a QPointer and clears its in-flight flag in the callback.
 */
#include "TeacherState.h"

#include <QDebug>
#include <QPointer>

#include "ProfileRules.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "state/GetQuestionProvider.h"

namespace {
const QString kHistoryTable = QStringLiteral("subjectOfflineHistoryScoreTablename");

QVariant storedUserId()
{
    // The student is the one whose user_id is in the score box; with no box the id is invalid.
    const Box *box = Box::score();
    return box ? box->get(QStringLiteral("user_id")) : QVariant();
}

// A score as a number: integers, whole reals and decimal texts count; anything else 0.
qint64 scoreOf(const QVariant &value)
{
    // Example: 12, 12.0 and "12.7" all count as 12 because the cast truncates; "abc" counts as 0.
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? qint64(d) : 0;
}
} // namespace

TeacherState::TeacherState(QObject *parent) : QObject(parent) {}

QString TeacherState::studentName() const
{
    const Box *box = Box::score();
    if (!box)
        return {};
    const QString name = ProfileRules::text(box->get(QStringLiteral("fullname"))).trimmed();
    // An empty or blank full name falls back to the user name.
    return name.isEmpty() ? ProfileRules::text(box->get(QStringLiteral("username"))).trimmed() : name;
}

QVariantMap TeacherState::displayRow(const QVariantMap &row)
{
    return {{QStringLiteral("subject"), ProfileRules::text(row.value(QStringLiteral("subject")))},
            {QStringLiteral("score"), ProfileRules::text(row.value(QStringLiteral("Millionairescore")))},
            {QStringLiteral("game"), ProfileRules::text(row.value(QStringLiteral("gameType")))},
            {QStringLiteral("time"), ProfileRules::text(row.value(QStringLiteral("timePlayed")))}};
}

bool TeacherState::login(const QString &username, const QString &password)
{
    // A sign-in after success is also refused, so the history loads once per state.
    if (m_loggingIn || m_loggedIn)
        return false;
    m_loggingIn = true;
    Q_EMIT isLoggingInChanged();
    QPointer<TeacherState> self(this);
    GetQuestionProvider::instance()->teacherLogin(
        username.trimmed(), password.trimmed(), GetQuestionProvider::ReasonDone([self](bool ok, const QString &failure) {
            if (!self)
                return;
            self->m_loggingIn = false;
            Q_EMIT self->isLoggingInChanged();
            if (!ok) {
                // An empty failure text becomes the standard refusal message.
                Q_EMIT self->refused(failure.isEmpty() ? refusedMessage() : failure);
                return;
            }
            self->m_loggedIn = true;
            Q_EMIT self->loggedInChanged();
            self->loadHistory();
        }));
    return true;
}

void TeacherState::loadHistory()
{
    QPointer<TeacherState> self(this);
    DatabaseHelper::instance()->querySubjectBtUser(kHistoryTable, storedUserId(), [self](const DbResult &r) {
        if (!self)
            return;
        // A failed read still walks r.rows and marks the history loaded, so the screen leaves its
        // loading state.
        if (!r.ok())
            qWarning() << "Teacher: the history could not be read:" << r.error;
        self->m_rows.clear();
        self->m_total = 0;
        for (const QVariant &v : r.rows) {
            const QVariantMap row = v.toMap();
            // Example: rows scored 10, "5" and an empty cell give a total of 15.
            self->m_total += scoreOf(row.value(QStringLiteral("Millionairescore")));
            self->m_rows << displayRow(row);
        }
        self->m_loaded = true;
        Q_EMIT self->historyChanged();
    });
}

bool TeacherState::clearScore()
{
    // Clearing needs a finished sign-in and is refused while a delete runs.
    if (!m_loggedIn || m_clearing)
        return false;
    m_clearing = true;
    Q_EMIT isClearingChanged();
    QPointer<TeacherState> self(this);
    DatabaseHelper::instance()->deleteHistoryByUserId(storedUserId(), [self](const DbResult &r) {
        if (!self)
            return;
        self->m_clearing = false;
        Q_EMIT self->isClearingChanged();
        if (!r.ok()) {
            qWarning() << "Teacher: the history could not be cleared:" << r.error;
            Q_EMIT self->clearFailed(QStringLiteral("The scores could not be cleared. Please try again."));
            return;
        }
        // The rows are dropped locally without a reread, and r.value is passed on as the cleared
        // row count.
        self->m_rows.clear();
        self->m_total = 0;
        Q_EMIT self->historyChanged();
        Q_EMIT self->cleared(int(r.value));
    });
    return true;
}
