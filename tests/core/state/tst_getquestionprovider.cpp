/*
 * Tests the account flows of GetQuestionProvider against a local TestService that is started fresh
 * for each test, with a FixedReachability installed so the test decides whether a connection
 * exists. Each test starts a flow with a callback and waits through await for its bool answer. It
 * then checks the provider's status getters and messages, how many times changed was emitted, and
 * what the service received. Faults are set on the service for one operation before the flow
 * starts, through applyFault, which packs service faults, HTTP statuses and a closed port into one
 * int. init builds the in-memory "score" box, service, reachability, device and provider, and
 * cleanup tears them down again.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Box.h"
#include "ApiService.h"
#include "GetQuestionProvider.h"
#include "Reachability.h"
#include "support/FakeDeviceInfo.h"
#include "support/ServiceFixture.h"

// A reachability check with a fixed answer; counts its calls.
class FixedReachability : public Reachability
{
public:
    // The answer check gives; tests set it to false to act as if there is no connection.
    bool connected = true;
    // Counts the calls to check, so a test can assert how many reachability checks one flow made.
    int checks = 0;
    // Unlike check, probe answers Online at once, inside the call.
    void probe(std::function<void(ProbeResult)> done) override { done(ProbeResult::Online); }
    void check(std::function<void(bool)> done) override
    {
        ++checks;
        // The answer comes later from the event loop, on a zero timer, so check returns before its
        // callback runs; with this as the context object, the call is dropped if the object is
        // destroyed first.
        QTimer::singleShot(0, this, [this, done] { done(connected); });
    }
};

using Fault = TestService::Fault;

// The account flows against the local test service.
class TestGetQuestionProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    std::unique_ptr<FixedReachability> reach;
    std::unique_ptr<FakeDeviceInfo> device;
    // Built with no parent and owned here, so cleanup decides when it is destroyed.
    std::unique_ptr<GetQuestionProvider> provider;

    // Waits for a flow's answer.
    template<class F>
    static std::optional<bool> await(F start)
    {
        // Stays empty if the flow does not call back within 5 s, so callers can tell a timeout (no
        // value) from a false answer.
        std::optional<bool> answer;
        // The callback writes to a local of this frame, so it is only valid until await returns.
        start([&](bool ok) { answer = ok; });
        (void)QTest::qWaitFor([&] { return answer.has_value(); }, 5000); // the caller checks the answer
        return answer;
    }

    // Points the clients at a port of 127.0.0.1 where nothing listens any more.
    static void closeTheService()
    {
        quint16 port;
        {
            // This service is started only to get a port it has bound; it is destroyed at the
            // closing brace, so nothing listens on that port afterwards.
            TestService closed;
            // On failure QVERIFY returns from this void function, and the base URL stays
            // unchanged.
            QVERIFY(closed.start());
            port = closed.port();
        }
        // The base URL is global configuration, so unlike the other faults this one is not limited
        // to the named operation.
        ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port)));
    }

    // A fault of the service for one operation: a TestService::Fault, an HTTP status
    // (kHttp + the status), or kNoService for no service at all.
    static constexpr int kHttp = 1000;
    static constexpr int kNoService = -1;
    // Example decodings: kHttp + 500 becomes Fault::HttpStatus with status 500;
    // int(Fault::NotJson) becomes that fault; kNoService closes the service and ignores operation.
    void applyFault(const QString &operation, int fault)
    {
        if (fault == kNoService)
            closeTheService();
        else if (fault >= kHttp)
            svc->get()->setFault(operation, Fault::HttpStatus, fault - kHttp);
        else
            svc->get()->setFault(operation, Fault(fault));
    }

private slots:
    // Runs once after all tests, while init opens the "score" box again before each test.
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::openInMemory(QStringLiteral("score"));
        svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        reach = std::make_unique<FixedReachability>();
        // Installed before any flow runs, so the flows consult this fake and not a real network
        // check.
        Reachability::setInstance(reach.get());
        device = std::make_unique<FakeDeviceInfo>();
        provider = std::make_unique<GetQuestionProvider>(nullptr);
    }

    void cleanup()
    {
        provider.reset();
        // Cleared before reach is reset, so the global instance never points at a destroyed
        // object.
        Reachability::setInstance(nullptr);
        reach.reset();
        device.reset();
        svc.reset();
    }

    void loginStudent_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        // Encoded as applyFault expects: a Fault value, kHttp plus a status, or kNoService.
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("answer");
        // The loggedInStatus expected at the end, as an int, to compare with the recorded states.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("loginMessage");
        QTest::addColumn<QString>("loginErrorMessage");

        const QString demo = QString::fromLatin1(ServiceData::demoUsername);
        const QString pass = QString::fromLatin1(ServiceData::demoPassword);
        QTest::newRow("signed in") << demo << pass << int(Fault::None) << true << int(AuthStatus::LoggedIn)
                                   << "Login successful" << "";
        // HTTP 200 carrying "status" 401: the server's message is the error.
        QTest::newRow("refused") << demo << "wrong" << int(Fault::None) << false << int(AuthStatus::NotLoggedIn)
                                 << "" << "Invalid username or password";
        // The service answers with a non-OK status; this row's empty error text is not compared,
        // see the check below.
        QTest::newRow("status 400") << demo << pass << int(Fault::StatusNotOk) << false
                                    << int(AuthStatus::NotLoggedIn) << "" << "";
        // A reply that came with another HTTP status is the service's trouble, not none.
        QTest::newRow("HTTP 500") << demo << pass << kHttp + 500 << false << int(AuthStatus::NotLoggedIn)
                                  << "" << ApiService::statusMessage();
        QTest::newRow("HTTP 302") << demo << pass << kHttp + 302 << false << int(AuthStatus::NotLoggedIn)
                                  << "" << ApiService::statusMessage();
        // Nothing listens at the port, so no reply arrives at all.
        QTest::newRow("no reply") << demo << pass << kNoService << false << int(AuthStatus::NotLoggedIn)
                                  << "" << GetQuestionProvider::noReplyMessage();
        QTest::newRow("not JSON") << demo << pass << int(Fault::NotJson) << false << int(AuthStatus::NotLoggedIn)
                                  << "" << GetQuestionProvider::unreadableReplyMessage();
    }

    void loginStudent()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(int, fault);
        QFETCH(bool, answer);
        QFETCH(int, status);
        QFETCH(QString, loginMessage);
        QFETCH(QString, loginErrorMessage);

        applyFault(QStringLiteral("login"), fault);
        // Records loggedInStatus on every changed emission, so the test checks the whole sequence:
        // exactly two emissions, authenticating and then the final status.
        QList<int> states;
        connect(provider.get(), &GetQuestionProvider::changed, this,
                [&] { states << int(provider->loggedInStatus()); });
        auto ok = await([&](auto done) { provider->loginStudent(username, password, done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, answer);
        QCOMPARE(states, (QList<int>{int(AuthStatus::LoginAuthenticating), status}));
        QCOMPARE(provider->loginMessage(), loginMessage);
        // With StatusNotOk the error text comes from the service, so only that it is not empty is
        // checked.
        if (fault == int(Fault::StatusNotOk))
            QVERIFY(!provider->loginErrorMessage().isEmpty()); // the service's own text
        else
            QCOMPARE(provider->loginErrorMessage(), loginErrorMessage);
        // AuthStatus::text gives the qualified name, for example "AuthStatus.LoggedIn".
        QCOMPARE(AuthStatus::text(provider->loggedInStatus()),
                 answer ? QStringLiteral("AuthStatus.LoggedIn") : QStringLiteral("AuthStatus.NotLoggedIn"));
    }

    void registrationWithoutConnectionSendsNothing()
    {
        // With no connection the registration should end before any request is sent, as the
        // request count below confirms.
        reach->connected = false;
        QList<int> states;
        connect(provider.get(), &GetQuestionProvider::changed, this,
                [&] { states << int(provider->registerInStatus()); });
        auto ok = await([&](auto done) {
            provider->registerStudent("a@b.c", "pw", "Ada", "Obi", "Ada Obi", "080", "ada", "Lagos", "Ikeja",
                                      "Kings College", "10", done);
        });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        // Two emissions: authenticating at the start, then NotRegistered once the reachability
        // check answers false.
        QCOMPARE(states, (QList<int>{int(AuthStatus::RegisterAuthenticating), int(AuthStatus::NotRegistered)}));
        QCOMPARE(provider->registerErrorMessage(), QStringLiteral("Check your network. No Internet connection"));
        QCOMPARE(svc->get()->requestCount(QStringLiteral("registration")), 0);
    }

    void registration()
    {
        // Each call registers with the same fixed data, and only the user name varies.
        auto reg = [&](const QString &user) {
            return await([&](auto done) {
                provider->registerStudent("n@b.c", "pw", "New", "One", "New One", "080", user, "Lagos", "Ikeja",
                                          "Kings College", "10", done);
            });
        };
        QCOMPARE(reg(QStringLiteral("newbie")), std::optional<bool>(true));
        QCOMPARE(provider->registerInStatus(), AuthStatus::Registered);
        // One registration made exactly one reachability check.
        QCOMPARE(reach->checks, 1);

        // The same user name again: the server's message.
        QCOMPARE(reg(QStringLiteral("newbie")), std::optional<bool>(false));
        QCOMPARE(provider->registerInStatus(), AuthStatus::NotRegistered);
        QCOMPARE(provider->registerErrorMessage(), QStringLiteral("The username is already taken"));

        // The fault stays set on the service for the later registrations of this test.
        svc->get()->setFault(QStringLiteral("registration"), Fault::HttpStatus);
        QCOMPARE(reg(QStringLiteral("other")), std::optional<bool>(false));
        QCOMPARE(provider->registerErrorMessage(), ApiService::statusMessage());
    }

    // An accepted registration that names no student (no positive id) is a failure.
    void registrationNamingNoStudentFails_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The body reports status 200, but the id is not positive, so no student is named.
        QTest::newRow("id 0") << QByteArray(R"({"status":200,"message":"ok","userResult":[{"id":0}]})");
        QTest::newRow("id -3") << QByteArray(R"({"status":200,"message":"ok","userResult":[{"id":-3}]})");
        QTest::newRow("no id") << QByteArray(R"({"status":200,"message":"ok","userResult":[{}]})");
    }
    void registrationNamingNoStudentFails()
    {
        QFETCH(QByteArray, reply);
        // Replaces the registration reply with HTTP 200 and this row's body.
        svc->get()->setReply(QStringLiteral("registration"), 200, reply);
        const auto ok = await([&](auto done) {
            provider->registerStudent("n@b.c", "pw", "New", "One", "New One", "080", "newbie", "Lagos", "Ikeja",
                                      "Kings College", "10", done);
        });
        QCOMPARE(ok, std::optional<bool>(false));
        QCOMPARE(provider->registerInStatus(), AuthStatus::NotRegistered);
        QCOMPARE(provider->registerErrorMessage(), GetQuestionProvider::noAccountMessage());
    }

    void forgotStudent()
    {
        QSignalSpy spy(provider.get(), &GetQuestionProvider::changed);
        auto ok = await([&](auto done) { provider->forgotStudent("demo@quillmere.test", done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, true);
        // One emission at the start and one with the answer.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(provider->forgotInStatus(), AuthStatus::ForgotAuthenticated);
        QCOMPARE(provider->forgetPasswordMessage(), QStringLiteral("A password reset link would be sent to your e-mail (this local service sends none)"));

        // An address that no account uses: the answer is false.
        ok = await([&](auto done) { provider->forgotStudent("nobody@quillmere.test", done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        QCOMPARE(provider->forgotInStatus(), AuthStatus::NotForgetPassword);
        QCOMPARE(provider->forgetErrorPasswordMessage(), QStringLiteral("No account uses this e-mail address"));
        // The success message of the earlier request stays.
        QCOMPARE(provider->forgetPasswordMessage(), QStringLiteral("A password reset link would be sent to your e-mail (this local service sends none)"));
    }

    void changePassword()
    {
        QSignalSpy spy(provider.get(), &GetQuestionProvider::changed);
        // A successful change emits changed twice and sends the user id and the new password.
        auto ok = await([&](auto done) { provider->chnageStudentPassword("newpass", ServiceData::demoUserId, done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, true);
        QCOMPARE(spy.count(), 2); // at the start, and with the answer
        QCOMPARE(provider->changePasswordMessage(), QStringLiteral("Password changed successfully"));
        // The keys are compared in order: user_id first, then password.
        QCOMPARE(svc->get()->lastRequest().jsonKeys(), (QStringList{"user_id", "password"}));
        // The id must reach the service as a JSON integer, not as a string.
        QVERIFY(svc->get()->lastRequest().json()["user_id"].is_number_integer());

        // An id the service does not know gives false and its "User not found" text.
        ok = await([&](auto done) { provider->chnageStudentPassword("x", 999999, done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        QCOMPARE(provider->changeErrorPasswordMessage(), QStringLiteral("User not found"));
        QCOMPARE(provider->loggedInStatus(), AuthStatus::Initial); // no flow state changes
    }

    // The teacher sign-in's failure text: none for the service's refusal (the screen
    // words it), the service's trouble for another HTTP status, no reply for none.
    void teacherLoginFailures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused") << int(Fault::StatusNotOk) << QString();
        QTest::newRow("HTTP 500") << kHttp + 500 << ApiService::statusMessage();
        QTest::newRow("HTTP 302") << kHttp + 302 << ApiService::statusMessage();
        QTest::newRow("not JSON") << int(Fault::NotJson) << GetQuestionProvider::unreadableReplyMessage();
        QTest::newRow("no reply") << kNoService << GetQuestionProvider::noReplyMessage();
    }
    void teacherLoginFailures()
    {
        QFETCH(int, fault);
        QFETCH(QString, failure);
        applyFault(QStringLiteral("teacherLogin"), fault);
        std::optional<std::pair<bool, QString>> answer;
        provider->teacherLogin(QStringLiteral("TEACHER"), QStringLiteral("teach1234"),
                               GetQuestionProvider::ReasonDone([&](bool ok, const QString &why) { answer.emplace(ok, why); }));
        // QTRY_VERIFY keeps the event loop running until the reply arrives, or up to its default
        // timeout.
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->first, false);
        QCOMPARE(answer->second, failure);
    }

    void teacherLoginAndDeviceToken()
    {
        QSignalSpy spy(provider.get(), &GetQuestionProvider::changed);
        auto ok = await([&](auto done) { provider->teacherLogin("nobody", "wrong", done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        // A refused teacher sign-in emits changed once, unlike the student flows, which emit
        // twice.
        QCOMPARE(spy.count(), 1);

        spy.clear();
        ok = await([&](auto done) { provider->saveDeviceToken(ServiceData::demoUserId, QStringLiteral("tok"), done); });
        QVERIFY(ok.has_value());
        // saveDeviceToken answers false even when the service accepts the token, and emits nothing
        // in that case.
        QCOMPARE(*ok, false); // always false
        QCOMPARE(spy.count(), 0);
        svc->get()->setFault(QStringLiteral("updateDeviceToken"), Fault::HttpStatus);
        ok = await([&](auto done) { provider->saveDeviceToken(ServiceData::demoUserId, QStringLiteral("tok"), done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        // Only a reply it cannot use makes it emit changed.
        QCOMPARE(spy.count(), 1); // no usable reply: notifies
    }

    void referenceLists()
    {
        QSignalSpy spy(provider.get(), &GetQuestionProvider::changed);
        std::optional<QVariant> reply;
        provider->getState([&](const QVariant &r) { reply = r; });
        QTRY_VERIFY(reply.has_value());
        QVERIFY(reply->toMap().value(QStringLiteral("states")).toList().size() > 0);
        // getState asks for this fixed path, with 4 at its end.
        QCOMPARE(svc->get()->lastRequest().path, QStringLiteral("/api/fetch-states/4"));

        reply.reset();
        svc->get()->setFault(QStringLiteral("fetch-cities"), Fault::HttpStatus, 404);
        // With a 404 from fetch-cities, the callback gets QVariant(false), and changed is not
        // emitted.
        provider->getLGA(25, [&](const QVariant &r) { reply = r; });
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(*reply, QVariant(false));
        QCOMPARE(spy.count(), 0);
    }

    void sendFeedback()
    {
        QSignalSpy spy(provider.get(), &GetQuestionProvider::changed);
        reach->connected = false;
        auto ok = await([&](auto done) { provider->sendFeedback("Business", "Nice game", done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        // Without a connection the feedback fails, emits once, and nothing reaches the contact
        // operation.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(svc->get()->requestCount(QStringLiteral("contact")), 0);

        reach->connected = true;
        // Sent by a student the service knows (it refuses a comment of any other).
        Box::score()->put(QStringLiteral("user_id"), ServiceData::demoUserId);
        ok = await([&](auto done) { provider->sendFeedback("Business", "Nice game", done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, true);
        // The count stays at the 1 from the offline attempt.
        QCOMPARE(spy.count(), 1); // a sent feedback does not notify
        QCOMPARE(svc->get()->requestCount(QStringLiteral("contact")), 1);
    }

    void footerCounterAndToggle()
    {
        QList<int> values;
        for (int i = 0; i < 8; ++i) {
            provider->setBuildVersion();
            values << provider->buildVersion();
        }
        // The counter climbs from 1 to 7 and the eighth call wraps back to 1.
        QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 1}));

        // A fresh provider starts obscured; toggle flips this and emits changed once.
        QVERIFY(provider->obscured());
        QSignalSpy spy(provider.get(), &GetQuestionProvider::changed);
        provider->toggle();
        QVERIFY(!provider->obscured());
        QCOMPARE(spy.count(), 1);
    }

    void version()
    {
        // packageInfo is empty until getVersion is called, and it is filled by the time getVersion
        // returns.
        QVERIFY(!provider->packageInfo().isValid());
        provider->getVersion();
        const QVariantMap info = provider->packageInfo().toMap();
        QCOMPARE(info.value("version").toString(), QStringLiteral("1.0.0"));
        QCOMPARE(info.value("buildNumber").toString(), QStringLiteral("7"));
    }

    // Sign-out leaves nothing of the previous student's flows; a reply that arrives
    // after it is dropped.
    void resetForgetsAndDropsLateReplies()
    {
        // A refused login first leaves an error message and a non-initial status, so that reset
        // has something to clear.
        auto ok = await([&](auto done) { provider->loginStudent("DEMO", "wrong", done); });
        QVERIFY(ok.has_value());
        QCOMPARE(*ok, false);
        provider->toggle();
        provider->setBuildVersion();
        provider->reset();
        QCOMPARE(provider->loggedInStatus(), AuthStatus::Initial);
        QVERIFY(provider->loginErrorMessage().isEmpty());
        QVERIFY(provider->obscured());
        // One setBuildVersion call on the fresh provider of this test gives 1, and reset does not
        // touch it.
        QCOMPARE(provider->buildVersion(), 1); // the footer counter stays

        // The login reply is held back 150 ms, so it arrives after the reset below.
        svc->get()->setDelay(QStringLiteral("login"), 150);
        std::optional<bool> answer;
        provider->loginStudent("DEMO", "wrong", [&](bool r) { answer = r; });
        provider->reset();
        // The caller's callback still runs, but the late reply leaves the cleared state untouched.
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(provider->loggedInStatus(), AuthStatus::Initial);
        QVERIFY(provider->loginErrorMessage().isEmpty());
    }

    void oneInstance()
    {
        GetQuestionProvider *a = GetQuestionProvider::instance();
        QCOMPARE(GetQuestionProvider::instance(), a);
        // create returns the same object as instance.
        QCOMPARE(GetQuestionProvider::create(nullptr, nullptr), a);
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestGetQuestionProvider)
#include "tst_getquestionprovider.moc"
