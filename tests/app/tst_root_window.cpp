#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include "MyAppState.h"
#include "PageGround.h"
#include "Platform.h"
#include "QmlWarningGate.h"
#include "Startup.h"
#include "WindowSizeService.h"
#include "box/Box.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "splash/SplashState.h"
#include "support/FakeDesktopWindow.h"
#include "support/RootLoader.h"
#include "support/ServiceFixture.h"
#include "util/Navigator.h"
#include "util/Utility.h"

// The window of the Windows layout through the real root, its navigator and its
// transitions, on a desktop whose taskbar takes the bottom of the screen and whose
// window manager decorates titled windows.
class TestRootWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceFixture> service;
    std::unique_ptr<FakeDesktopWindow> desk;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QQuickItem *stack = nullptr;

    // What each frame the window drew showed.
    struct Frame
    {
        QSize size;
        QString page;
        bool inTransition;
    };
    QList<Frame> frames;

    QQuickItem *current() const { return stack->property("currentItem").value<QQuickItem *>(); }
    QString currentName() const { return current() ? current()->objectName() : QString(); }
    bool settled(const QString &name) const { return currentName() == name && !stack->property("busy").toBool(); }

    // Loads the root; the splash routes once the window has taken the splash's shape.
    bool startRoot()
    {
        if (!loadRoot(engine, window, stack) || currentName() != QLatin1String("Splash"))
            return false;
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            frames.append({window->size(), currentName(), stack->property("busy").toBool()});
        }, Qt::DirectConnection);
        if (!QTest::qWaitFor([this] { return window->size() == QSize(800, 600); }, 5000))
            return false;
        current()->setProperty("routeDelay", 1);
        return true;
    }

    // The window's client area on the screen, and an item's rectangle on it.
    QRect clientRect() const { return window->geometry(); }
    QRectF onScreen(QQuickItem *item) const
    {
        return QRectF(item->mapToScene(QPointF(0, 0)) + window->position(), item->size());
    }

    void click(const QString &name)
    {
        auto *item = current()->findChild<QQuickItem *>(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QmlWarningGate::gateQtTest();
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        service = std::make_unique<ServiceFixture>();
        QVERIFY(service->started());
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        PushMessaging::instance()->resetForTests();
        LocalNotifications::instance()->resetForTests();
        MyAppState::instance()->resetForTests();
        Platform::instance()->setWindowsLayout(true);
        desk = std::make_unique<FakeDesktopWindow>();
        desk->decorated = true;
        frames.clear();
    }

    void cleanup()
    {
        engine.reset();
        window = nullptr;
        stack = nullptr;
        desk.reset();
        service.reset();
        SplashState::setSubjectRowsLookup(nullptr);
        Navigator::instance()->report(0, QString());
    }

    // Start-up to the sign-in: the splash's window becomes the sign-in's without a
    // transition, so no frame at the new size shows the splash or a page in motion.
    // The sign-in's frame fills the available area, and a snack bar (where a failed
    // sign-in says why) lies inside the window and above the taskbar.
    void signInFitsAboveTheTaskbar()
    {
        QVERIFY(startRoot());
        QTRY_VERIFY(settled(QStringLiteral("Login")));
        QTRY_COMPARE(window->title(), QStringLiteral("Login"));
        QTRY_COMPARE(desk->frameRect(), desk->available);
        QCOMPARE(window->size(), desk->available.size().shrunkBy(desk->decoration));
        QTRY_VERIFY(!desk->isResizable()); // once the window manager has shown the window

        QTRY_VERIFY(std::any_of(frames.cbegin(), frames.cend(),
                                [this](const Frame &f) { return f.size == window->size(); }));
        for (const Frame &f : std::as_const(frames)) {
            if (f.size == QSize(600, 450) || f.size == QSize(800, 600))
                continue; // the window before it took the sign-in's shape
            QCOMPARE(f.page, QStringLiteral("Login"));
            QVERIFY2(!f.inTransition, "a frame at the sign-in's size shows a transition");
        }

        Utility::instance()->snackBar(QVariant(), QStringLiteral("Invalid username or password"));
        auto *snack = window->findChild<QQuickItem *>(QStringLiteral("snackBar"));
        QVERIFY(snack);
        QTRY_VERIFY(snack->isVisible());
        const QRectF bar = onScreen(snack);
        QVERIFY2(QRectF(clientRect()).contains(bar), "the snack bar leaves the window");
        QVERIFY2(QRectF(desk->available).contains(bar), "the snack bar is under the taskbar");
    }

    // Start-up on the Windows layout, on each route of the splash: the window is first
    // shown in the splash's shape, then hidden and shown once more in its route's shape
    // (the frame, title, size and position set before it is shown), and nothing changes
    // while it is shown. Every frame shows the page of the shape it was drawn in.
    void startUpShowsEachShapeOnce_data()
    {
        QTest::addColumn<int>("rows"); // the student's subject rows; -1: nobody signed in
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<QString>("title");
        // What the page shows most: the picture over the sign-in, the white wash over the
        // subject choice's picture, the hub's picture.
        QTest::addColumn<QColor>("ground");
        QTest::newRow("sign-in") << -1 << "Login" << false << "Login"
                                 << PageGround::meanColour(QUrl("qrc:/assets/images/login_bg.png"));
        QTest::newRow("subject choice") << 0 << "SelectSubjects" << false << "Nigeria Schools Quillmere 2023"
                                        << QColor(Qt::white);
        QTest::newRow("hub") << 5 << "DesktopDasboardApp" << true << WindowSizeService::appTitle()
                             << PageGround::meanColour(QUrl("qrc:/assets/images/background.jpg"));
    }

    void startUpShowsEachShapeOnce()
    {
        QFETCH(int, rows);
        QFETCH(QString, route);
        QFETCH(bool, frameless);
        QFETCH(QString, title);
        QFETCH(QColor, ground);
        QVERIFY(ground.isValid());
        if (rows >= 0) {
            Box::score()->put(QStringLiteral("user_id"), 42);
            Box::score()->put(QStringLiteral("fullname"), QStringLiteral("Ada Walker"));
            SplashState::setSubjectRowsLookup(
                [rows](const QVariant &, QObject *, std::function<void(int)> done) { done(rows); });
        }
        desk->page = [this] { return stack ? currentName() : QString(); };
        QVERIFY(startRoot());
        QTRY_VERIFY(settled(route));
        QTRY_COMPARE(window->title(), title);

        QCOMPARE(desk->shows.size(), 2);
        QCOMPARE(desk->hides, 1);
        const FakeDesktopWindow::Shown splash = desk->shows.at(0);
        QCOMPARE(splash.page, QStringLiteral("Splash"));
        QVERIFY(splash.frameless);
        QCOMPARE(splash.geometry.size(), QSize(800, 600));
        QCOMPARE(splash.geometry.center(), desk->available.center());
        // Until the first frame of its page the mapped window shows the page's ground.
        QCOMPARE(splash.ground, QColor(0x0F, 0x5A, 0x56));
        const FakeDesktopWindow::Shown routed = desk->shows.at(1);
        QCOMPARE(routed.page, route);
        QCOMPARE(routed.frameless, frameless);
        QCOMPARE(routed.title, title);
        QCOMPARE(routed.ground, ground);
        QCOMPARE(routed.geometry.marginsAdded(frameless ? QMargins() : desk->decoration), desk->available);
        QCOMPARE(desk->changesWhileShown, QStringList());

        QTRY_VERIFY(std::any_of(frames.cbegin(), frames.cend(),
                                [&](const Frame &f) { return f.page == route; }));
        for (const Frame &f : std::as_const(frames)) {
            const QSize size = f.page == QLatin1String("Splash") ? splash.geometry.size() : routed.geometry.size();
            QCOMPARE(f.size, size);
        }
    }

    // Hub, profile, the key icon, the password change, back, back: the hub is the
    // frameless window of the application's title again, as large as the available area.
    void hubTakesItsShapeBackAfterThePasswordChange()
    {
        Box::score()->put(QStringLiteral("user_id"), 42);
        Box::score()->put(QStringLiteral("fullname"), QStringLiteral("Ada Walker"));
        SplashState::setSubjectRowsLookup(
            [](const QVariant &, QObject *, std::function<void(int)> done) { done(5); });
        QVERIFY(startRoot());
        QTRY_VERIFY(settled(QStringLiteral("DesktopDasboardApp")));
        QTRY_COMPARE(window->geometry(), desk->available);
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));

        Navigator::instance()->push(QStringLiteral("Profile")); // as the top bar's menu does
        QTRY_VERIFY(settled(QStringLiteral("Profile")));
        click(QStringLiteral("profilePassword"));
        QTRY_VERIFY(settled(QStringLiteral("ChangePasswordScreen")));
        QTRY_COMPARE(window->title(), QStringLiteral("Change Password"));
        QTRY_COMPARE(desk->frameRect(), desk->available);
        QVERIFY(!window->flags().testFlag(Qt::FramelessWindowHint));

        Navigator::instance()->pop();
        QTRY_VERIFY(settled(QStringLiteral("Profile")));
        QTRY_VERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
        Navigator::instance()->pop();
        QTRY_VERIFY(settled(QStringLiteral("DesktopDasboardApp")));
        QTRY_COMPARE(window->title(), WindowSizeService::appTitle());
        QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(window->geometry(), desk->available);
        QVERIFY(desk->isResizable());

        // Any titled screen straight above the hub: the hub reshapes by itself.
        Navigator::instance()->push(QStringLiteral("ChangePasswordScreen"));
        QTRY_VERIFY(settled(QStringLiteral("ChangePasswordScreen")));
        QTRY_VERIFY(!desk->isResizable());
        Navigator::instance()->pop();
        QTRY_VERIFY(settled(QStringLiteral("DesktopDasboardApp")));
        QTRY_VERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(window->title(), WindowSizeService::appTitle());
        QTRY_COMPARE(window->geometry(), desk->available);
    }
};

QUILLMERE_QML_TEST_MAIN(TestRootWindow)
#include "tst_root_window.moc"
