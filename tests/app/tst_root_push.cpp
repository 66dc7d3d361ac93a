/*
 * Tests how the app state reacts to push messages, notification taps, device tokens and theme
 * toggles, with the Windows layout switched on or off per case. Before each test, init reopens an
 * in-memory "score" box and resets the push, local-notification and app-state singletons, so
 * counts and stored values start empty. Each test picks the layout and any opening message first,
 * then calls start(). It then feeds input through the delivery methods of PushMessaging and
 * LocalNotifications. Results are read from UnreadCounter, LocalNotifications::shown(), the score
 * box and the navigator's pushRequested signal.
 */
#include <QSignalSpy>
#include <QTest>

#include "MyAppState.h"
#include "Platform.h"
#include "box/Box.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "util/EventBus.h"
#include "util/Navigator.h"
#include "util/UnreadCounter.h"

namespace {
// The nested "android" map matters: a notification without it is ignored by foreground delivery.
QVariantMap androidMessage(const QString &title, const QString &id)
{
    return {{"messageId", id},
            {"notification",
             QVariantMap{{"title", title}, {"body", "Body of " + title},
                         {"android", QVariantMap{{"smallIcon", "ic_stat"}}}}}};
}
} // namespace

// How the root handles push messages, by platform and by the state of the app.
class TestRootPush : public QObject
{
    Q_OBJECT

    MyAppState *state = nullptr;
    // Counts only the recorded pushRequested emissions whose third argument is
    // "NotificationsScreen"; pushes of other screens are ignored.
    int notificationPushes(QSignalSpy &spy)
    {
        int n = 0;
        for (const auto &args : spy)
            if (args.at(2).toString() == QLatin1String("NotificationsScreen"))
                ++n;
        return n;
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void initTestCase() { state = MyAppState::instance(); }

    void init()
    {
        Box::closeAll();
        // Closing all boxes first means every test starts with an empty in-memory score box, which
        // the token test reads back.
        Box::openInMemory("score");
        PushMessaging::instance()->resetForTests();
        LocalNotifications::instance()->resetForTests();
        state->resetForTests();
    }

    void coldStart_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<bool>("openedByMessage");
        // The expected unread total after start: 0 on phones, -1 on the Windows layout.
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("listPushes");
        QTest::newRow("phone, no message") << false << false << 0 << 0;
        QTest::newRow("phone, opened by a message") << false << true << 0 << 1;
        QTest::newRow("windows") << true << false << -1 << 0;
        QTest::newRow("windows ignores an opening message") << true << true << -1 << 0;
    }
    void coldStart()
    {
        QFETCH(bool, windows);
        QFETCH(bool, openedByMessage);
        Platform::instance()->setWindowsLayout(windows);
        // The opening message must be set before start() so that start can see it.
        if (openedByMessage)
            PushMessaging::instance()->setInitialMessage(androidMessage("Welcome", "m0"));
        // The spy exists before start(), so any list push made during start-up is recorded.
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);
        state->start();
        QTEST(UnreadCounter::instance()->totalNotifications(), "counter");
        QTEST(notificationPushes(pushes), "listPushes");
    }

    void foregroundMessagesAreShownAndCounted()
    {
        Platform::instance()->setWindowsLayout(false);
        state->start();
        QCOMPARE(UnreadCounter::instance()->totalNotifications(), 0);
        auto *push = PushMessaging::instance();
        push->deliverForegroundMessage(androidMessage("Contest", "m1"));
        push->deliverForegroundMessage(androidMessage("Results", "m2"));
        // Two messages with an android part each add one to the counter and each show one local
        // notification, whose payload is the message title.
        QCOMPARE(UnreadCounter::instance()->totalNotifications(), 2);
        const auto shown = LocalNotifications::instance()->shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].title, QStringLiteral("Contest"));
        QCOMPARE(shown[0].channelId, QStringLiteral("high_importance_channel"));
        QCOMPARE(shown[0].channelName, QStringLiteral("High Importance Notifications"));
        QCOMPARE(shown[0].payload, QStringLiteral("Contest"));
        QCOMPARE(shown[0].smallIcon, QStringLiteral("ic_stat"));
        QVERIFY(shown[0].id != shown[1].id);

        // Data-only and notification-without-Android messages change nothing.
        push->deliverForegroundMessage({{"data", QVariantMap{{"k", "v"}}}});
        // Neither a data-only message nor a notification without an "android" map changes the
        // counter or the shown list.
        push->deliverForegroundMessage({{"notification", QVariantMap{{"title", "iOS"}}}});
        QCOMPARE(UnreadCounter::instance()->totalNotifications(), 2);
        QCOMPARE(LocalNotifications::instance()->shown().size(), 2);
    }

    void tapsAndOpenedMessagesOpenTheList()
    {
        Platform::instance()->setWindowsLayout(false);
        state->start();
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);
        LocalNotifications::instance()->deliverTap("Contest", true);
        LocalNotifications::instance()->deliverTap(QString(), false);
        PushMessaging::instance()->deliverOpenedAppMessage(androidMessage("Back", "m3"));
        PushMessaging::instance()->deliverOpenedAppMessage({{"data", QVariantMap{}}});
        // Of the two taps and two opened-app messages, exactly two open the notification list, and
        // none of the four raises the unread counter.
        QCOMPARE(notificationPushes(pushes), 2);
        QCOMPARE(UnreadCounter::instance()->totalNotifications(), 0);
    }

    void tokenIsStoredOnPhonesOnly_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("phone") << false << QVariant(QStringLiteral("tok-123"));
        QTest::newRow("windows") << true << QVariant();
    }
    void tokenIsStoredOnPhonesOnly()
    {
        QFETCH(bool, windows);
        Platform::instance()->setWindowsLayout(windows);
        state->start();
        PushMessaging::instance()->deliverToken("tok-123");
        // On phones the delivered token is stored under "deviceToken"; on the Windows layout the
        // key stays unset, so get() returns an invalid QVariant.
        QTEST(Box::score()->get("deviceToken"), "stored");
    }

    // The flipped brightness is the spelling pages'; the root's theme still follows
    // the system's setting.
    void toggleThemeFlipsTheBrightness()
    {
        Platform::instance()->setWindowsLayout(true);
        state->resetForTests(false);
        state->start();
        QCOMPARE(state->theme().value("scaffoldBackgroundColor").value<QColor>(), QColor(0x0F, 0x5A, 0x56));
        const int before = state->revision();
        EventBus::mainBus()->emit(QVariantList{}, "ToggleTheme");
        QVERIFY(state->dark());
        // One toggle sets dark and raises the revision by exactly 1, while the scaffold background
        // stays 0x0F5A56.
        QCOMPARE(state->revision(), before + 1);
        QCOMPARE(state->theme().value("scaffoldBackgroundColor").value<QColor>(), QColor(0x0F, 0x5A, 0x56));
        state->stop();
        EventBus::mainBus()->emit(QVariantList{}, "ToggleTheme");
        // After stop(), a second toggle leaves dark as it was instead of flipping it back.
        QVERIFY(state->dark()); // no longer listening
    }
};

// Runs under a QCoreApplication, since none of these tests opens a window.
QTEST_GUILESS_MAIN(TestRootPush)
#include "tst_root_push.moc"
