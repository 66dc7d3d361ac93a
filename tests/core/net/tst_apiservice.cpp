// QCOMPARE of two JSON values weighs every qCompare overload, qfloat16's among them:
// the JSON conversion checks need qfloat16 complete.
#include <QFloat16>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTest>

#include "NetTestUtil.h"
#include "QmlWarningGate.h"
#include "ServiceFixture.h"
#include "box/Box.h"
#include "net/ApiService.h"
#include "net/HTTPHandler.h"
#include "net/PictureNetwork.h"
#include "net/RequestTimeout.h"

using Json = nlohmann::ordered_json;
using Fault = TestService::Fault;

namespace {
// What a student reads of a failed request: what happened and what to do, with no
// status code (that goes to the log).
const QString serverProblem =
    QStringLiteral("Quillmere is having a problem on its side right now. Wait a few minutes, then try again.");
const QString unreadable =
    QStringLiteral("Quillmere sent an answer that the app could not understand. Wait a few minutes, then try again.");
const QString unreachable =
    QStringLiteral("The Quillmere service could not be reached. Wait a few minutes, then try again.");

// What a profile update writes into the session.
enum Written { Nothing, FormFields, Everything };
} // namespace

class TestApiService : public QObject
{
    Q_OBJECT

    template <typename T, typename Start>
    ApiResult<T> wait(Start start)
    {
        bool done = false;
        ApiResult<T> result;
        start([&](const ApiResult<T> &r) {
            result = r;
            done = true;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, answerWaitMs()); }();
        return result;
    }

    // Runs one operation by name; answers its error text ("" on success). The caller
    // goes with the call, so that an answer later than the wait is dropped.
    QString invoke(const QString &op)
    {
        QObject caller;
        auto *api = new ApiService(&caller);
        auto errorOf = [](const auto &r) { return r.ok() ? QString() : (r.error.isEmpty() ? "?" : r.error); };
        if (op == "getContest")
            return errorOf(wait<ContentModel>([&](auto cb) { api->getContest("live", 101, cb); }));
        if (op == "question_by_contest")
            return errorOf(wait<ContestQuestionModel>([&](auto cb) { api->questionByContest(12, 3, "10", cb); }));
        if (op == "save_contest_question_report")
            return errorOf(wait<SuccessModel>([&](auto cb) {
                api->saveContestQuestionReport(12, 101, R"([{"id":"1"}])", "[]", cb);
            }));
        if (op == "update_contest_question_report")
            return errorOf(wait<SuccessModel>([&](auto cb) {
                api->updateContestQuestionReport("12", "24", "25", "20", 101, "[]", R"([{"time":45}])", 245, cb);
            }));
        if (op == "get_contest_question_report")
            return errorOf(wait<ContestSavedReport>([&](auto cb) { api->contestGetSavedReport("101", 13, cb); }));
        if (op == "getContestLeaderBoard")
            return errorOf(wait<ContestLeaderModel>([&](auto cb) { api->contestleaderBoard(101, 13, cb); }));
        if (op == "get_winner_by_contest")
            return errorOf(wait<WinnerModel>([&](auto cb) { api->winnerbycontest(13, cb); }));
        if (op == "joinContest")
            return errorOf(wait<SuccessModel>([&](auto cb) { api->joinContest(12, 101, 0, cb); }));
        if (op == "get_notification")
            return errorOf(wait<NotificationModel>([&](auto cb) { api->notification(101, cb); }));
        if (op == "read_notification")
            return errorOf(wait<SuccessModel>([&](auto cb) { api->readNotification(101, 7001, cb); }));
        if (op == "update_profile")
            return errorOf(wait<SuccessModel>([&](auto cb) {
                api->updateProfile(101, "Ada Walker", "0800", 10, QString(), cb);
            }));
        qFatal("unknown operation");
    }

    std::optional<ProfileModel> profile(const QVariant &userId)
    {
        bool done = false;
        std::optional<ProfileModel> out;
        QObject caller;
        (new ApiService(&caller))->profile(userId, [&](const std::optional<ProfileModel> &p) {
            out = p;
            done = true;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, answerWaitMs()); }();
        return out;
    }

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }

    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
    }

    void wireFormat_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("getContest") << "getContest" << QByteArray(R"({"list_type":"live","user_id":"101"})");
        QTest::newRow("question_by_contest")
            << "question_by_contest" << QByteArray(R"({"contest_id":"12","category_id":3,"level_id":"10"})");
        QTest::newRow("save_contest_question_report")
            << "save_contest_question_report"
            << QByteArray::fromStdString(Json{{"contest_id", 12}, {"user_id", "101"}, {"questions_attended", "0"},
                                              {"total_questions", "0"}, {"correct_answers", "0"},
                                              {"question_json", "[{\"id\":\"1\"}]"}, {"analysis_json", "[]"},
                                              {"time", 2}}.dump());
        QTest::newRow("update_contest_question_report")
            << "update_contest_question_report"
            << QByteArray::fromStdString(Json{{"contest_id", "12"}, {"user_id", "101"}, {"questions_attended", "24"},
                                              {"total_questions", "25"}, {"correct_answers", "20"},
                                              {"question_json", "[]"}, {"analysis_json", "[{\"time\":45}]"},
                                              {"time", 245}}.dump());
        QTest::newRow("get_contest_question_report")
            << "get_contest_question_report" << QByteArray(R"({"userId":"101","contestId":13})");
        QTest::newRow("getContestLeaderBoard")
            << "getContestLeaderBoard" << QByteArray(R"({"user_id":"101","contest_id":13})");
        QTest::newRow("get_winner_by_contest") << "get_winner_by_contest" << QByteArray(R"({"contest_id":"13"})");
        QTest::newRow("joinContest") << "joinContest" << QByteArray(R"({"contest_id":"12","user_id":"101","coin":"0"})");
        QTest::newRow("get_notification") << "get_notification" << QByteArray(R"({"user_id":"101"})");
        QTest::newRow("read_notification")
            << "read_notification" << QByteArray(R"({"user_id":"101","notification_id":7001})");
    }
    void wireFormat()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, body);
        ServiceFixture svc;
        QVERIFY(svc.started());
        QCOMPARE(invoke(op), QString());
        QCOMPARE(svc->requestCount(), 1);
        const RecordedRequest r = svc->lastRequest();
        QCOMPARE(r.method, QStringLiteral("POST"));
        QCOMPARE(r.path, "/api/" + op);
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(r.body, body);
    }

    void decodesRecords()
    {
        ServiceFixture svc;
        auto *api = new ApiService(this);
        const auto live = wait<ContentModel>([&](auto cb) { api->getContest("live", 101, cb); });
        QVERIFY(live.ok());
        QCOMPARE(live.value->result->size(), 1);
        QCOMPARE(live.value->result->at(0).id, Json(12));

        const auto questions = wait<ContestQuestionModel>(
            [&](auto cb) { (new ApiService(this))->questionByContest(12, 4, 10, cb); });
        QVERIFY(questions.ok());
        QCOMPARE(questions.value->questionresult->size(), 12); // the demo English questions

        const auto board = wait<ContestLeaderModel>(
            [&](auto cb) { (new ApiService(this))->contestleaderBoard(101, 13, cb); });
        QVERIFY(board.ok());
        QCOMPARE(board.value->result->size(), 6); // every player of contest 13, ranked
        QCOMPARE(board.value->user->size(), 1);
        QCOMPARE(board.value->player->size(), 6);

        const auto report = wait<ContestSavedReport>(
            [&](auto cb) { (new ApiService(this))->contestGetSavedReport(101, 13, cb); });
        QVERIFY(report.ok());
        QCOMPARE(report.value->results->size(), 1);

        const auto joined = wait<SuccessModel>([&](auto cb) { (new ApiService(this))->joinContest(12, 101, 0, cb); });
        QVERIFY(joined.ok());
        QCOMPARE(joined.value->status, std::optional<qint64>(200));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("error"); // "" any error, "-" none
        for (const char *op : {"getContest", "get_notification", "read_notification", "getContestLeaderBoard",
                               "joinContest", "get_contest_question_report"}) {
            const bool read = QByteArrayLiteral("read_notification") == op;
            QTest::addRow("%s http 500", op) << op << int(Fault::HttpStatus) << 500
                                             << serverProblem;
            QTest::addRow("%s http 404", op) << op << int(Fault::HttpStatus) << 404
                                             << serverProblem;
            QTest::addRow("%s http 201", op) << op << -1 << 201
                                             << (read ? "Failed to load data" : "Failed to load album");
            QTest::addRow("%s not json", op) << op << int(Fault::NotJson) << 200
                                             << unreadable;
            QTest::addRow("%s wrong kind", op) << op << int(Fault::WrongKind) << 200 << "";
        }
        // Nothing answers at the service's address: the service is named, not the
        // student's connection, with what to do.
        for (const char *op : {"getContest", "joinContest"})
            QTest::addRow("%s unreachable", op) << op << -3 << 0 << unreachable;
        QTest::newRow("getContest empty list") << "getContest" << int(Fault::EmptyList) << 200 << "-";
        QTest::newRow("winner without result") << "get_winner_by_contest" << -2 << 200 << "-";
        QTest::newRow("content without result") << "getContest" << -2 << 200 << "";
        QTest::newRow("update_profile without result") << "update_profile" << -2 << 200 << "-";
        QTest::newRow("update_profile http 500") << "update_profile" << int(Fault::HttpStatus) << 500 << "";
    }
    void failures()
    {
        QFETCH(QString, op);
        QFETCH(int, fault);
        QFETCH(int, httpStatus);
        QFETCH(QString, error);
        ServiceFixture svc;
        if (fault == -1) {
            // A valid reply of the operation under a 2xx status other than 200.
            svc->setReply(op, 201, R"({"status":200,"message":"ok","result":[]})");
        } else if (fault == -2) {
            svc->setReply(op, Json{{"status", 200}, {"message", "ok"}});
        } else if (fault == -3) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(closed.serverPort())));
            closed.close();
        } else {
            svc->setFault(op, Fault(fault), httpStatus);
        }
        // The status a student is not shown stays in the debug log.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmere.net.api.debug=true"));
        if (fault == int(Fault::HttpStatus))
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("HTTP status %1").arg(httpStatus)));
        const QString got = invoke(op);
        QLoggingCategory::setFilterRules(QString());
        if (error == "-")
            QCOMPARE(got, QString());
        else if (error.isEmpty())
            QVERIFY(!got.isEmpty());
        else
            QCOMPARE(got, error);
    }

    void profileAnswersNothingOnFailure_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("http 500") << int(Fault::HttpStatus);
        QTest::newRow("not json") << int(Fault::NotJson);
        QTest::newRow("wrong kind") << int(Fault::WrongKind);
        QTest::newRow("unreachable") << -1;
    }
    void profileAnswersNothingOnFailure()
    {
        QFETCH(int, fault);
        ServiceFixture svc;
        if (fault == -1) {
            quint16 port;
            {
                TestService closed;
                QVERIFY(closed.start());
                port = closed.port();
            }
            ServiceConfig::setApiBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port)));
        } else {
            svc->setFault("profile", Fault(fault));
        }
        QVERIFY(!profile(101).has_value());
        QVERIFY(Box::score()->keys().isEmpty());
    }

    void profileDecodesAndLogsNoSecrets()
    {
        ServiceFixture svc;
        svc->data().findById(101)->deviceToken = "push-secret-token";
        LogCapture log;
        const auto p = profile(101);
        QVERIFY(p.has_value());
        QCOMPARE(p->result->at(0).fullname, std::optional<QString>("Ada Walker"));
        // The account's password hash is in the reply but never kept in the record.
        QVERIFY(!p->result->at(0).toVariant().contains(QStringLiteral("password")));
        QCOMPARE(svc->lastRequest().body, QByteArray(R"({"user_id":"101"})"));
        QVERIFY(!log.text().contains(QLatin1String("$2y$10$")));
        QVERIFY(!log.text().contains(QLatin1String("push-secret-token")));
        QVERIFY(log.text().contains(QLatin1String("/api/profile reply:")));
    }

    // The reply's debug line is written only with its category on, and then with the
    // student's name, user name, e-mail and phone number masked, whether the reply
    // could be read or not.
    void replyLogFollowsItsCategoryAndMasksTheStudent_data()
    {
        QTest::addColumn<QString>("rules"); // "": as configured (off)
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("logged");
        QTest::newRow("categories off") << QString() << true << false;
        QTest::newRow("another category on") << "quillmere.net.http.debug=true" << true << false;
        QTest::newRow("on") << "quillmere.net.api.debug=true" << true << true;
        QTest::newRow("on, a reply cut short") << "quillmere.net.*.debug=true" << false << true;
    }
    void replyLogFollowsItsCategoryAndMasksTheStudent()
    {
        QFETCH(QString, rules);
        QFETCH(bool, readable);
        QFETCH(bool, logged);
        ServiceFixture svc;
        const Json account = svc->data().findById(101)->record;
        const Json row = {{"id", 101}, {"username", account["username"]}, {"fullname", account["fullname"]},
                          {"email", account["email"]}, {"mobile_number", account["mobile_number"]}};
        QByteArray reply = QByteArray::fromStdString(
                Json{{"status", 200}, {"message", "Profile"}, {"result", Json::array({row})}}.dump());
        if (!readable)
            reply.chop(3); // the closing brackets: not JSON
        svc->setReply("profile", 200, reply);
        LogCapture log(LogCapture::AsConfigured);
        QLoggingCategory::setFilterRules(rules);
        profile(101);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(log.text().contains(QLatin1String("/api/profile reply:")), logged);
        for (const char *key : {"username", "fullname", "email", "mobile_number"}) {
            const QString value = QString::fromStdString(account[key].get<std::string>());
            QVERIFY2(!value.isEmpty(), key);
            QVERIFY2(!log.text().contains(value), qPrintable(value));
        }
        if (logged)
            QVERIFY(log.text().contains(QLatin1String(R"("email":"<masked>")")));
    }

    void updateProfileSendsFormAndWritesBox_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("with picture") << true;
        QTest::newRow("without picture") << false;
    }
    void updateProfileSendsFormAndWritesBox()
    {
        QFETCH(bool, withPicture);
        ServiceFixture svc;
        QTemporaryDir dir;
        QString picture;
        const QByteArray pixels = ServiceData::makePng(8, 8, 3);
        if (withPicture) {
            picture = dir.filePath("me.png");
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pixels);
        }
        Box::score()->put("user_id", 101);
        const auto r = wait<SuccessModel>([&](auto cb) {
            (new ApiService(this))->updateProfile(101, "Ada N. Walker", "0809", "11", picture, cb);
        });
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.value->status, std::optional<qint64>(200));

        const RecordedRequest req = svc->lastRequest();
        QCOMPARE(req.path, QStringLiteral("/api/update_profile"));
        QVERIFY(req.header("Content-Type").startsWith("multipart/form-data"));
        const auto parts = req.multipart();
        QStringList names;
        for (const auto &p : parts)
            names << QString::fromUtf8(p.name);
        QCOMPARE(names, QStringList({"user_id", "fullname", "mobile_number", "level_id", "profile_img"}));
        QCOMPARE(parts[0].data, QByteArray("101"));
        QCOMPARE(parts[1].data, QByteArray("Ada N. Walker"));
        QCOMPARE(parts[3].data, QByteArray("11"));
        QCOMPARE(parts[4].isFile, withPicture);
        QCOMPARE(parts[4].fileName, withPicture ? QByteArray("me.png") : QByteArray());
        QCOMPARE(parts[4].data, withPicture ? pixels : QByteArray());

        Box *box = Box::score();
        QCOMPARE(box->get("fullname").toString(), QStringLiteral("Ada N. Walker"));
        QCOMPARE(box->get("mobile_number").toString(), QStringLiteral("0809"));
        QCOMPARE(box->get("level_id").toLongLong(), 11);
        QCOMPARE(box->get("user_id").toLongLong(), 101);
        QCOMPARE(box->keys().size(), 6);
    }

    // The session of student 101 changes only for an accepted update of 101's own
    // record; the reply never sets "user_id". A refused update keeps the box whatever
    // record it carries. A record that names another student by "id" or by "user_id" is
    // refused; one that names no student by either keeps who the session is (its user
    // name and e-mail) and brings only the fields of the form.
    void updateProfileKeepsTheSessionUnlessAccepted_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("id");     // JSON text; empty: no "id"
        QTest::addColumn<QByteArray>("userId"); // JSON text; empty: no "user_id"
        QTest::addColumn<QString>("error");     // "-": none
        QTest::addColumn<int>("written");
        QTest::newRow("refused, another student's record") << 500 << QByteArray("102") << QByteArray() << "-" << int(Nothing);
        QTest::newRow("refused, own record") << 401 << QByteArray("101") << QByteArray() << "-" << int(Nothing);
        QTest::newRow("another student's id") << 200 << QByteArray("102") << QByteArray() << unreadable << int(Nothing);
        QTest::newRow("another student's id as text")
            << 200 << QByteArray(R"("102")") << QByteArray() << unreadable << int(Nothing);
        QTest::newRow("no id, another student's user_id")
            << 200 << QByteArray() << QByteArray("102") << unreadable << int(Nothing);
        QTest::newRow("id \"101abc\", another student's user_id")
            << 200 << QByteArray(R"("101abc")") << QByteArray("102") << unreadable << int(Nothing);
        QTest::newRow("own id, another student's user_id as text")
            << 200 << QByteArray("101") << QByteArray(R"("102")") << unreadable << int(Nothing);
        QTest::newRow("own id and user_id") << 200 << QByteArray("101") << QByteArray("101") << "-" << int(Everything);
        QTest::newRow("own user_id, no id") << 200 << QByteArray() << QByteArray("101") << "-" << int(Everything);
        QTest::newRow("own id as text") << 200 << QByteArray(R"("101")") << QByteArray() << "-" << int(Everything);
        QTest::newRow("no id at all") << 200 << QByteArray() << QByteArray() << "-" << int(FormFields);
        QTest::newRow("id \"101abc\" alone") << 200 << QByteArray(R"("101abc")") << QByteArray() << "-" << int(FormFields);
        QTest::newRow("ids 0 and null") << 200 << QByteArray("0") << QByteArray("null") << "-" << int(FormFields);
    }
    void updateProfileKeepsTheSessionUnlessAccepted()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, userId);
        QFETCH(QString, error);
        QFETCH(int, written);
        ServiceFixture svc;
        Box *box = Box::score();
        const QVariantMap session{{"user_id", 101}, {"username", "ADA"}, {"fullname", "Ada Walker"},
                                  {"level_id", 10}, {"email", "ada@quillmere.test"}, {"mobile_number", "0800"}};
        for (auto it = session.begin(); it != session.end(); ++it)
            box->put(it.key(), it.value());
        Json record = {{"username", "EVE"}, {"fullname", "Eve Other"}, {"level_id", 12},
                       {"email", "eve@quillmere.test"}, {"mobile_number", "0999"}};
        if (!id.isEmpty())
            record["id"] = Json::parse(id.toStdString());
        if (!userId.isEmpty())
            record["user_id"] = Json::parse(userId.toStdString());
        svc->setReply("update_profile", Json{{"status", status}, {"message", "Refused"}, {"result", Json::array({record})}});
        LogCapture log;
        const QString got = invoke("update_profile");
        QCOMPARE(got, error == "-" ? QString() : error);
        QCOMPARE(box->get("user_id").toLongLong(), 101);
        QCOMPARE(box->get("fullname").toString(), written >= FormFields ? "Eve Other" : "Ada Walker");
        QCOMPARE(box->get("mobile_number").toString(), written >= FormFields ? "0999" : "0800");
        QCOMPARE(box->get("level_id").toInt(), written >= FormFields ? 12 : 10);
        QCOMPARE(box->get("username").toString(), written == Everything ? "EVE" : "ADA");
        QCOMPARE(box->get("email").toString(), written == Everything ? "eve@quillmere.test" : "ada@quillmere.test");
        QCOMPARE(log.text().contains("not the signed-in student's"), error != "-");
    }

    void updateProfileWithUnreadablePictureSendsNothing()
    {
        ServiceFixture svc;
        const auto r = wait<SuccessModel>([&](auto cb) {
            (new ApiService(this))->updateProfile(101, "A", "1", 10, "/nonexistent/dir/pic.png", cb);
        });
        QVERIFY(!r.ok());
        QCOMPARE(svc->requestCount(), 0);
    }

    // A service that takes the request and never answers: the request ends as a
    // failure once its wait is over, with the time-out's message; a slow reply within
    // the wait still succeeds.
    void requestEndsAfterItsTimeout_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("answers");
        QTest::newRow("json, never answers") << QStringLiteral("getContest") << false;
        QTest::newRow("multipart, never answers") << QStringLiteral("update_profile") << false;
        QTest::newRow("json, slow but in time") << QStringLiteral("getContest") << true;
    }
    void requestEndsAfterItsTimeout()
    {
        QFETCH(QString, op);
        QFETCH(bool, answers);
        ServiceFixture svc;
        ServiceConfig::setRequestTimeoutMs(answers ? 3000 : 250);
        if (answers)
            svc->setDelay(op, 100);
        else
            svc->setFault(op, Fault::NoReply);
        QElapsedTimer clock;
        clock.start();
        const QString error = invoke(op);
        if (answers) {
            QCOMPARE(error, QString());
            return;
        }
        QCOMPARE(error, QStringLiteral("The Quillmere service did not answer within 250 ms. Wait a few minutes, then try again."));
        QCOMPARE(svc->heldCount(), 1);
        QVERIFY(clock.elapsed() >= 200);
    }

    // Nesting deeper than the bound is refused before anything copies the value (a
    // copy of 100,000 levels overflows the stack); nesting within it decodes.
    void deepNestingIsRefused_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("refused");
        QTest::newRow("200 deep") << 200 << false;
        QTest::newRow("300 deep") << 300 << true;
        QTest::newRow("100,000 deep") << 100000 << true;
    }
    void deepNestingIsRefused()
    {
        QFETCH(int, depth);
        QFETCH(bool, refused);
        ServiceFixture svc;
        const QByteArray normal = R"({"status":200,"message":"Contest","result":[]})";
        svc->setReply("getContest", 200, deeplyNestedReply(normal, depth));
        QCOMPARE(invoke("getContest"),
                 refused ? unreadable : QString());
    }

    // A reply of more than 16 MB is stopped, whether its length is announced or not and
    // whether it ends or not: the request fails with its own message, the connection is
    // closed (the service sees it) and what it held is freed. The service sends it at a
    // network's pace (kStreamPiece per beat): from the service in this very thread as
    // fast as the loopback takes it, a busy machine's UI thread never caught up with
    // the network thread, and Qt tells of no data while some is still queued.
    void oversizedReplyIsStopped_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("chunked");
        QTest::newRow("20 MB with its length") << qint64(20) * 1024 * 1024 << false;
        QTest::newRow("20 MB chunked") << qint64(20) * 1024 * 1024 << true;
        QTest::newRow("endless chunked") << qint64(-1) << true;
    }
    void oversizedReplyIsStopped()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, chunked);
        ServiceFixture svc;
        QCOMPARE(invoke("getContest"), QString()); // warms the client up before measuring
        const qint64 before = residentBytes();
        svc->setStreamedReply("getContest", bytes, chunked, kStreamPiece, kStreamBeatMs);
        {
            LogCapture log;
            QCOMPARE(invoke("getContest"), RequestTimeout::tooLargeMessage());
            // The failure is logged, not the 16 MB that came before it.
            QVERIFY(log.text().size() < 64 * 1024);
        }
        QTRY_COMPARE_WITH_TIMEOUT(svc->openStreams(), 0, 10000);
        const qint64 after = residentBytes();
        qInfo("resident memory: %.1f MB before, %.1f MB after (highest so far %.1f MB)", before / 1048576.0,
              after / 1048576.0, peakResidentBytes() / 1048576.0);
        VERIFY_RESIDENT_UNDER(after - before, 48 * 1024 * 1024);
    }

    // An endless reply from a peer as fast as the loopback (a service on a thread of its
    // own) is stopped at the bound whatever the network thread has read ahead, with
    // this thread busy or not while it comes: the memory it takes stays far under what
    // such a peer sends in the meantime, and is given back.
    void endlessReplyFromAFastPeerIsStoppedAtTheBound_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("busy"); // this thread runs no events for a while as it comes
        QTest::newRow("typed client") << "api" << false;
        QTest::newRow("typed client, busy") << "api" << true;
        QTest::newRow("plain client") << "plain" << false;
        QTest::newRow("plain client, busy") << "plain" << true;
        QTest::newRow("picture") << "picture" << false;
        QTest::newRow("picture, busy") << "picture" << true;
    }
    void endlessReplyFromAFastPeerIsStoppedAtTheBound()
    {
        QFETCH(QString, client);
        QFETCH(bool, busy);
        ServiceThread svc;
        const QString op = client == "picture" ? "images" : client == "plain" ? "login" : "getContest";
        svc.run([&](TestService &s) { s.setStreamedReply(op, -1); });
        const qint64 before = residentBytes();
        const bool peakReset = resetPeakResident();
        QElapsedTimer clock;
        clock.start();
        QObject caller;
        QString error;
        bool done = false;
        std::unique_ptr<QNetworkAccessManager> nam;
        QNetworkReply *picture = nullptr;
        if (client == "api") {
            (new ApiService(&caller))->getContest("live", 101, [&](const ApiResult<ContentModel> &r) {
                error = r.error;
                done = true;
            });
        } else if (client == "plain") {
            HTTPHandler::request(RequestType::POST, ServiceConfig::apiBaseUrl().toString() + "login",
                                 [&](const Json &) {
                                     // The plain client tells a reply it could not read.
                                     if (HTTPHandler::failure() == HTTPHandler::Failure::Unreadable)
                                         error = RequestTimeout::tooLargeMessage();
                                     done = true;
                                 }, Json::object(), &caller);
        } else {
            nam = std::make_unique<QNetworkAccessManager>();
            picture = nam->get(QNetworkRequest(QUrl(ServiceConfig::advertBaseUrl().toString() + "big.png")));
            RequestTimeout::arm(picture, RequestTimeout::kMaxPictureBytes);
            QObject::connect(picture, &QNetworkReply::finished, &caller, [&] {
                error = RequestTimeout::stopMessage(picture);
                done = true;
            });
        }
        if (busy) {
            // Once the reply flows, this thread is held up (as a screen's layout or a parse
            // would hold it) while the network thread goes on reading.
            QTRY_VERIFY_WITH_TIMEOUT(svc.requestCount() > 0, answerWaitMs());
            QThread::msleep(1000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(done, answerWaitMs());
        const qint64 stoppedAfterMs = clock.elapsed();
        QCOMPARE(error, client == "picture" ? RequestTimeout::tooLargeMessage(RequestTimeout::kMaxPictureBytes)
                                            : RequestTimeout::tooLargeMessage());
        const qint64 peak = peakReset ? peakResidentBytes() : residentBytes();
        QTRY_COMPARE_WITH_TIMEOUT(svc.openStreams(), 0, 10000);
        delete picture;
        nam.reset();
        const qint64 after = residentBytes();
        qInfo("stopped after %lld ms; resident memory %.1f MB before, highest %.1f MB, %.1f MB after",
              stoppedAfterMs, before / 1048576.0, peak / 1048576.0, after / 1048576.0);
        VERIFY_RESIDENT_UNDER(peak - before, 64 * 1024 * 1024);
        VERIFY_RESIDENT_UNDER(after - before, 16 * 1024 * 1024);
    }

    // A reply under the size bound can still hold a million small elements. Each list
    // is cut to its bound where it is parsed and decoded, so the request ends with
    // the bounded list and the memory it takes stays small.
    void millionElementListsAreBounded_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qsizetype>("kept");
        const qsizetype million = 1000000;
        QTest::newRow("contests") << "getContest" << replyWithList("result", million, "{}") << rec::kMaxContests;
        QTest::newRow("winners") << "get_winner_by_contest" << replyWithList("result", million, R"({"rank":1})")
                                 << rec::kMaxWinners;
        QTest::newRow("scoreboard players") << "getContestLeaderBoard"
                                            << replyWithList("player", million, R"({"score":"1"})")
                                            << rec::kMaxScoreboardRows;
        QTest::newRow("questions") << "question_by_contest"
                                   << replyWithList("questionresult", million, "{}", R"({"options":["a"]})",
                                                    rec::kMaxQuestions)
                                   << rec::kMaxQuestions;
        QTest::newRow("notifications") << "get_notification" << replyWithList("result", million, "{}")
                                       << rec::kMaxNotifications;
    }
    void millionElementListsAreBounded()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, reply);
        QFETCH(qsizetype, kept);
        QVERIFY(reply.size() < RequestTimeout::kMaxReplyBytes);
        ServiceFixture svc;
        svc->setReply(op, 200, reply);
        const qint64 before = residentBytes();
        const bool peakReset = resetPeakResident();
        QObject caller;
        auto *api = new ApiService(&caller);
        qsizetype rows = -1;
        QString error;
        auto take = [&](const auto &r, auto list) {
            error = r.ok() ? QString() : r.error;
            const auto *l = r.ok() ? list(*r.value) : nullptr;
            rows = l && *l ? (*l)->size() : -1;
        };
        if (op == "getContest")
            take(wait<ContentModel>([&](auto cb) { api->getContest("live", 101, cb); }),
                 [](const ContentModel &m) { return &m.result; });
        else if (op == "get_winner_by_contest")
            take(wait<WinnerModel>([&](auto cb) { api->winnerbycontest(13, cb); }),
                 [](const WinnerModel &m) { return &m.result; });
        else if (op == "getContestLeaderBoard")
            take(wait<ContestLeaderModel>([&](auto cb) { api->contestleaderBoard(101, 13, cb); }),
                 [](const ContestLeaderModel &m) { return &m.player; });
        else if (op == "question_by_contest")
            take(wait<ContestQuestionModel>([&](auto cb) { api->questionByContest(12, 3, "10", cb); }),
                 [](const ContestQuestionModel &m) { return &m.questionresult; });
        else
            take(wait<NotificationModel>([&](auto cb) { api->notification(101, cb); }),
                 [](const NotificationModel &m) { return &m.result; });
        QCOMPARE(error, QString());
        QCOMPARE(rows, kept);
        const qint64 peak = peakReset ? peakResidentBytes() : residentBytes();
        qInfo("resident memory: %.1f MB before, highest %.1f MB while it was read", before / 1048576.0,
              peak / 1048576.0);
        // The reply's text is held a few times over (service, transport, client) and the
        // parse keeps 10,000 elements: far under the gigabytes of a million built.
        VERIFY_RESIDENT_UNDER(peak - before, 64 * 1024 * 1024);
    }

    // A contest whose questions are longer than any real one (1 MB each, in one word or
    // in rich text) is refused as unreadable, whole, before anything is laid out; the
    // memory it takes stays small.
    void overlongQuestionsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QByteArray>("option");
        const QByteArray mb(1024 * 1024, 'w');
        QTest::newRow("1 MB of one word") << mb << QByteArray("a");
        QTest::newRow("1 MB of rich text") << QByteArray("<b>x</b> ").repeated(1024 * 1024 / 9) << QByteArray("a");
        QTest::newRow("an option of 1 MB") << QByteArray("Q") << mb;
    }
    void overlongQuestionsAreRefused()
    {
        QFETCH(QByteArray, question);
        QFETCH(QByteArray, option);
        ServiceFixture svc;
        const QByteArray row = "{\"id\":1,\"question\":\"" + question + "\",\"options\":[\"\",\"a\",\"" + option + "\"]}";
        svc->setReply("question_by_contest", 200, replyWithList("questionresult", 12, row));
        const qint64 before = residentBytes();
        const bool peakReset = resetPeakResident();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(invoke("question_by_contest"), unreadable);
        const qint64 peak = peakReset ? peakResidentBytes() : residentBytes();
        qInfo("refused after %lld ms; resident memory %.1f MB before, highest %.1f MB", clock.elapsed(),
              before / 1048576.0, peak / 1048576.0);
        VERIFY_RESIDENT_UNDER(peak - before, 300 * 1024 * 1024);
    }

    // A reply that would keep more values than the bound even after its lists are cut
    // is refused with its own message.
    void replyWithTooManyValuesIsRefused()
    {
        ServiceFixture svc;
        const QByteArray row = "{\"id\":[" + QByteArray("0,").repeated(40) + "0]}";
        svc->setReply("getContest", 200, replyWithList("result", rec::kMaxParsedListElements, row));
        QCOMPARE(invoke("getContest"), RequestTimeout::tooManyValuesMessage());
    }

    // A network picture of the screens (the QML engine's network) passes up to the
    // picture bound and is stopped past it, announced or not, with a failure naming that
    // bound; its connection closes.
    void networkPicturesAreBounded_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("6 MB") << qint64(6) * 1024 * 1024 << false << false;
        QTest::newRow("10 MB with its length") << qint64(10) * 1024 * 1024 << false << true;
        QTest::newRow("endless chunked") << qint64(-1) << true << true;
    }
    void networkPicturesAreBounded()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, chunked);
        QFETCH(bool, stopped);
        ServiceFixture svc;
        QQmlEngine engine;
        PictureNetwork::install(engine);
        svc->setStreamedReply("images", bytes, chunked, kStreamPiece, kStreamBeatMs);
        QNetworkReply *reply = engine.networkAccessManager()->get(
            QNetworkRequest(QUrl(svc->advertBaseUrl().toString() + "big.png")));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), answerWaitMs());
        QCOMPARE(RequestTimeout::tooLarge(reply), stopped);
        // The failure names the bound the picture passed, not the bound of a reply.
        QCOMPARE(RequestTimeout::stopMessage(reply),
                 stopped ? QStringLiteral("The service sent a reply too large to read (over 8 MB). Try again later.")
                         : QString());
        QCOMPARE(reply->error() == QNetworkReply::NoError, !stopped);
        if (!stopped)
            QCOMPARE(reply->readAll().size(), bytes);
        delete reply;
        // A stopped picture's connection is closed (one that ended may stay for the next).
        if (stopped)
            QTRY_COMPARE_WITH_TIMEOUT(svc->openStreams(), 0, 10000);
    }

    // A reply that trickles for ever ends at its time-out, and its connection with it.
    void tricklingReplyEndsAtItsTimeout()
    {
        ServiceFixture svc;
        ServiceConfig::setRequestTimeoutMs(300);
        svc->setStreamedReply("getContest", -1, true, 16, 20);
        QCOMPARE(invoke("getContest"), QStringLiteral("The Quillmere service did not answer within 300 ms. Wait a few minutes, then try again."));
        QTRY_COMPARE_WITH_TIMEOUT(svc->openStreams(), 0, 5000);
    }

    // A reply is logged once, cut to a few KB, whatever the size of its texts.
    void hugeTextsAreLoggedOnceAndCut()
    {
        ServiceFixture svc;
        const std::string name(10 * 1024 * 1024, 'n');
        svc->setReply("getContest", Json{{"status", 200}, {"message", name}, {"result", Json::array()}});
        LogCapture log;
        QCOMPARE(invoke("getContest"), QString());
        QVERIFY2(log.text().size() < 16 * 1024, qPrintable(QString::number(log.text().size())));
        int lines = 0;
        for (const QString &line : log.lines())
            lines += line.contains(QStringLiteral("nnnnnnnnnnnnnnnn")) ? 1 : 0;
        QCOMPARE(lines, 1);
    }

    void timeoutComesFromTheConfiguration()
    {
        QCOMPARE(ServiceConfig::requestTimeoutMs(), 30000);
        ServiceConfig::setRequestTimeoutMs(5);
        ServiceConfig::reset();
        QCOMPARE(ServiceConfig::requestTimeoutMs(), 30000);
    }

    void replyThatNeverComes()
    {
        ServiceFixture svc;
        svc->setFault("getContest", Fault::NoReply);
        bool called = false;
        auto *context = new QObject(this);
        (new ApiService(context))->getContest("live", 101, [&](const ApiResult<ContentModel> &) { called = true; });
        QTRY_COMPARE_WITH_TIMEOUT(svc->heldCount(), 1, 5000);
        QTest::qWait(100);
        QVERIFY(!called);
        delete context; // the caller went away: the late failure is dropped
    }
};

QUILLMERE_QML_TEST_GUILESS_MAIN(TestApiService)
#include "tst_apiservice.moc"
