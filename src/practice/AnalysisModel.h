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
// gauge and a table of subjects with their mean scores. Reads the local score table
// only; nothing is written.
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

public:
    explicit AnalysisModel(QObject *parent = nullptr);

    // C++ only: the database to read (the application's when none is set).
    void setDatabase(DatabaseHelper *db);

    // The column a game type's scores are in: "Millionairescore" for 1, else "Famescore".
    static QString scoreColumn(int gameType);
    // A row's score over the number of rows with two decimals; a null score is "0.0".
    static QString meanText(const QVariant &score, int rowCount);
    // The sum of the rows' scores in that column, a null score counting 0.
    static double totalOf(const QVariantList &rows, const QString &column);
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
    QVariantList tableRows() const;
    QVariantList rawRows() const { return m_rows; }

    // Loads every row of the score table for the subject picker.
    Q_INVOKABLE void load();
    Q_INVOKABLE void chooseGameType(int id);
    Q_INVOKABLE void chooseSubject(const QString &id);
    Q_INVOKABLE void chooseScoreType(int id);

Q_SIGNALS:
    void changed();

private:
    DatabaseHelper *db() const;

    QPointer<DatabaseHelper> m_db;
    int m_gameType = 0;
    QString m_subjectId;
    int m_scoreType = 0;
    bool m_subjectsLoaded = false;
    QVariantList m_subjects;
    double m_fameTotal = 0;
    double m_millionaireTotal = 0;
    QVariantList m_rows;
    int m_choice = 0; // rises with every choice that replaces the table
};
