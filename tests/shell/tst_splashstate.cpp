/*
 * Checks where the splash sends the user once it has looked at the box and the student's subject
 * rows. route() opens a fresh in-memory "score" box, stores user_id only when one is given, sets
 * the layout, runs SplashState::idFirstChack with navigation off, then waits up to five seconds
 * for routed and reads target(). The row count comes from a lookup injected with
 * setSubjectRowsLookup, which cleanup() clears after every test function, or, in the last test,
 * from a real DatabaseHelper in a temporary folder.
 */
#include <QSignalSpy>
#include <QTest>

#include "Platform.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "splash/SplashState.h"
#include "util/Navigator.h"

// The splash's routing against the box and the signed-in student's subject rows.
class TstSplashState : public QObject
{
    Q_OBJECT

    QString route(const QVariant &userId, bool windows)
    {
        // Closing every box first makes each call start from an empty box, so a user_id stored by
        // an earlier route cannot decide this one.
        Box::closeAll();
        Box *box = Box::openInMemory(QStringLiteral("score"));
        // An invalid QVariant leaves user_id unset, which the data table expects to route to
        // Login.
        if (userId.isValid())
            box->put(QStringLiteral("user_id"), userId);
        Platform::instance()->setWindowsLayout(windows);
        SplashState s;
        // With navigation off only the chosen target is observed; routeReplacesTheSplash covers
        // the Navigator side.
        s.setNavigate(false);
        QSignalSpy spy(&s, &SplashState::routed);
        s.idFirstChack();
        if (spy.isEmpty() && !spy.wait(5000))
            return QStringLiteral("<none>");
        return s.target();
    }

private slots:
    // Closes the box the last route left open.
    void cleanupTestCase() { Box::closeAll(); }

    // The lookup is a static hook on SplashState, so it is reset after each test function;
    // otherwise otherStudentsRowsDoNotCount would still see the fake instead of the database.
    void cleanup() { SplashState::setSubjectRowsLookup(nullptr); }

    void routesByBoxAndRows_data()
    {
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<int>("ownRows");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("target");
        QTest::newRow("no user_id, windows") << QVariant() << 5 << true << "Login";
        QTest::newRow("no user_id, phone") << QVariant() << 5 << false << "Login";
        // A user_id of 0 counts as nobody signed in, the same as a missing one.
        QTest::newRow("user_id 0") << QVariant(0) << 5 << true << "Login";
        QTest::newRow("without subjects, windows") << QVariant(7) << 0 << true << "SelectSubjects";
        QTest::newRow("without subjects, phone") << QVariant(7) << 0 << false << "SelectSubjects";
        QTest::newRow("with subjects, windows") << QVariant(7) << 5 << true << "DesktopDasboardApp";
        QTest::newRow("with subjects, phone") << QVariant(7) << 5 << false << "Home";
    }
    void routesByBoxAndRows()
    {
        QFETCH(QVariant, userId);
        QFETCH(int, ownRows);
        QFETCH(bool, windows);
        QFETCH(QString, target);
        QVariant asked;
        // The fake records the id it is asked about and answers at once with ownRows; its QObject
        // argument is not used.
        SplashState::setSubjectRowsLookup([&](const QVariant &id, QObject *, std::function<void(int)> done) {
            asked = id;
            done(ownRows);
        });
        QCOMPARE(route(userId, windows), target);
        // For a signed-in student the lookup must be handed exactly the stored user_id.
        if (target != QLatin1String("Login"))
            QCOMPARE(asked, userId);
        else
            QVERIFY(!asked.isValid()); // nobody signed in: the database is not asked
    }

    // The route replaces the splash: on the Windows layout at once (the window takes the
    // route's shape), on a phone with the page transition.
    void routeReplacesTheSplash_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::newRow("windows") << true;
        QTest::newRow("phone") << false;
    }
    void routeReplacesTheSplash()
    {
        QFETCH(bool, windows);
        // Both screens are registered with qrc test URLs only when the Navigator singleton does
        // not know them yet, so it can resolve either route.
        for (const char *n : {"Home", "DesktopDasboardApp"})
            if (Navigator::instance()->urlOf(n).isEmpty())
                Navigator::instance()->registerScreen(n, QUrl(QStringLiteral("qrc:/test/%1.qml").arg(n)));
        SplashState::setSubjectRowsLookup([](const QVariant &, QObject *, std::function<void(int)> done) { done(5); });
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 7);
        Platform::instance()->setWindowsLayout(windows);
        SplashState s;
        // The replace request's arguments are read by position: index 2 is the screen name, index
        // 3 whether the page transition is used.
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceTopRequested);
        s.idFirstChack();
        // QTRY_COMPARE keeps processing events until exactly one replace request has arrived.
        QTRY_COMPARE(nav.size(), 1);
        QCOMPARE(nav.first().at(2).toString(), windows ? QStringLiteral("DesktopDasboardApp") : QStringLiteral("Home"));
        QCOMPARE(nav.first().at(3).toBool(), !windows);
    }

    // With the real database: rows of another student do not count.
    void otherStudentsRowsDoNotCount()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        DatabaseHelper db(dir.path());
        // Installed as the process-wide instance so the splash's default lookup reaches it; it is
        // set back to null before db leaves scope.
        DatabaseHelper::setInstance(&db);
        bool inserted = false;
        // One subject row is stored for student 1 only; the insert reports back through a
        // callback, so the test waits until that callback sees a positive value.
        db.insert(QVariantMap{{"user_id", 1}, {"_id", 3}, {"subject", " MATHEMATICS"}},
                  QStringLiteral("subjectsTable"), [&](const DbResult &r) { inserted = r.ok() && r.value > 0; });
        QTRY_VERIFY(inserted);
        // Student 2 has no rows of its own, so the row of student 1 does not stop the route to
        // SelectSubjects.
        QCOMPARE(route(QVariant(2), true), QStringLiteral("SelectSubjects"));
        QCOMPARE(route(QVariant(1), true), QStringLiteral("DesktopDasboardApp"));
        QCOMPARE(route(QVariant(1), false), QStringLiteral("Home"));
        DatabaseHelper::setInstance(nullptr);
    }
};

// A Windows-layout route reshapes the window: the test runs with the GUI application
// that the window code needs.
QTEST_MAIN(TstSplashState)
#include "tst_splashstate.moc"
