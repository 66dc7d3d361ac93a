// QCOMPARE of two JSON values weighs every qCompare overload, qfloat16's among them:
// the JSON conversion checks need qfloat16 complete.
#include <QFloat16>
#include <QTest>

#include "FakeDeviceInfo.h"
#include "NetTestUtil.h"
#include "ServiceFixture.h"
#include "net/HTTPHandler.h"
#include "net/RequestTimeout.h"

using Json = nlohmann::ordered_json;

// Tests HTTPHandler::request against a local service: how status and body become the callback's
// JSON, what goes on the wire, what is logged, and how failures and a lost caller end.
class TestHttpHandler : public QObject
{
    Q_OBJECT

    // Sends one request and waits for its answer. The caller goes with the call, so that
    // an answer later than the wait is dropped.
    Json send(RequestType type, const QString &url, const std::optional<Json> &body = std::nullopt)
    {
        bool done = false;
        Json answer;
        QObject caller;
        HTTPHandler::request(type, url, [&](const Json &reply) {
            answer = reply;
            done = true;
        }, body, &caller);
        // The QTRY macros return from the function they sit in, so they run inside a lambda and
        // send can still return a Json; on a timeout the test fails and answer stays null.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, answerWaitMs()); }();
        return answer;
    }

private slots:
    void answersByStatusAndBody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Only a 200 reply with a parsable body gives its JSON; every other row expects false.
        QTest::addColumn<QByteArray>("expected"); // JSON text of the answer
        QTest::addColumn<bool>("exceptionLogged");
        QTest::addColumn<QString>("statusLine");

        QTest::newRow("200 object") << 200 << QByteArray(R"({"status":200,"b":1.5,"a":[1]})")
                                    << QByteArray(R"({"status":200,"b":1.5,"a":[1]})") << false << QString();
        QTest::newRow("200 empty list") << 200 << QByteArray("[]") << QByteArray("[]") << false << QString();
        QTest::newRow("200 false") << 200 << QByteArray("false") << QByteArray("false") << false << QString();
        // An empty or unparsable 200 body answers false and logs the exception line.
        QTest::newRow("200 empty body") << 200 << QByteArray() << QByteArray("false") << true << QString();
        QTest::newRow("200 garbage") << 200 << QByteArray("{not json") << QByteArray("false") << true << QString();
        // 201 answers false even with a valid body; the log names the status instead.
        QTest::newRow("201 json") << 201 << QByteArray(R"({"status":200})") << QByteArray("false") << false
                                  << QStringLiteral("201");
        QTest::newRow("404 json") << 404 << QByteArray(R"({"message":"no"})") << QByteArray("false") << false
                                  << QStringLiteral("404");
        // A 500 HTML page logs the exception line, and the status code itself must not appear.
        QTest::newRow("500 html") << 500 << QByteArray("<html>oops</html>") << QByteArray("false") << true
                                  << QString();
    }
    void answersByStatusAndBody()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QFETCH(bool, exceptionLogged);
        QFETCH(QString, statusLine);

        ServiceFixture svc;
        QVERIFY(svc.started());
        svc->setReply(QStringLiteral("probe"), status, body);
        LogCapture log;
        const Json answer = send(RequestType::GET, ServiceConfig::apiBaseUrl().toString() + "probe");
        // Comparing dump text makes key order count: ordered_json keeps status, b, a as the reply
        // gave them.
        QCOMPARE(QByteArray::fromStdString(answer.dump()), expected);
        QCOMPARE(log.contains(QStringLiteral("In RequestType.GET method exception")), exceptionLogged);
        if (!statusLine.isEmpty())
            QVERIFY(log.contains(statusLine));
        if (status == 500)
            QVERIFY(!log.contains(QStringLiteral("500")));
    }

    void sendsHeaderAndBodyPerMethod_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withBody");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("wireBody");
        QTest::addColumn<QString>("bodyLog");

        // Keys are out of alphabetical order, so the wire body shows whether insertion order is
        // kept.
        const QByteArray body = R"({"zeta":1,"alpha":"x","mid":null})";
        QTest::newRow("GET") << int(RequestType::GET) << false << "GET" << QByteArray() << "body :null";
        QTest::newRow("POST") << int(RequestType::POST) << true << "POST" << body << "body :" + QString::fromUtf8(body);
        // A POST without a body still sends the text null.
        QTest::newRow("POST without body") << int(RequestType::POST) << false << "POST" << QByteArray("null")
                                           << "body :null";
        QTest::newRow("DELETE") << int(RequestType::DELETE) << true << "DELETE" << body << "body :" + QString::fromUtf8(body);
    }
    void sendsHeaderAndBodyPerMethod()
    {
        QFETCH(int, type);
        QFETCH(bool, withBody);
        QFETCH(QString, method);
        QFETCH(QByteArray, wireBody);
        QFETCH(QString, bodyLog);

        ServiceFixture svc;
        svc->setReply(QStringLiteral("probe"), 200, "{}");
        LogCapture log;
        const QString url = ServiceConfig::apiBaseUrl().toString() + "probe";
        std::optional<Json> body;
        if (withBody)
            body = Json{{"zeta", 1}, {"alpha", "x"}, {"mid", nullptr}};
        // The reply here is {}, so any answer that is not an object means the request failed.
        QVERIFY(send(RequestType(type), url, body).is_object());

        const RecordedRequest r = svc->lastRequest();
        QCOMPARE(r.method, method);
        // The path shows that the API base URL ends in /api/.
        QCOMPARE(r.path, QStringLiteral("/api/probe"));
        QCOMPARE(r.header("Content-type"), QByteArray("application/json; charset=UTF-8"));
        QCOMPARE(r.body, wireBody);
        // No credentials or cookies go out with a request.
        QVERIFY(!r.hasHeader("Authorization"));
        QVERIFY(!r.hasHeader("Cookie"));
        QVERIFY(log.contains("url :" + url));
        QVERIFY(log.contains(bodyLog));
    }

    // A body shaped as JSON but not whole is logged with the same fields masked; free
    // text is not written at all, whatever it holds.
    void redactsTextThatIsNotJson_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("logged");
        // Escaped quotes inside fullname stay within its mask; the numeric mobile_number becomes
        // the string <masked>; id is kept and password becomes ***.
        QTest::newRow("whole")
            << QByteArray("{\"email\": \"ada@x.test\", \"fullname\":\"Ada \\\"Ace\\\" Obi\",\"id\":1,"
                          "\"mobile_number\":803,\"password\":\"pw\"}")
            << R"({"email": "<masked>", "fullname":"<masked>","id":1,"mobile_number":"<masked>","password":"***"})";
        // A value cut off midway is still masked, with its closing quote added, while the outer
        // brackets stay unclosed.
        QTest::newRow("cut inside a value") << QByteArray("[{\"username\":\"ADAEZ") << "[{\"username\":\"<masked>\"";
        QTest::newRow("more fields")
            << QByteArray(R"({"address":"12 Marina Rd","biodata":"I like chess","reference_code":"RC-77",)"
                          R"("schoolName":"Kings College","token":"t-9")")
            << R"({"address":"<masked>","biodata":"<masked>","reference_code":"<masked>",)"
               R"("schoolName":"<masked>","token":"***")";
        QTest::newRow("HTML page") << QByteArray("<html><p>Ada Obi, ada@x.test, 08031234567</p></html>")
                                   << "<52 bytes of text, not written>";
        // The count covers every byte, the leading spaces included: 2 + 19 gives 21.
        QTest::newRow("plain text") << QByteArray("  Ada Obi 08031234567") << "<21 bytes of text, not written>";
    }
    void redactsTextThatIsNotJson()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, logged);
        QCOMPARE(HTTPHandler::redactedRawText(raw), logged);
    }

    void redactsSecretsInTheLogOnly()
    {
        ServiceFixture svc;
        svc->setReply(QStringLiteral("probe"), 200, "{}");
        LogCapture log;
        // Secrets become *** and personal fields become <masked>, nested or inside arrays; a null
        // value stays null.
        const Json body = {{"username", "ada"},
                           {"password", "s3cret-pass"},
                           {"nested", {{"device_token", "tok-123"}, {"deviceToken", "tok-456"},
                                       {"email", "ada@x.test"}, {"mobile_number", 8031234567}}},
                           {"first_name", "Adaeze"},
                           {"last_name", "Obiora"},
                           {"fullname", nullptr},
                           {"list", Json::array({Json{{"fullname", "Bola Ade"}}})}};
        send(RequestType::POST, ServiceConfig::apiBaseUrl().toString() + "probe", body);
        QVERIFY(log.contains(QStringLiteral(
            R"(body :{"username":"<masked>","password":"***","nested":{"device_token":"***","deviceToken":"***",)"
            R"("email":"<masked>","mobile_number":"<masked>"},"first_name":"<masked>","last_name":"<masked>",)"
            R"("fullname":null,"list":[{"fullname":"<masked>"}]})")));
        // None of the raw values may appear anywhere in the log text.
        for (const char *secret : {"s3cret-pass", "tok-123", "tok-456", "ada@x.test", "8031234567", "Adaeze", "Obiora", "Bola"})
            QVERIFY2(!log.text().contains(QLatin1String(secret)), secret);
        // The request itself carries the values unchanged.
        QCOMPARE(svc->lastRequest().json(), body);
    }

    // Hostile replies answer false: nesting past the bound, and a body past the size
    // bound (stopped, its connection closed), sent at a network's pace (see NetTestUtil.h).
    void hostileRepliesAnswerFalse()
    {
        ServiceFixture svc;
        const QString url = ServiceConfig::apiBaseUrl().toString() + "probe";
        // A reply nested 100000 levels deep answers false.
        svc->setReply(QStringLiteral("probe"), 200, deeplyNestedReply(R"({"status":200})", 100000));
        QCOMPARE(send(RequestType::GET, url), Json(false));
        // A body streamed in kStreamPiece chunks every kStreamBeatMs must be stopped with the
        // too-large message.
        svc->setStreamedReply(QStringLiteral("probe"), -1, true, kStreamPiece, kStreamBeatMs);
        LogCapture log;
        QCOMPARE(send(RequestType::GET, url), Json(false));
        QVERIFY(log.contains(RequestTimeout::tooLargeMessage()));
        // The stopped stream's connection must close; openStreams falls to 0 within 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(svc->openStreams(), 0, 10000);
    }

    void logTextIsCut()
    {
        // A 1 MiB string and a 100000-element array push the text far past kLogChars.
        const Json value = {{"name", std::string(1024 * 1024, 'n')},
                            {"password", "s3cret"},
                            {"rows", Json::array({1, 2, 3})},
                            {"many", Json(std::vector<int>(100000, 7))}};
        const QString text = HTTPHandler::redactedText(value);
        // The 128 characters of slack allow for the marks added where the text is cut.
        QVERIFY2(text.size() < HTTPHandler::kLogChars + 128, qPrintable(QString::number(text.size())));
        QVERIFY(text.startsWith(QStringLiteral(R"({"name":"nnnn)")));
        // The long name is cut short before its closing quote, yet the keys after it still appear,
        // with password masked.
        QVERIFY(text.contains(QStringLiteral(R"(","password":"***","rows":[1,2,3],"many":[7,)")));
        // U+2026, the ellipsis, marks where text was cut.
        QVERIFY(text.contains(QChar(0x2026)));
        // A short value is logged whole.
        QCOMPARE(HTTPHandler::redactedText(Json{{"a", "b"}, {"password", "x"}}),
                 QStringLiteral(R"({"a":"b","password":"***"})"));
    }

    void transportFailuresAnswerFalse_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("connection refused") << QString(); // filled in below: a closed port
        QTest::newRow("malformed url") << QStringLiteral("http://127.0.0.1:notaport/api/x");
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1/api/x");
    }
    void transportFailuresAnswerFalse()
    {
        QFETCH(QString, url);
        // The port comes from a service that is started and then destroyed at the end of the
        // block, so nothing listens there.
        if (url.isEmpty()) {
            quint16 port;
            {
                TestService closed;
                QVERIFY(closed.start());
                port = closed.port();
            }
            url = QStringLiteral("http://127.0.0.1:%1/api/login").arg(port);
        }
        LogCapture log;
        const Json answer = send(RequestType::POST, url, Json{{"a", 1}});
        QCOMPARE(answer, Json(false));
        // Each transport failure logs the exception line naming the method.
        QVERIFY(log.contains(QStringLiteral("In RequestType.POST method exception")));
    }

    void neverAnsweredRequestAnswersFalseAfterItsTimeout()
    {
        ServiceFixture svc;
        // A 250 ms timeout keeps the test short; the log message below quotes the same figure.
        ServiceConfig::setRequestTimeoutMs(250);
        svc->setFault(QStringLiteral("login"), TestService::Fault::NoReply);
        LogCapture log;
        const Json answer = send(RequestType::POST, ServiceConfig::apiBaseUrl().toString() + "login",
                                 Json{{"username", "DEMO"}, {"password", "x"}});
        QCOMPARE(answer, Json(false));
        // A held count of 1 shows the request reached the service and was held there, so the false
        // came from the timeout.
        QCOMPARE(svc->heldCount(), 1);
        QVERIFY(log.contains(QStringLiteral("In RequestType.POST method exception")));
        QVERIFY(log.contains(QStringLiteral("The Quillmere service did not answer within 250 ms. Wait a few minutes, then try again.")));
    }

    void droppedWhenContextIsGone()
    {
        ServiceFixture svc;
        svc->setDelay(QStringLiteral("probe"), 50);
        svc->setReply(QStringLiteral("probe"), 200, "{}");
        bool called = false;
        // The callback's context is deleted right after the request is sent, while the reply is
        // still delayed 50 ms.
        auto *context = new QObject;
        HTTPHandler::request(RequestType::GET, ServiceConfig::apiBaseUrl().toString() + "probe",
                             [&](const Json &) { called = true; }, std::nullopt, context);
        delete context;
        // The service must still receive the request; then 150 ms, three times the delay, gives
        // the reply time to arrive before checking that the callback never ran.
        QTRY_COMPARE_WITH_TIMEOUT(svc->requestCount(QStringLiteral("probe")), 1, 5000);
        QTest::qWait(150);
        QVERIFY(!called);
    }
};

// A QCoreApplication is enough: nothing here needs a window.
QTEST_GUILESS_MAIN(TestHttpHandler)
#include "tst_httphandler.moc"
