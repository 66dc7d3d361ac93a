#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class DatabaseHelper;

// The performance analysis of the scores the practice games left on the device: a
// game type, a subject and a score type to choose, the chosen game's total on the
// gauge and a table of subjects with their mean scores. Nothing is written.
//
// Millionaire scores come from the student's game history (one row per finished game
// holding its number of right answers, the rows the teacher view lists): a subject's
// mean is the mean of its games and the total is the sum of all games. The score
// table's Millionaire column cannot serve: a wrong answer resets it to 0 and the
// Windows game stores the prize in naira there. Fame keeps one score per subject in
// the score table, so a subject's Fame mean is that score.
class AnalysisModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList gameTypes READ gameTypes CONSTANT)
    Q_PROPERTY(QVariantList scoreTypes READ scoreTypes CONSTANT)
    Q_PROPERTY(int gameType READ gameType NOTIFY changed)
    Q_PROPERTY(QString subjectId READ subjectId NOTIFY changed)
    Q_PROPERTY(int scoreType READ scoreType NOTIFY changed)
    Q_PROPERTY(bool subjectsLoaded READ subjectsLoaded NOTIFY changed)
    // Picker entries: { text: row "subject", value: row "_id" as text }.
    Q_PROPERTY(QVariantList subjectEntries READ subjectEntries NOTIFY changed)
    Q_PROPERTY(double fameTotal READ fameTotal NOTIFY changed)
    Q_PROPERTY(double millionaireTotal READ millionaireTotal NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(double gaugeFraction READ gaugeFraction NOTIFY changed)
    Q_PROPERTY(QString gaugeText READ gaugeText NOTIFY changed)
    // Table rows: { name, mean }.
    Q_PROPERTY(QVariantList tableRows READ tableRows NOTIFY changed)
    // The chosen entries' names ("" while none is chosen).
    Q_PROPERTY(QString gameTypeName READ gameTypeName NOTIFY changed)
    Q_PROPERTY(QString subjectName READ subjectName NOTIFY changed)
    Q_PROPERTY(QString scoreTypeName READ scoreTypeName NOTIFY changed)
    // What an empty table says ("" while it has rows).
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    explicit AnalysisModel(QObject *parent = nullptr);

    // C++ only: the database to read (the application's when none is set) and the
    // student whose games count (the box's "user_id" when none is set).
    void setDatabase(DatabaseHelper *db);
    void setUserId(const QVariant &userId);

    // The column a game type's scores are in: "Millionairescore" for 1, else "Famescore".
    static QString scoreColumn(int gameType);
    // A sum of scores over the number of games with two decimals; a null score is "0.0".
    static QString meanText(const QVariant &score, int games);
    // The sum of the rows' scores in that column, a null score counting 0.
    static double totalOf(const QVariantList &rows, const QString &column);
    // Table rows { name, mean } of game history rows ("subject", "Millionairescore"):
    // one per subject, in the order the subjects were first played, its mean the
    // mean of its games; only that subject's games when subject is not empty.
    static QVariantList historyTable(const QVariantList &history, const QString &subject = QString());
    // Table rows { name, mean } of score-table rows: each subject's one Fame score.
    static QVariantList scoreTable(const QVariantList &rows, const QString &column);
    // The total as a real number and "%": 2000 -> "2000.0%".
    static QString gaugeTextOf(double total);

    QVariantList gameTypes() const;
    QVariantList scoreTypes() const;
    int gameType() const { return m_gameType; }
    QString subjectId() const { return m_subjectId; }
    int scoreType() const { return m_scoreType; }
    bool subjectsLoaded() const { return m_subjectsLoaded; }
    QVariantList subjectEntries() const;
    double fameTotal() const { return m_fameTotal; }
    double millionaireTotal() const { return m_millionaireTotal; }
    double total() const { return m_gameType == 1 ? m_millionaireTotal : m_fameTotal; }
    double gaugeFraction() const;
    QString gaugeText() const { return gaugeTextOf(total()); }
    QVariantList tableRows() const { return m_table; }
    QString gameTypeName() const;
    QString subjectName() const;
    QString scoreTypeName() const;
    QString emptyText() const;

    // Loads every row of the score table for the subject picker.
    Q_INVOKABLE void load();
    Q_INVOKABLE void chooseGameType(int id);
    Q_INVOKABLE void chooseSubject(const QString &id);
    Q_INVOKABLE void chooseScoreType(int id);

Q_SIGNALS:
    void changed();

private:
    DatabaseHelper *db() const;
    QVariant userId() const;
    // The subject's name in the score table ("" when it has no row).
    QString nameOfSubject(const QString &id) const;

    QPointer<DatabaseHelper> m_db;
    QVariant m_userId;
    bool m_userIdSet = false;
    int m_gameType = 0;
    QString m_subjectId;
    int m_scoreType = 0;
    bool m_subjectsLoaded = false;
    QVariantList m_subjects;
    double m_fameTotal = 0;
    double m_millionaireTotal = 0;
    QVariantList m_table;
    bool m_tableChosen = false; // a choice has filled the table
    int m_choice = 0; // rises with every choice that replaces the table
};
