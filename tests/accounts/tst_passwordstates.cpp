/*
 * Exercises ForgetPasswordState::send and ChangePasswordState::change against a local test service
 * started afresh for each test, with a fresh in-memory score box holding user_id 101 as the
 * signed-in student. Tests check the request bodies the service records, the snack bars or toasts
 * shown, the busy flags and the navigator's replaceAll and pop signals, including replies that
 * arrive after the state object was marked off the top of the stack or destroyed. signsIn calls
 * the provider's loginStudent directly to prove which password the service accepts after a change.
 */
#include <QSignalSpy>
#include <QTest>

#include "box/Box.h"
#include "password/ChangePasswordState.h"
#include "password/ForgetPasswordState.h"
#include "state/GetQuestionProvider.h"
#include "support/FakeDeviceInfo.h"
#include "support/ServiceFixture.h"
#include "util/Navigator.h"
#include "util/Utility.h"

using Fault = TestService::Fault;

// The password reset request and the password change against the local test service:
// what is sent, the snack bars, and the route that follows only from the screen shown.
class TstPasswordStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    std::unique_ptr<FakeDeviceInfo> device;
    std::unique_ptr<GetQuestionProvider> provider;

    // Signs DEMO in through the provider and waits up to 5 s. A callback that never comes leaves
    // ok empty, which reads as false, so a timed-out login counts as a refused password.
    bool signsIn(const QString &password)
    {
        std::optional<bool> ok;
        provider->loginStudent(QStringLiteral("DEMO"), password, GetQuestionProvider::BoolDone([&](bool r) { ok = r; }));
        (void)QTest::qWaitFor([&] { return ok.has_value(); }, 5000);
        return ok.value_or(false);
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void initTestCase()
    {
        // Only the Login screen is registered, as the only replaceAll target these tests expect.
        Navigator::instance()->registerScreen(QStringLiteral("Login"), QUrl(QStringLiteral("qrc:/test/Login.qml")));
    }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        // Every test starts with student 101 stored; tests that need another id overwrite it
        // before building their state.
        Box::score()->put(QStringLiteral("user_id"), 101);
        svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        device = std::make_unique<FakeDeviceInfo>();
        provider = std::make_unique<GetQuestionProvider>(nullptr);
        GetQuestionProvider::setInstance(provider.get());
    }

    void cleanup()
    {
        // The singleton is cleared before the provider it points to is destroyed.
        GetQuestionProvider::setInstance(nullptr);
        provider.reset();
        device.reset();
        svc.reset();
    }

    // ---- reset request --------------------------------------------------------------

    void blankAddressSendsNothing()
    {
        ForgetPasswordState s;
        const int snacks = Utility::instance()->snackBarCount();
        // " \t " counts as blank: send returns false and busy never goes up; after 50 ms nothing
        // has been sent or shown and forgotInStatus stays Initial.
        QVERIFY(!s.send(QStringLiteral(" \t ")));
        QVERIFY(!s.busy());
        QTest::qWait(50);
        QCOMPARE(svc->get()->requestCount(QStringLiteral("forgot_password")), 0);
        QCOMPARE(Utility::instance()->snackBarCount(), snacks);
        QCOMPARE(provider->forgotInStatus(), AuthStatus::Initial);
    }

    void resetForTheDemoAddressLeadsToANewSignIn()
    {
        ForgetPasswordState s;
        QSignalSpy sent(&s, &ForgetPasswordState::sent);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        // The address is sent trimmed, as the body check shows; busy is true from the moment send
        // accepts until the reply arrives.
        QVERIFY(s.send(QStringLiteral("  demo@quillmere.test ")));
        QVERIFY(s.busy());
        QVERIFY(!s.send(QStringLiteral("demo@quillmere.test"))); // one request at a time
        QVERIFY(sent.wait(5000));
        QVERIFY(!s.busy());
        const auto body = svc->get()->requests(QStringLiteral("forgot_password")).first().json();
        QCOMPARE(QString::fromStdString(body.value("email", std::string())), QStringLiteral("demo@quillmere.test"));
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().at(0).toString(), provider->forgetPasswordMessage());
        QVERIFY(!provider->forgetPasswordMessage().isEmpty());
        // A successful reset shows its message for 5000 ms, while refusals use the default
        // duration.
        QCOMPARE(snack.first().at(1).toInt(), 5000);
        // The route changes after the message, not with it.
        QVERIFY(nav.isEmpty());
        // Polls up to 2 s for the single replaceAll to Login that follows the message.
        QTRY_COMPARE_WITH_TIMEOUT(nav.size(), 1, 2000);
        QCOMPARE(nav.first().at(2).toString(), QStringLiteral("Login"));
        // The stored student is left alone.
        QCOMPARE(Box::score()->get(QStringLiteral("user_id")).toInt(), 101);
    }

    void refusedResetShowsTheMessageAndStays_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("fault");
        QTest::newRow("unknown address") << "nobody@school.test" << int(Fault::None);
        QTest::newRow("server error") << "demo@quillmere.test" << int(Fault::HttpStatus);
        QTest::newRow("not JSON") << "demo@quillmere.test" << int(Fault::NotJson);
    }
    void refusedResetShowsTheMessageAndStays()
    {
        QFETCH(QString, email);
        QFETCH(int, fault);
        // The fault travels through the table as an int and is cast back; Fault::None leaves the
        // service answering normally, so the unknown address is refused by the service itself.
        svc->get()->setFault(QStringLiteral("forgot_password"), Fault(fault));
        ForgetPasswordState s;
        QSignalSpy refused(&s, &ForgetPasswordState::refused);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(s.send(email));
        QVERIFY(refused.wait(5000));
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().at(0).toString(), provider->forgetErrorPasswordMessage());
        QVERIFY(!snack.first().at(0).toString().isEmpty());
        // Each refusal shows exactly one snack bar, with the provider's non-empty error text at
        // the default duration, and busy drops again.
        QCOMPARE(snack.first().at(1).toInt(), Utility::defaultSnackBarMs);
        QTest::qWait(50);
        QVERIFY(nav.isEmpty());
        QVERIFY(!s.busy());
    }

    void resetReplyForACoveredScreenChangesNoRoute()
    {
        ForgetPasswordState s;
        QSignalSpy sent(&s, &ForgetPasswordState::sent);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(s.send(QStringLiteral("demo@quillmere.test")));
        // The state is marked as covered after the request went out and before its reply, so sent
        // still fires but after 100 ms no route change has been asked for.
        s.setTopOfStack(false);
        QVERIFY(sent.wait(5000));
        QTest::qWait(100);
        QVERIFY(nav.isEmpty());
    }

    void resetReplyForAGoneScreenIsDropped()
    {
        // The forgot_password answer is delayed, so it arrives after reset has been destroyed at
        // the closing brace below.
        svc->get()->setDelay(QStringLiteral("forgot_password"), 80);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        {
            ForgetPasswordState reset;
            QVERIFY(reset.send(QStringLiteral("demo@quillmere.test")));
        }
        // Waits until the service has received the request, so the silence afterwards means the
        // reply was dropped, not that nothing was sent.
        QTRY_COMPARE_WITH_TIMEOUT(svc->get()->requestCount(QStringLiteral("forgot_password")), 1, 5000);
        QTest::qWait(200); // nothing is to happen: a short look
        QVERIFY(snack.isEmpty());
        QVERIFY(nav.isEmpty());
    }

    // ---- password change ------------------------------------------------------------

    void changeSendsNothingUnlessConfirmedExactly_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        // Matching is exact: a trailing blank or a different case is a mismatch, an empty
        // confirmation fails, and a password of blanks only is refused even when both fields
        // agree.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only blanks, confirmed") << "   " << "   ";
        QTest::newRow("differs by a trailing blank") << "secret1" << "secret1 ";
        QTest::newRow("differs in case") << "Secret1" << "secret1";
        QTest::newRow("no confirmation") << "secret1" << "";
    }
    void changeSendsNothingUnlessConfirmedExactly()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        ChangePasswordState s;
        const int snacks = Utility::instance()->snackBarCount();
        // Each row is refused at once: change returns false and busy stays down.
        QVERIFY(!s.change(password, confirmation));
        QVERIFY(!s.busy());
        QTest::qWait(50); // nothing is to be sent: a short look
        QCOMPARE(svc->get()->requestCount(QStringLiteral("password_change")), 0);
        QCOMPARE(Utility::instance()->snackBarCount(), snacks);
    }

    // The stored id, as a number or as its decimal text, goes as the number.
    void changeSetsTheNewPasswordAndCloses_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("integer") << QVariant(101);
        QTest::newRow("decimal text") << QVariant(QStringLiteral("101"));
    }
    void changeSetsTheNewPasswordAndCloses()
    {
        QFETCH(QVariant, stored);
        // The stored id from the table replaces the 101 that init put in, before the state is
        // built.
        Box::score()->put(QStringLiteral("user_id"), stored);
        ChangePasswordState s;
        QCOMPARE(s.userId().toInt(), 101);
        QSignalSpy changed(&s, &ChangePasswordState::changed);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QSignalSpy pop(Navigator::instance(), &Navigator::popRequested);
        // " new pass " is sent with both blanks, unlike the trimmed user name and address.
        QVERIFY(s.change(QStringLiteral(" new pass "), QStringLiteral(" new pass ")));
        QVERIFY(s.busy());
        QVERIFY(changed.wait(5000));
        QVERIFY(!s.busy());
        const auto body = svc->get()->requests(QStringLiteral("password_change")).first().json();
        // Both rows must send user_id as the number 101; a missing key reads as 0 and fails.
        QCOMPARE(body.value("user_id", qint64(0)), qint64(101));
        QCOMPARE(QString::fromStdString(body.value("password", std::string())), QStringLiteral(" new pass "));
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().at(0).toString(), provider->changePasswordMessage());
        QVERIFY(!provider->changePasswordMessage().isEmpty());
        // Closing is a pop that follows the message; polls up to 5 s for it.
        QTRY_COMPARE_WITH_TIMEOUT(pop.size(), 1, 5000);
        QCOMPARE(Box::score()->get(QStringLiteral("user_id")).toInt(), 101);
        // Only the new password signs in now.
        QVERIFY(!signsIn(QStringLiteral("demo1234")));
        QVERIFY(signsIn(QStringLiteral(" new pass ")));
    }

    // The answer comes after the screen has gone: the student still learns the outcome,
    // in a message dialog; nothing closes.
    void changeAnsweredAfterItsScreenWentIsShown_data()
    {
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("changed") << QVariant(101) << true;
        // Student 999 is unknown to the service, so that row is refused.
        QTest::newRow("refused") << QVariant(999) << false;
    }
    void changeAnsweredAfterItsScreenWentIsShown()
    {
        QFETCH(QVariant, userId);
        QFETCH(bool, accepted);
        Box::score()->put(QStringLiteral("user_id"), userId);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QSignalSpy pop(Navigator::instance(), &Navigator::popRequested);
        const int toastsBefore = int(Utility::instance()->openToasts().size());
        {
            ChangePasswordState change;
            QVERIFY(change.change(QStringLiteral("newpass1"), QStringLiteral("newpass1")));
        }
        // change is destroyed at the closing brace above; the outcome arrives later as one more
        // open toast, never as a snack bar or a pop.
        QTRY_COMPARE_WITH_TIMEOUT(Utility::instance()->openToasts().size(), toastsBefore + 1, 5000);
        const QVariantMap toast = Utility::instance()->openToasts().constLast().toMap();
        QCOMPARE(toast.value("message").toString(),
                 accepted ? provider->changePasswordMessage() : provider->changeErrorPasswordMessage());
        QVERIFY(!toast.value("message").toString().isEmpty());
        // A success toast has no title, a refusal's is "Error".
        QCOMPARE(toast.value("title").toString(), accepted ? QString() : QStringLiteral("Error"));
        QVERIFY(snack.isEmpty());
        QVERIFY(pop.isEmpty());
        // The service itself confirms the outcome: newpass1 signs in only in the accepted row.
        QCOMPARE(signsIn(QStringLiteral("newpass1")), accepted);
    }

    void theIdIsReadOnceAtTheStart()
    {
        ChangePasswordState s;
        // 102 is stored after s was built, yet 101 is sent, so the id is taken no later than
        // construction.
        Box::score()->put(QStringLiteral("user_id"), 102);
        QSignalSpy changed(&s, &ChangePasswordState::changed);
        QVERIFY(s.change(QStringLiteral("abc12345"), QStringLiteral("abc12345")));
        QVERIFY(changed.wait(5000));
        const auto body = svc->get()->requests(QStringLiteral("password_change")).first().json();
        QCOMPARE(body.value("user_id", qint64(0)), qint64(101));
    }

    void refusedChangeShowsTheMessageAndStays()
    {
        // The service knows no student 999.
        Box::score()->put(QStringLiteral("user_id"), 999);
        ChangePasswordState s;
        QSignalSpy refused(&s, &ChangePasswordState::refused);
        QSignalSpy snack(Utility::instance(), &Utility::snackBarRequested);
        QSignalSpy pop(Navigator::instance(), &Navigator::popRequested);
        QVERIFY(s.change(QStringLiteral("abc12345"), QStringLiteral("abc12345")));
        QVERIFY(refused.wait(5000));
        QCOMPARE(snack.size(), 1);
        QCOMPARE(snack.first().at(0).toString(), provider->changeErrorPasswordMessage());
        QVERIFY(!snack.first().at(0).toString().isEmpty());
        QTest::qWait(50);
        QVERIFY(pop.isEmpty());
        // The old password still signs in, so the refused change left the service's password as it
        // was.
        QVERIFY(signsIn(QStringLiteral("demo1234")));
    }
};

QTEST_MAIN(TstPasswordStates)
#include "tst_passwordstates.moc"
