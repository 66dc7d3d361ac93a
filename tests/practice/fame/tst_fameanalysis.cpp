/*
 * Drives AnalysisModel over a DatabaseHelper in a temporary directory. make inserts score-table
 * rows and finished Millionaire games, waits for each insert's callback, then loads the model for
 * user 42 and waits for its subjects. The static helpers meanText, totalOf and gaugeTextOf are
 * checked on their own with table data. chooseGameType, chooseSubject and chooseScoreType are
 * checked through the changed signal and the rows, gauge and empty text they leave. Choices that
 * query the database finish later, so tests wait on changed with the QTRY macros before reading
 * the model.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "AnalysisModel.h"
#include "db/DatabaseHelper.h"

// The performance analysis: the numbers it shows, and its choices over a database of
// its own.
class TestFameAnalysis : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // Declared before db, so the helper built on dir's path in make is destroyed before the
        // directory is removed.
        QTemporaryDir dir;
        std::unique_ptr<DatabaseHelper> db;
        // Declared last, so it is destroyed first, before the helper it holds a pointer to.
        AnalysisModel model;
    };

    // Rows of "subjectScoreTablename": id, subject, Millionaire score, Fame score
    // (an invalid QVariant is a null column); finished Millionaire games: subject,
    // right answers, student.
    std::unique_ptr<Rig> make(const QList<QVariantList> &rows, const QList<QVariantList> &games = {})
    {
        auto r = std::make_unique<Rig>();
        r->db = std::make_unique<DatabaseHelper>(r->dir.path());
        r->model.setDatabase(r->db.get());
        // Matches the user_id of each score row below; games stored with another user id, such as
        // 77, belong to someone else.
        r->model.setUserId(42);
        // Counts inserts whose callbacks have not run yet. The callbacks hold it by reference, so
        // make must wait for 0 before returning.
        int pending = 0;
        for (const QVariantList &game : games) {
            ++pending;
            r->db->insert(QVariantMap{{"subject", game.at(0)}, {"Millionairescore", game.at(1)}, {"gameType", "Mill."},
                                      {"user_id", game.at(2)}, {"timePlayed", "2024-05-04 3:07 PM"}},
                          "subjectOfflineHistoryScoreTablename", [&pending](const DbResult &res) {
                              // A value above 0 counts as success; otherwise the helper's error
                              // text goes into the failure message.
                              QVERIFY2(res.value > 0, qPrintable(res.error));
                              --pending;
                          });
        }
        for (const QVariantList &row : rows) {
            QVariantMap map{{"_id", row.at(0)}, {"user_id", 42}, {"subject", row.at(1)}};
            // An invalid QVariant leaves the column out of the map, so the row stores null there.
            if (row.at(2).isValid())
                map.insert("Millionairescore", row.at(2));
            if (row.at(3).isValid())
                map.insert("Famescore", row.at(3));
            ++pending;
            r->db->insert(map, "subjectScoreTablename", [&pending](const DbResult &res) {
                QVERIFY2(res.value > 0, qPrintable(res.error));
                --pending;
            });
        }
        // The QTRY macros return from the enclosing function on failure, which a function
        // returning a pointer cannot do, so each runs in an immediately called void lambda.
        [&] { QTRY_COMPARE(pending, 0); }();
        r->model.load();
        // load works asynchronously; subjectsLoaded turns true once the subject list has been
        // read.
        [&] { QTRY_VERIFY(r->model.subjectsLoaded()); }();
        return r;
    }

    static QList<QVariantList> threeSubjects()
    {
        // MATHEMATICS has both scores, ENGLISH has no Fame score and PHYSICS has no Millionaire
        // score.
        return {{3, "MATHEMATICS", 1000, 7}, {4, "ENGLISH", 500, QVariant()}, {7, "PHYSICS", QVariant(), 3}};
    }

    static QStringList means(const AnalysisModel &m)
    {
        QStringList out;
        // Each table row is a map; the result holds one name=mean string per row, in table order.
        for (const QVariant &v : m.tableRows())
            out << v.toMap().value("name").toString() + "=" + v.toMap().value("mean").toString();
        return out;
    }

private slots:
    void meanText_data()
    {
        QTest::addColumn<QVariant>("score");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("text");
        // 1000 / 3 = 333.333..., shown with two decimals.
        QTest::newRow("1000 over 3") << QVariant(1000) << 3 << "333.33";
        QTest::newRow("500 over 3 rounds up") << QVariant(500) << 3 << "166.67";
        QTest::newRow("one row") << QVariant(7) << 1 << "7.00";
        QTest::newRow("zero") << QVariant(0) << 2 << "0.00";
        // A null score reads "0.0" with one decimal, where a real zero reads "0.00".
        QTest::newRow("null") << QVariant() << 3 << "0.0";
        // A QVariant of type int that holds no value counts as null, as a SQL null column would.
        QTest::newRow("SQL null") << QVariant(QMetaType::fromType<int>()) << 3 << "0.0";
        // Text converts to a number: 9 / 2 = 4.5, shown as 4.50.
        QTest::newRow("score stored as text") << QVariant("9") << 2 << "4.50";
    }
    void meanText()
    {
        QFETCH(QVariant, score);
        QFETCH(int, games);
        QFETCH(QString, text);
        QCOMPARE(AnalysisModel::meanText(score, games), text);
    }

    void totals_data()
    {
        QTest::addColumn<QVariantList>("scores");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("gauge");
        QTest::newRow("none") << QVariantList{} << 0.0 << "0.0%";
        // Null scores add 0, so 1000 + 0 + 500 = 1500. The gauge text is that total with one
        // decimal and a percent sign, with no cap at 100.
        QTest::newRow("nulls count 0") << QVariantList{1000, QVariant(), 500} << 1500.0 << "1500.0%";
        QTest::newRow("big") << QVariantList{2000} << 2000.0 << "2000.0%";
        QTest::newRow("small") << QVariantList{7, 3} << 10.0 << "10.0%";
    }
    void totals()
    {
        QFETCH(QVariantList, scores);
        QFETCH(double, total);
        QFETCH(QString, gauge);
        QVariantList rows;
        for (const QVariant &s : scores)
            rows.append(QVariantMap{{"subject", "x"}, {"Famescore", s}});
        // Each row is a map holding a subject and the Famescore column that totalOf sums.
        QCOMPARE(AnalysisModel::totalOf(rows, "Famescore"), total);
        QCOMPARE(AnalysisModel::gaugeTextOf(total), gauge);
    }

    // Millionaire means are the means of the student's finished games, the games the
    // teacher view lists: the score table's column is 0 after a wrong answer and a
    // prize in naira after a Windows game, and other subjects do not change a mean.
    void millionaireMeansComeFromTheGames()
    {
        // Mathematics was lost at the end (0 in the score table), English won on
        // Windows (its prize); the games are 3 and 6 right in mathematics, 5 in English,
        // and another student's 9 in physics.
        auto r = make({{3, "MATHEMATICS", 0, 7}, {4, "ENGLISH", 2000, QVariant()}, {7, "PHYSICS", QVariant(), 3}},
                      {{"MATHEMATICS", 3, 42}, {"ENGLISH", 5, 42}, {"MATHEMATICS", 6, 42}, {"PHYSICS", 9, 77}});
        QCOMPARE(r->model.subjectEntries().size(), 3);
        // The first entry carries the subject id as text under value and the subject name under
        // text.
        QCOMPARE(r->model.subjectEntries().at(0).toMap().value("value").toString(), QString("3"));
        QCOMPARE(r->model.subjectEntries().at(0).toMap().value("text").toString(), QString("MATHEMATICS"));
        // Before a game type is chosen, the empty text is not empty.
        QVERIFY(!r->model.emptyText().isEmpty());
        // Choosing the same game type a second time must emit changed again and give the same
        // results.
        for (int i = 0; i < 2; ++i) {
            QSignalSpy changed(&r->model, &AnalysisModel::changed);
            r->model.chooseGameType(1);
            QTRY_VERIFY(changed.count() > 0);
            QCOMPARE(r->model.gameType(), 1);
            QCOMPARE(r->model.gameTypeName(), QString("Millionaire Game"));
            // MATHEMATICS games 3 and 6 give (3 + 6) / 2 = 4.50, and ENGLISH's one game gives
            // 5.00. The score table's 0 and 2000 play no part, and PHYSICS has only another
            // student's game, so it gets no row.
            QCOMPARE(means(r->model), QStringList({"MATHEMATICS=4.50", "ENGLISH=5.00"}));
            // 3 + 6 + 5 = 14, the right answers of the student's games.
            QCOMPARE(r->model.millionaireTotal(), 14.0);
            QCOMPARE(r->model.gaugeText(), QString("14.0%"));
            QCOMPARE(r->model.emptyText(), QString());
        }

        // A subject after the game type: its games only, the gauge unchanged.
        QSignalSpy changed(&r->model, &AnalysisModel::changed);
        r->model.chooseSubject("4");
        // Two changes arrive: one for the picker's choice at once and one when the query's rows
        // arrive.
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(r->model.subjectName(), QString("ENGLISH"));
        QCOMPARE(means(r->model), QStringList({"ENGLISH=5.00"}));
        // The gauge keeps the total over all subjects, 14.0%, not the chosen subject's 5.
        QCOMPARE(r->model.gaugeText(), QString("14.0%"));

        // A subject without games of this student says so.
        changed.clear();
        r->model.chooseSubject("7");
        QTRY_COMPARE(changed.count(), 2);
        // PHYSICS's only game belongs to user 77, so the table is empty and the empty text names
        // the Millionaire game.
        QVERIFY(r->model.tableRows().isEmpty());
        QVERIFY(r->model.emptyText().contains("Millionaire"));

        // The Fame game keeps to the chosen subject: its one score, its own total.
        changed.clear();
        r->model.chooseGameType(2);
        QTRY_VERIFY(changed.count() > 0);
        QCOMPARE(means(r->model), QStringList({"PHYSICS=3.00"}));
        // The gauge is the Fame total over all subjects, 7 + 0 + 3 = 10, so it reads 10.0% with
        // fraction 0.1. The table holds only PHYSICS's one score.
        QCOMPARE(r->model.gaugeText(), QString("10.0%"));
        QCOMPARE(r->model.gaugeFraction(), 0.1);
        QCOMPARE(r->model.millionaireTotal(), 14.0);
    }

    void fameMeansAreEachSubjectsScore()
    {
        auto r = make(threeSubjects());
        QSignalSpy changed(&r->model, &AnalysisModel::changed);
        r->model.chooseGameType(2);
        QTRY_VERIFY(changed.count() > 0);
        QCOMPARE(r->model.gameTypeName(), QString("Fame Game"));
        // ENGLISH has a null Fame score and so shows meanText's null form, 0.0.
        QCOMPARE(means(r->model), QStringList({"MATHEMATICS=7.00", "ENGLISH=0.0", "PHYSICS=3.00"}));
        QCOMPARE(r->model.gaugeText(), QString("10.0%"));
    }

    void subjectFirstShowsFame()
    {
        auto r = make(threeSubjects());
        QSignalSpy changed(&r->model, &AnalysisModel::changed);
        r->model.chooseSubject("3");
        // A subject chosen before any game type gives Fame rows, and the gauge still reads 0.0%
        // then.
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(r->model.subjectId(), QString("3"));
        QCOMPARE(means(r->model), QStringList({"MATHEMATICS=7.00"}));
        QCOMPARE(r->model.gaugeText(), QString("0.0%"));
        // chooseScoreType is checked without waiting: the names change at once and the means stay
        // as they were.
        r->model.chooseScoreType(2);
        QCOMPARE(r->model.scoreType(), 2);
        QCOMPARE(r->model.scoreTypeName(), QString("Speed(Score Per Minute)"));
        QCOMPARE(means(r->model), QStringList({"MATHEMATICS=7.00"}));
    }

    // Nothing kept: never played, or played and then cleared by a teacher (the
    // analysis must not ask for a first game then).
    void nothingPlayed_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::newRow("never played") << false;
        QTest::newRow("cleared by a teacher") << true;
    }
    void nothingPlayed()
    {
        QFETCH(bool, cleared);
        // In the cleared case, games are stored and then deleted with deleteHistoryByUserId after
        // the model has loaded, so the later Millionaire query finds none.
        auto r = make({}, cleared ? QList<QVariantList>{{"MATHEMATICS", 3, 42}, {"ENGLISH", 5, 42}}
                                  : QList<QVariantList>{});
        if (cleared) {
            bool done = false;
            r->db->deleteHistoryByUserId(42, [&done](const DbResult &res) {
                QVERIFY2(res.ok(), qPrintable(res.error));
                done = true;
            });
            QTRY_VERIFY(done);
        }
        QVERIFY(r->model.subjectEntries().isEmpty());
        QVERIFY(r->model.tableRows().isEmpty());
        QCOMPARE(r->model.gaugeText(), QString("0.0%"));
        QCOMPARE(r->model.gaugeFraction(), 0.0);
        // The game type and score type lists are present even with nothing stored.
        QCOMPARE(r->model.gameTypes().size(), 2);
        QCOMPARE(r->model.scoreTypes().at(1).toMap().value("name").toString(),
                 QString("Speed(Score Per Minute)"));
        QSignalSpy changed(&r->model, &AnalysisModel::changed);
        r->model.chooseGameType(1);
        QTRY_VERIFY(changed.count() > 0);
        QVERIFY(r->model.tableRows().isEmpty());
        // This empty text is shown both after a teacher's clearing and before any game.
        QCOMPARE(r->model.emptyText(),
                 QString("No Millionaire games are kept on this device. Play one and its score shows here."));
    }

    // A failed query leaves everything as it was.
    void failedQueryChangesNothing()
    {
        auto r = make(threeSubjects());
        QSignalSpy changed(&r->model, &AnalysisModel::changed);
        r->model.chooseSubject("not a number");
        // A subject id that is not a number emits only the picker's change; the query that follows
        // yields no result.
        QCOMPARE(changed.count(), 1); // the picker's choice
        // Waits 100 ms to give a late result time to arrive. None does, and the table stays empty.
        QTest::qWait(100);
        QCOMPARE(changed.count(), 1);
        QVERIFY(r->model.tableRows().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFameAnalysis)
#include "tst_fameanalysis.moc"
