/*
 * Tests the registration screen's state object against a local test service. It checks the order
 * in which form checks report the first problem, the subject chip rule shared with the subject
 * selection screen, and the state, LGA and school fetch chain with its stale replies, failures and
 * online refetches. It also checks what an accepted or refused sign-up writes and where it
 * navigates. init() builds fresh singletons for each test (an in-memory box, a started service
 * fixture, a fixed reachability, a question provider and a database in a temporary folder), and
 * cleanup() tears them down in the reverse order. Helpers wait on asynchronous callbacks and drive
 * the place pickers through their fetches to fill a form that passes.
 */
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Platform.h"
#include "Reachability.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "pickers/ClassLevelPicker.h"
#include "pickers/PlacePickers.h"
#include "register/RegisterState.h"
#include "state/GetQuestionProvider.h"
#include "subjects/SelectSubjectsState.h"
#include "support/FakeDeviceInfo.h"
#include "net/HTTPHandler.h"
#include "net/ServiceConfig.h"
#include "net/ServiceReplies.h"
#include "support/ServiceFixture.h"
#include "util/Navigator.h"
#include "util/Utility.h"

using Fault = TestService::Fault;

namespace {
// A reachability check with a fixed answer.
class FixedReachability : public Reachability
{
public:
    // The answer check() gives. A test sets it to false to act as a device with no connection.
    bool connected = true;
    // Answers Online synchronously, whatever connected holds.
    void probe(std::function<void(ProbeResult)> done) override { done(ProbeResult::Online); }
    void check(std::function<void(bool)> done) override
    {
        // Answers on a later event-loop turn through a zero-delay timer, so callers see an
        // asynchronous reply. connected is read when the timer fires, not when check() is called.
        // The timer's context is this object, so the callback does not run if the object is
        // destroyed first.
        QTimer::singleShot(0, this, [this, done] { done(connected); });
    }
};

// Collects each row's "name" field in row order. A row that is not a map or has no name gives an
// empty string, so the result is always as long as rows.
QStringList names(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out << r.toMap().value(QStringLiteral("name")).toString();
    return out;
}

// Gives -1 when no row has the name and the first index when several do. The int cast narrows the
// list's size type.
int indexOfName(const QVariantList &rows, const QString &name)
{
    return int(names(rows).indexOf(name));
}
// One list of the place chain by the operation that fetches it.
struct ListState
{
    QVariantList rows;
    bool loading = false;
    QString error;
};
// Any operation other than "fetch-states" or "fetch-cities", including "fetch-centre", maps to the
// school list.
ListState listState(const PlacePickers &p, const QString &operation)
{
    if (operation == QLatin1String("fetch-states"))
        return {p.stateList(), p.statesLoading(), p.stateError()};
    if (operation == QLatin1String("fetch-cities"))
        return {p.lgaList(), p.lgasLoading(), p.lgaError()};
    return {p.schoolList(), p.schoolsLoading(), p.schoolError()};
}
} // namespace

// Registration: the order of the checks, the chips, the place chain against the test
// service, and what an accepted or refused registration leaves behind.
class TstRegister : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> svc;
    std::unique_ptr<FakeDeviceInfo> device;
    std::unique_ptr<FixedReachability> reach;
    std::unique_ptr<GetQuestionProvider> provider;
    std::unique_ptr<QTemporaryDir> dbDir;
    std::unique_ptr<DatabaseHelper> db;

    // Reads the saved subject rows for one user id through the database singleton's asynchronous
    // query and blocks until its callback has run.
    QVariantList subjectRows(const QVariant &userId)
    {
        QVariantList rows;
        bool done = false;
        DatabaseHelper::instance()->querySubjectBtUser(QStringLiteral("subjectsTable"), userId, [&](const DbResult &r) {
            rows = r.rows;
            done = true;
        });
        // QVERIFY returns from its enclosing function, which must return void, so it sits in an
        // immediately called lambda. After a 5 s timeout the failure is recorded and the
        // still-empty list is returned.
        [&] { QVERIFY(QTest::qWaitFor([&] { return done; }, 5000)); }();
        return rows;
    }

    // A form that passes every check: the demo places and class SSS 1.
    void fillValid(RegisterState &s, const QString &user = QStringLiteral("newkid"),
                   const QString &email = QStringLiteral("newkid@school.test"))
    {
        // The blanks are deliberate. The accepted-registration test expects the names, phone,
        // e-mail and user name sent trimmed, but the password sent as typed.
        s.setFirstName(QStringLiteral(" Chidi "));
        s.setLastName(QStringLiteral("Okeke "));
        s.setPhoneNumber(QStringLiteral(" 08011112222 "));
        s.setEmail(QStringLiteral("  ") + email);
        s.setUserName(user + QStringLiteral(" "));
        s.setPassword(QStringLiteral(" pass word "));
        PlacePickers *p = s.places();
        // The pickers start fetching states on their own, so the state list is awaited before a
        // state is picked from it.
        QTRY_VERIFY_WITH_TIMEOUT(!p->statesLoading(), 5000);
        // Each choice starts the next fetch: a state fetches its LGAs, and an LGA fetches its
        // schools. So each wait makes sure the next list has arrived, not merely stopped loading,
        // before a name is looked up in it.
        p->chooseState(indexOfName(p->stateList(), QStringLiteral("Lagos")));
        QTRY_VERIFY_WITH_TIMEOUT(!p->lgasLoading() && !p->lgaList().isEmpty(), 5000);
        p->chooseLga(indexOfName(p->lgaList(), QStringLiteral("Ikeja")));
        QTRY_VERIFY_WITH_TIMEOUT(!p->schoolsLoading() && !p->schoolList().isEmpty(), 5000);
        p->chooseSchool(indexOfName(p->schoolList(), QStringLiteral("Ikeja Grammar School")));
        // chooseId takes an int here and a string elsewhere. It returns false when no class has
        // the id.
        QVERIFY(s.classes()->chooseId(10));
        // An empty problem means every check passed, so a sign-up press would send a request.
        QCOMPARE(s.currentProblem(), QString());
    }

private slots:
    // Closes the boxes the last test left open.
    void cleanupTestCase() { Box::closeAll(); }

    // Maps each screen name the tests navigate to onto a test QML url, so Navigator can resolve
    // the hub names that later tests compare.
    void initTestCase()
    {
        for (const char *name : {"Home", "DesktopDasboardApp", "Login"})
            Navigator::instance()->registerScreen(QString::fromLatin1(name),
                                                  QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name))));
    }

    void init()
    {
        // Closes anything an earlier test left open, so each test starts with no stored user_id.
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        svc = std::make_unique<ServiceFixture>();
        QVERIFY(svc->started());
        device = std::make_unique<FakeDeviceInfo>();
        reach = std::make_unique<FixedReachability>();
        // The singletons hold raw pointers while the unique_ptrs keep ownership. For that reason
        // cleanup() clears each instance before it destroys the object.
        Reachability::setInstance(reach.get());
        provider = std::make_unique<GetQuestionProvider>(nullptr);
        GetQuestionProvider::setInstance(provider.get());
        dbDir = std::make_unique<QTemporaryDir>();
        db = std::make_unique<DatabaseHelper>(dbDir->path());
        DatabaseHelper::setInstance(db.get());
        // The default layout. The accepted-registration test sets it per data row to pick the hub.
        Platform::instance()->setWindowsLayout(true);
    }

    // Clears every singleton before its object is destroyed, so nothing run later can reach a
    // freed instance. Objects go in the reverse order of init().
    void cleanup()
    {
        DatabaseHelper::setInstance(nullptr);
        db.reset();
        dbDir.reset();
        GetQuestionProvider::setInstance(nullptr);
        provider.reset();
        Reachability::setInstance(nullptr);
        reach.reset();
        device.reset();
        svc.reset();
    }

    // ---- the checks of the press --------------------------------------------------

    void checksStopAtTheFirstFailure_data()
    {
        // One column per Form field, plus the message firstProblem must give.
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("lga");
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("message");
        // Every field empty gives the user-name message, so the user name is checked first.
        QTest::newRow("untouched") << "" << "" << "" << "" << "" << "" << "" << RegisterState::userNameMissingMessage();
        // A tab and a space count as missing, just as an empty name does.
        QTest::newRow("user name of blanks") << " \t" << "a@b.c" << "pw" << "Lagos" << "Ikeja" << "X" << "10"
                                             << RegisterState::userNameMissingMessage();
        QTest::newRow("no e-mail") << "kid" << "" << "pw" << "Lagos" << "Ikeja" << "X" << "10" << "Please enter email";
        // Later fields are empty too, yet the e-mail message comes. Once a check fails, nothing
        // after it is consulted.
        QTest::newRow("e-mail of blanks") << "kid" << "   " << "" << "" << "" << "" << "" << "Please enter email";
        QTest::newRow("no password") << "kid" << "a@b.c" << "" << "Lagos" << "Ikeja" << "X" << "10"
                                     << "Please enter password";
        QTest::newRow("password of blanks") << "kid" << "a@b.c" << "   " << "Lagos" << "Ikeja" << "X" << "10"
                                            << "Please enter password";
        // The LGA is filled but the state is not, and the state message still wins. The place
        // checks run in chain order.
        QTest::newRow("no state") << "kid" << "a@b.c" << "pw" << "" << "Ikeja" << "X" << "10" << "Please Select State";
        QTest::newRow("no LGA") << "kid" << "a@b.c" << "pw" << "Lagos" << "" << "X" << "10" << "Please Select LGA";
        QTest::newRow("no school") << "kid" << "a@b.c" << "pw" << "Lagos" << "Ikeja" << "" << "10"
                                   << "Please Select school";
        QTest::newRow("no class") << "kid" << "a@b.c" << "pw" << "Lagos" << "Ikeja" << "X" << ""
                                  << "Please Select Class/level";
        // The adjacent literals join into " x". A password with a leading blank passes, since only
        // an all-blank password is refused.
        QTest::newRow("complete") << "kid" << "a@b.c" << " " "x" << "Lagos" << "Ikeja" << "X" << "10" << "";
    }
    void checksStopAtTheFirstFailure()
    {
        QFETCH(QString, userName);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, state);
        QFETCH(QString, lga);
        QFETCH(QString, school);
        QFETCH(QString, classId);
        QFETCH(QString, message);
        RegisterState::Form f;
        f.userName = userName;
        f.email = email;
        f.password = password;
        f.stateName = state;
        f.lgaName = lga;
        f.schoolName = school;
        f.classIdText = classId;
        // firstProblem is static and works on a plain Form, so no network or pickers take part.
        QCOMPARE(RegisterState::firstProblem(f), message);
    }

    // No place or class is set, so the first failing check is the state.
    void aFailedCheckShowsErrorAndSendsNothing()
    {
        RegisterState s;
        s.setUserName(QStringLiteral("kid"));
        s.setEmail(QStringLiteral("kid@school.test"));
        s.setPassword(QStringLiteral("pw"));
        QSignalSpy toasts(Utility::instance(), &Utility::toastRequested);
        // A failed check makes signUp return false and shows the message as a toast.
        QVERIFY(!s.signUp());
        QCOMPARE(toasts.size(), 1);
        // Argument 1 of the toast signal is its title and argument 2 its text.
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("Error"));
        QCOMPARE(toasts.first().at(2).toString(), QStringLiteral("Please Select State"));
        QVERIFY(!s.isRegistering());
        // Gives any request that had been sent time to reach the service before the count is read.
        QTest::qWait(50);
        QCOMPARE(svc->get()->requestCount(QStringLiteral("registration")), 0);
    }

    // ---- the chips ----------------------------------------------------------------

    void chipsShareTheSubjectChoiceRule_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("chosen");
        // Entries are written "id: NAME". The "none" row shows m and e are the preselected pair.
        const QString m = QStringLiteral("3: MATHEMATICS"), e = QStringLiteral("4: ENGLISH LANGUAGE");
        const QString a = QStringLiteral("10: A"), b = QStringLiteral("11: B"), c = QStringLiteral("12: C"),
                      d = QStringLiteral("13: D");
        QTest::newRow("none") << QStringList{} << QStringList{m, e};
        QTest::newRow("preselected removed") << QStringList{m} << QStringList{e};
        // Removing a subject and tapping it again appends it at the end, not at its old place.
        QTest::newRow("re-added goes last") << QStringList{m, m} << QStringList{e, m};
        // The two preselected subjects plus three taps reach the cap of five.
        QTest::newRow("fill to five") << QStringList{a, b, c} << QStringList{m, e, a, b, c};
        QTest::newRow("sixth ignored") << QStringList{a, b, c, d} << QStringList{m, e, a, b, c};
        // Tapping e removes it and frees a slot, so d is taken. The result keeps m, then a, b, c,
        // then d.
        QTest::newRow("room made, then added") << QStringList{a, b, c, e, d} << QStringList{m, a, b, c, d};
    }
    // The same taps on both objects must give the same list, in the same order, from each.
    void chipsShareTheSubjectChoiceRule()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, chosen);
        RegisterState reg;
        SelectSubjectsState choice;
        for (const QString &t : taps) {
            reg.tapChip(t);
            choice.tapChip(t);
        }
        QCOMPARE(reg.chosenSubjects(), chosen);
        QCOMPARE(choice.chosenSubjects(), chosen);
    }

    void chipsFollowTheChosenClass()
    {
        RegisterState s;
        // Loads the categories and the class levels; with no class chosen, no chip may be shown.
        s.getCategoryData();
        s.classes()->getLevel();
        QVERIFY(s.subjects().isEmpty()); // no class: no chip
        QVERIFY(s.classes()->chooseId(QStringLiteral("7")));
        const QVariantList jss = s.subjects();
        QStringList jssEntries;
        for (const QVariant &v : jss)
            jssEntries << v.toMap().value(QStringLiteral("entry")).toString();
        // The chips shown for a class are that class's catalogue entries, in catalogue order.
        QCOMPARE(jssEntries, SubjectCatalogue::instance()->entriesForClass(7));
        QVERIFY(!jssEntries.isEmpty());
        // A junior subject chosen, then the class changes: still chosen and saved.
        QString juniorOnly;
        const QStringList sss = SubjectCatalogue::instance()->entriesForClass(10);
        // Picks the first class-7 entry that class 10 lacks and that is not already chosen.
        // Tapping a preselected entry would remove it instead of adding it.
        for (const QVariant &v : jss) {
            const QString entry = v.toMap().value(QStringLiteral("entry")).toString();
            if (!sss.contains(entry) && !s.isChosen(entry)) {
                juniorOnly = entry;
                break;
            }
        }
        QVERIFY(!juniorOnly.isEmpty());
        s.tapChip(juniorOnly);
        // Switching the class changes which chips are shown, but the chosen list keeps the junior
        // entry.
        QVERIFY(s.classes()->chooseId(10));
        QStringList shown;
        for (const QVariant &v : s.subjects())
            shown << v.toMap().value(QStringLiteral("entry")).toString();
        QCOMPARE(shown, sss);
        QVERIFY(s.chosenSubjects().contains(juniorOnly));
    }

    void classLevelsComeFromTheAsset()
    {
        ClassLevelPicker c;
        QVERIFY(c.getLevel());
        QCOMPARE(names(c.classLevels()).first(), QStringLiteral("JSS 1"));
        // Nine levels come from the asset. Index 0 has id 7, and id 14 is named JAMB.
        QCOMPARE(c.classLevels().size(), 9);
        QCOMPARE(c.selectedIndex(), -1);
        QCOMPARE(c.selectedClassIdText(), QString());
        QVERIFY(c.chooseId(QStringLiteral("14")));
        QCOMPARE(c.selectedName(), QStringLiteral("JAMB"));
        QCOMPARE(c.selectedClassIdText(), QStringLiteral("14"));
        // An unknown id returns false and also clears the earlier JAMB choice.
        QVERIFY(!c.chooseId(99));
        QCOMPARE(c.selectedIndex(), -1);
        c.choose(0);
        QCOMPARE(c.selectedClassId().toInt(), 7);
        c.choose(9); // past the last class: none
        QCOMPARE(c.selectedIndex(), -1);
    }

    // ---- the place chain ------------------------------------------------------------

    void chainFetchesEachListFromTheChoiceBefore()
    {
        PlacePickers p;
        // A new PlacePickers counts its states as loading before any request is sent, and the
        // later lists as idle.
        QVERIFY(p.statesLoading());
        QVERIFY(!p.lgasLoading());
        QVERIFY(!p.schoolsLoading());
        p.getResponse();
        QTRY_VERIFY_WITH_TIMEOUT(!p.statesLoading(), 5000);
        // The state list is asked for with the fixed path shown.
        QCOMPARE(svc->get()->lastRequest().path, QStringLiteral("/api/fetch-states/4"));
        QCOMPARE(names(p.stateList()).first(), QStringLiteral("Lagos"));

        p.chooseState(indexOfName(p.stateList(), QStringLiteral("Lagos")));
        QVERIFY(p.lgasLoading());
        QCOMPARE(p.stateName(), QStringLiteral("Lagos"));
        QTRY_VERIFY_WITH_TIMEOUT(!p.lgasLoading(), 5000);
        // The LGA request carries a segment taken from the chosen state.
        QCOMPARE(svc->get()->lastRequest().path, QStringLiteral("/api/fetch-cities/25"));
        QCOMPARE(names(p.lgaList()), (QStringList{QStringLiteral("Ikeja"), QStringLiteral("Surulere")}));

        p.chooseLga(0);
        QVERIFY(p.schoolsLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!p.schoolsLoading(), 5000);
        // The school request carries the state segment, then the LGA segment.
        QCOMPARE(svc->get()->lastRequest().path, QStringLiteral("/api/fetch-centre/25/310"));
        p.chooseSchool(1);
        QCOMPARE(p.schoolName(), QStringLiteral("Government College Ikeja"));

        // The same state again: LGA and school cleared, the LGAs fetched again, the old
        // schools still offered with none chosen.
        const QVariantList oldSchools = p.schoolList();
        const int cityRequests = svc->get()->requestCount(QStringLiteral("fetch-cities"));
        // Choosing the already selected state again still resets the later choices and fetches
        // again.
        p.chooseState(p.selectedState());
        QCOMPARE(p.selectedLga(), -1);
        QCOMPARE(p.selectedSchool(), -1);
        QCOMPARE(p.lgaName(), QString());
        QCOMPARE(p.schoolName(), QString());
        // The school list itself is not cleared, only the choice within it.
        QCOMPARE(p.schoolList(), oldSchools);
        QTRY_VERIFY_WITH_TIMEOUT(!p.lgasLoading(), 5000);
        QCOMPARE(svc->get()->requestCount(QStringLiteral("fetch-cities")), cityRequests + 1);
    }

    void aLateReplyForAnEarlierChoiceIsDropped()
    {
        PlacePickers p;
        p.getResponse();
        QTRY_VERIFY_WITH_TIMEOUT(!p.statesLoading(), 5000);
        // Every LGA list the pickers ever offer.
        QStringList offered;
        // Records every LGA list ever published, to prove a stale list never showed, even briefly.
        connect(&p, &PlacePickers::lgasChanged, this, [&] { offered << names(p.lgaList()); });
        // The delay keeps both LGA requests in flight together, so the Lagos reply comes after the
        // Oyo choice.
        svc->get()->setDelay(QStringLiteral("fetch-cities"), 150);
        QSignalSpy answers(ServiceReplies::instance(), &ServiceReplies::answered);
        p.chooseState(indexOfName(p.stateList(), QStringLiteral("Lagos")));
        p.chooseState(indexOfName(p.stateList(), QStringLiteral("Oyo")));
        QTRY_COMPARE_WITH_TIMEOUT(svc->get()->requestCount(QStringLiteral("fetch-cities")), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!p.lgasLoading(), 5000);
        // Waiting for both replies gives the Lagos reply its chance to overwrite the list.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 5000); // the Lagos reply has come too
        QCOMPARE(names(p.lgaList()), QStringList{QStringLiteral("Ibadan North")});
        // Never did the Lagos LGAs show.
        QVERIFY(!offered.isEmpty());
        QVERIFY(!offered.contains(QStringLiteral("Ikeja")));
        QCOMPARE(p.stateName(), QStringLiteral("Oyo"));

        // A school request for an LGA given up by a new state choice is dropped too,
        // and its spinner goes with it.
        svc->get()->setDelay(QStringLiteral("fetch-cities"), 0);
        // Only the school reply is slowed now, so the new LGA fetch ends quickly while the school
        // request is still pending.
        svc->get()->setDelay(QStringLiteral("fetch-centre"), 150);
        answers.clear();
        p.chooseLga(0);
        QVERIFY(p.schoolsLoading());
        // A new state choice drops the pending school request and its spinner at once, before any
        // reply.
        p.chooseState(indexOfName(p.stateList(), QStringLiteral("Lagos")));
        QVERIFY(!p.schoolsLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!p.lgasLoading(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 5000); // the schools and the LGAs
        // The slow reply for Oyo's LGA must not fill the list after the switch back to Lagos.
        QVERIFY(!names(p.schoolList()).contains(QStringLiteral("Government College Ibadan")));
        QCOMPARE(p.selectedSchool(), -1);
    }

    void aListThatFailsSaysSoAndCanBeFetchedAgain_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("fault");
        // The fault is stored as an int because the column type is int and is cast back in the
        // test.
        QTest::newRow("states, HTTP 500") << "fetch-states" << int(Fault::HttpStatus);
        QTest::newRow("states, not JSON") << "fetch-states" << int(Fault::NotJson);
        QTest::newRow("LGAs, status not 200") << "fetch-cities" << int(Fault::StatusNotOk);
        QTest::newRow("LGAs, list of the wrong kind") << "fetch-cities" << int(Fault::WrongKind);
        QTest::newRow("schools, HTTP 404") << "fetch-centre" << int(Fault::HttpStatus);
    }
    void aListThatFailsSaysSoAndCanBeFetchedAgain()
    {
        QFETCH(QString, operation);
        QFETCH(int, fault);
        // The fault is scripted for the named operation only, so the lists before it in the chain
        // still arrive.
        svc->get()->setFault(operation, Fault(fault), 404);
        PlacePickers p;
        p.getResponse();
        QTRY_VERIFY_WITH_TIMEOUT(!p.statesLoading(), 5000);
        auto error = [&] { return listState(p, operation).error; };
        auto list = [&] { return listState(p, operation).rows; };
        // To reach a failing LGA or school fetch, the earlier choices are made first. Index 0 is
        // used because any state will do.
        if (operation != QLatin1String("fetch-states")) {
            p.chooseState(0);
            QTRY_VERIFY_WITH_TIMEOUT(!p.lgasLoading(), 5000);
        }
        if (operation == QLatin1String("fetch-centre")) {
            p.chooseLga(0);
            QTRY_VERIFY_WITH_TIMEOUT(!p.schoolsLoading(), 5000);
        }
        QVERIFY(!error().isEmpty());
        QVERIFY(list().isEmpty());
        // After a failure no spinner is left running on any list.
        QVERIFY(!p.statesLoading() && !p.lgasLoading() && !p.schoolsLoading());

        // Removes the scripted fault, so the retry of the failed list gets the normal reply.
        svc->get()->clearScripts();
        if (operation == QLatin1String("fetch-states"))
            p.retryStates();
        else if (operation == QLatin1String("fetch-cities"))
            p.retryLgas();
        else
            p.retrySchools();
        // The list fills and the error clears on the same successful reply.
        QTRY_VERIFY_WITH_TIMEOUT(!list().isEmpty(), 5000);
        QCOMPARE(error(), QString());
    }

    // A list that failed while the service could not be reached is fetched again by
    // itself once the connection state turns online (from offline or not yet known);
    // a state that stays as it was, or a list that failed while online, asks nothing.
    void aListThatFailedUnreachableIsFetchedWhenOnlineAgain_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariant>("whileDown");
        QTest::addColumn<bool>("refetched");
        QTest::newRow("states, offline") << "fetch-states" << QVariant(false) << true;
        QTest::newRow("states, not yet known") << "fetch-states" << QVariant() << true;
        QTest::newRow("states, failed while online") << "fetch-states" << QVariant(true) << false;
        QTest::newRow("LGAs, offline") << "fetch-cities" << QVariant(false) << true;
        QTest::newRow("schools, offline") << "fetch-centre" << QVariant(false) << true;
    }
    void aListThatFailedUnreachableIsFetchedWhenOnlineAgain()
    {
        QFETCH(QString, operation);
        QFETCH(QVariant, whileDown);
        QFETCH(bool, refetched);
        // Listens on a free local port and then closes it, which gives a url where connections are
        // refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl down(QStringLiteral("http://127.0.0.1:%1/api/").arg(closed.serverPort()));
        closed.close();

        PlacePickers p;
        // An invalid QVariant stands for a connection state not yet known. It is set before any
        // request, so the failure is recorded against it.
        p.setOnline(whileDown);
        auto error = [&] { return listState(p, operation).error; };
        auto list = [&] { return listState(p, operation).rows; };
        // The lists before the failing one come while the service is there.
        if (operation != QLatin1String("fetch-states")) {
            // The earlier lists are fetched from the working service before the api url is pointed
            // at the closed port.
            p.getResponse();
            QTRY_VERIFY_WITH_TIMEOUT(!p.stateList().isEmpty(), answerWaitMs());
        }
        if (operation == QLatin1String("fetch-centre")) {
            p.chooseState(indexOfName(p.stateList(), QStringLiteral("Lagos")));
            QTRY_VERIFY_WITH_TIMEOUT(!p.lgaList().isEmpty(), answerWaitMs());
        }
        // From here on, every request goes to the refused port until the url is restored below.
        ServiceConfig::setApiBaseUrl(down);
        if (operation == QLatin1String("fetch-states"))
            p.getResponse();
        else if (operation == QLatin1String("fetch-cities"))
            p.chooseState(indexOfName(p.stateList(), QStringLiteral("Lagos")));
        else
            p.chooseLga(indexOfName(p.lgaList(), QStringLiteral("Ikeja")));
        QTRY_VERIFY_WITH_TIMEOUT(!error().isEmpty(), answerWaitMs());
        QVERIFY(list().isEmpty());

        // The working url is restored before the online turn, so a refetch can succeed. The count
        // taken now lets the test tell whether exactly one new request follows.
        ServiceConfig::setApiBaseUrl(svc->get()->apiBaseUrl());
        const int asked = svc->get()->requestCount(operation);
        auto loading = [&] { return listState(p, operation).loading; };
        // No turn to online: nothing is asked (a request would set the loading flag).
        p.setOnline(whileDown);
        // For offline or unknown, moving between those two is no turn to online either.
        if (!(whileDown.isValid() && whileDown.toBool())) {
            p.setOnline(false);
            p.setOnline(QVariant());
        }
        QVERIFY(!loading());
        QVERIFY(!error().isEmpty());

        // The first true is the turn that refetches. The second true changes nothing, which is why
        // the count rises by one, not two.
        p.setOnline(true);
        p.setOnline(true);
        // A list that failed while already online does not refetch on a repeated true.
        if (!refetched) {
            QVERIFY(!loading());
            QVERIFY(!error().isEmpty());
            QCOMPARE(svc->get()->requestCount(operation), asked);
            return;
        }
        QVERIFY(loading());
        QTRY_VERIFY_WITH_TIMEOUT(!list().isEmpty(), answerWaitMs());
        QCOMPARE(error(), QString());
        QCOMPARE(svc->get()->requestCount(operation), asked + 1);
        // The lists before it stay as they were.
        if (operation != QLatin1String("fetch-states"))
            QCOMPARE(svc->get()->requestCount(QStringLiteral("fetch-states")), 1);
    }

    void aPlaceWithoutANameCountsAsNotChosen()
    {
        // Replaces the state reply with two states: one with no name field and one whose
        // StateRegion is null. names() gives an empty string for each.
        svc->get()->setReply(QStringLiteral("fetch-states"),
                             TestService::Json{{"status", 200},
                                               {"states", TestService::Json::array({TestService::Json{{"id", 25}},
                                                                                    TestService::Json{{"StateRegion", nullptr}, {"id", 31}}})}});
        RegisterState s;
        s.places()->getResponse();
        QTRY_VERIFY_WITH_TIMEOUT(!s.places()->statesLoading(), 5000);
        QCOMPARE(names(s.places()->stateList()), (QStringList{QString(), QString()}));
        s.places()->chooseState(0);
        QCOMPARE(s.places()->stateName(), QString());
        s.setUserName(QStringLiteral("kid"));
        s.setEmail(QStringLiteral("kid@school.test"));
        s.setPassword(QStringLiteral("pw"));
        // A chosen state whose name is empty fails the state check, as no choice would.
        QCOMPARE(s.currentProblem(), QStringLiteral("Please Select State"));
    }

    void placesGoneBeforeTheReplyAreLeftAlone()
    {
        // The delay makes the reply arrive after the pickers are destroyed.
        svc->get()->setDelay(QStringLiteral("fetch-states"), 100);
        QSignalSpy answers(ServiceReplies::instance(), &ServiceReplies::answered);
        auto p = std::make_unique<PlacePickers>();
        p->getResponse();
        p.reset();
        // The reply comes to nobody, and nothing breaks.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 5000);
        QCOMPARE(svc->get()->requestCount(QStringLiteral("fetch-states")), 1);
    }

    // ---- the press ------------------------------------------------------------------

    void acceptedRegistrationWritesTheRowsAndShowsTheHub_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("hub");
        QTest::newRow("windows") << true << "DesktopDasboardApp";
        QTest::newRow("phone") << false << "Home";
    }
    void acceptedRegistrationWritesTheRowsAndShowsTheHub()
    {
        QFETCH(bool, windows);
        QFETCH(QString, hub);
        // The layout decides the hub: the desktop screen for the windows layout and Home
        // otherwise.
        Platform::instance()->setWindowsLayout(windows);
        RegisterState s;
        s.start();
        fillValid(s);
        // Tapping MATHEMATICS removes it from the preselected pair. CHEMISTRY is added after
        // ENGLISH LANGUAGE, which gives the expected row order.
        s.tapChip(QStringLiteral("3: MATHEMATICS"));
        s.tapChip(QStringLiteral("13: CHEMISTRY"));
        QSignalSpy registered(&s, &RegisterState::registered);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(s.signUp());
        QVERIFY(s.isRegistering());
        // While a request runs, a second press is refused and sends nothing.
        QVERIFY(!s.signUp()); // no second request while one runs
        QVERIFY(registered.wait(5000));
        QCOMPARE(registered.first().at(0).toString(), hub);
        QCOMPARE(nav.size(), 1);
        // Argument 2 of replaceAllRequested is the screen name.
        QCOMPARE(nav.first().at(2).toString(), hub);
        QVERIFY(!s.isRegistering());

        QCOMPARE(svc->get()->requestCount(QStringLiteral("registration")), 1);
        const auto body = svc->get()->requests(QStringLiteral("registration")).first().json();
        auto text = [&](const char *k) { return QString::fromStdString(body.value(k, std::string("<none>"))); };
        QCOMPARE(text("email"), QStringLiteral("newkid@school.test"));
        // The password goes out untrimmed, blanks included, unlike every other field.
        QCOMPARE(text("password"), QStringLiteral(" pass word "));
        QCOMPARE(text("first_name"), QStringLiteral("Chidi"));
        QCOMPARE(text("last_name"), QStringLiteral("Okeke"));
        QCOMPARE(text("fullname"), QStringLiteral("Chidi Okeke"));
        QCOMPARE(text("mobile_number"), QStringLiteral("08011112222"));
        // The user name is trimmed and upper-cased: "newkid " is sent as "NEWKID".
        QCOMPARE(text("username"), QStringLiteral("NEWKID"));
        QCOMPARE(text("schoolState"), QStringLiteral("Lagos"));
        QCOMPARE(text("schoolLGA"), QStringLiteral("Ikeja"));
        QCOMPARE(text("schoolName"), QStringLiteral("Ikeja Grammar School"));
        QCOMPARE(text("level_id"), QStringLiteral("10"));

        // The accepted student's id is stored in the score box under user_id.
        const QVariant userId = Box::score()->get(QStringLiteral("user_id"));
        QVERIFY(userId.toLongLong() > 0);
        const QVariantList rows = subjectRows(userId);
        QCOMPARE(SubjectCatalogue::rowsToEntries(rows),
                 (QStringList{QStringLiteral("4: ENGLISH LANGUAGE"), QStringLiteral("13: CHEMISTRY")}));
        // For the entry "4: ENGLISH LANGUAGE", the stored subject is the text after the colon with
        // its leading blank kept.
        QCOMPARE(rows.first().toMap().value(QStringLiteral("subject")).toString(), QStringLiteral(" ENGLISH LANGUAGE"));

        // The new student signs in within the same run.
        std::optional<bool> signedIn;
        // Signs in with the upper-cased user name and the untrimmed password, the same values the
        // registration sent.
        provider->loginStudent(QStringLiteral("NEWKID"), QStringLiteral(" pass word "),
                               GetQuestionProvider::BoolDone([&](bool ok) { signedIn = ok; }));
        QTRY_VERIFY_WITH_TIMEOUT(signedIn.has_value(), 5000);
        QVERIFY(*signedIn);
    }

    // The local service's demo players (contest lists, scoreboards, winners) have ids of
    // their own: a new student gets none of them, and the live contest is still theirs
    // to play ("Play Now", not another player's "Check Live Score").
    void aNewStudentIsNoneOfTheDemoPlayers()
    {
        RegisterState s;
        s.start();
        fillValid(s);
        QSignalSpy registered(&s, &RegisterState::registered);
        QVERIFY(s.signUp());
        QVERIFY(registered.wait(5000));
        const qint64 id = Box::score()->get(QStringLiteral("user_id")).toLongLong();
        // The new id must differ from each of these fixed ids.
        for (qint64 demo : {101, 102, 103, 104, 105, 106})
            QVERIFY2(id != demo, qPrintable(QString::number(id)));
        QVERIFY(id > 0);

        std::optional<HTTPHandler::Json> live;
        // Asks the service for the live contest list as this user. The id is sent as a string.
        HTTPHandler::request(RequestType::POST, ServiceConfig::apiBaseUrl().toString() + QStringLiteral("getContest"),
                             [&](const HTTPHandler::Json &reply) { live = reply; },
                             HTTPHandler::Json{{"list_type", "live"}, {"user_id", std::to_string(id)}});
        QTRY_VERIFY_WITH_TIMEOUT(live.has_value(), 5000);
        const auto rows = live->value("result", HTTPHandler::Json::array());
        bool seen = false;
        for (const auto &row : rows) {
            // Skips every row but the live contest.
            if (row.value("id", qint64(0)) != ServiceData::liveContestId)
                continue;
            seen = true;
            // -1 is the default, so a missing is_played field fails instead of passing.
            QCOMPARE(row.value("is_played", -1), 0);
        }
        QVERIFY(seen);
    }

    void noSubjectChosenWritesNoRowAndStillShowsTheHub()
    {
        RegisterState s;
        s.start();
        fillValid(s);
        // Tapping both preselected subjects leaves nothing chosen. Registration must still succeed
        // and write no row.
        s.tapChip(QStringLiteral("3: MATHEMATICS"));
        s.tapChip(QStringLiteral("4: ENGLISH LANGUAGE"));
        QSignalSpy registered(&s, &RegisterState::registered);
        QVERIFY(s.signUp());
        QVERIFY(registered.wait(5000));
        QVERIFY(subjectRows(Box::score()->get(QStringLiteral("user_id"))).isEmpty());
    }

    void theFormIsReadAtThePress()
    {
        // The delay keeps the request in flight long enough for the edits below to land during it.
        svc->get()->setDelay(QStringLiteral("registration"), 100);
        RegisterState s;
        // Navigation is switched off, so the test watches only the signals and what was written.
        s.setNavigate(false);
        s.start();
        fillValid(s);
        QSignalSpy registered(&s, &RegisterState::registered);
        QVERIFY(s.signUp());
        // Changes made while the request runs reach neither the service nor the rows.
        s.setUserName(QStringLiteral("other"));
        s.setEmail(QStringLiteral("other@school.test"));
        s.tapChip(QStringLiteral("3: MATHEMATICS"));
        s.places()->chooseState(indexOfName(s.places()->stateList(), QStringLiteral("Oyo")));
        QVERIFY(registered.wait(5000));
        const auto body = svc->get()->requests(QStringLiteral("registration")).first().json();
        QCOMPARE(QString::fromStdString(body.value("username", std::string())), QStringLiteral("NEWKID"));
        QCOMPARE(QString::fromStdString(body.value("schoolState", std::string())), QStringLiteral("Lagos"));
        // The MATHEMATICS tap after the press changed nothing saved: the rows hold the preselected
        // pair, as at the press.
        QCOMPARE(SubjectCatalogue::rowsToEntries(subjectRows(Box::score()->get(QStringLiteral("user_id")))),
                 SubjectCatalogue::preselectedEntries());
    }

    void refusalsShowTheServiceMessageAndWriteNothing_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::newRow("user name taken") << "demo" << "fresh@school.test" << "The username is already taken";
        // The upper-case address still counts as taken.
        QTest::newRow("e-mail taken") << "freshkid" << "DEMO@quillmere.test"
                                      << "This e-mail address is already registered";
    }
    void refusalsShowTheServiceMessageAndWriteNothing()
    {
        QFETCH(QString, userName);
        QFETCH(QString, email);
        QFETCH(QString, message);
        RegisterState s;
        s.start();
        fillValid(s, userName, email);
        QSignalSpy failed(&s, &RegisterState::failed);
        QSignalSpy toasts(Utility::instance(), &Utility::toastRequested);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(s.signUp());
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(0).toString(), message);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("Error"));
        QCOMPARE(toasts.first().at(2).toString(), message);
        QVERIFY(!s.isRegistering());
        QVERIFY(nav.isEmpty());
        // A refusal stores no user id and writes no subject row.
        QVERIFY(!Box::score()->get(QStringLiteral("user_id")).isValid());
        // An invalid id asks for the rows that have no user, and none may exist.
        QVERIFY(subjectRows(QVariant()).isEmpty());
        // The fields keep their typed blanks, so a refusal does not trim or clear the form.
        QCOMPARE(s.userName(), userName + QStringLiteral(" ")); // everything stays as typed
        QCOMPARE(s.places()->schoolName(), QStringLiteral("Ikeja Grammar School"));
    }

    void noConnectionSendsNothing()
    {
        // The reachability check answers false, so the press fails before anything is sent.
        reach->connected = false;
        RegisterState s;
        s.start();
        fillValid(s);
        QSignalSpy failed(&s, &RegisterState::failed);
        QVERIFY(s.signUp());
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Check your network. No Internet connection"));
        // The failure comes from the connection check, so the service never sees a registration.
        QCOMPARE(svc->get()->requestCount(QStringLiteral("registration")), 0);
    }

    void anAcceptanceWithoutAStudentSignsNobodyIn_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // Each reply is an HTTP 200 with status 200, yet none carries a usable positive student
        // id.
        QTest::newRow("no userResult") << QByteArray(R"({"status":200,"message":"ok"})");
        QTest::newRow("empty userResult") << QByteArray(R"({"status":200,"message":"ok","userResult":[]})");
        QTest::newRow("no id") << QByteArray(R"({"status":200,"message":"ok","userResult":[{"username":"X"}]})");
        QTest::newRow("id 0") << QByteArray(R"({"status":200,"message":"ok","userResult":[{"id":0}]})");
        QTest::newRow("id of text") << QByteArray(R"({"status":200,"message":"ok","userResult":[{"id":"abc"}]})");
    }
    void anAcceptanceWithoutAStudentSignsNobodyIn()
    {
        QFETCH(QByteArray, reply);
        // The raw body is sent as the registration reply with HTTP status 200.
        svc->get()->setReply(QStringLiteral("registration"), 200, reply);
        RegisterState s;
        s.start();
        fillValid(s);
        QSignalSpy failed(&s, &RegisterState::failed);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QVERIFY(s.signUp());
        QVERIFY(failed.wait(5000));
        // With no usable id, the press fails with the provider's no-account message and nobody is
        // signed in.
        QCOMPARE(failed.first().at(0).toString(), GetQuestionProvider::noAccountMessage());
        QVERIFY(nav.isEmpty());
        QVERIFY(!Box::score()->get(QStringLiteral("user_id")).isValid());
        QVERIFY(subjectRows(QVariant()).isEmpty());
        QVERIFY(!s.isRegistering());
    }

    void aFailedWriteIsShownAndTheNextPressOnlyWritesAgain()
    {
        // A database whose folder is a plain file cannot be opened.
        QFile blocker(dbDir->filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // This helper lives on the stack. It is swapped back out below before it goes out of
        // scope.
        DatabaseHelper broken(blocker.fileName());
        DatabaseHelper::setInstance(&broken);

        RegisterState s;
        s.start();
        fillValid(s);
        QSignalSpy failed(&s, &RegisterState::failed);
        QSignalSpy registered(&s, &RegisterState::registered);
        QVERIFY(s.signUp());
        QVERIFY(failed.wait(5000));
        // The service accepted, but the subject rows could not be written, so the press reports a
        // failure.
        QCOMPARE(failed.first().at(0).toString(), RegisterState::subjectsNotSavedMessage());
        QVERIFY(registered.isEmpty());
        QVERIFY(!s.isRegistering());

        DatabaseHelper::setInstance(db.get());
        // The second press only writes the rows again: the registration count stays at one.
        QVERIFY(s.signUp());
        QVERIFY(registered.wait(5000));
        QCOMPARE(svc->get()->requestCount(QStringLiteral("registration")), 1);
        QCOMPARE(SubjectCatalogue::rowsToEntries(subjectRows(Box::score()->get(QStringLiteral("user_id")))),
                 SubjectCatalogue::preselectedEntries());
    }

    void aReplyForAGoneOrCoveredScreenChangesNoRoute_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("covered") << false;
        QTest::newRow("gone") << true;
    }
    void aReplyForAGoneOrCoveredScreenChangesNoRoute()
    {
        QFETCH(bool, gone);
        // The delay lets the screen be destroyed or covered before the reply arrives.
        svc->get()->setDelay(QStringLiteral("registration"), 100);
        auto s = std::make_unique<RegisterState>();
        s->start();
        fillValid(*s);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceAllRequested);
        QSignalSpy toasts(Utility::instance(), &Utility::toastRequested);
        QVERIFY(s->signUp());
        if (gone)
            s.reset();
        else
            s->setTopOfStack(false);
        // The user id is stored even though no screen is left to show the result.
        QTRY_VERIFY_WITH_TIMEOUT(Box::score()->get(QStringLiteral("user_id")).isValid(), 5000);
        // The rows still go in.
        QTRY_COMPARE_WITH_TIMEOUT(SubjectCatalogue::rowsToEntries(subjectRows(Box::score()->get(QStringLiteral("user_id")))),
                                  SubjectCatalogue::preselectedEntries(), 5000);
        // Gives any late navigation or toast time to be emitted before the spies are checked.
        QTest::qWait(50);
        QVERIFY(nav.isEmpty());
        QVERIFY(toasts.isEmpty());
    }
};

// Builds a main() that runs every private slot of TstRegister as a test.
QTEST_MAIN(TstRegister)
#include "tst_register.moc"
