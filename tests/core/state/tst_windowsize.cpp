#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "DesktopWindow.h"
#include "support/FakeDesktopWindow.h"
#include "Platform.h"
#include "WindowSizeService.h"

// The two window shapes on a real (offscreen) Qt Quick window.
class TestWindowSize : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;

    DesktopWindow *desk() { return DesktopWindow::instance(); }

private slots:
    void init()
    {
        Platform::instance()->setWindowsLayout(true);
        m_window = std::make_unique<QQuickWindow>();
        m_window->setTitle(QStringLiteral("start"));
        m_window->resize(600, 450);
        m_window->setMinimumSize(QSize(600, 450));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        desk()->setWindow(m_window.get());
    }

    void cleanup()
    {
        desk()->setWindow(nullptr);
        m_window.reset();
    }

    // A maximised or minimised window ends restored, frameless, and as large as the
    // screen's available area, inside it.
    void dashboardShape_data()
    {
        QTest::addColumn<int>("startState");
        QTest::newRow("normal") << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
    }

    void dashboardShape()
    {
        QFETCH(int, startState);
        FakeDesktopWindow desk;
        desk.setWindow(m_window.get());
        desk.decorated = true;
        m_window->setWindowState(Qt::WindowState(startState));
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWindosw();
        QVERIFY(shaped.wait(2000));

        QVERIFY(m_window->flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m_window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QTRY_COMPARE(m_window->geometry(), desk.available);
        QCOMPARE(m_window->title(), WindowSizeService::appTitle());
    }

    // The account screens' shape: title bar, fixed size, the given title and colour,
    // and a frame (title bar included) that fills the available area, also after the
    // window manager has decorated the window, wherever the taskbar is.
    void accountShape_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("decoration");
        QTest::newRow("taskbar below") << QRect(0, 0, 1366, 728) << QMargins(4, 24, 4, 4);
        QTest::newRow("taskbar above") << QRect(0, 48, 1366, 720) << QMargins(8, 31, 8, 8);
        QTest::newRow("taskbar at the left") << QRect(60, 0, 1306, 768) << QMargins(1, 20, 1, 1);
        QTest::newRow("no taskbar") << QRect(0, 0, 1366, 768) << QMargins(2, 22, 2, 2);
    }

    void accountShape()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, decoration);
        FakeDesktopWindow desk;
        desk.available = available;
        desk.decoration = decoration;
        desk.setWindow(m_window.get());
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWindosw();
        QVERIFY(shaped.wait(2000));

        service.checkWinsdow(QStringLiteral("Quillmere 2023"));
        QVERIFY(shaped.wait(2000));
        QCOMPARE(m_window->title(), QStringLiteral("Quillmere 2023"));
        QVERIFY(!m_window->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(m_window->flags().testFlag(Qt::WindowTitleHint));
        QCOMPARE(m_window->color(), QColor::fromRgba(0xFF303F9F));
        QVERIFY(!desk.skipsTaskbar());

        // The window manager draws the title bar and the borders later.
        desk.decorated = true;
        const QSize client = available.size().shrunkBy(decoration);
        QTRY_COMPARE(m_window->size(), client);
        QTRY_COMPARE(desk.frameRect(), available);
        QVERIFY(!desk.isResizable());
        QCOMPARE(m_window->minimumSize(), client);
        QCOMPARE(m_window->maximumSize(), client);

        // Back to the dashboard: frameless again, the client area is the whole area.
        service.checkWindosw();
        QVERIFY(shaped.wait(2000));
        QVERIFY(m_window->flags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(m_window->geometry(), available);
    }

    // A taskbar that appears (or grows) while an account screen shows: the frame is
    // fitted to the new available area. A move the screen asks for keeps the frame
    // inside the area.
    void fitFollowsTheAvailableArea()
    {
        FakeDesktopWindow desk;
        desk.available = QRect(0, 0, 1366, 768);
        desk.decorated = true;
        desk.setWindow(m_window.get());
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWinsdow(QStringLiteral("Login"));
        QVERIFY(shaped.wait(2000));
        QTRY_COMPARE(desk.frameRect(), desk.available);

        desk.available = QRect(0, 0, 1366, 728);
        QTRY_COMPARE(desk.frameRect(), desk.available);
        desk.move(1.8, 9.8);
        QTRY_COMPARE(desk.frameRect(), desk.available);

        // Another size (the splash's) ends the fit: the window keeps the size it was given.
        desk.setResizable(true);
        desk.resize(QSize(800, 600));
        QTRY_COMPARE(m_window->size(), QSize(800, 600));
        QVERIFY(!desk.isFitted());
    }

    // A set-up made while the next screen comes in (reshapeHidden): the window is hidden
    // at its first reshaping step and shown once, its ready steps applied before it is
    // shown, so that it shows in its new shape and changes nothing while shown. A
    // change that reshapes nothing leaves the window shown.
    void reshapeHiddenShowsTheNewShapeOnce_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("account screen") << true;
        QTest::newRow("dashboard") << false;
    }

    void reshapeHiddenShowsTheNewShapeOnce()
    {
        QFETCH(bool, titled);
        FakeDesktopWindow desk;
        desk.decorated = true;
        desk.setWindow(m_window.get());
        m_window->setFlag(Qt::FramelessWindowHint, titled);
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        desk.reshapeHidden([&] {
            if (titled)
                service.checkWinsdow(QStringLiteral("Login"));
            else
                service.checkWindosw();
        });
        QCOMPARE(shaped.count(), 1);
        QCOMPARE(desk.hides, 1);
        QCOMPARE(desk.shows.size(), 1);
        const FakeDesktopWindow::Shown &at = desk.shows.constFirst();
        QCOMPARE(at.frameless, !titled);
        QCOMPARE(at.title, titled ? QStringLiteral("Login") : WindowSizeService::appTitle());
        QCOMPARE(at.geometry.marginsAdded(titled ? desk.decoration : QMargins()), desk.available);
        QVERIFY(m_window->isVisible());

        desk.reshapeHidden([&] { desk.setTitle(QStringLiteral("Profile")); });
        QCOMPARE(desk.hides, 1);
        QCOMPARE(desk.shows.size(), 1);
        QCOMPARE(desk.changesWhileShown, QStringList{QStringLiteral("title Profile")});
    }

    // Resizable comes back with the limits the window had before.
    void resizableRestoresLimits()
    {
        desk()->setResizable(false);
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        desk()->setResizable(true);
        QVERIFY(desk()->isResizable());
        QCOMPARE(m_window->minimumSize(), QSize(600, 450));
    }

    void maximiseAndMinimise()
    {
        desk()->toggleMaximized();
        QTRY_VERIFY(desk()->isMaximized());
        desk()->toggleMaximized();
        QTRY_VERIFY(!desk()->isMaximized());
        desk()->minimize();
        QTRY_VERIFY(desk()->isMinimized());
        desk()->restore();
        QTRY_VERIFY(!desk()->isMinimized());
    }

    // The phone layout leaves the window alone.
    void phoneDoesNothing()
    {
        Platform::instance()->setWindowsLayout(false);
        const QRect before = m_window->geometry();
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWinsdow(QStringLiteral("Quillmere 2023"));
        service.checkWindosw();
        QTest::qWait(50);
        QCOMPARE(shaped.count(), 0);
        QCOMPARE(m_window->title(), QStringLiteral("start"));
        QCOMPARE(m_window->geometry(), before);
        QVERIFY(!m_window->flags().testFlag(Qt::FramelessWindowHint));
        Platform::instance()->setWindowsLayout(true);
    }

    // Without any window nothing happens and nothing fails.
    void noWindow()
    {
        desk()->setWindow(nullptr);
        m_window.reset();
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWindosw();
        QTest::qWait(20);
        QCOMPARE(shaped.count(), 0);
        QVERIFY(!desk()->startSystemMove());
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
