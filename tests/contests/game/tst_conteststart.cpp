/*
 * Tests ContestStartState, the backend of the contest subject choice, against the test service and
 * a temporary database. Each test writes the user's subject rows with subjects(), opens a state
 * through open(), which waits until the subjects are loaded and usually until the start gate is
 * decided, then presses start and watches the state's signals and the requests the service logged.
 * The gate is the service's report for this contest and user: GatePlayed sends the student to a
 * hub, GateOpen lets the five-subject rule and the question loading run, and GateFailed waits for
 * a retry. Faults, delays and set replies on the service drive the failure, retry and cancel
 * paths.
 */
#include <QSignalSpy>
#include <QTest>

#include "ContestFakes.h"
#include "ContestStartState.h"
#include "ServiceFixture.h"
#include "../RepliesTaken.h"
#include "TestFixtures.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "net/ServiceReplies.h"
#include "state/GeneralSettings.h"

// The contest subject choice's backend against the test service and a real database:
// the start gate over this contest's own report, the five subjects loaded in table
// order, the Windows placeholder report, failures with their retry, and leaving.
class TestContestStart : public QObject
{
    Q_OBJECT

    static const QList<QPair<int, QString>> &allSubjects()
    {
        // Seven rows with their table ids and names as stored, leading space included; loads
        // follow this order, so the first five ids are 3, 4, 10, 13 and 25.
        static const QList<QPair<int, QString>> s{{3, " MATHEMATICS"}, {4, " ENGLISH LANGUAGE"}, {10, " PHYSICS"},
                                                   {13, " CHEMISTRY"},  {25, " BIOLOGY"},          {8, " ECONOMICS"},
                                                   {9, " GOVERNMENT"}};
        return s;
    }

    // Deletes user 101's subjects and inserts the first n rows one at a time, waiting for each
    // database callback so the table is settled before the state opens.
    void subjects(int n)
    {
        bool done = false;
        DatabaseHelper::instance()->deleteSubjectByUserId(101, [&](const DbResult &) { done = true; });
        QTRY_VERIFY(done);
        for (int i = 0; i < n; ++i) {
            done = false;
            DatabaseHelper::instance()->insert(
                {{"_id", allSubjects()[i].first}, {"user_id", 101}, {"subject", allSubjects()[i].second}},
                "subjectsTable", [&](const DbResult &) { done = true; });
            QTRY_VERIFY(done);
        }
    }

    // The state holds pointers to time and sounds; members are destroyed in reverse order, so the
    // state goes before what it points to.
    struct Rig
    {
        ManualTime time;
        FakeSoundBank sounds;
        ContestStartState state;
    };

    // Waits up to 5 s for the subjects and, unless waitForGate is false, for the gate to leave
    // GateChecking.
    std::unique_ptr<Rig> open(ContestStartState::Layout layout, const QString &contest, bool waitForGate = true)
    {
        auto r = std::make_unique<Rig>();
        r->state.setSources(&r->time, Box::score(), nullptr, &r->sounds);
        r->state.setLayout(layout);
        r->state.setContestId(contest);
        r->state.open();
        // The callers check what they rely on.
        (void)QTest::qWaitFor([&] { return r->state.subjectsLoaded(); }, 5000);
        if (waitForGate)
            (void)QTest::qWaitFor([&] { return r->state.gate() != ContestStartState::GateChecking; }, 5000);
        return r;
    }

private slots:
    void initTestCase()
    {
        // Every test uses a temporary database, released in cleanupTestCase.
        TestFixtures::tempDatabase();
    }
    void cleanupTestCase()
    {
        TestFixtures::releaseDatabase();
        Box::closeAll();
    }
    void init()
    {
        // A fresh score box per test; level_id 10 is what the question requests must carry.
        TestFixtures::freshScoreBox();
        Box::score()->put("user_id", 101);
        Box::score()->put("level_id", 10);
        GeneralSettings::instance()->reset();
    }
    // A test may end with a request still on its way (the start gate's, say): it ends
    // here, while the application still runs, and not on a thread of its own after the
    // last test.
    void cleanup()
    {
        // Waits up to answerWaitMs() for no reply to be open.
        QTRY_COMPARE_WITH_TIMEOUT(ServiceReplies::openCount(), 0, answerWaitMs());
    }

    // A report for this contest sends the student to the hub 2 seconds later, before
    // the five-subject rule.
    void alreadyPlayed_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("hub");
        QTest::newRow("phone") << int(ContestStartState::Phone) << "Home";
        // The hub after a played contest differs by layout.
        QTest::newRow("windows") << int(ContestStartState::Windows) << "DesktopDasboardApp";
    }
    void alreadyPlayed()
    {
        QFETCH(int, layout);
        QFETCH(QString, hub);
        ServiceFixture svc;
        // Only three subjects, yet the played gate is reported instead of the five-subject
        // message.
        subjects(3);
        // Contest 13 is one the test service answers with a report for this user, as the
        // GatePlayed check shows.
        auto r = open(ContestStartState::Layout(layout), "13");
        QCOMPARE(r->state.gate(), ContestStartState::GatePlayed);
        QSignalSpy played(&r->state, &ContestStartState::alreadyPlayed);
        QSignalSpy leave(&r->state, &ContestStartState::leaveRequested);
        r->state.startPressed();
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.at(0).at(0).toString(), QStringLiteral("Ooop! Sorry, \n You have already played the"));
        // With manual time, 1999 ms is not enough; the leave request comes at exactly 2000 ms.
        r->time.advance(1999);
        QCOMPARE(leave.size(), 0);
        r->time.advance(1);
        QCOMPARE(leave.size(), 1);
        QCOMPARE(leave.at(0).at(0).toString(), hub);
        QCOMPARE(svc->requestCount("question_by_contest"), 0);
        // The request named this contest.
        const auto gate = svc->requests("get_contest_question_report").last().json();
        // The contest id goes out as the number 13 though it was set as text, and the user id as
        // the text "101".
        QCOMPARE(gate["contestId"].get<qint64>(), 13);
        QCOMPARE(gate["userId"].get<std::string>(), std::string("101"));
    }

    void tooFewSubjects()
    {
        ServiceFixture svc;
        // Four subjects: the gate opens, but the press only emits tooFewSubjects and asks for no
        // questions.
        subjects(4);
        auto r = open(ContestStartState::Phone, "12");
        QCOMPARE(r->state.gate(), ContestStartState::GateOpen);
        QSignalSpy few(&r->state, &ContestStartState::tooFewSubjects);
        r->state.startPressed();
        QCOMPARE(few.size(), 1);
        QCOMPARE(few.at(0).at(0).toString(), QStringLiteral("Ooop! Sorry, \n Only Five(5) Subjects are allowed"));
        QCOMPARE(svc->requestCount("question_by_contest"), 0);
    }

    // Seven rows: the first five in table order, one request at a time; the Windows
    // layout saves the placeholder report before the game opens.
    void loadsFiveSubjects_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("placeholders");
        // Only the Windows layout saves a placeholder report.
        QTest::newRow("phone") << int(ContestStartState::Phone) << "ContestQuestionScreen" << 0;
        QTest::newRow("windows") << int(ContestStartState::Windows) << "WindowsContestScreen" << 1;
    }
    void loadsFiveSubjects()
    {
        QFETCH(int, layout);
        QFETCH(QString, screen);
        QFETCH(int, placeholders);
        ServiceFixture svc;
        // Seven rows, of which only the first five are loaded.
        subjects(7);
        auto r = open(ContestStartState::Layout(layout), "12");
        QSignalSpy ready(&r->state, &ContestStartState::gameReady);
        r->state.startPressed();
        // loading is true straight after the press, and false again once gameReady is out.
        QVERIFY(r->state.loading());
        QTRY_COMPARE(ready.size(), 1);
        QVERIFY(!r->state.loading());
        QCOMPARE(ready.at(0).at(0).toString(), screen);
        const QVariantMap props = ready.at(0).at(1).toMap();
        QCOMPARE(props.value("contestId").toString(), QStringLiteral("12"));
        const auto requests = svc->requests("question_by_contest");
        QCOMPARE(requests.size(), 5);
        for (int k = 0; k < 5; ++k) {
            // Request k carries the category id of table row k, the contest id as text and the
            // level id 10 from the score box.
            QCOMPARE(requests[k].json()["category_id"].get<qint64>(), qint64(allSubjects()[k].first));
            QCOMPARE(requests[k].json()["contest_id"].get<std::string>(), std::string("12"));
            QCOMPARE(requests[k].json()["level_id"].get<qint64>(), 10);
            // The subject names are passed to the game as stored, leading space kept.
            QCOMPARE(props.value(QStringLiteral("subjectName%1").arg(k + 1)).toString(), allSubjects()[k].second);
            const QVariantList list = props.value(QStringLiteral("questionList%1").arg(k + 1)).toList();
            QVERIFY(list.size() >= 10);
            // The first option of a question is the empty text.
            QCOMPARE(list.first().toMap().value("options").toList().first().toString(), QString());
        }
        QCOMPARE(svc->requestCount("save_contest_question_report"), placeholders);
        if (placeholders) {
            // The placeholder goes after the fifth subject.
            const auto all = svc->requests();
            // The placeholder is the last request of all, after the fifth question list.
            QCOMPARE(all.last().operation, QStringLiteral("save_contest_question_report"));
        }
    }

    // A press before this contest's report has arrived waits for it.
    void pressWaitsForTheGate()
    {
        ServiceFixture svc;
        subjects(5);
        // The gate reply is held back 300 ms, so open() is told not to wait for it.
        svc->setDelay("get_contest_question_report", 300);
        auto r = open(ContestStartState::Phone, "13", false);
        QCOMPARE(r->state.gate(), ContestStartState::GateChecking);
        QSignalSpy played(&r->state, &ContestStartState::alreadyPlayed);
        r->state.startPressed();
        // The press is taken (loading is true) but sends no question request while the gate is
        // unknown.
        QVERIFY(r->state.loading());
        QCOMPARE(svc->requestCount("question_by_contest"), 0);
        // When the report arrives the played message comes out and still no questions are asked.
        QTRY_COMPARE(played.size(), 1);
        QCOMPARE(svc->requestCount("question_by_contest"), 0);
    }

    // A list of questions that could not be loaded is named as a student says it,
    // the reason after it.
    void subjectInWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        // Names are trimmed and written in capitalised words.
        QTest::newRow("one word") << " MATHEMATICS" << "Mathematics";
        QTest::newRow("two words") << " ENGLISH LANGUAGE " << "English Language";
        // A small word stays lower case inside the name but is capitalised as the first word.
        QTest::newRow("small word inside") << "LITERATURE IN ENGLISH" << "Literature in English";
        QTest::newRow("small word first") << "THE ARTS" << "The Arts";
        // ICT and CRS keep their capitals; a blank name gives the empty text.
        QTest::newRow("letters") << "ICT" << "ICT";
        QTest::newRow("letters and words") << "CRS AND ISLAMIC STUDIES" << "CRS and Islamic Studies";
        QTest::newRow("empty") << "  " << "";
    }
    void subjectInWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, words);
        QCOMPARE(ContestStartState::subjectInWords(name), words);
    }

    void questionsFailureNamesTheSubjectPlainly()
    {
        ServiceFixture svc;
        subjects(5);
        // The first subject loaded is row 3, " MATHEMATICS", so its question request is the one
        // that fails with HTTP 500.
        svc->setFault("question_by_contest", TestService::Fault::HttpStatus, 500);
        auto r = open(ContestStartState::Phone, "12");
        r->state.startPressed();
        QTRY_VERIFY(!r->state.loading());
        QVERIFY2(r->state.errorText().startsWith(QStringLiteral("Mathematics questions could not be loaded. ")),
                 qPrintable(r->state.errorText()));
        // Something must follow the fixed opening, the reason for the failure.
        QVERIFY(r->state.errorText().size() > QStringLiteral("Mathematics questions could not be loaded. ").size());
    }

    // Failures say so and are retried from where they stopped: the gate, a question
    // list, the Windows placeholder.
    void failuresRetry_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("httpStatus");
        // httpStatus is passed to every fault; the 404 row checks a status other than 500.
        const int http = int(TestService::Fault::HttpStatus);
        const int phone = int(ContestStartState::Phone), windows = int(ContestStartState::Windows);
        QTest::newRow("gate HTTP 500") << "get_contest_question_report" << http << phone << 500;
        QTest::newRow("gate not JSON") << "get_contest_question_report" << int(TestService::Fault::NotJson) << windows
                                       << 500;
        QTest::newRow("questions HTTP 500") << "question_by_contest" << http << phone << 500;
        QTest::newRow("questions HTTP 404") << "question_by_contest" << http << windows << 404;
        QTest::newRow("placeholder status 400") << "save_contest_question_report"
                                                << int(TestService::Fault::StatusNotOk) << windows << 500;
    }
    void failuresRetry()
    {
        QFETCH(QString, operation);
        QFETCH(int, fault);
        QFETCH(int, layout);
        QFETCH(int, httpStatus);
        ServiceFixture svc;
        subjects(5);
        svc->setFault(operation, TestService::Fault(fault), httpStatus);
        auto r = open(ContestStartState::Layout(layout), "12");
        QSignalSpy ready(&r->state, &ContestStartState::gameReady);
        QSignalSpy failed(&r->state, &ContestStartState::failed);
        if (operation == "get_contest_question_report") {
            // Neither let in nor locked out: the failure shows before any press, and a
            // press asks again.
            QCOMPARE(r->state.gate(), ContestStartState::GateFailed);
            QVERIFY(!r->state.errorText().isEmpty());
        }
        r->state.startPressed();
        QTRY_VERIFY(!r->state.loading());
        if (operation == "get_contest_question_report")
            QCOMPARE(r->state.gate(), ContestStartState::GateFailed);
        QVERIFY(!r->state.errorText().isEmpty());
        QCOMPARE(ready.size(), 0);
        // The failed signal is checked only for the question and placeholder stages.
        QVERIFY(operation == "get_contest_question_report" || failed.size() == 1);
        // Clearing the fault lets the retries below succeed.
        svc->setFault(operation, TestService::Fault::None);
        if (operation == "get_contest_question_report") {
            // Retry without a press only checks again.
            ContestStartState idle;
            idle.setSources(&r->time, Box::score(), nullptr, &r->sounds);
            idle.setContestId("12");
            svc->setFault(operation, TestService::Fault(fault));
            idle.open();
            QTRY_COMPARE(idle.gate(), ContestStartState::GateFailed);
            svc->setFault(operation, TestService::Fault::None);
            QSignalSpy idleReady(&idle, &ContestStartState::gameReady);
            idle.retry();
            QTRY_COMPARE(idle.gate(), ContestStartState::GateOpen);
            QVERIFY(!idle.loading());
            QCOMPARE(idleReady.size(), 0);
            idle.cancel();
        }
        // A retry after a press goes on to open the game.
        r->state.retry();
        QTRY_COMPARE(ready.size(), 1);
        QVERIFY(r->state.errorText().isEmpty());
        // With the question fault the first subject's failed request is asked again, so 1 failed
        // plus 5 loaded gives 6; otherwise 5.
        QCOMPARE(svc->requestCount("question_by_contest"), operation == "question_by_contest" ? 6 : 5);
    }

    // The body's own "status" is no failure for the report check or the questions: an
    // empty or absent list means no report yet, or a subject without questions.
    void bodyStatusIsNoFailure_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("gate");
        QTest::addColumn<int>("emptyLists");
        // All rows expect GateOpen except the one whose reply holds a report row.
        const int open = int(ContestStartState::GateOpen);
        QTest::newRow("report: status 400, empty list")
                << "get_contest_question_report" << QByteArray(R"({"status":400,"message":"Request refused","results":[]})")
                << open << 0;
        QTest::newRow("report: status 404, no list")
                << "get_contest_question_report" << QByteArray(R"({"status":404,"message":"No report yet"})") << open
                << 0;
        // A row in results means played even with status 404, so the list decides and not the
        // status.
        QTest::newRow("report: status 404 with a row")
                << "get_contest_question_report"
                << QByteArray(R"({"status":404,"message":"x","results":[{"id":1,"user_id":"101","contest_id":"12"}]})")
                << int(ContestStartState::GatePlayed) << 0;
        QTest::newRow("questions: status 400, empty list")
                << "question_by_contest" << QByteArray(R"({"status":400,"message":"Request refused","questionresult":[]})")
                << open << 5;
        // The questions rows end with all five lists empty, yet the game still opens.
        QTest::newRow("questions: status 404, no list")
                << "question_by_contest" << QByteArray(R"({"status":404,"message":"No Question"})") << open << 5;
    }
    void bodyStatusIsNoFailure()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        QFETCH(int, gate);
        QFETCH(int, emptyLists);
        ServiceFixture svc;
        subjects(5);
        // The service answers this operation with HTTP 200 and the given body instead of its own
        // reply.
        svc->setReply(operation, 200, body);
        auto r = open(ContestStartState::Phone, "12");
        QCOMPARE(int(r->state.gate()), gate);
        QVERIFY(r->state.errorText().isEmpty());
        if (gate != int(ContestStartState::GateOpen))
            return;
        QSignalSpy ready(&r->state, &ContestStartState::gameReady);
        QSignalSpy failed(&r->state, &ContestStartState::failed);
        r->state.startPressed();
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(failed.size(), 0);
        const QVariantMap props = ready.at(0).at(1).toMap();
        int empty = 0;
        // Counts the question lists that arrived empty.
        for (int k = 1; k <= 5; ++k)
            empty += props.value(QStringLiteral("questionList%1").arg(k)).toList().isEmpty() ? 1 : 0;
        QCOMPARE(empty, emptyLists);
        QCOMPARE(props.value("subjectName5").toString(), allSubjects()[4].second);
    }

    // Leaving during the load: nothing more is asked, no report is written, no game opens.
    void leavingCancels()
    {
        ServiceFixture svc;
        RepliesTaken taken;
        subjects(5);
        // The 150 ms delay keeps the first question reply on its way when cancel() is called.
        svc->setDelay("question_by_contest", 150);
        auto r = open(ContestStartState::Windows, "12");
        QSignalSpy ready(&r->state, &ContestStartState::gameReady);
        r->state.startPressed();
        QTRY_COMPARE(svc->requestCount("question_by_contest"), 1);
        r->state.cancel();
        QVERIFY(taken.wait(*svc, "question_by_contest", 1)); // the reply that was on its way
        // After the cancel no second subject is asked for, no placeholder is saved and no game
        // opens.
        QCOMPARE(svc->requestCount("question_by_contest"), 1);
        QCOMPARE(svc->requestCount("save_contest_question_report"), 0);
        QCOMPARE(ready.size(), 0);
        // Leaving also releases the theme sound.
        QVERIFY(r->sounds.of(SoundRole::Theme).released);
    }

    void windowsWithoutSubjects()
    {
        ServiceFixture svc;
        subjects(0);
        auto r = std::make_unique<Rig>();
        // The spy is made before open() because the request can come while the state is opening.
        QSignalSpy pick(&r->state, &ContestStartState::selectSubjectsRequested);
        r->state.setSources(&r->time, Box::score(), nullptr, &r->sounds);
        r->state.setLayout(ContestStartState::Windows);
        r->state.setContestId("12");
        r->state.open();
        // With no subjects on Windows, opening asks the student to choose subjects.
        QTRY_COMPARE(pick.size(), 1);
        // The main theme has been started even though no subject exists.
        QVERIFY(r->sounds.of(SoundRole::Theme).log.contains("play audio/MainTheme.mp3"));
    }
};

// A GUI-less test main; its event loop carries the service replies and the database callbacks.
QTEST_GUILESS_MAIN(TestContestStart)
#include "tst_conteststart.moc"
