/*
 * Tests the teacher view's state against a local test service and a database file in a temporary
 * folder. init stores student 101 with a name in the score box and starts the service. It installs
 * a database helper and a question provider as the global instances, then writes four game rows:
 * three for 101 and one for 102. Each test signs in through login, which returns false when it
 * does not start a request, and waits for isLoggingIn to drop. It then checks the request the
 * service saw, the refused, historyChanged and cleared signals, and the rows left in the database.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "state/GetQuestionProvider.h"
#include "net/ApiService.h"
#include "net/ServiceConfig.h"
#include "net/ServiceReplies.h"
#include "support/ServiceFixture.h"
#include "support/ZoneSwitch.h"
#include "teacher/TeacherState.h"

using Fault = TestService::Fault;

// The teacher view's state against the test service and a real database file: the
// sign-in, the history read only after it, the total and the per-student clear.
class TstTeacher : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DatabaseHelper> db;
    std::unique_ptr<GetQuestionProvider> provider;

    // Hands a callback to start and waits up to five seconds for it. The wait sits in a lambda
    // called at once, because QVERIFY returns from its function and this one returns a DbResult;
    // on timeout a default DbResult comes back.
    DbResult waitDb(const std::function<void(DatabaseHelper::Callback)> &start)
    {
        DbResult out;
        bool done = false;
        start([&](const DbResult &r) {
            out = r;
            done = true;
        });
        [&] { QVERIFY(QTest::qWaitFor([&] { return done; }, 5000)); }();
        return out;
    }

    // An invalid timePlayed leaves the key out of the row entirely, to stand for a game written
    // without a time. The insert's value must be positive.
    void addGame(const QVariant &userId, const QString &subject, const QVariant &score,
                 const QVariant &timePlayed = QStringLiteral("2024-05-04 3:07 PM"))
    {
        QVariantMap row{{"user_id", userId}, {"subject", subject}, {"Millionairescore", score},
                        {"gameType", "Mill."}};
        if (timePlayed.isValid())
            row.insert("timePlayed", timePlayed);
        const DbResult r = waitDb([&](auto cb) { db->insert(row, "subjectOfflineHistoryScoreTablename", cb); });
        QVERIFY(r.value > 0);
    }

    // Counts one user's rows in the history table, waiting on the query the same way as the other
    // helpers.
    int historyCount(const QVariant &userId)
    {
        return int(waitDb([&](auto cb) {
                       db->querySubjectBtUser("subjectOfflineHistoryScoreTablename", userId, cb);
                   }).rows.size());
    }

    // Returns false at once when login refuses to start. Otherwise it waits up to five seconds
    // until isLoggingIn is false again, which happens on both acceptance and refusal.
    bool signIn(TeacherState &state, const QString &user, const QString &password)
    {
        QSignalSpy done(&state, &TeacherState::isLoggingInChanged);
        if (!state.login(user, password))
            return false;
        return QTest::qWaitFor([&] { return !state.isLoggingIn(); }, 5000);
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        Box::score()->put("user_id", 101);
        Box::score()->put("fullname", "Ada Obi");
        svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        dir = std::make_unique<QTemporaryDir>();
        db = std::make_unique<DatabaseHelper>(dir->path());
        DatabaseHelper::setInstance(db.get());
        provider = std::make_unique<GetQuestionProvider>(nullptr);
        GetQuestionProvider::setInstance(provider.get());
        // Scores 5, 0 and 12 make the total of 17 that the sign-in test expects. The PHYSICS row
        // has no time, and the row of 102 is not expected to appear for this student.
        addGame(101, "MATHEMATICS", 5);
        addGame(101, "PHYSICS", 0, QVariant());
        addGame(101, "CHEMISTRY", 12);
        addGame(102, "BIOLOGY", 7);
    }

    void cleanup()
    {
        GetQuestionProvider::setInstance(nullptr);
        provider.reset();
        DatabaseHelper::setInstance(nullptr);
        db.reset();
        dir.reset();
        svc.reset();
    }

    void signInShowsTheStudentsHistoryOnly()
    {
        TeacherState state;
        QVERIFY(!state.historyLoaded());
        QCOMPARE(state.historyRows().size(), 0);
        // The spy exists before signing in because the history read starts only after the sign-in
        // succeeds, and it may finish during that wait.
        QSignalSpy history(&state, &TeacherState::historyChanged);
        // Surrounding blanks are not sent.
        QVERIFY(signIn(state, "  TEACHER ", "\tteach1234 "));
        const auto sent = svc->get()->lastRequest().json();
        QCOMPARE(QString::fromStdString(sent["username"].get<std::string>()), QStringLiteral("TEACHER"));
        QCOMPARE(QString::fromStdString(sent["password"].get<std::string>()), QStringLiteral("teach1234"));
        QVERIFY(state.loggedIn());
        QVERIFY(history.wait(5000));
        // Only the three rows of 101 are shown, in the order they were written, and the score is
        // read back as text.
        QCOMPARE(state.historyRows().size(), 3);
        QCOMPARE(state.totalScore(), 17);
        const QVariantMap first = state.historyRows().first().toMap();
        QCOMPARE(first.value("subject").toString(), QStringLiteral("MATHEMATICS"));
        QCOMPARE(first.value("score").toString(), QStringLiteral("5"));
        QCOMPARE(first.value("game").toString(), QStringLiteral("Mill."));
        QCOMPARE(first.value("time").toString(), QStringLiteral("2024-05-04 3:07 PM"));
        // A row without "timePlayed" shows an empty cell.
        QCOMPARE(state.historyRows().at(1).toMap().value("time").toString(), QString());
        QCOMPARE(state.studentName(), QStringLiteral("Ada Obi"));
        QVERIFY(!state.login("TEACHER", "teach1234")); // signed in already
    }

    // Each game's time is the student's local time as the game wrote it; the table shows
    // it so in whatever zone the device is when the teacher reads it.
    void historyTimesShowAsWritten_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Lagos") << QByteArray("Africa/Lagos");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("London") << QByteArray("Europe/London");
    }
    void historyTimesShowAsWritten()
    {
        QFETCH(QByteArray, zone);
        // ZoneSwitch sets the process time zone for as long as it lives; the row fails if that
        // zone cannot be used.
        const ZoneSwitch in(zone);
        QVERIFY2(in.available(), zone.constData());
        // The times are compared as strings, so any conversion through the device's zone would
        // show as a changed string; midnight and a small-hours time are among them.
        const QStringList written{QStringLiteral("2024-05-04 3:07 PM"), QStringLiteral("2023-12-31 12:05 AM"),
                                  QStringLiteral("2024-03-31 1:30 AM")};
        // User 103 has no other rows, so exactly these three times are shown, in the order
        // written.
        Box::score()->put("user_id", 103);
        for (const QString &t : written)
            addGame(103, "MATHEMATICS", 4, t);
        TeacherState state;
        QSignalSpy history(&state, &TeacherState::historyChanged);
        QVERIFY(signIn(state, "TEACHER", "teach1234"));
        QVERIFY(history.wait(5000));
        QStringList shown;
        for (const QVariant &row : state.historyRows())
            shown << row.toMap().value("time").toString();
        QCOMPARE(shown, written);
    }

    // Only the service's refusal of the account is "invalid Login details"; a reply
    // that could not be read, or none, is told as such.
    void refusalReadsNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("reply"); // a reply of HTTP 200 in place of the service's
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("invalid Login details");
        // A wrong password and a refusing status give the invalid-details message, and an HTTP
        // error gives the api service's status message. A body that is not JSON, has no status, or
        // has the status as text gives the unreadable-reply message. "closed" marks the no-service
        // case and is never sent as a body.
        QTest::newRow("wrong password") << "nope" << int(Fault::None) << QByteArray() << invalid;
        QTest::newRow("refused by status") << "teach1234" << int(Fault::StatusNotOk) << QByteArray() << invalid;
        QTest::newRow("service error") << "teach1234" << int(Fault::HttpStatus) << QByteArray()
                                       << ApiService::statusMessage();
        QTest::newRow("not json") << "teach1234" << int(Fault::NotJson) << QByteArray()
                                  << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("no status") << "teach1234" << int(Fault::None) << QByteArray(R"({"message":"ok"})")
                                   << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("status as text") << "teach1234" << int(Fault::None)
                                        << QByteArray(R"({"status":"200","message":"ok"})")
                                        << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("no service") << "teach1234" << int(Fault::None) << QByteArray("closed")
                                    << GetQuestionProvider::noReplyMessage();
    }
    void refusalReadsNothing()
    {
        QFETCH(QString, password);
        QFETCH(int, fault);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        svc->get()->setFault("teacherLogin", Fault(fault));
        if (reply == "closed") {
            // A port of our own, closed again.
            quint16 port;
            {
                // This service runs only to obtain a free port and is destroyed at the end of the
                // block, so the base URL points at a port that nothing listens on.
                TestService closed;
                QVERIFY(closed.start());
                port = closed.port();
            }
            ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port)));
        } else if (!reply.isEmpty()) {
            // The canned body is sent with HTTP 200 in place of the service's own answer.
            svc->get()->setReply("teacherLogin", 200, reply);
        }
        TeacherState state;
        QSignalSpy refused(&state, &TeacherState::refused);
        QSignalSpy history(&state, &TeacherState::historyChanged);
        QVERIFY(signIn(state, "TEACHER", password));
        // Exactly one refusal is emitted and nothing follows it: no history within 200 ms,
        // clearScore returns false because no one is signed in, and all three rows of 101 stay in
        // the database.
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), message);
        QVERIFY(!state.loggedIn());
        QVERIFY(!history.wait(200));
        QCOMPARE(state.historyRows().size(), 0);
        QVERIFY(!state.clearScore());
        QCOMPARE(historyCount(101), 3);
    }

    void secondPressWhileSigningInDoesNothing()
    {
        // The 100 ms delay keeps the first request open, so the second login call lands while it
        // is in flight and is refused without sending a second request.
        svc->get()->setDelay("teacherLogin", 100);
        TeacherState state;
        QVERIFY(state.login("TEACHER", "teach1234"));
        QVERIFY(state.isLoggingIn());
        QVERIFY(!state.login("TEACHER", "teach1234"));
        QTRY_VERIFY_WITH_TIMEOUT(state.loggedIn(), 5000);
        QCOMPARE(svc->get()->requestCount("teacherLogin"), 1);
    }

    void clearScoreDeletesOnlyTheShownStudent()
    {
        TeacherState state;
        QSignalSpy history(&state, &TeacherState::historyChanged);
        QVERIFY(signIn(state, "TEACHER", "teach1234"));
        QVERIFY(history.wait(5000));
        // The spy is made after the history arrived, so its first emission belongs to the clear.
        // Its argument is the number of deleted rows, 3 for student 101; the row of 102 stays, and
        // the shown rows and the total drop to zero.
        QSignalSpy cleared(&state, &TeacherState::cleared);
        QVERIFY(state.clearScore());
        QVERIFY(cleared.wait(5000));
        QCOMPARE(cleared.first().first().toInt(), 3);
        QCOMPARE(historyCount(101), 0);
        QCOMPARE(historyCount(102), 1);
        QCOMPARE(state.historyRows().size(), 0);
        QCOMPARE(state.totalScore(), 0);
    }

    void lateSignInAfterTheScreenHasGone()
    {
        // The state is destroyed while the delayed reply is still pending. The shared
        // ServiceReplies object still reports one answer, and the test passes if that answer
        // arrives without touching the deleted state.
        svc->get()->setDelay("teacherLogin", 100);
        QSignalSpy answers(ServiceReplies::instance(), &ServiceReplies::answered);
        auto state = std::make_unique<TeacherState>();
        QVERIFY(state->login("TEACHER", "teach1234"));
        state.reset();
        // The answer comes to nobody, and nothing breaks.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 5000);
        QCOMPARE(svc->get()->requestCount("teacherLogin"), 1);
    }
};

QTEST_MAIN(TstTeacher)
#include "tst_teacher.moc"
