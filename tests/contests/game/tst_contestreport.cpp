/*
 * Tests the contest report's JSON text builders, its service sink and its reporter against a test
 * service started by ServiceFixture. Each test sends through ContestReportSink::service(), records
 * the callback in an Outcome through into(), and waits with QTRY until the asynchronous reply has
 * arrived before it checks the result or the requests the service logged. The reporter test adds a
 * delay on the service so that a second report is queued while the first is still in flight. The
 * last test plays a whole ContestGame over five subjects and checks the reports the service
 * stored.
 */
#include <QSignalSpy>
#include <QTest>

#include "ContestFakes.h"
#include "ContestGame.h"
#include "ContestReport.h"
#include "ServiceFixture.h"
#include "box/Box.h"
#include "state/GeneralSettings.h"

// The contest report through the real clients and the test service: the bodies byte
// for byte, success judged by each reply's own "status", and the reports of one game
// sent strictly one after another.
class TestContestReport : public QObject
{
    Q_OBJECT

    struct Outcome
    {
        // Set only by the callback from into(), so tests wait on it with QTRY before they read ok
        // and message.
        bool called = false;
        bool ok = false;
        QString message;
    };
    // The returned callback captures the Outcome by reference, so the Outcome must outlive the
    // request; each test keeps it on its stack until called is seen.
    static ContestReportSink::Done into(Outcome &o)
    {
        return [&o](bool ok, const QString &message) {
            o.called = true;
            o.ok = ok;
            o.message = message;
        };
    }

    // One fixed update used by several tests; its answer texts hold quotes, markup and non-ASCII
    // bytes, so escaping is tested once in the inner list and again when that list becomes a
    // string field.
    static ContestReport::Update sample()
    {
        ContestReport::Update u;
        u.contestId = "12";
        u.userId = "101";
        u.questionsAttended = "2";
        u.totalQuestions = "50";
        u.correctAnswers = "1";
        u.questionJson = ContestReport::answersJson(
            {{"305", R"(<p class="opt">x = "2"</p>)"}, {"306", "A: \xE2\x82\xA6 500"}});
        // The fields are id, subject, score and time; the subject keeps its leading space and the
        // time matches u.time below.
        u.analysisJson = ContestReport::analysisJson({{"306", " MATHEMATICS", 1, 17}});
        u.time = 17;
        return u;
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    // Settings are reset before every test, so no test sees another's settings.
    void init() { GeneralSettings::instance()->reset(); }

    void lists()
    {
        // An empty list gives "[]" from both builders.
        QCOMPARE(ContestReport::answersJson({}), QStringLiteral("[]"));
        QCOMPARE(ContestReport::analysisJson({}), QStringLiteral("[]"));
        QCOMPARE(ContestReport::answersJson({{"7", "<b>\"a\"</b>"}}),
                 QStringLiteral("[{\"id\":\"7\",\"user_answer\":\"<b>\\\"a\\\"</b>\"}]"));
        // The score is written as a JSON string ("0", "12") while time stays a number (60, 4), and
        // the backslash in "a\b" is doubled.
        QCOMPARE(ContestReport::analysisJson({{"3", "ENGLISH", 0, 60}, {"9", "a\\b", 12, 4}}),
                 QStringLiteral(R"([{"id":"3","subject":"ENGLISH","score":"0","time":60},)"
                                "{\"id\":\"9\",\"subject\":\"a\\\\b\",\"score\":\"12\",\"time\":4}]"));
        // idText turns an integer variant into its decimal text, passes a string through, and
        // gives an empty QString for a null variant.
        QCOMPARE(ContestReport::idText(QVariant(qint64(305))), QStringLiteral("305"));
        QCOMPARE(ContestReport::idText(QVariant(QStringLiteral("x7"))), QStringLiteral("x7"));
        QCOMPARE(ContestReport::idText(QVariant()), QString());
    }

    void bodiesByteForByte()
    {
        ServiceFixture svc;
        QVERIFY(svc.started());
        Outcome placeholder;
        ContestReportSink::service()->savePlaceholder("12", "101", into(placeholder));
        QTRY_VERIFY(placeholder.called);
        QVERIFY(placeholder.ok);
        QCOMPARE(placeholder.message, QStringLiteral("Report saved"));
        QCOMPARE(svc->lastRequest().operation, QStringLiteral("save_contest_question_report"));
        // The placeholder sends its counts as the text "0", time as the number 2, and for both
        // JSON fields a quoted template text.
        QCOMPARE(svc->lastRequest().body,
                 QByteArray(R"({"contest_id":"12","user_id":"101","questions_attended":"0","total_questions":"0",)"
                            "\"correct_answers\":\"0\",\"question_json\":\"\\\"{questionJson}\\\"\","
                            "\"analysis_json\":\"\\\"{analysisJson}\\\"\",\"time\":2}"));

        Outcome update;
        ContestReportSink::service()->update(sample(), into(update));
        QTRY_VERIFY(update.called);
        QVERIFY(update.ok);
        QCOMPARE(svc->lastRequest().operation, QStringLiteral("update_contest_question_report"));
        // The answer lists go in as JSON strings, so a quote in an answer is escaped twice, while
        // the non-ASCII bytes are sent as they are.
        QCOMPARE(svc->lastRequest().body,
                 QByteArray(R"({"contest_id":"12","user_id":"101","questions_attended":"2","total_questions":"50",)"
                            R"("correct_answers":"1","question_json":)"
                            "\"[{\\\"id\\\":\\\"305\\\",\\\"user_answer\\\":\\\"<p class=\\\\\\\"opt\\\\\\\">x = \\\\\\\"2\\\\\\\"</p>\\\"},"
                            "{\\\"id\\\":\\\"306\\\",\\\"user_answer\\\":\\\"A: "
                            "\xE2\x82\xA6"
                            " 500\\\"}]\","
                            "\"analysis_json\":\"[{\\\"id\\\":\\\"306\\\",\\\"subject\\\":\\\" MATHEMATICS\\\",\\\"score\\\":\\\"1\\\",\\\"time\\\":17}]\","
                            R"("time":17})"));
    }

    // A reply is judged by its own "status", not by the transport or the shared busy flag.
    void judgedByOwnReply_data()
    {
        // The fault is carried as an int because the data table holds plain values; it is cast
        // back to TestService::Fault below.
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << int(TestService::Fault::None) << true;
        QTest::newRow("status 400 in the body") << int(TestService::Fault::StatusNotOk) << false;
        QTest::newRow("HTTP 500") << int(TestService::Fault::HttpStatus) << false;
        QTest::newRow("not JSON") << int(TestService::Fault::NotJson) << false;
    }
    void judgedByOwnReply()
    {
        QFETCH(int, fault);
        QFETCH(bool, ok);
        ServiceFixture svc;
        // Both operations get the same fault, so the update and the placeholder are judged in the
        // same run.
        svc->setFault("update_contest_question_report", TestService::Fault(fault));
        svc->setFault("save_contest_question_report", TestService::Fault(fault));
        Outcome u, p;
        // Both requests are out at once, so each callback must take its result from its own reply.
        ContestReportSink::service()->update(sample(), into(u));
        ContestReportSink::service()->savePlaceholder("12", "101", into(p));
        QTRY_VERIFY(u.called && p.called);
        QCOMPARE(u.ok, ok);
        QCOMPARE(p.ok, ok);
        // Only the update's message is checked, and only on failure.
        if (!ok)
            QVERIFY(!u.message.isEmpty());
    }

    // The reporter hands a report over only when the one before has been answered.
    void oneAfterAnother()
    {
        ServiceFixture svc;
        // The 200 ms delay keeps the progress report unanswered while the final one is handed to
        // the reporter.
        svc->setDelay("update_contest_question_report", 200);
        auto reporter = std::make_shared<ContestReporter>(ContestReportSink::service());
        QStringList order;
        // The two copies differ only in correctAnswers ("1" and "9"), so the service log shows
        // which one went last.
        ContestReport::Update first = sample(), last = sample();
        first.correctAnswers = "1";
        last.correctAnswers = "9";
        reporter->send(ContestReporter::Kind::Progress, first, [&](bool ok, const QString &) {
            order << QStringLiteral("progress %1").arg(ok);
            // The final report is not out yet.
            QCOMPARE(svc->requestCount("update_contest_question_report"), 1);
        });
        reporter->send(ContestReporter::Kind::Final, last,
                       [&](bool ok, const QString &) { order << QStringLiteral("final %1").arg(ok); });
        // Still busy right after both sends, because the progress report has not been answered.
        QVERIFY(reporter->busy());
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, (QStringList{"progress 1", "final 1"}));
        QVERIFY(reporter->finalSaved());
        const auto requests = svc->requests("update_contest_question_report");
        QCOMPARE(requests.size(), 2);
        // The second request carries "9", so the final report was the one sent after the progress
        // report.
        QCOMPARE(QString::fromStdString(requests.last().json()["correct_answers"].get<std::string>()),
                 QStringLiteral("9"));
        // An exit after the saved final sends nothing.
        bool exitDone = false;
        reporter->send(ContestReporter::Kind::Exit, last, [&](bool ok, const QString &) { exitDone = ok; });
        // The exit callback has already run with ok true without any wait, and no third request
        // was sent.
        QVERIFY(exitDone);
        QCOMPARE(svc->requestCount("update_contest_question_report"), 2);
    }

    // A game played against the service: its reports land there, the last one is the
    // final, and the contest counts as played.
    void gameAgainstTheService()
    {
        ServiceFixture svc;
        Box::closeAll();
        // The in-memory "score" box supplies user_id 101, which the reports send as their user.
        Box *box = Box::openInMemory("score");
        box->put("user_id", 101);
        ManualTime time;
        ScriptedRandom random;
        FakeSoundBank sounds;
        ContestGame game;
        game.setSources(&time, &random, &sounds, box, nullptr);
        game.setLayout(ContestGame::Windows);
        game.setContestId("12");
        QVariantList lists;
        // Five subjects with one question each; option 0 is empty and right_ans "2" names the
        // right option.
        for (int s = 0; s < 5; ++s)
            lists.append(QVariant(QVariantList{QVariantMap{{"id", qint64(s + 1)},
                                                            {"question", "Q"},
                                                            {"options", QVariantList{"", "a", "b", "c", "d"}},
                                                            {"right_ans", "2"}}}));
        game.setQuestionLists(lists);
        game.setSubjectNames({"S1", "S2", "S3", "S4", "S5"});
        game.start();
        game.beginPlay();
        QSignalSpy saved(&game, &ContestGame::contestSaved);
        // In each subject only the right place of four is answered, then 150 ms pass before the
        // next subject.
        for (int s = 0; s < 5; ++s) {
            for (int place = 0; place < 4; ++place)
                if (game.placeIsRight(place))
                    game.answer(place);
            time.advance(150);
            game.nextSubject();
        }
        // The contest counts as played once contestSaved has been emitted exactly once.
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(svc->requestCount("update_contest_question_report"), 5);
        const auto last = svc->requests("update_contest_question_report").last().json();
        // One right answer in each of five subjects gives "5".
        QCOMPARE(QString::fromStdString(last["correct_answers"].get<std::string>()), QStringLiteral("5"));
        // The service received the game's own analysis, put through the same analysisJson builder.
        QCOMPARE(QString::fromStdString(last["analysis_json"].get<std::string>()),
                 ContestReport::analysisJson(game.analysis()));
        bool found = false;
        // The row stored by the service for user 101 and contest 12 must exist and hold the same
        // count.
        for (const auto &row : svc->data().reports)
            if (row.value("user_id", "") == "101" && row.value("contest_id", "") == "12") {
                found = true;
                QCOMPARE(QString::fromStdString(row.value("correct_answers", "")), QStringLiteral("5"));
            }
        QVERIFY(found);
        game.close();
    }
};

// A GUI-less test main; the event loop it runs is what lets QTRY receive the replies.
QTEST_GUILESS_MAIN(TestContestReport)
#include "tst_contestreport.moc"
