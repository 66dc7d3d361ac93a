/*
 * Checks ContestAnalysis::decode, which turns a player's analysis text into rows of subject, score
 * and time plus a message, and the ContestAnalysis object that holds that result for a screen. The
 * data-driven decode test joins each decoded row into "subject|score|time", so a whole list is
 * compared in one QCOMPARE. An empty expected message means the text was read as a list.
 * followsItsText checks the starting state, then that setting the text emits changed once and
 * refreshes both rows and message.
 */
#include <QSignalSpy>
#include <QTest>

#include "ContestAnalysis.h"

// Reading a player's "analysis_json": the rows of a well-formed list, and a message or
// blank cells, never a failure, for everything else.
class TestContestAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        // The joined form shows a missing or non-text field as an empty cell: "||30" is a row with
        // only a time.
        QTest::addColumn<QStringList>("rows"); // "subject|score|time" per row
        QTest::addColumn<QString>("message");
        // The expected messages come from the class itself, so the rows below test which case is
        // chosen, not the wording.
        const QString none = ContestAnalysis::noAnalysisMessage();
        const QString bad = ContestAnalysis::unreadableMessage();
        QTest::newRow("one subject") << R"([{"subject":"MATHEMATICS","score":"4","time":37}])"
                                     << QStringList{"MATHEMATICS|4|37"} << "";
        // The leading blanks in the subjects and the extra "id" key pass through: decode neither
        // trims nor rejects them.
        QTest::newRow("as the game writes it")
                << R"([{"id":"305","subject":" MATHEMATICS","score":"5","time":41},{"id":"405","subject":" ENGLISH LANGUAGE","score":"0","time":60}])"
                << QStringList{" MATHEMATICS|5|41", " ENGLISH LANGUAGE|0|60"} << "";
        QTest::newRow("empty list") << "[]" << QStringList{} << "";
        QTest::newRow("extra keys") << R"([{"x":[1,2],"subject":"PHYSICS","score":"3","time":20,"more":{}}])"
                                    << QStringList{"PHYSICS|3|20"} << "";
        // A time given as text is kept as that text, a real keeps its fraction ("12.5"), and an
        // absent time gives an empty cell.
        QTest::newRow("time as text, real, absent")
                << R"([{"subject":"A","score":"1","time":"40"},{"subject":"B","score":"2","time":12.5},{"subject":"C","score":"3"}])"
                << QStringList{"A|1|40", "B|2|12.5", "C|3|"} << "";
        // A subject or score that is not a text gives an empty cell, not a converted number, while
        // a numeric time still becomes text.
        QTest::newRow("subject and score not texts")
                << R"([{"subject":7,"score":4,"time":30},{"subject":null,"score":["4"],"time":{}}])"
                << QStringList{"||30", "||"} << "";
        // Every element, object or not, yields one row, so five elements give five rows, four of
        // them blank.
        QTest::newRow("elements not objects") << R"([1,"MATHEMATICS",null,[],{"subject":"B","score":"2","time":5}])"
                                              << QStringList{"||", "||", "||", "||", "B|2|5"} << "";
        // JSON null and the quoted placeholder both mean no analysis yet; anything that does not
        // parse, or parses to something other than a list, is unreadable.
        QTest::newRow("null of a player without one") << "null" << QStringList{} << none;
        QTest::newRow("placeholder of a game in progress") << "\"{analysisJson}\"" << QStringList{} << none;
        // Without quotes the placeholder is not valid JSON, so it lands in the unreadable case.
        QTest::newRow("placeholder text unquoted") << "{analysisJson}" << QStringList{} << bad;
        QTest::newRow("an object") << R"({"subject":"A","score":"1","time":3})" << QStringList{} << bad;
        QTest::newRow("a number") << "42" << QStringList{} << bad;
        QTest::newRow("empty text") << "" << QStringList{} << bad;
        QTest::newRow("cut off") << R"([{"subject":"A","score":)" << QStringList{} << bad;
        // Five thousand nested brackets must come back as the unreadable message, with no rows.
        QTest::newRow("nested far too deep") << QString(5000, u'[') << QStringList{} << bad;
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        const ContestAnalysis::Decoded d = ContestAnalysis::decode(text);
        QStringList got;
        // Each row's three fields joined with '|' to match the expected strings.
        for (const auto &r : d.rows)
            got << r.subject + u'|' + r.score + u'|' + r.time;
        QCOMPARE(got, rows);
        QCOMPARE(d.message, message);
    }

    // The screen's object follows its text.
    void followsItsText()
    {
        // A fresh object starts like one given null text: no rows and the no-analysis message.
        ContestAnalysis a;
        QCOMPARE(a.rows().size(), 0);
        QCOMPARE(a.message(), ContestAnalysis::noAnalysisMessage());
        // The spy is attached before the text is set so that the single emission is counted.
        QSignalSpy changed(&a, &ContestAnalysis::changed);
        a.setAnalysisJson(QStringLiteral(R"([{"subject":"MATHEMATICS","score":"4","time":37}])"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(a.message(), QString());
        QCOMPARE(a.rows().size(), 1);
        // Rows reach the screen as QVariantMaps keyed "subject", "score" and "time", with the time
        // given as text.
        const QVariantMap row = a.rows().first().toMap();
        QCOMPARE(row.value("subject").toString(), QStringLiteral("MATHEMATICS"));
        QCOMPARE(row.value("score").toString(), QStringLiteral("4"));
        QCOMPARE(row.value("time").toString(), QStringLiteral("37"));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestContestAnalysis)
#include "tst_contestanalysis.moc"
