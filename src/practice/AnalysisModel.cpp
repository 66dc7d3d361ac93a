#include "AnalysisModel.h"

#include <QDebug>

#include "db/DatabaseHelper.h"
#include "model/gameType.h"

namespace {
const QString kScores = QStringLiteral("subjectScoreTablename");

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

DatabaseHelper *AnalysisModel::db() const
{
    return m_db ? m_db.data() : DatabaseHelper::instance();
}

QString AnalysisModel::scoreColumn(int gameType)
{
    return gameType == 1 ? QStringLiteral("Millionairescore") : QStringLiteral("Famescore");
}

QString AnalysisModel::meanText(const QVariant &score, int rowCount)
{
    if (isNullScore(score) || rowCount < 1)
        return QStringLiteral("0.0");
    return QString::number(score.toDouble() / rowCount, 'f', 2);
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
    return qBound(0.0, total() / 100.0, 1.0);
}

QVariantList AnalysisModel::tableRows() const
{
    const QString column = scoreColumn(m_gameType);
    const int n = int(m_rows.size());
    QVariantList out;
    for (const QVariant &r : m_rows) {
        const QVariantMap row = r.toMap();
        out.append(QVariantMap{{QStringLiteral("name"), row.value(QStringLiteral("subject")).toString()},
                               {QStringLiteral("mean"), meanText(row.value(column), n)}});
    }
    return out;
}

void AnalysisModel::load()
{
    QPointer<AnalysisModel> self(this);
    db()->queryAll(kScores, [self](const DbResult &r) {
        if (!self)
            return;
        if (!r.ok()) {
            qDebug() << "Analysis: the scores could not be read:" << r.error;
            return;
        }
        self->m_subjects = r.rows;
        self->m_subjectsLoaded = true;
        Q_EMIT self->changed();
    });
}

void AnalysisModel::chooseGameType(int id)
{
    const int choice = ++m_choice;
    QPointer<AnalysisModel> self(this);
    DatabaseHelper *helper = db();
    helper->queryOneMillionaire([self, helper, id, choice](const DbResult &millionaire) {
        if (!self || !millionaire.ok())
            return;
        helper->queryOneFame([self, id, choice, millionaire](const DbResult &fame) {
            if (!self || !fame.ok())
                return;
            self->m_gameType = id;
            const QVariantList rows = id == 1 ? millionaire.rows : fame.rows;
            // The chosen game's total is counted afresh, never added to.
            if (id == 1)
                self->m_millionaireTotal = totalOf(rows, scoreColumn(1));
            else
                self->m_fameTotal = totalOf(rows, scoreColumn(id));
            // A later choice has its own table.
            if (self->m_choice == choice)
                self->m_rows = rows;
            Q_EMIT self->changed();
        });
    });
}

void AnalysisModel::chooseSubject(const QString &id)
{
    m_subjectId = id;
    const int choice = ++m_choice;
    Q_EMIT changed();
    QPointer<AnalysisModel> self(this);
    db()->queryOnBySubject(id, [self, choice](const DbResult &r) {
        if (!self || !r.ok() || self->m_choice != choice)
            return;
        self->m_rows = r.rows;
        Q_EMIT self->changed();
    });
}

void AnalysisModel::chooseScoreType(int id)
{
    if (m_scoreType == id)
        return;
    m_scoreType = id;
    Q_EMIT changed();
}
