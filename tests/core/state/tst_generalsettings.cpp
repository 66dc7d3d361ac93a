/*
 * Tests GeneralSettings against a local test service run by ServiceFixture, with Box opened in
 * memory before each test. Every test gets a fresh fixture and GeneralSettings from init, and
 * cleanup destroys them again, GeneralSettings first. Requests are named in a table so that
 * data-driven rows can start any operation by name, and run waits for its done callback for at
 * most answerWaitMs. The tests check which property each reply is stored in and how often changed
 * fires. They also cover the loading flag across failing and overlapping requests, QML-style
 * callbacks, reset, and the signals of the panel.
 */
#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

#include "Box.h"
#include "GeneralSettings.h"
#include "support/ServiceFixture.h"

using Fault = TestService::Fault;

// Stands in for the sliding panel's controller.
class FakePanelController : public QObject
{
    Q_OBJECT
public:
    // Counts how often the slots were called; the panel test checks these counts against the
    // number of open and close calls it made.
    int opens = 0;
    int closes = 0;
public slots:
    // Both slots always return true, so the panel test can only see the calls through the
    // counters.
    bool open() { ++opens; return true; }
    bool close() { ++closes; return true; }
};

// The shared state of contests, reports, notifications and the profile, against the
// local test service; and the hub page and explanation panel.
class TestGeneralSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    // Recreated in init for every test, so no stored record, tab index or loading state carries
    // over from one test function to the next.
    std::unique_ptr<GeneralSettings> gs;

    using Start = std::function<void(GeneralSettings &, GeneralSettings::Done)>;

    // Builds the table anew on each call, mapping an operation name to a lambda with fixed sample
    // arguments and the user id captured by value. The op column in the data tables must match a
    // key here: value() on an unknown key returns an empty std::function, and calling that throws
    // std::bad_function_call.
    static QHash<QString, Start> operations()
    {
        const QVariant user = QStringLiteral("101");
        return {
            {"getUpContent", [=](GeneralSettings &g, auto d) { g.getUpContent(user, d); }},
            {"getLiveContent", [=](GeneralSettings &g, auto d) { g.getLiveContent(user, d); }},
            {"getEndContent", [=](GeneralSettings &g, auto d) { g.getEndContent(user, d); }},
            {"getQuestionByContest", [=](GeneralSettings &g, auto d) { g.getQuestionByContest("12", 3, 10, d); }},
            {"getSaveContestQuestionReport",
             [=](GeneralSettings &g, auto d) { g.getSaveContestQuestionReport("12", user, "[]", "[]", d); }},
            {"getUpdateContestQuestionReport",
             [=](GeneralSettings &g, auto d) {
                 g.getUpdateContestQuestionReport("12", "5", "10", "4", user, "[]", "[]", 120, d);
             }},
            {"getSavedContestReport", [=](GeneralSettings &g, auto d) { g.getSavedContestReport(user, 12, d); }},
            {"getContestLeaderBoard", [=](GeneralSettings &g, auto d) { g.getContestLeaderBoard(user, 12, d); }},
            {"getContestWinnerList", [=](GeneralSettings &g, auto d) { g.getContestWinnerList("13", d); }},
            {"getjoinContest", [=](GeneralSettings &g, auto d) { g.getjoinContest("11", user, "0", d); }},
            {"getNotification", [=](GeneralSettings &g, auto d) { g.getNotification(user, d); }},
            {"getReadNotification", [=](GeneralSettings &g, auto d) { g.getReadNotification(user, 7001, d); }},
            {"getProfile", [=](GeneralSettings &g, auto d) { g.getProfile(user, d); }},
            {"getUpdateProfile",
             [=](GeneralSettings &g, auto d) { g.getUpdateProfile(user, "Ada Obi", "080", "10", "", d); }},
        };
    }

    // Holds the two arguments of a done callback, the success flag and the value or error.
    struct Outcome
    {
        bool ok = false;
        QVariant value;
    };

    // Runs one operation and waits for its answer. An answer later than the wait lands
    // in the call's own shared record, not in the gone frame.
    std::optional<Outcome> run(const QString &op)
    {
        auto out = std::make_shared<std::optional<Outcome>>();
        operations().value(op)(*gs, [out](bool ok, const QVariant &v) { *out = Outcome{ok, v}; });
        // qWaitFor keeps processing events until the record is filled or the time runs out; on
        // timeout the caller gets nullopt, so QVERIFY(out) fails instead of the test hanging.
        if (!QTest::qWaitFor([&] { return out->has_value(); }, answerWaitMs()))
            return std::nullopt;
        return *out;
    }

private slots:
    // Runs once after the last test function, not after each one.
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        // Order matters: the store and the service are ready before GeneralSettings is built. If
        // the service fails to start, QVERIFY returns from init and the test function fails.
        Box::openInMemory(QStringLiteral("score"));
        svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        gs = std::make_unique<GeneralSettings>(nullptr);
    }

    void cleanup()
    {
        // Teardown runs in the reverse order of init: GeneralSettings is destroyed before the
        // service.
        gs.reset();
        svc.reset();
    }

    // Each operation: where it stores, and how often it notifies on success.
    void success_data()
    {
        // op is the key into operations(); service is the endpoint name used with requestCount and
        // setFault; field is the property read by name through the meta-object.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("notifies");
        // Example: getUpContent sends one request to getContest, stores the reply in
        // upcontentModel and emits changed once.
        QTest::newRow("upcoming") << "getUpContent" << "getContest" << "upcontentModel" << 1;
        QTest::newRow("live") << "getLiveContent" << "getContest" << "livecontentModel" << 1;
        QTest::newRow("ended") << "getEndContent" << "getContest" << "endcontentModel" << 1;
        QTest::newRow("questions") << "getQuestionByContest" << "question_by_contest" << "contestQuestionModel" << 0;
        QTest::newRow("save report") << "getSaveContestQuestionReport" << "save_contest_question_report"
                                     << "successModel" << 1;
        QTest::newRow("update report") << "getUpdateContestQuestionReport" << "update_contest_question_report"
                                       << "successModel" << 1;
        // Two notifications here mean one after storing and one after loading is cleared, as the
        // check further down requires.
        QTest::newRow("saved report") << "getSavedContestReport" << "get_contest_question_report"
                                      << "contestSavedReport" << 2;
        QTest::newRow("leaderboard") << "getContestLeaderBoard" << "getContestLeaderBoard" << "contestLeaderModel"
                                     << 2;
        QTest::newRow("winners") << "getContestWinnerList" << "get_winner_by_contest" << "winnerModel" << 1;
        QTest::newRow("join") << "getjoinContest" << "joinContest" << "successModel" << 2;
        QTest::newRow("notifications") << "getNotification" << "get_notification" << "notificationModel" << 1;
        QTest::newRow("read notification") << "getReadNotification" << "read_notification" << "successModel" << 1;
        QTest::newRow("profile") << "getProfile" << "profile" << "profileModel" << 1;
        QTest::newRow("update profile") << "getUpdateProfile" << "update_profile" << "successModel" << 1;
    }

    void success()
    {
        QFETCH(QString, op);
        QFETCH(QString, service);
        QFETCH(QString, field);
        QFETCH(int, notifies);

        // The snapshot lets the test prove that the stored record really changed; field must name
        // a Q_PROPERTY, or property() returns an invalid QVariant.
        const QVariant before = gs->property(field.toLatin1());
        QList<bool> loadingAtNotify;
        // Records the loading flag at each changed emission. The connection has gs as its sender,
        // so it goes away when cleanup destroys gs.
        connect(gs.get(), &GeneralSettings::changed, this, [&] { loadingAtNotify << gs->loading(); });
        auto out = run(op);
        QVERIFY(out);
        // On failure, the value, which then holds the error text, is printed as the message.
        QVERIFY2(out->ok, qPrintable(out->value.toString()));
        // Exactly one request reached the endpoint, so the operation neither retries nor sends
        // twice.
        QCOMPARE(svc->get()->requestCount(service), 1);
        QCOMPARE(loadingAtNotify.size(), notifies);
        QVERIFY(!gs->loading());
        const QVariantMap stored = gs->property(field.toLatin1()).toMap();
        QVERIFY(stored != before.toMap());
        QCOMPARE(stored.value("status").toInt(), 200);
        // getjoinContest notifies first when loading is set, then at the end, so the flags read
        // true then false.
        if (op == "getjoinContest") // told when loading is set, and at the end
            QCOMPARE(loadingAtNotify, (QList<bool>{true, false}));
        if (notifies == 2 && op != "getjoinContest") // after storing, then after loading is cleared
            QCOMPARE(loadingAtNotify, (QList<bool>{true, false}));
        if (op == "getContestWinnerList") // answers the record it stored
            QCOMPARE(out->value.toMap(), stored);
        // The questions operation hands back only the questionresult list of the stored record,
        // not the whole record.
        if (op == "getQuestionByContest")
            QCOMPARE(out->value.toList(), stored.value("questionresult").toList());
    }

    // A failed request keeps the previous record, clears loading, notifies and hands
    // the error on.
    void failure_data()
    {
        // fault is stored as int and converted back with Fault(fault) before it is handed to
        // setFault.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("fault");
        QTest::newRow("upcoming, HTTP 500") << "getUpContent" << "getContest" << "upcontentModel"
                                            << int(Fault::HttpStatus);
        QTest::newRow("upcoming, not JSON") << "getUpContent" << "getContest" << "upcontentModel"
                                            << int(Fault::NotJson);
        QTest::newRow("winners, wrong kinds") << "getContestWinnerList" << "get_winner_by_contest" << "winnerModel"
                                              << int(Fault::WrongKind);
        QTest::newRow("join, HTTP 404") << "getjoinContest" << "joinContest" << "successModel"
                                        << int(Fault::HttpStatus);
        QTest::newRow("leaderboard, HTTP 500") << "getContestLeaderBoard" << "getContestLeaderBoard"
                                               << "contestLeaderModel" << int(Fault::HttpStatus);
        QTest::newRow("questions, HTTP 500") << "getQuestionByContest" << "question_by_contest"
                                             << "contestQuestionModel" << int(Fault::HttpStatus);
    }

    void failure()
    {
        QFETCH(QString, op);
        QFETCH(QString, service);
        QFETCH(QString, field);
        QFETCH(int, fault);

        // A first good reply fills the field with a known record, which the failing request must
        // leave unchanged.
        QVERIFY(run(op)->ok); // a first good reply
        const QVariantMap good = gs->property(field.toLatin1()).toMap();
        // The fault applies only to this endpoint and is set after the good reply, so the first
        // request is unaffected.
        svc->get()->setFault(service, Fault(fault));
        QSignalSpy spy(gs.get(), &GeneralSettings::changed);
        auto out = run(op);
        QVERIFY(out);
        QVERIFY(!out->ok);
        QVERIFY(!out->value.toString().isEmpty());
        QCOMPARE(gs->property(field.toLatin1()).toMap(), good);
        QVERIFY(!gs->loading());
        QVERIFY(spy.count() >= 1);
        QVERIFY(!spy.isEmpty() && !gs->loading());
    }

    // The profile request never fails: no profile keeps the old one and tells nobody.
    void profileFailureIsSilent()
    {
        // Unlike failure(), which needs at least one changed emission, a failed profile request
        // must emit nothing while still reporting ok as false.
        svc->get()->setFault("profile", Fault::HttpStatus);
        const QVariantMap before = gs->profileModel();
        QSignalSpy spy(gs.get(), &GeneralSettings::changed);
        auto out = run("getProfile");
        QVERIFY(out);
        QVERIFY(!out->ok);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(gs->profileModel(), before);
        QVERIFY(!gs->loading());
    }

    // loading stays true while any operation runs. The service holds the slow one until
    // it stops (a wait of a fixed time could end before the fast one on a busy machine).
    void loadingAcrossOverlappingRequests()
    {
        // NoReply makes the service hold getContest requests without answering; heldCount reports
        // how many it holds.
        svc->get()->setFault("getContest", Fault::NoReply);
        std::optional<bool> slow, fast;
        gs->getUpContent("101", [&](bool ok, const QVariant &) { slow = ok; });
        gs->getNotification("101", [&](bool ok, const QVariant &) { fast = ok; });
        QVERIFY(gs->loading());
        // Waiting for heldCount to reach one proves the slow request is really pending at the
        // service, not merely unsent.
        QTRY_VERIFY_WITH_TIMEOUT(fast.has_value() && svc->get()->heldCount() == 1, answerWaitMs());
        QVERIFY(!slow.has_value());
        QVERIFY(gs->loading());
        // Destroying the fixture breaks off the held connection, so the slow callback finally
        // runs; its ok value is not checked.
        svc.reset(); // the held request breaks off
        QTRY_VERIFY_WITH_TIMEOUT(slow.has_value(), answerWaitMs());
        // loading clears only once the last running operation has finished.
        QVERIFY(!gs->loading());
    }

    // QML callers get done(ok, value) with the value as a JS object, or the error text.
    void jsCallbacks()
    {
        QJSEngine engine;
        // CppOwnership keeps the JS garbage collector from deleting gs, which the unique_ptr owns.
        QJSEngine::setObjectOwnership(gs.get(), QJSEngine::CppOwnership);
        engine.globalObject().setProperty("gs", engine.newQObject(gs.get()));
        // The JS function serves as the done callback and stores its arguments in the global array
        // got.
        engine.evaluate("var got = null; gs.getContestWinnerList('13', function(ok, v) { got = [ok, v]; })");
        QTRY_VERIFY(engine.globalObject().property("got").isArray());
        QJSValue got = engine.globalObject().property("got");
        QCOMPARE(got.property(0).toBool(), true);
        // On success, the value reaches JS as an object with a status number and a result array.
        QCOMPARE(got.property(1).property("status").toInt(), 200);
        QVERIFY(got.property(1).property("result").isArray());

        // The failure path hands JS a non-empty string instead of an object.
        svc->get()->setFault("get_notification", Fault::HttpStatus);
        engine.evaluate("got = null; gs.getNotification('101', function(ok, v) { got = [ok, v]; })");
        QTRY_VERIFY(engine.globalObject().property("got").isArray());
        got = engine.globalObject().property("got");
        QCOMPARE(got.property(0).toBool(), false);
        QVERIFY(got.property(1).isString());
        QVERIFY(!got.property(1).toString().isEmpty());
    }

    void startsEmpty()
    {
        QCOMPARE(gs->tabIndex(), 0);
        QVERIFY(!gs->explanation().isValid());
        QVERIFY(!gs->loading());
        // At start the panel flag is true and the height is zero; openPanel clears the flag.
        QVERIFY(gs->panelFlag());
        QCOMPARE(gs->panelHeight(), 0.0);
        QVERIFY(!gs->upcontentModel().contains("result"));
        // No status has been stored yet, so the lookup yields a null QVariant.
        QVERIFY(gs->upcontentModel().value("status").isNull());
    }

    // Sign-out forgets the lists and profile; a reply that was on its way is dropped.
    void resetForgetsAndDropsLateReplies()
    {
        // Fills the lists and profile first, so that reset has something to forget.
        QVERIFY(run("getUpContent")->ok);
        QVERIFY(run("getProfile")->ok);
        gs->setTabIndex(2);
        gs->reset();
        QVERIFY(!gs->upcontentModel().contains("result"));
        QVERIFY(!gs->profileModel().contains("result"));
        QCOMPARE(gs->tabIndex(), 0);

        // A 150 ms delay keeps the notification reply on its way while reset runs. The callback
        // still fires, but neither the model nor loading may show the late reply.
        svc->get()->setDelay("get_notification", 150);
        std::optional<bool> done;
        gs->getNotification("101", [&](bool ok, const QVariant &) { done = ok; });
        gs->reset();
        QTRY_VERIFY(done.has_value());
        QVERIFY(!gs->notificationModel().contains("result"));
        QVERIFY(!gs->loading());
    }

    void tabIndex()
    {
        QSignalSpy spy(gs.get(), &GeneralSettings::changed);
        // setTabIndex and saveExplanation each emit changed exactly once.
        gs->setTabIndex(2);
        QCOMPARE(gs->tabIndex(), 2);
        QCOMPARE(spy.count(), 1);
        gs->saveExplanation("Because.");
        QCOMPARE(gs->explanation().toString(), QStringLiteral("Because."));
        QCOMPARE(spy.count(), 2);
    }

    void panel()
    {
        FakePanelController controller;
        gs->setPanelController(&controller);
        QSignalSpy spy(gs.get(), &GeneralSettings::changed);
        QSignalSpy ladder(gs.get(), &GeneralSettings::showDialogWigetRequested);
        QSignalSpy cheque(gs.get(), &GeneralSettings::showDialogWigetChequeRequested);
        QSignalSpy wrong(gs.get(), &GeneralSettings::showDialogWigetWrongRequested);

        // openPanel sets the height to 120, clears the flag, stores the text, calls the
        // controller's open and emits changed once.
        gs->openPanel("Why");
        QCOMPARE(gs->panelHeight(), 120.0);
        QVERIFY(!gs->panelFlag());
        QCOMPARE(gs->explanation().toString(), QStringLiteral("Why"));
        QCOMPARE(controller.opens, 1);
        QCOMPARE(spy.count(), 1);

        // The signal arguments are checked by position: position 1 carries the 2000 passed as the
        // second argument, and position 6 carries the last "3".
        gs->closePanel(QVariant(), 2000, QJSValue(), "Why", QVariant(), "3", "3");
        QCOMPARE(gs->panelHeight(), 0.0);
        QVERIFY(!gs->panelFlag()); // never set back
        QCOMPARE(controller.closes, 1);
        QCOMPARE(ladder.count(), 1);
        QCOMPARE(ladder.at(0).at(1).toInt(), 2000); // the caller's prize
        QCOMPARE(ladder.at(0).at(6).toString(), QStringLiteral("3"));
        QCOMPARE(spy.count(), 2);

        gs->openPanel("Why");
        // The cheque signal's position 2 carries the third argument, 2.
        gs->closeChequePanel(QVariant(), 1000, 2, QJSValue(), "Why", "3", 101);
        QCOMPARE(gs->panelHeight(), 0.0);
        QCOMPARE(cheque.count(), 1);
        QCOMPARE(cheque.at(0).at(2).toInt(), 2);

        gs->openPanel("Why");
        gs->closePanelWrong(QVariant(), QJSValue(), "Why", "3", 101);
        QCOMPARE(wrong.count(), 1);
        QCOMPARE(wrong.at(0).at(5).toBool(), false); // reset flag
        // Each of the three close variants calls the controller's close once, giving a total of
        // three.
        QCOMPARE(controller.closes, 3);
    }
};

QTEST_GUILESS_MAIN(TestGeneralSettings)
#include "tst_generalsettings.moc"
