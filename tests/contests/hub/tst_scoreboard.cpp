#include <QLoggingCategory>
#include <QTest>

#include "RefreshTicker.h"
#include "ScoreBoardState.h"
#include "support/ServiceFixture.h"
#include "../RepliesTaken.h"
#include "box/Box.h"

using Json = nlohmann::ordered_json;
using Fault = TestService::Fault;

// A ticker the test fires itself.
class FakeTicker : public RefreshTicker
{
    Q_OBJECT
public:
    using RefreshTicker::RefreshTicker;
    void start(int ms) override { m_active = true; interval = ms; ++starts; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void fire() { Q_EMIT tick(); }
    int interval = 0;
    int starts = 0;

private:
    bool m_active = false;
};

// Both scoreboards against the test service: what they show, the 15-second refresh
// of the live board (a fake ticker) and which replies they take.
class TestScoreBoard : public QObject
{
    Q_OBJECT

    static QStringList names(const ScoreBoardState &b)
    {
        QStringList out;
        for (const QVariant &v : b.players())
            out << v.toMap().value("fullname").toString();
        return out;
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 101);
    }

    void showsTheContestsPlayersAndMyLine()
    {
        ServiceFixture svc;
        FakeTicker ticker;
        ScoreBoardState board;
        board.setTicker(&ticker);
        board.setContestId(13);
        board.start();
        QVERIFY(board.loading());
        QVERIFY(!ticker.isActive()); // the ended board asks once
        QTRY_VERIFY(board.loaded());
        QVERIFY(!board.loading());
        QCOMPARE(svc->requests("getContestLeaderBoard").first().body, QByteArray(R"({"user_id":"101","contest_id":13})"));
        QCOMPARE(names(board), (QStringList{"Bola Ade", "Ada Walker", "Chidi Eze", "Fatima Bello", "Emeka Nwosu",
                                            "Tunde Bakare"}));
        const QVariantMap first = board.players().first().toMap();
        QCOMPARE(first.value("position").toInt(), 1);
        QCOMPARE(first.value("schoolName").toString(), QStringLiteral("Government College Ibadan"));
        QCOMPARE(first.value("time").toString(), QStringLiteral("250 seconds"));
        QCOMPARE(first.value("score").toString(), QStringLiteral("23"));
        QVERIFY(first.value("analysisJson").toString().startsWith(QStringLiteral("[{\"id\":\"305\"")));
        QCOMPARE(board.players().last().toMap().value("position").toInt(), 6);
        QCOMPARE(board.players().last().toMap().value("analysisJson").toString(), QStringLiteral("\"{analysisJson}\""));
        QVERIFY(board.hasMe());
        QCOMPARE(board.me().value("fullname").toString(), QStringLiteral("Ada Walker"));
        QCOMPARE(board.me().value("score").toString(), QStringLiteral("21"));

        // The live contest has a board of its own, without the student until they play.
        ScoreBoardState live;
        live.setTicker(&ticker);
        live.setContestId(12);
        live.start();
        QTRY_VERIFY(live.loaded());
        QCOMPARE(names(live), (QStringList{"Bola Ade", "Chidi Eze", "Fatima Bello", "Emeka Nwosu"}));
        QVERIFY(!live.hasMe());
    }

    // Each built list writes "===>list" with one entry per row of the student's own line,
    // in the state's category ("quillmere.state"), the names masked; with the category
    // off nothing is written.
    void writesItsListLineInItsCategory_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("on") << QStringLiteral("quillmere.state.debug=true")
                            << QStringList{QStringLiteral("quillmere.state: ===>list <masked>")};
        QTest::newRow("off") << QString() << QStringList();
    }
    void writesItsListLineInItsCategory()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, written);
        static QStringList lines;
        lines.clear();
        ServiceFixture svc;
        FakeTicker ticker;
        ScoreBoardState board;
        board.setTicker(&ticker);
        board.setContestId(13);
        QLoggingCategory::setFilterRules(rules);
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
            if (m.contains(QLatin1String("===>list")) || m.contains(QLatin1String("Ada Obi")))
                lines << QString::fromLatin1(c.category) + QStringLiteral(": ") + m;
        });
        board.start();
        const bool loaded = QTest::qWaitFor([&] { return board.loaded(); }, answerWaitMs());
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(loaded);
        QVERIFY(board.hasMe());
        QCOMPARE(lines, written);
    }

    // Reply order is kept; absent values show as empty text, a missing analysis as "null".
    void keepsReplyOrderAndFallbacks()
    {
        ServiceFixture svc;
        svc->setReply("getContestLeaderBoard", Json::parse(R"({"status":200,"message":"m",
            "user":[{"fullname":null,"score":null}],
            "player":[{"fullname":"B","score":5,"time":10},{"fullname":"A","score":5},{}]})"));
        FakeTicker ticker;
        ScoreBoardState board;
        board.setTicker(&ticker);
        board.setContestId(13);
        board.start();
        QTRY_VERIFY(board.loaded());
        QCOMPARE(names(board), (QStringList{"B", "A", ""}));
        const QVariantMap second = board.players().at(1).toMap();
        QCOMPARE(second.value("position").toInt(), 2);
        QCOMPARE(second.value("time").toString(), QString());
        QCOMPARE(second.value("schoolName").toString(), QString());
        QCOMPARE(second.value("analysisJson").toString(), QStringLiteral("null"));
        QCOMPARE(board.players().at(2).toMap().value("score").toString(), QString());
        QVERIFY(board.hasMe());
        QCOMPARE(board.me().value("fullname").toString(), QString());

        svc->setReply("getContestLeaderBoard", Json::parse(R"({"status":200,"message":"m"})"));
        board.refresh();
        QTRY_VERIFY(!board.refreshing());
        QCOMPARE(board.players().size(), 0);
        QVERIFY(!board.hasMe());
    }

    // The live board asks when it opens, then at every tick whose previous request has
    // been answered; its rows stay on screen during a refresh; closing it stops it.
    void liveRefreshSchedule()
    {
        ServiceFixture svc;
        RepliesTaken taken;
        FakeTicker ticker;
        ScoreBoardState board;
        board.setTicker(&ticker);
        board.setLive(true);
        board.setContestId(12);
        board.start();
        QVERIFY(ticker.isActive());
        QCOMPARE(ticker.interval, 15000);
        QTRY_VERIFY(board.loaded());
        QCOMPARE(svc->requestCount("getContestLeaderBoard"), 1);

        // A minute open: four more requests.
        for (int i = 0; i < 4; ++i) {
            ticker.fire();
            QVERIFY(board.refreshing());
            QVERIFY(!board.loading()); // no loading sign, rows stay
            QCOMPARE(board.players().size(), 4);
            QTRY_VERIFY(!board.refreshing());
        }
        QCOMPARE(svc->requestCount("getContestLeaderBoard"), 5);

        // A tick while a request runs sends nothing.
        svc->setDelay("getContestLeaderBoard", 250);
        ticker.fire();
        ticker.fire();
        ticker.fire();
        QTRY_COMPARE(svc->requestCount("getContestLeaderBoard"), 6);
        QTRY_VERIFY(!board.refreshing());
        QCOMPARE(svc->requestCount("getContestLeaderBoard"), 6);

        // A new line on the board shows at the next refresh.
        svc->setDelay("getContestLeaderBoard", 0);
        svc->data().recordPlay(12, "101", "24", 230, R"([{"id":"305","subject":" MATHEMATICS","score":"5","time":40}])");
        ticker.fire();
        QTRY_VERIFY(!board.refreshing());
        QCOMPARE(names(board).first(), QStringLiteral("Ada Walker"));
        QVERIFY(board.hasMe());

        // Closing: the timer stops and a reply still on its way is dropped.
        svc->setDelay("getContestLeaderBoard", 200);
        svc->data().scoreboards[12] = Json::array();
        ticker.fire();
        board.stop();
        QVERIFY(!ticker.isActive());
        QTRY_COMPARE(svc->requestCount("getContestLeaderBoard"), 8);
        QVERIFY(taken.wait(*svc, "getContestLeaderBoard", 8));
        QCOMPARE(board.players().size(), 5);
        ticker.fire();
        QVERIFY(!board.refreshing()); // the tick asked for nothing
        QVERIFY(taken.wait(*svc, "getContestLeaderBoard", 8));
        QCOMPARE(svc->requestCount("getContestLeaderBoard"), 8);
    }

    void failedRequestsSaySoAndTheNextTickRecovers()
    {
        ServiceFixture svc;
        svc->setFault("getContestLeaderBoard", Fault::HttpStatus, 500);
        FakeTicker ticker;
        ScoreBoardState board;
        board.setTicker(&ticker);
        board.setLive(true);
        board.setContestId(12);
        board.start();
        QTRY_VERIFY(!board.refreshing());
        QVERIFY(!board.loaded());
        QVERIFY(!board.loading());
        QVERIFY(!board.error().isEmpty());

        svc->setFault("getContestLeaderBoard", Fault::None);
        ticker.fire();
        QTRY_VERIFY(board.loaded());
        QCOMPARE(board.error(), QString());

        // A failed refresh keeps the rows.
        svc->setFault("getContestLeaderBoard", Fault::NotJson);
        ticker.fire();
        QTRY_VERIFY(!board.refreshing());
        QVERIFY(board.loaded());
        QCOMPARE(board.players().size(), 4);
    }

    // A board switched to another contest shows nothing of the first one.
    void answersForAnotherContestAreDropped()
    {
        ServiceFixture svc;
        RepliesTaken taken;
        FakeTicker ticker;
        ScoreBoardState board;
        board.setTicker(&ticker);
        svc->setDelay("getContestLeaderBoard", 300);
        board.setContestId(13);
        board.start();
        QTRY_COMPARE(svc->requestCount("getContestLeaderBoard"), 1);
        svc->setDelay("getContestLeaderBoard", 0);
        board.setContestId(12);
        QVERIFY(!board.loaded());
        QTRY_VERIFY(board.loaded());
        QVERIFY(taken.wait(*svc, "getContestLeaderBoard", 2)); // contest 13's reply arrives
        QCOMPARE(board.players().size(), 4);
        QVERIFY(!board.hasMe());
        QCOMPARE(svc->requests("getContestLeaderBoard").last().json().value("contest_id", 0), 12);
    }

    // A saved game marks the contest played for that student in the lists.
    void recordPlayMarksTheContestPlayed()
    {
        ServiceFixture svc;
        svc->data().recordPlay(ServiceData::liveContestId, "101", "12", 200, "[]");
        svc->data().recordPlay(ServiceData::liveContestId, "101", "15", 180, "[]"); // replaces the first
        const Json &lines = svc->data().scoreboards[ServiceData::liveContestId];
        int mine = 0;
        for (const Json &l : lines)
            mine += l.value("user_id", "") == "101";
        QCOMPARE(mine, 1);
        QCOMPARE(svc->data().contestPlayed[ServiceData::liveContestId].count("101"), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestScoreBoard)
#include "tst_scoreboard.moc"
