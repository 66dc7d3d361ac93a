/*
 * Runs ContestHubState and ContestWinnersState against ServiceFixture, a test service answering
 * over loopback whose setReply, setDelay and setFault calls shape its answers and whose request
 * log lets a test count and read what was sent. init gives each test a fresh in-memory "score" box
 * holding user_id 101 and clears the lists the hub remembers between instances. settled() is the
 * usual QTRY_VERIFY condition: all three lists done loading and no join outstanding. The tests
 * cover loading and shaping rows, joining, dropping replies that arrive after newer requests,
 * failures, remembered lists, winners, and requests that end after their owner is destroyed.
 */
#include <QSignalSpy>
#include <QTest>

#include "ContestHubState.h"
#include "ContestWinnersState.h"
#include "support/ServiceFixture.h"
#include "../RepliesTaken.h"
#include "box/Box.h"

using Json = nlohmann::ordered_json;
using Fault = TestService::Fault;

// The hub's lists, joining and the winners against the test service over loopback.
class TestContestHub : public QObject
{
    Q_OBJECT

    static QDateTime fixedNow() { return QDateTime(QDate(2031, 5, 1), QTime(9, 0, 0), Qt::LocalTime); }

    // Looks a row up by contestId among the list's QVariantMap rows; when none matches it returns
    // an empty map, so later value() calls give default values.
    static QVariantMap rowOf(const ContestList *list, qint64 id)
    {
        for (const QVariant &v : list->rows())
            if (v.toMap().value("contestId").toLongLong() == id)
                return v.toMap();
        return {};
    }
    // True only when no list is still loading and no join is in flight.
    static bool settled(const ContestHubState &hub)
    {
        return !hub.upcoming()->loading() && !hub.live()->loading() && !hub.ended()->loading() && !hub.joining();
    }

private slots:
    // Closes the boxes opened by the last init.
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        // The hub reads the student id from this box and reports it as the text "101".
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 101);
        // secondVisitStartsFromTheLastLists depends on remembered lists, so they are cleared here
        // to keep one test's lists out of the next.
        ContestHubState::forgetRememberedLists();
    }

    void loadsTheStudentsThreeLists()
    {
        ServiceFixture svc;
        QVERIFY(svc.started());
        ContestHubState hub;
        QCOMPARE(hub.userId(), QStringLiteral("101"));
        // reload is asynchronous: loading turns true at once, and loaded stays false until a reply
        // arrives.
        hub.reload();
        QVERIFY(hub.upcoming()->loading());
        QVERIFY(!hub.upcoming()->loaded());
        QTRY_VERIFY(settled(hub));
        // One getContest request per list. The "list_type:user_id" pairs are sorted because the
        // order in which the requests reach the service is not fixed.
        QCOMPARE(svc->requestCount("getContest"), 3);
        QStringList types;
        for (const auto &r : svc->requests("getContest"))
            types << QString::fromStdString(r.json().value("list_type", "")) + u':'
                             + QString::fromStdString(r.json().value("user_id", ""));
        types.sort();
        QCOMPARE(types, (QStringList{"ended:101", "live:101", "upcoming:101"}));

        QCOMPARE(hub.upcoming()->count(), 3);
        QCOMPARE(hub.live()->count(), 1);
        QCOMPARE(hub.ended()->count(), 1);
        const QVariantMap first = hub.upcoming()->rows().first().toMap();
        QCOMPARE(first.value("contestId").toLongLong(), 11);
        QCOMPARE(first.value("idText").toString(), QStringLiteral("11"));
        QCOMPARE(first.value("name").toString(), QStringLiteral("Mathematics Challenge"));
        QCOMPARE(first.value("prize").toString(), QStringLiteral("3"));
        QCOMPARE(first.value("joined").toBool(), false);
        // Contest 11 starts within the day, so it shows "0 Left" and an hour-minute-second
        // countdown; contest 14, further out, shows a short date in the dd-Mon-yy form.
        QCOMPARE(first.value("daysLabel").toString(), QStringLiteral("0 Left"));
        QVERIFY(first.value("startLabel").toString().startsWith(QStringLiteral("0 h - ")));
        QCOMPARE(rowOf(hub.upcoming(), 15).value("joined").toBool(), true); // joined in the demo data
        QVERIFY(rowOf(hub.upcoming(), 14).value("startLabel").toString().contains(QRegularExpression("^\\d\\d-\\w{3}-\\d\\d$")));
        QCOMPARE(rowOf(hub.live(), 12).value("played").toBool(), false);
        QCOMPARE(rowOf(hub.ended(), 13).value("played").toBool(), true);
    }

    // Rows the service sends in odd shapes still make cards.
    void badDataKeepsTheCard()
    {
        ServiceFixture svc;
        // Contest 21 has nulls and a start that is no date, 22 has a start with a zone and a
        // real-number prize, and 23 has a start just past.
        svc->setReply("getContest", Json::parse(R"({"status":200,"message":"Contests","result":[
            {"id":21,"name":null,"start_date":"next week","end_date":null,"price":null,"no_of_user_prize":null},
            {"id":22,"name":"Zone","start_date":"2031-05-01T09:01:30+00:00","end_date":"2031-05-01 18:00",
             "is_buy":"0","is_played":"0","no_of_user_prize":2.5},
            {"id":23,"name":"Past","start_date":"2031-05-01T08:58:30Z","end_date":"2031-05-01 18:00:00","is_buy":1}]})"));
        ContestHubState hub;
        // A fixed UTC clock at 09:00: contest 22 starting at 09:01:30+00:00 is 90 s ahead, giving
        // "0 h - 1 m - 30 s", while contest 23 at 08:58:30Z is 90 s past, so it shows "Started".
        hub.setClock([] { return QDateTime(QDate(2031, 5, 1), QTime(9, 0, 0), Qt::UTC); });
        hub.reload();
        QTRY_VERIFY(settled(hub));
        QCOMPARE(hub.upcoming()->count(), 3);
        const QVariantMap odd = rowOf(hub.upcoming(), 21);
        // Null fields become empty strings, and an unreadable date becomes "To be announced"
        // instead of a countdown.
        QCOMPARE(odd.value("name").toString(), QString());
        QCOMPARE(odd.value("prize").toString(), QString());
        QCOMPARE(odd.value("coin").toString(), QString());
        QCOMPARE(odd.value("daysLabel").toString(), QString());
        QCOMPARE(odd.value("startLabel").toString(), QStringLiteral("To be announced"));
        QCOMPARE(odd.value("endLabel").toString(), QStringLiteral("To be announced"));
        QCOMPARE(odd.value("joined").toBool(), false);
        const QVariantMap zoned = rowOf(hub.upcoming(), 22);
        QCOMPARE(zoned.value("startLabel").toString(), QStringLiteral("0 h - 1 m - 30 s"));
        QCOMPARE(zoned.value("joined").toBool(), true); // the text "0" counts as joined
        // A real-number prize keeps its fraction as text.
        QCOMPARE(zoned.value("prize").toString(), QStringLiteral("2.5"));
        const QVariantMap past = rowOf(hub.upcoming(), 23);
        QCOMPARE(past.value("daysLabel").toString(), QStringLiteral("Started"));
        QCOMPARE(past.value("startLabel").toString(), QStringLiteral("Contest has started"));
    }

    void joinShowsJoinedAfterTheListsReload()
    {
        ServiceFixture svc;
        ContestHubState hub;
        hub.reload();
        QTRY_VERIFY(settled(hub));
        const QVariantMap row = rowOf(hub.upcoming(), 11);
        QCOMPARE(row.value("joined").toBool(), false);
        QSignalSpy failed(&hub, &ContestHubState::joinFailed);
        QSignalSpy succeeded(&hub, &ContestHubState::joinSucceeded);
        // The log is cleared so only the join and the reload it triggers are counted.
        svc->clearRequests();
        // join takes the card's row map and returns true once the request is sent.
        QVERIFY(hub.join(row));
        QVERIFY(hub.joining());
        // A second call while the first join is out returns false and sends nothing.
        QVERIFY(!hub.join(row)); // one join at a time
        QTRY_COMPARE(succeeded.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(svc->requests("joinContest").size(), 1);
        // The body carries the contest id from the row's idText, the user id from the box and the
        // row's coin, all as strings.
        QCOMPARE(svc->requests("joinContest").first().body, QByteArray(R"({"contest_id":"11","user_id":"101","coin":"0"})"));
        QTRY_VERIFY(settled(hub));
        // A successful join reloads all three lists, which is how contest 11 comes to show as
        // joined.
        QCOMPARE(svc->requestCount("getContest"), 3);
        QCOMPARE(rowOf(hub.upcoming(), 11).value("joined").toBool(), true);
    }

    // Lists asked for before a join answer after the lists asked for after it: the
    // older answers are dropped and " Join Now " does not come back.
    void staleListRepliesAreDropped()
    {
        ServiceFixture svc;
        RepliesTaken taken;
        ContestHubState hub;
        // The first reload's three replies are delayed so they arrive after the second reload's
        // replies.
        svc->setDelay("getContest", 300);
        hub.reload(); // answered in 300 ms with contest 11 not joined
        QTRY_COMPARE(svc->requestCount("getContest"), 3);
        svc->setDelay("getContest", 0);
        // The service now says contest 11 is joined, so only the newer replies carry joined.
        svc->data().contestJoined[11].insert("101");
        hub.reload();
        QTRY_VERIFY(settled(hub));
        QCOMPARE(rowOf(hub.upcoming(), 11).value("joined").toBool(), true);
        // Waits until all six getContest replies have been taken, so the three older ones have
        // been delivered and must have been ignored.
        QVERIFY(taken.wait(*svc, "getContest", 6)); // the older replies arrive now
        QCOMPARE(rowOf(hub.upcoming(), 11).value("joined").toBool(), true);
        // The dropped replies also leave no error on the list.
        QCOMPARE(hub.upcoming()->error(), QString());
    }

    void joinFailuresSaySo_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("contest");
        // An empty start matches any non-empty message; "-" marks the case with no reply, where no
        // message is checked.
        QTest::addColumn<QString>("message"); // expected start of the message
        QTest::newRow("HTTP 500") << int(Fault::HttpStatus) << 11 << "Could not join the contest.";
        // An HTTP 200 whose body has status 400 still counts as a failed join.
        QTest::newRow("status 400 in an HTTP 200") << int(Fault::StatusNotOk) << 11 << "";
        // Contest 999 is unknown to the service, so the failure comes from its answer, not from a
        // scripted fault.
        QTest::newRow("unknown contest") << int(Fault::None) << 999 << "Contest not found";
        QTest::newRow("never answers, then the hub goes") << int(Fault::NoReply) << 11 << "-";
    }
    void joinFailuresSaySo()
    {
        QFETCH(int, fault);
        QFETCH(int, contest);
        QFETCH(QString, message);
        ServiceFixture svc;
        svc->setFault("joinContest", Fault(fault));
        auto hub = std::make_unique<ContestHubState>();
        QSignalSpy failed(hub.get(), &ContestHubState::joinFailed);
        QSignalSpy succeeded(hub.get(), &ContestHubState::joinSucceeded);
        // A minimal row with only idText and coin is enough for join to send a request.
        QVERIFY(hub->join(QVariantMap{{"idText", QString::number(contest)}, {"coin", "0"}}));
        if (message == QLatin1String("-")) {
            // Once the service holds the request, the hub is destroyed with the request still
            // open, and the 50 ms wait lets any late delivery run.
            QTRY_COMPARE(svc->heldCount(), 1);
            hub.reset(); // nothing may reach a hub that has gone
            QTest::qWait(50);
            return;
        }
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!hub->joining());
        QCOMPARE(succeeded.size(), 0);
        const QString got = failed.first().first().toString();
        QVERIFY2(!got.isEmpty(), "a failed join says why");
        QVERIFY2(got.startsWith(message), qPrintable(got));
        // A failed join does not reload the lists.
        QCOMPARE(svc->requestCount("getContest"), 0); // nothing reloaded
    }

    void failedListSaysWhyAndKeepsItsRows()
    {
        ServiceFixture svc;
        ContestHubState hub;
        hub.reload();
        QTRY_VERIFY(settled(hub));
        QCOMPARE(hub.ended()->count(), 1);
        // Every getContest now fails with HTTP 500.
        svc->setFault("getContest", Fault::HttpStatus, 500);
        hub.reload();
        QTRY_VERIFY(settled(hub));
        // After a failed reload each list has an error but stays loaded and keeps its earlier
        // rows, so ended still has its one row.
        for (ContestList *l : {hub.upcoming(), hub.live(), hub.ended()}) {
            QVERIFY2(!l->error().isEmpty(), qPrintable(l->listType()));
            QVERIFY(l->loaded());
        }
        QCOMPARE(hub.ended()->count(), 1);
        svc->setFault("getContest", Fault::None);
        // reloadList reloads just the named list: only ended clears its error, and live keeps its
        // own.
        hub.reloadList(QStringLiteral("ended"));
        QTRY_VERIFY(!hub.ended()->loading());
        QCOMPARE(hub.ended()->error(), QString());
        QVERIFY(!hub.live()->error().isEmpty());
    }

    void emptyListArrivesAsLoaded()
    {
        ServiceFixture svc;
        // Every getContest answers with an empty result list.
        svc->setFault("getContest", Fault::EmptyList);
        ContestHubState hub;
        QVERIFY(!hub.ended()->loaded());
        hub.reload();
        // loaded stays false while the request is out, so the view does not show "No Contest yet"
        // during a load.
        QVERIFY(!hub.ended()->loaded()); // not "No Contest yet" while it loads
        QTRY_VERIFY(settled(hub));
        QVERIFY(hub.ended()->loaded());
        QCOMPARE(hub.ended()->count(), 0);
        QCOMPARE(hub.ended()->error(), QString());
    }

    // A hub opened again for the same student starts from the lists it showed last.
    void secondVisitStartsFromTheLastLists()
    {
        ServiceFixture svc;
        {
            ContestHubState first;
            first.reload();
            QTRY_VERIFY(settled(first));
        }
        ContestHubState again;
        // A new hub for the same user starts loaded, with the remembered rows, before any reload.
        QVERIFY(again.ended()->loaded());
        QCOMPARE(again.ended()->count(), 1);
        // For another user_id the remembered lists do not apply, so the new hub starts unloaded.
        Box::score()->put(QStringLiteral("user_id"), 102);
        ContestHubState other;
        QVERIFY(!other.ended()->loaded());
    }

    void winnersOfItsOwnContestOnly()
    {
        ServiceFixture svc;
        RepliesTaken taken;
        ContestWinnersState winners;
        // The reply for contest 13 is held back so it arrives after the reply for contest 11.
        svc->setDelay("get_winner_by_contest", 300);
        winners.load(QStringLiteral("13"));
        QTRY_COMPARE(svc->requestCount("get_winner_by_contest"), 1);
        svc->setDelay("get_winner_by_contest", 0);
        // A load for another contest starts while contest 13's request is still out.
        winners.load(QStringLiteral("11")); // another contest, no winners
        QVERIFY(winners.loading());
        QVERIFY(!winners.loaded());
        QTRY_VERIFY(winners.loaded());
        QCOMPARE(winners.rows().size(), 0);
        // Contest 13's reply is delivered now and dropped: the rows stay empty and contestId stays
        // "11".
        QVERIFY(taken.wait(*svc, "get_winner_by_contest", 2)); // contest 13's reply arrives and is dropped
        QCOMPARE(winners.rows().size(), 0);
        QCOMPARE(winners.contestId(), QStringLiteral("11"));

        winners.load(QStringLiteral("13"));
        QTRY_VERIFY(winners.loaded());
        QCOMPARE(winners.rows().size(), 3);
        const QVariantMap first = winners.rows().first().toMap();
        QCOMPARE(first.value("rank").toString(), QStringLiteral("1"));
        QCOMPARE(first.value("fullname").toString(), QStringLiteral("Bola Ade"));
        QCOMPARE(first.value("score").toString(), QStringLiteral("23"));
        // Rank and score arrive as text, and the time gets a " seconds" suffix.
        QCOMPARE(first.value("time").toString(), QStringLiteral("250 seconds"));
        // The winners request body holds only the contest id, as a string.
        QCOMPARE(svc->requests("get_winner_by_contest").last().body, QByteArray(R"({"contest_id":"13"})"));
    }

    void winnersFallbacksAndFailure()
    {
        ServiceFixture svc;
        // A single row with a null fullname checks the defaults: rank "0", score "0", time "0
        // seconds" and an empty name.
        svc->setReply("get_winner_by_contest",
                      Json::parse(R"({"status":200,"message":"Winners","result":[{"fullname":null}]})"));
        ContestWinnersState winners;
        winners.load(QStringLiteral("13"));
        QTRY_VERIFY(winners.loaded());
        const QVariantMap row = winners.rows().first().toMap();
        QCOMPARE(row.value("rank").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("fullname").toString(), QString());
        QCOMPARE(row.value("score").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("time").toString(), QStringLiteral("0 seconds"));

        // clearScripts drops the scripted reply, so the fault and then the service's default
        // winners apply.
        svc->clearScripts();
        svc->setFault("get_winner_by_contest", Fault::HttpStatus, 500);
        winners.load(QStringLiteral("13"));
        QTRY_VERIFY(!winners.loading());
        // Unlike the hub's lists, a failed winners load clears its rows and leaves loaded false.
        QVERIFY(!winners.loaded());
        QVERIFY(!winners.error().isEmpty());
        QCOMPARE(winners.rows().size(), 0);
        svc->setFault("get_winner_by_contest", Fault::None);
        // reload repeats the last load, for contest 13.
        winners.reload();
        QTRY_VERIFY(winners.loaded());
        QCOMPARE(winners.error(), QString());
        QCOMPARE(winners.rows().size(), 3);
    }

    // A hub or a winners sheet that goes while its requests are out leaves their late
    // failures unread, whether nothing listens on the service's port any more (refused)
    // or the service stops while it holds them (cut off). The sanitizer build tells a
    // reply that reaches for its gone owner; the wait is for the requests' own end.
    void lateFailuresAfterTheOwnerWent_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("refused");
        // Each owner is tried with the port closed (refused) and with the service holding the
        // request (cut off).
        for (bool refused : {true, false}) {
            const char *how = refused ? "refused" : "cut off";
            QTest::addRow("lists, %s", how) << "lists" << "getContest" << 3 << refused;
            QTest::addRow("join, %s", how) << "join" << "joinContest" << 1 << refused;
            QTest::addRow("winners, %s", how) << "winners" << "get_winner_by_contest" << 1 << refused;
        }
    }
    void lateFailuresAfterTheOwnerWent()
    {
        QFETCH(QString, owner);
        QFETCH(QString, operation);
        QFETCH(int, requests);
        QFETCH(bool, refused);
        // The fixture is held in a unique_ptr so that it can be destroyed partway through the
        // test.
        auto svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        const QUrl address = (*svc)->apiBaseUrl();
        // Refused: the service is stopped but its address stays the API base, so requests go to a
        // port with nothing on it.
        if (refused) {
            svc.reset();
            ServiceConfig::setApiBaseUrl(address);
        } else {
            (*svc)->setFault(operation, Fault::NoReply);
        }
        {
            // Both owners live in this scope and are destroyed at its closing brace while their
            // requests are still open.
            ContestHubState hub;
            ContestWinnersState winners;
            if (owner == "lists")
                hub.reload();
            else if (owner == "join")
                QVERIFY(hub.join(QVariantMap{{"idText", "11"}, {"coin", "10"}}));
            else
                winners.load(QStringLiteral("13"));
            // At least as many replies are open as this owner sent: three for the lists, one
            // otherwise.
            QVERIFY(ServiceReplies::openCount() >= requests);
            if (!refused)
                QTRY_COMPARE((*svc)->heldCount(), requests);
        }
        // In the refused case the fixture is already gone and this reset does nothing.
        svc.reset(); // cut off: the held requests break off with it
        // Every reply, refused or cut off, must have reached its end.
        QVERIFY(RepliesTaken::allEnded());
        // Undoes the API base set in the refused case.
        ServiceConfig::reset();
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestContestHub)
#include "tst_contesthub.moc"
