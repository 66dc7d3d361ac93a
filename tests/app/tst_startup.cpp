/*
 * Tests the platform part of start-up by calling Startup::run with an in-memory secure storage and
 * a temporary documents directory, switching between the Windows (desktop) layout and the phone
 * layout. init resets the push, second-push and local-notification singletons and closes every
 * Box, so no test sees another's set-up. A further test checks that the first run stores a
 * 44-character "score" key and a second run reuses it.
 */
#include <QSignalSpy>
#include <QLoggingCategory>
#include <QTest>

#include "Platform.h"
#include "SecureStorage.h"
#include "box/Box.h"
#include "Startup.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "push/SecondPush.h"
#include "util/Navigator.h"

// The platform part of start-up: desktops touch no push facility; phones set them
// up with the fixed values.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir docs;
    // Lives as long as the test object, so both runs in the key test share one storage.
    InMemorySecureStorage storage;
    bool run(QString *error) { return Startup::run(error, &storage, docs.path()); }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        PushMessaging::instance()->resetForTests();
        SecondPush::instance()->resetForTests();
        LocalNotifications::instance()->resetForTests();
        // Closing the boxes lets each test's run open them afresh.
        Box::closeAll();
    }

    void desktopTouchesNoPushFacility()
    {
        Platform::instance()->setWindowsLayout(true);
        QString error;
        QVERIFY(run(&error));
        QVERIFY(!PushMessaging::instance()->isInitialized());
        QVERIFY(!SecondPush::instance()->permissionRequested());
        QVERIFY(SecondPush::instance()->appId().isEmpty());
    }

    void phoneSetsUpPushMessaging()
    {
        Platform::instance()->setWindowsLayout(false);
        QString error;
        QVERIFY(run(&error));
        QVERIFY(PushMessaging::instance()->isInitialized());
        QVERIFY(PushMessaging::instance()->presentsAlert());
        QCOMPARE(SecondPush::instance()->consoleLogLevel(), 6);
        QCOMPARE(SecondPush::instance()->visualLogLevel(), 0);
        QVERIFY(SecondPush::instance()->permissionRequested());
        QVERIFY(!SecondPush::instance()->appId().isEmpty());
        // The channel exists only where the Android implementation does.
        QCOMPARE(LocalNotifications::instance()->channels().size(),
                 LocalNotifications::instance()->hasAndroidImplementation() ? 1 : 0);

        // Debug output is switched on only around the answer, so that the expected message is
        // logged and matched by ignoreMessage.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmere.app.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "Accepted permission: true");
        SecondPush::instance()->answerPermission(true);
        QLoggingCategory::setFilterRules(QString());

        // Each delivered event, even with an empty payload, is expected to emit one pushRequested;
        // the third argument of the first names the screen.
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);
        SecondPush::instance()->deliverOpenedNotification({});
        SecondPush::instance()->deliverInAppMessageClick({});
        QCOMPARE(pushes.size(), 2);
        QCOMPARE(pushes[0].at(2).toString(), QStringLiteral("NotificationsScreen"));
    }

    void firstRunMakesTheKeyAndLaterRunsReuseIt()
    {
        Platform::instance()->setWindowsLayout(true);
        QString error;
        QVERIFY(run(&error));
        QVERIFY(storage.contains("score"));
        const QString key = storage.read("score").value_or(QString());
        QCOMPARE(key.size(), 44);
        Box::score()->put("user_id", 12);
        // The second run must reopen the score box with the stored key; reading back 12 shows it
        // opens the same data.
        Box::closeAll();
        QVERIFY2(run(&error), qPrintable(error));
        QCOMPARE(storage.read("score").value_or(QString()), key);
        QCOMPARE(Box::score()->get("user_id").toInt(), 12);
    }

    void desktopOptionsAreUnsupported()
    {
        QString error;
        const auto options = DefaultFirebaseOptions::currentPlatform(&error);
        QVERIFY(!options);
        // The test expects to run on Linux, so the error names that platform.
        QVERIFY(error.contains("linux"));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
