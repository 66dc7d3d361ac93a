#include <QTest>

#include "PracticeStore.h"
#include "db/DatabaseHelper.h"

// The practice store over a real database file: the SQL that the games' writes run,
// not a stand-in.
class TestPracticeStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DatabaseHelper> m_db;
    PracticeStore *store() { return PracticeStore::database(); }

    QVariantList rows(const QString &table)
    {
        std::optional<DbResult> result;
        m_db->queryAll(table, DatabaseHelper::Callback([&](const DbResult &r) { result = r; }));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000); }();
        return result ? result->rows : QVariantList();
    }
    void startSubject(int id, const QString &subject, const QVariant &user)
    {
        bool done = false;
        store()->startSubject(id, subject, user, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    }
    qint64 insertHistory(const QVariantMap &row)
    {
        std::optional<qint64> id;
        store()->insertHistory(row, [&](qint64 v) { id = v; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(id.has_value(), 5000); }();
        return id.value_or(-1);
    }
    // Waits until every write before it has run (the worker keeps the call order).
    void settle() { rows(QString::fromLatin1(PracticeTables::history)); }

    static QVariantMap historyRow(const QString &subject, int score, const QVariant &user)
    {
        return {{"subject", subject}, {"Millionairescore", score}, {"gameType", "Mill."},
                {"user_id", user}, {"timePlayed", "2024-03-01 9:05 AM"}};
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_db = std::make_unique<DatabaseHelper>(m_dir->path());
        DatabaseHelper::setInstance(m_db.get());
    }
    void cleanup()
    {
        DatabaseHelper::setInstance(nullptr);
        m_db.reset(); // the worker thread goes before the folder
        m_dir.reset();
    }

    // The subject's score row at game start: made when missing, handed to the student
    // who plays it with its scores kept, untouched for its own student; other subjects'
    // rows stay as they are.
    void startSubjectClaimsTheScoreRow()
    {
        QVERIFY(QFileInfo::exists(m_dir->path()) && m_db->databasePath().startsWith(m_dir->path()));
        const QString scores = QString::fromLatin1(PracticeTables::scores);
        int seeded = 0;
        const DatabaseHelper::Callback count = [&](const DbResult &r) { seeded += r.value > 0 ? 1 : 0; };
        m_db->insert(QVariantMap{{"_id", 7}, {"user_id", 200}, {"subject", "Biology"}, {"Millionairescore", 5000},
                                 {"Famescore", 12}},
                     scores, count);
        m_db->insert(QVariantMap{{"_id", 8}, {"user_id", 200}, {"subject", "Chemistry"}, {"Millionairescore", 300}},
                     scores, count);
        QTRY_COMPARE(seeded, 2);

        startSubject(3, "Mathematics", 101); // new row
        startSubject(7, "Biology", 101);     // another student's row, handed over
        startSubject(7, "Biology", 101);     // already this student's
        const QVariantList all = rows(QString::fromLatin1(PracticeTables::scores));
        QCOMPARE(all.size(), 3);
        QHash<qint64, QVariantMap> byId;
        for (const QVariant &r : all)
            byId.insert(r.toMap().value("_id").toLongLong(), r.toMap());
        QCOMPARE(byId[3].value("user_id").toLongLong(), 101);
        QCOMPARE(byId[3].value("subject").toString(), QStringLiteral("Mathematics"));
        QVERIFY(byId[3].value("Millionairescore").isNull());
        QCOMPARE(byId[7].value("user_id").toLongLong(), 101);
        QCOMPARE(byId[7].value("Millionairescore").toLongLong(), 5000);
        QCOMPARE(byId[7].value("Famescore").toLongLong(), 12);
        QCOMPARE(byId[8].value("user_id").toLongLong(), 200);
    }

    // One history row per game: each update reaches only the row of its id, also when
    // several rows share subject, student and score; an id that does not exist changes
    // nothing.
    void updateHistoryRewritesOnlyItsRow()
    {
        const qint64 first = insertHistory(historyRow("Physics", 0, 101));
        const qint64 second = insertHistory(historyRow("Physics", 0, 101));
        const qint64 other = insertHistory(historyRow("Physics", 0, 102));
        QVERIFY(first > 0 && second > first && other > second);

        store()->updateHistory(second, {{"Millionairescore", 32000}, {"timePlayed", "2024-03-01 9:12 AM"}});
        store()->updateHistory(other + 100, {{"Millionairescore", 1}});
        settle();

        const QVariantList all = rows(QString::fromLatin1(PracticeTables::history));
        QCOMPARE(all.size(), 3);
        QList<qint64> scores;
        QStringList times;
        for (const QVariant &r : all) {
            scores << r.toMap().value("Millionairescore").toLongLong();
            times << r.toMap().value("timePlayed").toString();
        }
        QCOMPARE(scores, QList<qint64>({0, 32000, 0}));
        QCOMPARE(times, QStringList({"2024-03-01 9:05 AM", "2024-03-01 9:12 AM", "2024-03-01 9:05 AM"}));

        // A whole row rewritten in place keeps its row id.
        store()->updateHistory(first, historyRow("Physics", 1000, 101));
        settle();
        QCOMPARE(rows(QString::fromLatin1(PracticeTables::history)).first().toMap().value("Millionairescore").toLongLong(),
                 1000);
    }

    // A failing insert answers 0: the game then never updates a row it does not own.
    void failedInsertAnswersZero()
    {
        QVariantMap row = historyRow("Physics", 0, 101);
        row.remove("gameType"); // NOT NULL
        QCOMPARE(insertHistory(row), 0);
        QCOMPARE(rows(QString::fromLatin1(PracticeTables::history)).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "tst_practicestore.moc"
