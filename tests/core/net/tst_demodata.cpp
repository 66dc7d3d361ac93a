/*
 * Drives a local test service over real HTTP and checks that its demo data holds together across
 * calls. Each test builds its own ServiceFixture, then sends JSON posts or plain gets through one
 * QNetworkAccessManager. send waits for the reply and keeps the status, the content type and the
 * raw bytes, so images can be decoded. It also parses the bytes without exceptions, so a body that
 * is not JSON gives a discarded value instead of throwing. Contest placement is also tested
 * directly on ServiceData, with no service, by moving the clock passed to placeContests.
 */
#include <QSignalSpy>
#include <QTest>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <set>

#include "ServiceFixture.h"

using Json = nlohmann::ordered_json;

// The local service's demo data behaves as a real service would for what the screens
// do with it: a removed notification stays removed, a registered student's school
// reaches the scoreboards, each contest subject asks questions of its own, every
// contest stands in the list its times name, and the pictures are real pictures.
class TestDemoData : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_nam;

    // Everything a test checks from one reply: the HTTP status (0 when the reply carries none),
    // the content type, the raw bytes for pictures, and the same bytes parsed as JSON.
    struct Answer
    {
        int status = 0;
        QByteArray type;
        QByteArray bytes;
        Json body;
    };

    // The spy is attached first, then the wait is skipped for a reply already finished: its
    // finished signal has then gone out, and the spy would otherwise sit out the whole
    // answerWaitMs.
    Answer send(QNetworkReply *reply)
    {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(answerWaitMs());
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        a.bytes = reply->readAll();
        // With allow_exceptions false, a JPEG or HTML body becomes a discarded JSON value rather
        // than an exception in the middle of a test.
        a.body = Json::parse(a.bytes.toStdString(), nullptr, false);
        // deleteLater frees the reply on a later pass of the event loop, after all its bytes have
        // been copied out above.
        reply->deleteLater();
        return a;
    }
    // op is appended to the service's API base URL, so it names an endpoint such as
    // get_notification; the body goes out as its dump() text.
    Answer post(const ServiceFixture &svc, const QString &op, const Json &body)
    {
        QNetworkRequest request(QUrl(svc->apiBaseUrl().toString() + op));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return send(m_nam.post(request, QByteArray::fromStdString(body.dump())));
    }
    Answer get(const QUrl &url) { return send(m_nam.get(QNetworkRequest(url))); }

    // Keeps the ids in the order the result array gives them, with 0 for an entry without id; a
    // reply without result gives an empty list, so both count and order matter in the comparisons
    // below.
    static std::vector<qint64> notificationIds(const Answer &a)
    {
        std::vector<qint64> ids;
        for (const Json &n : a.body.value("result", Json::array()))
            ids.push_back(n.value("id", qint64(0)));
        return ids;
    }

private slots:
    // Removal is per student and kept for the run; a removal of a notification the
    // service does not hold fails and changes no list.
    void aRemovedNotificationStaysRemoved()
    {
        ServiceFixture svc;
        QVERIFY(svc.started());
        // Student 101 starts with three notifications, 7001 among them.
        const auto all = notificationIds(post(svc, "get_notification", {{"user_id", "101"}}));
        QCOMPARE(all.size(), std::size_t(3));
        QVERIFY(std::find(all.begin(), all.end(), 7001) != all.end());

        Answer removed = post(svc, "read_notification", {{"user_id", "101"}, {"notification_id", 7001}});
        // Success is read from the status field inside the JSON body, not from the HTTP status.
        QCOMPARE(removed.body.value("status", 0), 200);
        std::vector<qint64> left = all;
        left.erase(std::find(left.begin(), left.end(), 7001));
        // Asked for twice, the list stays the same, so the removal persists across requests.
        QCOMPARE(notificationIds(post(svc, "get_notification", {{"user_id", "101"}})), left);
        QCOMPARE(notificationIds(post(svc, "get_notification", {{"user_id", "101"}})), left);
        // Another student's list is their own.
        QCOMPARE(notificationIds(post(svc, "get_notification", {{"user_id", "102"}})), all);

        // The id as text, as a client may send it, removes too.
        removed = post(svc, "read_notification", {{"user_id", "101"}, {"notification_id", "7002"}});
        QCOMPARE(removed.body.value("status", 0), 200);
        left.erase(std::find(left.begin(), left.end(), 7002));
        QCOMPARE(notificationIds(post(svc, "get_notification", {{"user_id", "101"}})), left);

        // Each must be refused: an id the service does not hold, no notification id, and no user
        // id.
        for (const Json &bad : {Json{{"user_id", "101"}, {"notification_id", 999}},
                                Json{{"user_id", "101"}},
                                Json{{"notification_id", 7003}}}) {
            const Answer refused = post(svc, "read_notification", bad);
            QVERIFY2(refused.body.value("status", 0) != 200, bad.dump().c_str());
        }
        // None of the refused calls changed either student's list.
        QCOMPARE(notificationIds(post(svc, "get_notification", {{"user_id", "101"}})), left);
        QCOMPARE(notificationIds(post(svc, "get_notification", {{"user_id", "102"}})), all);
    }

    // A student registered in the app stands on a contest's scoreboard with the school
    // the registration sent.
    void aRegisteredStudentsSchoolIsOnTheScoreboard()
    {
        ServiceFixture svc;
        // The school travels as schoolState, schoolLGA and schoolName; only schoolName is checked
        // on the board.
        const Answer reg = post(svc, "registration",
                                {{"email", "chi@example.com"}, {"password", "secret12"}, {"first_name", "Chidinma"},
                                 {"last_name", "Okafor"}, {"mobile_number", "08031234567"},
                                 {"fullname", "Chidinma Okafor"}, {"username", "CHIDINMA"}, {"schoolState", "Lagos"},
                                 {"schoolLGA", "Surulere"}, {"schoolName", "Surulere High School"},
                                 {"level_id", "10"}, {"deviceId", "d"}, {"device_token", nullptr}});
        QCOMPARE(reg.body.value("status", 0), 200);
        // The new id is read from the first userResult entry; a missing id reads as 0 and fails
        // the next check.
        const qint64 id = reg.body["userResult"][0].value("id", qint64(0));
        QVERIFY(id > 0);
        const std::string user = std::to_string(id);
        // Saves a played result for contest 12, so the new student has a line on that contest's
        // scoreboard.
        const Answer saved = post(svc, "update_contest_question_report",
                                  {{"contest_id", "12"}, {"user_id", user}, {"questions_attended", "5"},
                                   {"total_questions", "25"}, {"correct_answers", "4"}, {"question_json", "[]"},
                                   {"analysis_json", "[]"}, {"time", 120}});
        QCOMPARE(saved.body.value("status", 0), 200);

        // The board gives the asking user's own line under user and every line under player; both
        // must carry the registered school.
        const Answer board = post(svc, "getContestLeaderBoard", {{"user_id", user}, {"contest_id", "12"}});
        QCOMPARE(board.body["user"].size(), std::size_t(1));
        QCOMPARE(board.body["user"][0].value("schoolName", ""), std::string("Surulere High School"));
        QCOMPARE(board.body["user"][0].value("fullname", ""), std::string("Chidinma Okafor"));
        bool onPlayers = false;
        // The player list is searched, since the test does not fix where the new line stands.
        for (const Json &p : board.body["player"])
            onPlayers |= p.value("fullname", "") == "Chidinma Okafor"
                         && p.value("schoolName", "") == "Surulere High School";
        QVERIFY(onPlayers);

        // The demo student's own line, played again, keeps their school.
        post(svc, "update_contest_question_report",
             {{"contest_id", "12"}, {"user_id", "101"}, {"questions_attended", "5"}, {"total_questions", "25"},
              {"correct_answers", "3"}, {"question_json", "[]"}, {"analysis_json", "[]"}, {"time", 100}});
        // Student 101's school comes from the demo data, not from the report, so replaying the
        // contest must not clear it.
        const Answer demo = post(svc, "getContestLeaderBoard", {{"user_id", "101"}, {"contest_id", "12"}});
        QCOMPARE(demo.body["user"][0].value("schoolName", ""), std::string("Ikeja Grammar School"));
    }

    // Every subject the app offers has contest questions of its own: well formed,
    // and none of them asked under another subject too.
    void eachContestSubjectAsksItsOwnQuestions()
    {
        // Subjects come from the app's bundled resource, so every subject the app lists is
        // checked, not a list fixed in the test.
        QFile file(QStringLiteral(":/assets/subject.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray subjects = QJsonDocument::fromJson(file.readAll()).object().value("categoryResult").toArray();
        // At least ten subjects guards against a file that parsed to nothing, which would let the
        // loop pass without checking anything.
        QVERIFY(subjects.size() >= 10);
        ServiceFixture svc;
        // Maps each question text to the first subject it was seen under; ids collects question
        // ids across all subjects.
        std::map<std::string, qint64> askedUnder;
        std::set<qint64> ids;
        for (const auto &s : subjects) {
            const qint64 category = s.toObject().value("id").toInteger();
            const QByteArray name = s.toObject().value("name").toString().toUtf8();
            // Contest and level stay fixed, so only category_id varies between the calls.
            const Answer a = post(svc, "question_by_contest", {{"contest_id", "12"}, {"category_id", category},
                                                              {"level_id", "10"}});
            const Json &list = a.body["questionresult"];
            // The subject name is the failure message, so a short list points straight at its
            // subject.
            QVERIFY2(list.size() >= 6, name.constData());
            for (const Json &q : list) {
                QCOMPARE(q.value("category_id", qint64(0)), category);
                QVERIFY2(ids.insert(q.value("id", qint64(0))).second, "a question id twice");
                // Exactly five options are required, while right_ans, sent as text and read with
                // stoi, must lie in 1 to 4.
                QCOMPARE(q["options"].size(), std::size_t(5));
                const int right = std::stoi(q.value("right_ans", "0"));
                QVERIFY(right >= 1 && right <= 4);
                const std::string text = q.value("question", "");
                // emplace fails for any text already seen, even under the same subject, so a
                // question repeated within one subject fails here too.
                const auto [at, fresh] = askedUnder.emplace(text, category);
                QVERIFY2(fresh, (text + " is asked under two subjects").c_str());
            }
        }
    }

    // The three lists follow the clock: a contest is upcoming before its start, live
    // until its end and ended after it, whenever the lists are asked for.
    void contestsStandWhereTheirTimesPutThem_data()
    {
        // Each row moves the clock forward by secondsLater before the contests are placed.
        QTest::addColumn<qint64>("secondsLater");
        QTest::newRow("now") << qint64(0);
        // Six minutes on; the check at the end requires Mathematics Challenge to be live in this
        // row.
        QTest::newRow("the first upcoming contest has started") << qint64(6 * 60);
        QTest::newRow("two days on") << qint64(2 * 86400 + 3600);
        QTest::newRow("every contest is over") << qint64(30 * 86400);
    }
    void contestsStandWhereTheirTimesPutThem()
    {
        QFETCH(qint64, secondsLater);
        // Fresh demo data per row, so placement in one row does not carry into the next.
        ServiceData data = ServiceData::demo();
        std::size_t total = 0;
        // Counting before and after placement catches a contest that placeContests drops from the
        // lists or adds to them.
        for (const char *list : {"upcoming", "live", "ended"})
            total += data.contests[list].size();
        const QDateTime now = QDateTime::currentDateTime().addSecs(secondsLater);
        data.placeContests(now);
        std::size_t placed = 0;
        // Parses the service's date text; a missing key or another format gives an invalid
        // QDateTime, which the check below rejects.
        const auto when = [](const Json &c, const char *key) {
            return QDateTime::fromString(QString::fromStdString(c.value(key, "")), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        for (const char *list : {"upcoming", "live", "ended"}) {
            for (const Json &c : data.contests[list]) {
                ++placed;
                const QDateTime start = when(c, "start_date"), end = when(c, "end_date");
                QVERIFY(start.isValid() && end.isValid() && start < end);
                const std::string name = c.value("name", "");
                // Boundaries: a contest whose start equals now counts as live, and one whose end
                // equals now counts as ended.
                if (list == std::string("upcoming"))
                    QVERIFY2(now < start, name.c_str());
                else if (list == std::string("live"))
                    QVERIFY2(start <= now && now < end, name.c_str());
                else
                    QVERIFY2(end <= now && c.value("status", "") == "2", name.c_str());
            }
        }
        QCOMPARE(placed, total);
        // Only the six-minute row checks a named contest.
        if (secondsLater == 6 * 60) {
            bool mathsLive = false;
            for (const Json &c : data.contests["live"])
                mathsLive |= c.value("name", "") == "Mathematics Challenge";
            QVERIFY(mathsLive);
        }
    }

    // What the service answers for "getContest" is placed at the moment it answers.
    void theContestListsAreTakenAtTheRequest()
    {
        // The data is built before the service so that it can be altered first.
        ServiceData data = ServiceData::demo();
        // A contest that the data holds as upcoming, though it started an hour ago.
        Json late = data.contests["upcoming"][0];
        late["id"] = 77;
        late["start_date"] = QDateTime::currentDateTime().addSecs(-3600).toString("yyyy-MM-dd HH:mm:ss").toStdString();
        data.contests["upcoming"].push_back(late);
        // The service takes the altered data by move.
        ServiceFixture svc(std::move(data));
        const auto idsOf = [&](const char *type) {
            std::set<qint64> ids;
            const Answer a = post(svc, "getContest", {{"list_type", type}, {"user_id", "101"}});
            for (const Json &c : a.body["result"])
                ids.insert(c.value("id", qint64(0)));
            return ids;
        };
        // 77 sits under upcoming in the data, yet the service must list it as live.
        QVERIFY(!idsOf("upcoming").count(77));
        QVERIFY(idsOf("live").count(77));
    }

    // Adverts and profile pictures are pictures of their own size and kind.
    void thePicturesArePictures()
    {
        ServiceFixture svc;
        // The advert list is a plain GET on the API base URL.
        const Answer adverts = get(QUrl(svc->apiBaseUrl().toString() + "advert"));
        const Json &list = adverts.body["advertResult"];
        QVERIFY(list.size() >= 2);
        for (const Json &advert : list) {
            // Each advert's images field is a name joined to the advert base URL.
            const Answer picture = get(QUrl(svc->advertBaseUrl().toString() + QString::fromStdString(advert.value("images", ""))));
            QCOMPARE(picture.status, 200);
            QCOMPARE(picture.type, QByteArray("image/jpeg"));
            const QImage image = QImage::fromData(picture.bytes);
            QVERIFY(!image.isNull());
            // Adverts must be landscape and at least 640 pixels wide.
            QVERIFY(image.width() >= 640 && image.width() > image.height());
        }
        // Each demo student's profile must give an absolute picture URL, which is fetched as it
        // stands.
        for (const auto &account : ServiceData::demo().students) {
            const Answer profile = post(svc, "profile", {{"user_id", account.record.value("id", qint64(0))}});
            const std::string url = profile.body["result"][0].value("profile_img", "");
            QVERIFY2(!url.empty(), account.record.dump().c_str());
            const Answer picture = get(QUrl(QString::fromStdString(url)));
            QCOMPARE(picture.status, 200);
            const QImage image = QImage::fromData(picture.bytes);
            // Profile pictures must be square and at least 128 pixels on a side.
            QVERIFY(!image.isNull() && image.width() == image.height() && image.width() >= 128);
        }
    }
};

// A QCoreApplication is enough: QImage only decodes here and draws nothing.
QTEST_GUILESS_MAIN(TestDemoData)
#include "tst_demodata.moc"
