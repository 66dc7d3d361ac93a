/*
 * Reads the practice scores stored on the device and turns them into what the analysis page shows:
 * a subject picker, the chosen game's total as a gauge and a table of subjects with mean scores.
 * load fills the picker from the score table. chooseGameType and chooseSubject query the database
 * asynchronously and rebuild the table in callbacks. Each of these two choices takes a rising
 * number, and a callback only replaces the table while its number is still the latest. The table
 * builders and text helpers are static so they can be checked without a database.
 */
#include "AnalysisModel.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "model/gameType.h"
#include "PracticeLog.h"

namespace {
const QString kScores = QStringLiteral("subjectScoreTablename");
const QString kHistory = QStringLiteral("subjectOfflineHistoryScoreTablename");

// A missing column and a stored null both count as no score.
bool isNullScore(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}
} // namespace

AnalysisModel::AnalysisModel(QObject *parent) : QObject(parent) {}

void AnalysisModel::setDatabase(DatabaseHelper *db)
{
    m_db = db;
}

void AnalysisModel::setUserId(const QVariant &userId)
{
    m_userId = userId;
    m_userIdSet = true;
}

DatabaseHelper *AnalysisModel::db() const
{
    // m_db is a QPointer, so a set helper that has been destroyed also falls back to the
    // application's instance.
    return m_db ? m_db.data() : DatabaseHelper::instance();
}

QVariant AnalysisModel::userId() const
{
    // Once setUserId has run, its value wins, even a null QVariant; only before that is the box
    // consulted.
    if (m_userIdSet)
        return m_userId;
    const Box *box = Box::score();
    return box ? box->get(QStringLiteral("user_id")) : QVariant();
}

QString AnalysisModel::nameOfSubject(const QString &id) const
{
    // A linear scan of the rows load kept; before load finishes, every id gives "".
    for (const QVariant &r : m_subjects) {
        const QVariantMap row = r.toMap();
        if (row.value(QStringLiteral("_id")).toString() == id)
            return row.value(QStringLiteral("subject")).toString();
    }
    return {};
}

QString AnalysisModel::scoreColumn(int gameType)
{
    // Every game type other than 1, including 0 for none chosen, reads the Fame column.
    return gameType == 1 ? QStringLiteral("Millionairescore") : QStringLiteral("Famescore");
}

QString AnalysisModel::meanText(const QVariant &score, int games)
{
    // Example: a sum of 7 over 2 games gives "3.50". A null score, or fewer than one game, gives
    // "0.0" with one decimal.
    if (isNullScore(score) || games < 1)
        return QStringLiteral("0.0");
    return QString::number(score.toDouble() / games, 'f', 2);
}

double AnalysisModel::totalOf(const QVariantList &rows, const QString &column)
{
    double sum = 0;
    for (const QVariant &r : rows) {
        const QVariant v = r.toMap().value(column);
        if (!isNullScore(v))
            sum += v.toDouble();
    }
    return sum;
}

QString AnalysisModel::gaugeTextOf(double total)
{
    // A whole number keeps one decimal ("2000.0"); any other shows as it is.
    const QString text = total == qRound64(total) ? QString::number(total, 'f', 1) : QString::number(total);
    return text + QLatin1Char('%');
}

QVariantList AnalysisModel::gameTypes() const
{
    return GameType::allVariant();
}

QVariantList AnalysisModel::scoreTypes() const
{
    return ScoreType::allVariant();
}

QVariantList AnalysisModel::subjectEntries() const
{
    QVariantList out;
    for (const QVariant &r : m_subjects) {
        const QVariantMap row = r.toMap();
        out.append(QVariantMap{{QStringLiteral("text"), row.value(QStringLiteral("subject")).toString()},
                               {QStringLiteral("value"), row.value(QStringLiteral("_id")).toString()}});
    }
    return out;
}

double AnalysisModel::gaugeFraction() const
{
    // The gauge shows the total as a percentage of 100, clamped: 40 gives 0.4, and 2000 gives 1.0.
    return qBound(0.0, total() / 100.0, 1.0);
}

QVariantList AnalysisModel::historyTable(const QVariantList &history, const QString &subject)
{
    // Always the Millionaire column: history rows carry that game's scores.
    const QString column = scoreColumn(1);
    QStringList order;
    QHash<QString, double> sums;
    QHash<QString, int> games;
    for (const QVariant &r : history) {
        const QVariantMap row = r.toMap();
        const QString name = row.value(QStringLiteral("subject")).toString();
        if (!subject.isEmpty() && name != subject)
            continue;
        // A name is added to the order only on its first row, so subjects keep the order in which
        // they were first played.
        if (!games.contains(name))
            order << name;
        const QVariant score = row.value(column);
        // Example: rows A 3, B null, A 5 give A "4.00" and B "0.00". B's null adds nothing, but
        // its game is still counted.
        sums[name] += isNullScore(score) ? 0.0 : score.toDouble();
        games[name] += 1;
    }
    QVariantList out;
    for (const QString &name : order)
        out.append(QVariantMap{{QStringLiteral("name"), name},
                               {QStringLiteral("mean"), meanText(sums.value(name), games.value(name))}});
    return out;
}

QVariantList AnalysisModel::scoreTable(const QVariantList &rows, const QString &column)
{
    QVariantList out;
    for (const QVariant &r : rows) {
        const QVariantMap row = r.toMap();
        // Each row is one game, so the mean is the stored score with two decimals, or "0.0" when
        // it is null.
        out.append(QVariantMap{{QStringLiteral("name"), row.value(QStringLiteral("subject")).toString()},
                               {QStringLiteral("mean"), meanText(row.value(column), 1)}});
    }
    return out;
}

namespace {
QVariantList onlySubject(const QVariantList &rows, const QString &subject)
{
    // An empty subject means no filter, and every row is returned.
    if (subject.isEmpty())
        return rows;
    QVariantList out;
    for (const QVariant &r : rows)
        if (r.toMap().value(QStringLiteral("subject")).toString() == subject)
            out.append(r);
    return out;
}

QString nameIn(const QVariantList &entries, int id)
{
    for (const QVariant &e : entries) {
        const QVariantMap m = e.toMap();
        // Entries are matched on "id"; an id with no entry gives "".
        if (m.value(QStringLiteral("id")).toInt() == id)
            return m.value(QStringLiteral("name")).toString();
    }
    return {};
}
} // namespace

QString AnalysisModel::gameTypeName() const
{
    // A game type or score type of 0 means none is chosen yet.
    return m_gameType > 0 ? nameIn(gameTypes(), m_gameType) : QString();
}

QString AnalysisModel::subjectName() const
{
    return m_subjectId.isEmpty() ? QString() : nameOfSubject(m_subjectId);
}

QString AnalysisModel::scoreTypeName() const
{
    return m_scoreType > 0 ? nameIn(scoreTypes(), m_scoreType) : QString();
}

QString AnalysisModel::emptyText() const
{
    if (!m_table.isEmpty())
        return {};
    // Before any choice has filled the table, the page prompts for a choice rather than reporting
    // missing games.
    if (!m_tableChosen)
        return QStringLiteral("Choose a game type or a subject to see your scores.");
    const QString game = m_gameType == 1 ? QStringLiteral("Millionaire") : QStringLiteral("Fame");
    // Never played, or played and cleared by a teacher: either way nothing is kept.
    if (!m_subjectId.isEmpty())
        return QStringLiteral("No %1 games of this subject are kept on this device.").arg(game);
    return QStringLiteral("No %1 games are kept on this device. Play one and its score shows here.").arg(game);
}

void AnalysisModel::load()
{
    // Every callback checks this guard first, so a reply that arrives after the model is destroyed
    // is dropped.
    QPointer<AnalysisModel> self(this);
    db()->queryAll(kScores, [self](const DbResult &r) {
        if (!self)
            return;
        if (!r.ok()) {
            qCDebug(lcPractice) << "Analysis: the scores could not be read:" << r.error;
            return;
        }
        // A failed read is only logged, so subjectsLoaded stays false and the picker keeps its
        // previous rows.
        self->m_subjects = r.rows;
        self->m_subjectsLoaded = true;
        Q_EMIT self->changed();
    });
}

void AnalysisModel::chooseGameType(int id)
{
    // This number marks the choice. A chooseGameType or chooseSubject made later raises m_choice,
    // and this choice's table is then discarded.
    const int choice = ++m_choice;
    QPointer<AnalysisModel> self(this);
    DatabaseHelper *helper = db();
    // The history and the Fame rows are both read for any game type, history first. Any failed
    // read drops the choice silently.
    helper->querySubjectBtUser(kHistory, userId(), [self, helper, id, choice](const DbResult &history) {
        if (!self || !history.ok())
            return;
        helper->queryOneFame([self, id, choice, history](const DbResult &fame) {
            if (!self || !fame.ok())
                return;
            // The game type and its total are set even when a later choice has overtaken this one;
            // only the table is guarded.
            self->m_gameType = id;
            // The chosen game's total is counted afresh, never added to.
            if (id == 1)
                self->m_millionaireTotal = totalOf(history.rows, scoreColumn(1));
            else
                self->m_fameTotal = totalOf(fame.rows, scoreColumn(id));
            // A later choice has its own table. A chosen subject stays chosen: the
            // table keeps to it.
            if (self->m_choice == choice) {
                // Filtering is by subject name. An id whose name is not in the loaded subjects
                // gives "" and therefore shows every subject.
                const QString only = self->m_subjectId.isEmpty() ? QString() : self->nameOfSubject(self->m_subjectId);
                self->m_table = id == 1 ? historyTable(history.rows, only)
                                        : scoreTable(onlySubject(fame.rows, only), scoreColumn(id));
                self->m_tableChosen = true;
            }
            Q_EMIT self->changed();
        });
    });
}

void AnalysisModel::chooseSubject(const QString &id)
{
    // The new id is published at once, so the subject's name appears before the query returns.
    m_subjectId = id;
    const int choice = ++m_choice;
    Q_EMIT changed();
    QPointer<AnalysisModel> self(this);
    // For Millionaire, the table comes from game history filtered by name. An unknown name gives
    // an empty table, not every subject.
    if (m_gameType == 1) {
        const QString name = nameOfSubject(id);
        db()->querySubjectBtUser(kHistory, userId(), [self, choice, name](const DbResult &r) {
            if (!self || !r.ok() || self->m_choice != choice)
                return;
            self->m_table = name.isEmpty() ? QVariantList() : historyTable(r.rows, name);
            self->m_tableChosen = true;
            Q_EMIT self->changed();
        });
        return;
    }
    // The Fame column is used unless the game type is 1; m_gameType is read when the reply
    // arrives, not when the query is sent.
    db()->queryOnBySubject(id, [self, choice](const DbResult &r) {
        if (!self || !r.ok() || self->m_choice != choice)
            return;
        self->m_table = scoreTable(r.rows, scoreColumn(self->m_gameType));
        self->m_tableChosen = true;
        Q_EMIT self->changed();
    });
}

void AnalysisModel::chooseScoreType(int id)
{
    // Choosing the same score type again emits nothing. A score type only changes state and
    // triggers no query.
    if (m_scoreType == id)
        return;
    m_scoreType = id;
    Q_EMIT changed();
}
