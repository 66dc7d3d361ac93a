// QCOMPARE of two JSON values weighs every qCompare overload, qfloat16's among them:
// the JSON conversion checks need qfloat16 complete.
#include <QFloat16>
#include <QTest>

#include "FakeDeviceInfo.h"
#include "NetTestUtil.h"
#include "ServiceFixture.h"
#include "box/Box.h"
#include "model/Record.h"
#include "net/AppNetwork.h"

using Json = nlohmann::ordered_json;
using Fault = TestService::Fault;

namespace {
// The six keys a successful sign-in writes into the box; the sign-in test compares the box's keys
// with these as sets, after dropping the deviceToken key that the test itself put.
const QStringList sessionKeys = {"user_id", "level_id", "username", "email", "mobile_number", "fullname"};

// A QVariant holding nullptr: the form a field missing from the sign-in reply is expected to take
// once stored, as checked in signInMissingFieldStoresNull.
QVariant nullValue()
{
    return QVariant::fromValue(nullptr);
}
} // namespace

// Data-driven Qt tests of AppNetwork against a ServiceFixture: each check starts one call, waits
// for its callback, then inspects the requests the fixture recorded, the answer handed back and
// the keys left in the box.
class TestAppNetwork : public QObject
{
    Q_OBJECT

    FakeDeviceInfo m_device;

    // Looked up on every call rather than cached, because init closes and reopens the box before
    // each test row.
    Box *box() { return Box::score(); }

    // Runs start with a callback that records the reply, then spins the event loop until that
    // callback fires or 5000 ms pass; the callback captures locals by reference, so it must fire
    // within this wait.
    template <typename Start>
    Json wait(Start start)
    {
        bool done = false;
        Json answer;
        start([&](const Json &reply) {
            answer = reply;
            done = true;
        });
        // QTRY_VERIFY_WITH_TIMEOUT returns from the enclosing function on failure, which must
        // return void; the immediately invoked lambda keeps that return out of wait. On timeout
        // the failure is recorded and answer stays a null Json.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 5000); }();
        return answer;
    }
    // Adapts an operation whose callback takes a bool: the bool is wrapped in Json for wait, then
    // read back.
    template <typename Start>
    bool waitBool(Start start)
    {
        // cb is captured by value because start may keep the callback after this lambda returns.
        // If the wait timed out, answer is null and get<bool> throws nlohmann's type_error.
        return wait([&](auto cb) { start([cb](bool ok) { cb(Json(ok)); }); }).template get<bool>();
    }

    // Calls one operation by its row name.
    Json invoke(const QString &op)
    {
        // A fresh AppNetwork per call, parented to the test object; the row names below are the
        // operation names the fixture records requests under.
        AppNetwork net(this);
        if (op == "login")
            return wait([&](auto cb) { net.login("ada", "pa55", cb); });
        if (op == "updateDeviceToken")
            return wait([&](auto cb) { net.saveDeviceToken(101, "tok-9", cb); });
        if (op == "registration")
            return wait([&](auto cb) {
                // The wireFormat row expects the username "NGOZI" in the body although "ngozi" is
                // passed here, and the device_token taken from the box, not from these arguments.
                net.registerUser("n@x.test", "pw", "Ngozi", "Okafor", "Ngozi Okafor", "0803", "ngozi",
                                 "Lagos", "Ikeja", "Ikeja Grammar School", "10", cb);
            });
        if (op == "forgot_password")
            return wait([&](auto cb) { net.forgetPassword("demo@quillmere.test", cb); });
        if (op == "password_change")
            return wait([&](auto cb) { net.chnagePassword("newpw", 101, cb); });
        // Operations that answer bool are wrapped in Json so every row's result compares the same
        // way.
        if (op == "teacherLogin")
            return Json(waitBool([&](auto cb) { net.teacherLogin("TEACHER", "teach1234", cb); }));
        if (op == "contact")
            return Json(waitBool([&](auto cb) { net.sendFeedback("Business", "Nice app", cb); }));
        if (op == "fetch-states")
            return wait([&](auto cb) { net.getState(cb); });
        if (op == "fetch-cities")
            return wait([&](auto cb) { net.getLGASchool(25, cb); });
        if (op == "fetch-centre")
            return wait([&](auto cb) { net.getcentreSchool(25, 310, cb); });
        if (op == "advert")
            return wait([&](auto cb) { net.getAdvert(cb); });
        // qFatal ends the whole run, so a misspelt row name stops loudly instead of passing with
        // an empty answer.
        qFatal("unknown operation");
    }

private slots:
    // Closes every box once the last test has run.
    void cleanupTestCase() { Box::closeAll(); }

    // Runs before each test function's rows; a fresh empty in-memory score box keeps keys written
    // by one row from reaching the next, which the key counts below depend on.
    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
    }

    // Each row gives the exact method, path and raw body bytes; the body is compared byte for
    // byte, so key order, spacing and number versus text all matter.
    void wireFormat_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("login") << "login" << "POST" << "/api/login"
                               << QByteArray(R"({"username":"ada","password":"pa55","type":1,"deviceId":"test-device-0001"})");
        // user_id comes from the argument 101 here; in the contact row the same 101 comes from the
        // box instead.
        QTest::newRow("updateDeviceToken") << "updateDeviceToken" << "POST" << "/api/updateDeviceToken"
                                           << QByteArray(R"({"user_id":101,"device_token":"tok-9"})");
        // Built from adjacent raw literals so the one expected body stays readable across lines.
        QTest::newRow("registration")
            << "registration" << "POST" << "/api/registration"
            << QByteArray(R"({"email":"n@x.test","password":"pw","first_name":"Ngozi","last_name":"Okafor",)"
                          R"("mobile_number":"0803","fullname":"Ngozi Okafor","username":"NGOZI","schoolState":"Lagos",)"
                          R"("schoolLGA":"Ikeja","schoolName":"Ikeja Grammar School","level_id":"10",)"
                          R"("deviceId":"test-device-0001","device_token":"push-tok"})");
        QTest::newRow("forgot_password") << "forgot_password" << "POST" << "/api/forgot_password"
                                         << QByteArray(R"({"email":"demo@quillmere.test"})");
        QTest::newRow("password_change") << "password_change" << "POST" << "/api/password_change"
                                         << QByteArray(R"({"user_id":101,"password":"newpw"})");
        QTest::newRow("teacherLogin") << "teacherLogin" << "POST" << "/api/teacherLogin"
                                      << QByteArray(R"({"username":"TEACHER","password":"teach1234"})");
        QTest::newRow("contact") << "contact" << "POST" << "/api/contact"
                                 << QByteArray(R"({"user_id":101,"type":"Business","comment":"Nice app"})");
        // getState takes no argument, yet the path ends in /4; GET rows expect an empty body.
        QTest::newRow("fetch-states") << "fetch-states" << "GET" << "/api/fetch-states/4" << QByteArray();
        QTest::newRow("fetch-cities") << "fetch-cities" << "GET" << "/api/fetch-cities/25" << QByteArray();
        QTest::newRow("fetch-centre") << "fetch-centre" << "GET" << "/api/fetch-centre/25/310" << QByteArray();
        QTest::newRow("advert") << "advert" << "GET" << "/api/advert" << QByteArray();
    }
    // Puts deviceToken and user_id in the box first, so rows that read them from the box see fixed
    // values ("push-tok" and 101).
    void wireFormat()
    {
        QFETCH(QString, op);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);

        ServiceFixture svc;
        // A fixture that failed to start would make every later comparison meaningless.
        QVERIFY(svc.started());
        box()->put("deviceToken", "push-tok");
        box()->put("user_id", 101);
        invoke(op);
        // Filtered by operation name, so a follow-up request such as the token update a sign-in
        // sends does not change the count of 1.
        const QList<RecordedRequest> sent = svc->requests(op);
        QCOMPARE(sent.size(), 1);
        const RecordedRequest &r = sent.first();
        QCOMPARE(r.method, method);
        QCOMPARE(r.path, path);
        // GET rows with no body must still carry the JSON content type.
        QCOMPARE(r.header("Content-type"), QByteArray("application/json; charset=UTF-8"));
        QCOMPARE(r.body, body);
    }

    // An empty listKey means only the status is checked; rows gives the length expected under that
    // key in the fixture's default reply.
    void decodedAnswers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<int>("rows");
        QTest::newRow("fetch-states") << "fetch-states" << "states" << 3;
        QTest::newRow("fetch-cities") << "fetch-cities" << "cities" << 2;
        QTest::newRow("fetch-centre") << "fetch-centre" << "centre" << 2;
        QTest::newRow("advert") << "advert" << "advertResult" << 2;
        QTest::newRow("forgot_password") << "forgot_password" << "" << 0;
        QTest::newRow("password_change") << "password_change" << "" << 0;
    }
    void decodedAnswers()
    {
        QFETCH(QString, op);
        QFETCH(QString, listKey);
        QFETCH(int, rows);
        ServiceFixture svc;
        const Json reply = invoke(op);
        QVERIFY(reply.is_object());
        // Compared as JSON values, so a status of text "200" would not match the number 200.
        QCOMPARE(reply["status"], Json(200));
        if (!listKey.isEmpty())
            QCOMPARE(int(reply[listKey.toStdString()].size()), rows);
    }

    // For these four operations an HTTP 500 or a non-JSON body answers false, while a JSON reply
    // with status 400 is handed back as it came.
    void failuresAnswerFalse_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("answersFalse"); // else the reply is handed back
        for (const char *op : {"fetch-states", "fetch-cities", "advert", "forgot_password"}) {
            QTest::addRow("%s http 500", op) << op << int(Fault::HttpStatus) << true;
            QTest::addRow("%s not json", op) << op << int(Fault::NotJson) << true;
            QTest::addRow("%s status 400", op) << op << int(Fault::StatusNotOk) << false;
        }
    }
    void failuresAnswerFalse()
    {
        QFETCH(QString, op);
        QFETCH(int, fault);
        QFETCH(bool, answersFalse);
        ServiceFixture svc;
        // The column stores the fault as int, so it is converted back to the enum here.
        svc->setFault(op, Fault(fault));
        const Json reply = invoke(op);
        if (answersFalse) {
            QCOMPARE(reply, Json(false));
        } else {
            QVERIFY(reply.is_object());
            QCOMPARE(reply["status"], Json(400));
        }
    }

    // Checks the whole successful sign-in path: answer, the six session keys written from
    // loginResult[0], and the token update sent afterwards.
    void signInWritesSessionAndSendsToken()
    {
        ServiceFixture svc;
        box()->put("deviceToken", "push-tok");
        AppNetwork net(this);
        const Json reply = wait([&](auto cb) { net.login("demo", "demo1234", cb); });
        QCOMPARE(reply["status"], Json(200));
        QCOMPARE(reply["loginResult"][0]["id"], Json(101));

        // removeOne drops the deviceToken key this test put, leaving only what the sign-in wrote;
        // sets make the comparison order-free.
        QStringList keys = box()->keys();
        keys.removeOne("deviceToken");
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(sessionKeys.begin(), sessionKeys.end()));
        QCOMPARE(box()->get("user_id").toLongLong(), 101);
        QCOMPARE(box()->get("level_id").toLongLong(), 10);
        // Upper case although the login argument was "demo": the stored name is the one from the
        // reply's record.
        QCOMPARE(box()->get("username").toString(), QStringLiteral("DEMO"));
        QCOMPARE(box()->get("fullname").toString(), QStringLiteral("Ada Walker"));
        QCOMPARE(box()->get("email").toString(), QStringLiteral("demo@quillmere.test"));
        QCOMPARE(box()->get("mobile_number").toString(), QStringLiteral("08000000001"));

        // The token update follows the sign-in, before the answer.
        const QList<RecordedRequest> all = svc->requests();
        // Exactly two requests: the sign-in, then updateDeviceToken with the id from the reply
        // (101) and the token from the box.
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[1].operation, QStringLiteral("updateDeviceToken"));
        QCOMPARE(all[1].body, QByteArray(R"({"user_id":101,"device_token":"push-tok"})"));
    }

    // The reply omits email, and level_id arrives as text "12"; the sign-in still writes all six
    // keys.
    void signInMissingFieldStoresNull()
    {
        ServiceFixture svc;
        svc->setReply("login", Json{{"status", 200}, {"message", "ok"},
                                    {"loginResult", {{{"id", 7}, {"level_id", "12"}, {"username", "X"},
                                                      {"mobile_number", "0801"}, {"fullname", "Ex"}}}}});
        AppNetwork net(this);
        wait([&](auto cb) { net.login("x", "y", cb); });
        // Six, not seven: this test puts no deviceToken, so every key here came from the sign-in.
        QCOMPARE(box()->keys().size(), 6);
        QVERIFY(box()->contains("email"));
        QCOMPARE(box()->get("email"), nullValue());
        QCOMPARE(box()->get("level_id").toString(), QStringLiteral("12")); // as the reply gives it
        QCOMPARE(box()->get("fullname").toString(), QStringLiteral("Ex"));
        // No token stored: the update sends null.
        QCOMPARE(svc->lastRequest().body, QByteArray(R"({"user_id":7,"device_token":null})"));
    }

    // In every row the box stays empty and no token update is sent; answersFalse tells whether the
    // answer is the boolean false or a handed-back reply.
    void signInFailuresWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answersFalse");
        // An empty reply keeps the fixture's own answer to a wrong password, which is handed back
        // rather than turned into false.
        QTest::newRow("wrong password") << QByteArray() << false;
        QTest::newRow("status 200, empty loginResult")
            << QByteArray(R"({"status":200,"message":"ok","loginResult":[]})") << true;
        QTest::newRow("status 200, no loginResult") << QByteArray(R"({"status":200,"message":"ok"})") << true;
        QTest::newRow("status 200, id as text")
            << QByteArray(R"({"status":200,"message":"ok","loginResult":[{"id":"101","username":"D"}]})") << true;
        // A student id is a positive integer: 0 and below name nobody.
        QTest::newRow("status 200, id 0")
            << QByteArray(R"({"status":200,"message":"Login successful","loginResult":[{"id":0,"username":"D"}]})") << true;
        QTest::newRow("status 200, id -1")
            << QByteArray(R"({"status":200,"message":"Login successful","loginResult":[{"id":-1,"username":"D"}]})") << true;
        QTest::newRow("status 200, id \"7x\"")
            << QByteArray(R"({"status":200,"message":"Login successful","loginResult":[{"id":"7x","username":"D"}]})") << true;
        // A text status is not treated as success, yet the reply is still handed back, not turned
        // into false.
        QTest::newRow("status as text") << QByteArray(R"({"status":"200","message":"ok","loginResult":[{"id":1}]})")
                                        << false;
        QTest::newRow("not json") << QByteArray("<html>") << true;
        // deeplyNestedReply builds this row from a valid sign-in body and a depth of 100000; the
        // row must still answer false and write nothing.
        QTest::newRow("nested 100,000 deep")
            << deeplyNestedReply(R"({"status":200,"message":"ok","loginResult":[{"id":101,"username":"D"}]})", 100000)
            << true;
    }
    void signInFailuresWriteNothing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answersFalse);
        ServiceFixture svc;
        if (!reply.isEmpty())
            svc->setReply("login", 200, reply);
        AppNetwork net(this);
        const Json answer = wait([&](auto cb) { net.login("DEMO", "wrong", cb); });
        // Rows marked answersFalse must give a boolean, and every other row a non-boolean.
        QCOMPARE(answer.is_boolean(), answersFalse);
        QVERIFY(box()->keys().isEmpty());
        QCOMPARE(svc->requestCount("updateDeviceToken"), 0);
    }

    // A name of megabytes is kept as much as a screen shows.
    void hugeTextsAreCutInTheSession()
    {
        ServiceFixture svc;
        const std::string name(10 * 1024 * 1024, 'n');
        svc->data().findById(101)->record["fullname"] = name;
        AppNetwork net(this);
        const Json answer = wait([&](auto cb) { net.login("DEMO", "demo1234", cb); });
        QVERIFY(answer.is_object());
        const QString stored = box()->get("fullname").toString();
        QCOMPARE(stored.size(), rec::kShownTextChars);
        QVERIFY(stored.startsWith(QStringLiteral("nnnn")));
    }

    // Only the fixture's default acceptance writes the six session keys; a refusal, a missing
    // userResult or a student id of 0 or below writes nothing.
    void registrationWritesOnlyWhenAccepted_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("written");
        QTest::newRow("accepted") << QByteArray() << true;
        QTest::newRow("refused with a record")
            << QByteArray(R"({"status":409,"message":"taken","userResult":[{"id":5,"username":"NGOZI"}]})") << false;
        QTest::newRow("refused without a record") << QByteArray(R"({"status":422,"message":"bad"})") << false;
        QTest::newRow("accepted without a record") << QByteArray(R"({"status":200,"message":"ok"})") << false;
        QTest::newRow("accepted with the student id 0")
            << QByteArray(R"({"status":200,"message":"ok","userResult":[{"id":0,"username":"NGOZI"}]})") << false;
        QTest::newRow("accepted with a negative student id")
            << QByteArray(R"({"status":200,"message":"ok","userResult":[{"id":-4,"username":"NGOZI"}]})") << false;
    }
    void registrationWritesOnlyWhenAccepted()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, written);
        ServiceFixture svc;
        // Above every id of the demo data (its contest players, scoreboards, winners).
        const qint64 newId = svc->data().newStudentId();
        // Keeps the fixture's new id clear of the demo ids, so the user_id check below cannot pass
        // by matching an existing record.
        QVERIFY(newId > 106);
        if (!reply.isEmpty())
            svc->setReply("registration", 200, reply);
        const Json answer = invoke("registration");
        QVERIFY(answer.is_object());
        // A custom reply must come back unchanged; the default one has no fixed text to compare
        // with.
        if (!reply.isEmpty())
            QCOMPARE(answer, Json::parse(reply.toStdString())); // handed back unchanged
        QCOMPARE(box()->keys().size(), written ? 6 : 0);
        if (written) {
            QCOMPARE(box()->get("username").toString(), QStringLiteral("NGOZI"));
            // The stored id is the one the fixture assigned to the new student.
            QCOMPARE(box()->get("user_id").toLongLong(), newId);
        }
    }

    // For both operations only Fault::None answers true; every fault, including a JSON status of
    // 400, answers false.
    void teacherAndFeedbackAnswerBooleans_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("expected");
        for (const char *op : {"teacherLogin", "contact"}) {
            QTest::addRow("%s ok", op) << op << int(Fault::None) << true;
            QTest::addRow("%s status 400", op) << op << int(Fault::StatusNotOk) << false;
            QTest::addRow("%s http 500", op) << op << int(Fault::HttpStatus) << false;
            QTest::addRow("%s garbage", op) << op << int(Fault::NotJson) << false;
        }
    }
    void teacherAndFeedbackAnswerBooleans()
    {
        QFETCH(QString, op);
        QFETCH(int, fault);
        QFETCH(bool, expected);
        ServiceFixture svc;
        svc->setFault(op, Fault(fault));
        // Captures log output during the call so the teacher sign-in's logging can be checked.
        LogCapture log;
        QCOMPARE(invoke(op), Json(expected));
        if (op == "teacherLogin") {
            // The fixed marker line must appear, while the teacher-session-token text and the
            // password "teach1234" must not reach the log.
            QVERIFY(log.contains(QStringLiteral("thsi si teacher response ***")));
            QVERIFY(!log.text().contains(QLatin1String("teacher-session-token")));
            QVERIFY(!log.text().contains(QLatin1String("teach1234")));
        }
    }

    // With no user_id in the box, the feedback body carries user_id as JSON null.
    void feedbackWithoutSessionSendsNullUser()
    {
        ServiceFixture svc;
        AppNetwork net(this);
        waitBool([&](auto cb) { net.sendFeedback("Others", "hi", cb); });
        QCOMPARE(svc->lastRequest().body, QByteArray(R"({"user_id":null,"type":"Others","comment":"hi"})"));
    }

    // Whole numbers are accepted as an int, a whole double or a JSON integer; text, fractions,
    // null, bool and a JSON real are refused. A QVariant double 25.0 passes, yet a JSON real 25.0
    // does not.
    void pathIdsMustBeIntegers_data()
    {
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<QVariant>("lga");
        QTest::addColumn<QString>("path"); // empty: refused, nothing sent
        QTest::newRow("ints") << QVariant(25) << QVariant(310) << "/api/fetch-centre/25/310";
        QTest::newRow("whole doubles from QML") << QVariant(25.0) << QVariant(310.0) << "/api/fetch-centre/25/310";
        QTest::newRow("json ints") << QVariant::fromValue(Json(25)) << QVariant::fromValue(Json(310))
                                   << "/api/fetch-centre/25/310";
        QTest::newRow("text id") << QVariant("25") << QVariant(310) << "";
        QTest::newRow("path in text") << QVariant(25) << QVariant("310/../../login") << "";
        QTest::newRow("fraction") << QVariant(25.5) << QVariant(310) << "";
        QTest::newRow("null") << QVariant() << QVariant(310) << "";
        QTest::newRow("json real") << QVariant::fromValue(Json(25.0)) << QVariant(310) << "";
        QTest::newRow("bool") << QVariant(true) << QVariant(310) << "";
    }
    void pathIdsMustBeIntegers()
    {
        QFETCH(QVariant, state);
        QFETCH(QVariant, lga);
        QFETCH(QString, path);
        ServiceFixture svc;
        AppNetwork net(this);
        // Both calls run in every row: fetch-centre takes both ids, fetch-cities only the state
        // id.
        const Json centre = wait([&](auto cb) { net.getcentreSchool(state, lga, cb); });
        const Json cities = wait([&](auto cb) { net.getLGASchool(state, cb); });
        if (path.isEmpty()) {
            QCOMPARE(centre, Json(false));
            QCOMPARE(svc->requestCount("fetch-centre"), 0);
            // Rows where only lga is bad (such as "path in text") still let fetch-cities go out,
            // so its false answer is checked only when the state id itself is refused.
            if (!AppNetwork::pathId(state))
                QCOMPARE(cities, Json(false));
        } else {
            // value(0) yields a default RecordedRequest when nothing was sent, so a missing
            // request fails the comparison instead of crashing.
            QCOMPARE(svc->requests("fetch-centre").value(0).path, path);
            QCOMPARE(svc->requests("fetch-cities").value(0).path, QStringLiteral("/api/fetch-cities/25"));
            QVERIFY(centre.is_object());
        }
    }
};

// Runs the tests with a QCoreApplication; its event loop is what lets the QTRY wait in wait() see
// callbacks arrive.
QTEST_GUILESS_MAIN(TestAppNetwork)
#include "tst_appnetwork.moc"
