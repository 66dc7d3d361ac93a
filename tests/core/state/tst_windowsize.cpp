#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "DesktopWindow.h"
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

    // A maximised or minimised window ends restored, frameless, screen-sized at (0, 2.8).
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
        m_window->setWindowState(Qt::WindowState(startState));
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWindosw();
        QVERIFY(shaped.wait(2000));

        const QRect screen = m_window->screen()->geometry();
        QVERIFY(m_window->flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m_window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(m_window->size(), screen.size());
        QCOMPARE(m_window->framePosition(), screen.topLeft() + QPoint(0, 3));
    }

    // The account screens' shape: title bar, fixed size, the given title and colour.
    void accountShape()
    {
        WindowSizeService service(nullptr);
        QSignalSpy shaped(&service, &WindowSizeService::shaped);
        service.checkWindosw();
        QVERIFY(shaped.wait(2000));

        service.checkWinsdow(QStringLiteral("Quillmere 2023"));
        QVERIFY(shaped.wait(2000));
        const QRect screen = m_window->screen()->geometry();
        QCOMPARE(m_window->title(), QStringLiteral("Quillmere 2023"));
        QVERIFY(!m_window->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(m_window->flags().testFlag(Qt::WindowTitleHint));
        QVERIFY(!desk()->isResizable());
        QCOMPARE(m_window->minimumSize(), screen.size());
        QCOMPARE(m_window->maximumSize(), screen.size());
        QCOMPARE(m_window->color(), QColor::fromRgba(0xFF303F9F));
        QVERIFY(!desk()->skipsTaskbar());
        QCOMPARE(m_window->framePosition(), screen.topLeft() + QPoint(2, 10));

        // Back to the dashboard: frameless again.
        service.checkWindosw();
        QVERIFY(shaped.wait(2000));
        QVERIFY(m_window->flags().testFlag(Qt::FramelessWindowHint));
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
