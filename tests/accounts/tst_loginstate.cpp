/*
 * Drives LoginState::signIn against a local test service started afresh for each test, checking
 * what the login request carries, the snack bar shown, the status left in GetQuestionProvider, the
 * user_id stored in the score box and the replaceAll navigation. init builds a fresh in-memory
 * score box, service, fake device, provider and temporary subject database, installing the
 * provider and database as the singleton instances, and cleanup uninstalls them before destroying
 * them. Screens are registered once, and subject rows seeded through insertRow decide which screen
 * a successful sign-in picks.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Platform.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "login/LoginState.h"
#include "model/Record.h"
#include "net/ApiService.h"
#include "state/GetQuestionProvider.h"
#include "support/FakeDeviceInfo.h"
#include "support/ServiceFixture.h"
#include "util/Navigator.h"
#include "util/Utility.h"

using Fault = TestService::Fault;

// The sign-in press against the local test service: what is sent, the message shown,
// and which screen replaces the whole stack.
class TstLoginState : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    std::unique_ptr<FakeDeviceInfo> device;
    std::unique_ptr<GetQuestionProvider> provider;
    std::unique_ptr<QTemporaryDir> dbDir;
    // Members are destroyed in reverse order of declaration, so db always goes before the folder
    // it lives in; cleanup resets them in the same order.
    std::unique_ptr<DatabaseHelper> db;

    // Inserts one subjectsTable row and blocks until its callback runs. A failed insert makes
    // QVERIFY return from the lambda before done is set, so the wait runs its full 5 s and the
    // outer QVERIFY fails the test as well.
    void insertRow(const QVariant &userId, int id, const QString &subject)
    {
        bool done = false;
        db->insert({{"user_id", userId}, {"_id", id}, {"subject", subject}}, QStringLiteral("subjectsTable"),
                   [&](const DbResult &r) {
                       QVERIFY(r.ok());
                       done = true;
                   });
        QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
    }

private slots:
    // Closes every box once the last test has run.
    void cleanupTestCase() { Box::closeAll(); }

    void initTestCase()
    {
        // Each destination a sign-in can choose is mapped to qrc:/test/<name>.qml; the names must
        // match what LoginState emits, spelling included.
        for (const char *name : {"Home", "DesktopDasboardApp", "SelectSubjects"})
            Navigator::instance()->registerScreen(QString::fromLatin1(name),
                                                  QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name))));
    }

    void init()
    {
        // Boxes left open by an earlier test are closed before a fresh in-memory score box opens,
        // so user_id starts empty in every test.
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        svc = std::make_unique<ServiceFixture>();
        // A service that failed to start fails the test here, instead of every later wait timing
        // out.
        QVERIFY(svc->started());
        device = std::make_unique<FakeDeviceInfo>();
        provider = std::make_unique<GetQuestionProvider>(nullptr);
        // The tests read this provider's status and messages after each sign-in, so it must be the
        // installed instance.
        GetQuestionProvider::setInstance(provider.get());
        dbDir = std::make_unique<QTemporaryDir>();
        db = std::make_unique<DatabaseHelper>(dbDir->path());
        DatabaseHelper::setInstance(db.get());
    }

    void cleanup()
    {
        // Each singleton is cleared before the object it points to is destroyed, so no dangling
        // pointer is left installed in between.
        DatabaseHelper::setInstance(nullptr);
        db.reset();
        dbDir.reset();
        GetQuestionProvider::setInstance(nullptr);
        provider.reset();
        device.reset();
        svc.reset();
    }

    void blankUserNameSendsNothing_data()
    {
        QTest::addColumn<QString>("username");
        // An empty name, plain spaces and a mix of tab, newline and space all count as blank.
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("tab and newline") << "\t\n ";
    }
    void blankUserNameSendsNothing()
    {
        QFETCH(QString, username);
        LoginState s;
        const int snacks = Utility::instance()->snackBarCount();
        // signIn refuses at once: the status stays Initial without ever reaching
        // LoginAuthenticating.
        QVERIFY(!s.signIn(username, QStringLiteral("demo1234")));
        QCOMPARE(provider->loggedInStatus(), AuthStatus::Initial);
        // The pause lets an asynchronous send reach the service, if one was made, before the
        // request count is read.
        QTest::qWait(50);
        QCOMPARE(svc->get()->requestCount(QStringLiteral("login")), 0);
        QCOMPARE(Utility::instance()->snackBarCount(), snacks);
    }

    void trimsTheUserNameButNotThePassword()
    {
        LoginState s;
        s.setNavigate(false);
        QSignalSpy refused(&s, &LoginState::refused);
        // Example: "  DEMO \t" must go as "DEMO" while " demo1234 " keeps both blanks. signIn
        // returning true already moves the status to LoginAuthenticating, before any reply.
        QVERIFY(s.signIn(QStringLiteral("  DEMO \t"), QStringLiteral(" demo1234 ")));
        QCOMPARE(provider->loggedInStatus(), AuthStatus::LoginAuthenticating);
        QVERIFY(refused.wait(5000)); // the password with its blanks is wrong
        // The body of the first recorded login request; a missing key reads as empty text and
        // fails the comparison below.
        const auto body = svc->get()->requests(QStringLiteral("login")).first().json();
        QCOMPARE(QString::fromStdString(body.value("username", std::string())), QStringLiteral("DEMO"));
        QCOMPARE(QString::fromStdString(body.value("password", std::string())), QStringLiteral(" demo1234 "));
    }

    void refusedSignInShowsTheMessageAndStays()
    {
        LoginState s;
        QSignalSpy refused(&s, &LoginState::refused);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QVERIFY(s.signIn(QStringLiteral("DEMO"), QStringLiteral("wrong")));
        QVERIFY(refused.wait(5000));
        // A refusal leaves NotLoggedIn, one snack bar with the provider's non-empty error message
        // at the default duration, no screen change after 50 ms and an empty nextScreen.
        QCOMPARE(provider->loggedInStatus(), AuthStatus::NotLoggedIn);
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().at(0).toString(), provider->loginErrorMessage());
        QVERIFY(!provider->loginErrorMessage().isEmpty());
        QCOMPARE(snack.first().at(1).toInt(), Utility::defaultSnackBarMs);
        QTest::qWait(50);
        QVERIFY(nav.isEmpty());
        QCOMPARE(s.nextScreen(), QString());
    }

    // A reply without a usable answer is a refusal whose message says what happened: a
    // reply that came but could not be read is not "no response". A refusal's message
    // of 10 MB reaches the snack bar cut to what a person reads.
    void noUsableReplyIsARefusal_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not JSON") << "not json" << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("endless") << "endless" << GetQuestionProvider::unreadableReplyMessage();
        // A server error shows ApiService's status message, not the unreadable-reply one.
        QTest::newRow("HTTP 500") << "http 500" << ApiService::statusMessage();
        // Only a port with nothing listening yields the no-reply message.
        QTest::newRow("no service") << "closed" << GetQuestionProvider::noReplyMessage();
        // A success that carries no student who can be signed in came, but cannot be used.
        QTest::newRow("200 without a record")
            << R"({"status":200,"message":"Login successful"})" << GetQuestionProvider::unreadableReplyMessage();
        // An id of zero, a negative id or one that is not a whole number is treated like no record
        // at all.
        QTest::newRow("200 with id 0") << R"({"status":200,"message":"Login successful","loginResult":[{"id":0}]})"
                                       << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("200 with id -1") << R"({"status":200,"message":"Login successful","loginResult":[{"id":-1}]})"
                                        << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("200 with id \"7x\"")
            << R"({"status":200,"message":"Login successful","loginResult":[{"id":"7x"}]})"
            << GetQuestionProvider::unreadableReplyMessage();
        // Valid JSON that is an array, not an object, is still unreadable as a reply.
        QTest::newRow("JSON that is no reply") << R"([1,2])" << GetQuestionProvider::unreadableReplyMessage();
        // Expected text: kMessageChars - 1 letters x followed by one ellipsis character,
        // kMessageChars characters in all.
        QTest::newRow("10 MB message")
            << "long" << QString(rec::kMessageChars - 1, u'x') + QChar(0x2026);
    }
    void noUsableReplyIsARefusal()
    {
        QFETCH(QString, reply);
        QFETCH(QString, shown);
        TestService *service = svc->get();
        // The reply column picks the setup: text starting with { or [ is served verbatim with
        // status 200, the keywords pick a fault, a streamed reply or a closed port, and anything
        // else (here "long") serves a 401 whose message is 10 MiB of x.
        if (reply.startsWith('{') || reply.startsWith('['))
            service->setReply(QStringLiteral("login"), 200, reply.toUtf8());
        else if (reply == "not json")
            service->setFault(QStringLiteral("login"), Fault::NotJson);
        else if (reply == "endless")
            service->setStreamedReply(QStringLiteral("login"), -1, true, 64 * 1024, 1);
        else if (reply == "http 500")
            service->setFault(QStringLiteral("login"), Fault::HttpStatus, 500);
        else if (reply == "closed") {
            // A port of our own, closed again.
            quint16 port;
            {
                // The throwaway service learns a free port and is destroyed at the end of the
                // block, leaving the base URL aimed at a port nothing listens on.
                TestService closed;
                QVERIFY(closed.start());
                port = closed.port();
            }
            ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port)));
        } else
            service->setReply(QStringLiteral("login"), TestService::Json{{"status", 401},
                                                                     {"message", std::string(10 * 1024 * 1024, 'x')}});
        LoginState s;
        QSignalSpy refused(&s, &LoginState::refused);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QVERIFY(s.signIn(QStringLiteral("DEMO"), QStringLiteral("demo1234")));
        QVERIFY(refused.wait(answerWaitMs()));
        QCOMPARE(snack.first().at(0).toString(), shown);
        QCOMPARE(provider->loggedInStatus(), AuthStatus::NotLoggedIn);
        // No user_id is stored for any of these refusals.
        QVERIFY(Box::score()->get(QStringLiteral("user_id")).isNull());
    }

    void successReplacesTheStack_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QVariant>("rowsOf"); // whose subject rows the device holds
        QTest::addColumn<QString>("screen");
        const QVariant none;
        // The own rows carry the demo student's id as a 64-bit number, the other rows the id 202.
        const QVariant own = QVariant::fromValue(qint64(ServiceData::demoUserId));
        const QVariant other = QVariant::fromValue(202);
        // No rows lead to SelectSubjects in either layout; own rows lead to DesktopDasboardApp on
        // the windows layout and to Home otherwise.
        QTest::newRow("no rows, windows") << true << none << "SelectSubjects";
        QTest::newRow("no rows, phone") << false << none << "SelectSubjects";
        QTest::newRow("own rows, windows") << true << own << "DesktopDasboardApp";
        QTest::newRow("own rows, phone") << false << own << "Home";
        // Another student's subjects are not this student's.
        QTest::newRow("another student's rows") << false << other << "SelectSubjects";
    }
    void successReplacesTheStack()
    {
        QFETCH(bool, windows);
        QFETCH(QVariant, rowsOf);
        QFETCH(QString, screen);
        Platform::instance()->setWindowsLayout(windows);
        if (rowsOf.isValid()) {
            // Two subject rows, ids 3 and 4, with leading blanks in their names, owned by rowsOf.
            insertRow(rowsOf, 3, QStringLiteral(" MATHEMATICS"));
            insertRow(rowsOf, 4, QStringLiteral(" ENGLISH LANGUAGE"));
        }
        LoginState s;
        QSignalSpy signedIn(&s, &LoginState::signedIn);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QVERIFY(s.signIn(QStringLiteral("DEMO"), QStringLiteral("demo1234")));
        QVERIFY(signedIn.wait(5000));
        // signedIn carries the chosen screen name, and the one replaceAllRequested carries the
        // same name as its third argument.
        QCOMPARE(signedIn.first().first().toString(), screen);
        QCOMPARE(nav.size(), 1);
        QCOMPARE(nav.first().at(2).toString(), screen);
        // The message came first.
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().at(0).toString(), provider->loginMessage());
        QCOMPARE(provider->loggedInStatus(), AuthStatus::LoggedIn);
        // The signed-in student's id is stored in the score box as the demo id.
        QCOMPARE(Box::score()->get(QStringLiteral("user_id")).toLongLong(), ServiceData::demoUserId);
    }

    // The subjects cannot be read after the sign-in (a database whose folder is a plain
    // file): the student chooses subjects, never a hub without any.
    void failedSubjectReadLeadsToTheSubjectChoice_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::newRow("windows") << true;
        QTest::newRow("phone") << false;
    }
    void failedSubjectReadLeadsToTheSubjectChoice()
    {
        QFETCH(bool, windows);
        Platform::instance()->setWindowsLayout(windows);
        // An empty plain file named blocked is created in the temporary folder and handed to a
        // second DatabaseHelper as its folder.
        QFile blocker(dbDir->filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // broken lives on the stack only until the test returns, so the singleton is pointed back
        // at db as soon as the signal arrives and cleanup never meets it.
        DatabaseHelper broken(blocker.fileName());
        DatabaseHelper::setInstance(&broken);
        LoginState s;
        QSignalSpy signedIn(&s, &LoginState::signedIn);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(s.signIn(QStringLiteral("DEMO"), QStringLiteral("demo1234")));
        QVERIFY(signedIn.wait(5000));
        DatabaseHelper::setInstance(db.get());
        QCOMPARE(signedIn.first().first().toString(), QStringLiteral("SelectSubjects"));
        QCOMPARE(nav.size(), 1);
        QCOMPARE(nav.first().at(2).toString(), QStringLiteral("SelectSubjects"));
        QCOMPARE(provider->loggedInStatus(), AuthStatus::LoggedIn);
    }

    void passwordIsNeverLogged()
    {
        QStringList lines;
        // qInstallMessageHandler takes a plain function pointer, so the handler lambda captures
        // nothing and reaches the list through this static pointer.
        static QStringList *sink = nullptr;
        sink = &lines;
        // Every message of any type is captured while the sign-in runs.
        auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (sink)
                sink->append(m);
        });
        LoginState s;
        s.setNavigate(false);
        QSignalSpy refused(&s, &LoginState::refused);
        QVERIFY(s.signIn(QStringLiteral("DEMO"), QStringLiteral("S3cret-pass")));
        QVERIFY(refused.wait(5000));
        // The previous handler comes back before any check, so a failure is reported normally, and
        // the static pointer is cleared before lines goes out of scope.
        qInstallMessageHandler(previous);
        sink = nullptr;
        // Every captured line must lack the password; a failing line is printed as the failure
        // message.
        for (const QString &l : lines)
            QVERIFY2(!l.contains(QStringLiteral("S3cret-pass")), qPrintable(l));
    }
};

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TstLoginState)
#include "tst_loginstate.moc"
