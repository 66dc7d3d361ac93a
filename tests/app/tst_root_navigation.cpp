#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "MyAppState.h"
#include "Platform.h"
#include "QmlWarningGate.h"
#include "Startup.h"
#include "box/Box.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "support/RootLoader.h"
#include "util/Navigator.h"
#include "util/UnreadCounter.h"

// The real root, started as the app starts it: where start-up ends and what the
// phone's back key does on the root stack.
class TestRootNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QQuickItem *stack = nullptr;

    QStringList stackNames() const
    {
        QStringList names;
        const int depth = stack->property("depth").toInt();
        for (int i = 0; i < depth; ++i) {
            QQuickItem *o = nullptr;
            QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem *, o), Q_ARG(int, i));
            names << (o ? o->objectName() : QStringLiteral("?"));
        }
        return names;
    }

    // Loads the root and lets the splash route at once.
    bool startRoot()
    {
        if (!loadRoot(engine, window, stack))
            return false;
        auto *splash = stack->property("currentItem").value<QQuickItem *>();
        if (!splash || splash->objectName() != QLatin1String("Splash"))
            return false;
        splash->setProperty("routeDelay", 1);
        return true;
    }

    // Whether the room library `room` ("quillmere_accounts") is mapped in this process.
    static bool roomLoaded(const char *room)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return false;
        return maps.readAll().contains(QByteArray("/lib") + room + ".so");
    }

    void pressBack()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }

    static QVariantMap openingMessage()
    {
        return {{"messageId", "m0"},
                {"notification", QVariantMap{{"title", "Contest tonight"}, {"body", "Join at eight"},
                                             {"android", QVariantMap{{"smallIcon", "ic_stat"}}}}}};
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void initTestCase()
    {
        QmlWarningGate::gateQtTest();
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score")); // signed out: the splash routes to Login
        PushMessaging::instance()->resetForTests();
        LocalNotifications::instance()->resetForTests();
        MyAppState::instance()->resetForTests();
        Platform::instance()->setWindowsLayout(false);
    }

    void cleanup()
    {
        engine.reset();
        window = nullptr;
        stack = nullptr;
        Navigator::instance()->report(0, QString());
    }

    // The splash and the hubs start without the feature rooms: a room's library comes
    // in with the first screen asked of it. (First, before any other test loads one.)
    void featureRoomsLoadWithTheirFirstScreen()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's mappings from /proc");
#endif
        const char *rooms[] = {"quillmere_practice", "quillmere_accounts", "quillmere_contests", "quillmere_spelling"};
        QVERIFY(roomLoaded("quillmere_shell"));
        for (const char *room : rooms)
            QVERIFY2(!roomLoaded(room), room);
        QVERIFY(startRoot());
        QTRY_COMPARE(stackNames(), QStringList({"Login"})); // the splash routed to an accounts screen
        QVERIFY(roomLoaded("quillmere_accounts"));
        QVERIFY(!roomLoaded("quillmere_practice"));

        const QUrl url = Navigator::instance()->urlOf(QStringLiteral("PraticeLevel"));
        QCOMPARE(url, QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Practice/PraticeLevel.qml")));
        QVERIFY(roomLoaded("quillmere_practice"));
        // The room's module is usable from QML once it is in.
        QQmlComponent component(engine.get());
        component.setData("import Quillmere.Practice\nimport QtQml\nQtObject {}", QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QVERIFY(!roomLoaded("quillmere_contests"));
        QVERIFY(!roomLoaded("quillmere_spelling"));
        QCOMPARE(Navigator::instance()->urlOf(QStringLiteral("NoSuchScreen")), QUrl());
    }

    // A cold start from a tapped notification: the list lands above the route the
    // splash picks, and Back from it leads to that route.
    void openingMessageEndsWithTheListOnTop()
    {
        PushMessaging::instance()->setInitialMessage(openingMessage());
        QVERIFY(startRoot());
        QTRY_COMPARE(stackNames(), QStringList({"Login", "NotificationsScreen"}));
        QCOMPARE(UnreadCounter::instance()->totalNotifications(), 0);
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("NotificationsScreen"));

        pressBack();
        QTRY_COMPARE(stackNames(), QStringList({"Login"}));
        // The last screen stays: the back key never empties the stack.
        pressBack();
        QTest::qWait(50);
        QCOMPARE(stackNames(), QStringList({"Login"}));
    }

    // Without a message start-up ends on the route; a phone-layout build on a desktop
    // opens a portrait window of phone size, the Windows layout its 600 by 450 start.
    void startWithoutMessageEndsOnTheRoute_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone layout") << false << QSize(412, 892);
        QTest::newRow("windows layout") << true << QSize(600, 450);
    }
    void startWithoutMessageEndsOnTheRoute()
    {
        QFETCH(bool, windows);
        QFETCH(QSize, size);
        Platform::instance()->setWindowsLayout(windows);
        QVERIFY(startRoot());
        // A phone-size window on a screen lower than it keeps its top on screen.
        const int available = window->screen()->availableVirtualGeometry().height();
        if (!windows && available > 0 && size.height() > available)
            size.setHeight(available);
        QCOMPARE(window->size(), size);
        QVERIFY(window->y() >= 0);
        // The host of snack bars and toasts comes right after the first frame.
        QTRY_VERIFY(window->findChild<QQuickItem *>(QStringLiteral("uiHost")));
        QTRY_COMPARE(stackNames(), QStringList({"Login"}));
        QTest::qWait(50);
        QCOMPARE(stackNames(), QStringList({"Login"}));
    }

    // A list opened later (a tapped notification) goes on top of the current screen at
    // once; the back key closes screens without a guard of their own.
    void backKeyClosesUnguardedScreens()
    {
        QVERIFY(startRoot());
        QTRY_COMPARE(stackNames(), QStringList({"Login"}));
        Navigator::instance()->push(QStringLiteral("AboutScreen"));
        QTRY_COMPARE(stackNames(), QStringList({"Login", "AboutScreen"}));
        Navigator::instance()->pushNamed(QStringLiteral("/notificationScreen"));
        QTRY_COMPARE(stackNames(), QStringList({"Login", "AboutScreen", "NotificationsScreen"}));
        pressBack();
        QTRY_COMPARE(stackNames(), QStringList({"Login", "AboutScreen"}));
        pressBack();
        QTRY_COMPARE(stackNames(), QStringList({"Login"}));
    }

    // A screen with a guard of its own keeps the key: it is asked, not closed.
    void guardedScreenKeepsTheBackKey()
    {
        Navigator::instance()->registerScreen(
            QStringLiteral("GuardedPage"), QUrl::fromLocalFile(QStringLiteral(ROOT_TEST_DATA "/GuardedPage.qml")));
        QVERIFY(startRoot());
        QTRY_COMPARE(stackNames(), QStringList({"Login"}));
        Navigator::instance()->push(QStringLiteral("GuardedPage"));
        QTRY_COMPARE(stackNames(), QStringList({"Login", "GuardedPage"}));
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QTRY_VERIFY(page->hasActiveFocus());
        pressBack();
        pressBack();
        QCOMPARE(page->property("backPresses").toInt(), 2);
        QCOMPARE(stackNames(), QStringList({"Login", "GuardedPage"}));
    }
};

QUILLMERE_QML_TEST_MAIN(TestRootNavigation)
#include "tst_root_navigation.moc"
