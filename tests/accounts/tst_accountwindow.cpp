#include <QTest>
#include <QWindow>

#include "DesktopWindow.h"
#include "Platform.h"
#include "window/AccountWindowState.h"

using E = AccountWindowState::Event;

// The page height of the account screens after window events, and the minimum window
// size of the subject choice.
class TstAccountWindow : public QObject
{
    Q_OBJECT

private slots:
    void pageHeightAfterEvents_data()
    {
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<qreal>("height");
        QTest::newRow("none") << QList<int>{} << 500.0;
        QTest::newRow("minimise, restore") << QList<int>{E::Minimize, E::Restore} << 500.0;
        QTest::newRow("unmaximise, resize") << QList<int>{E::Unmaximize, E::Resize} << 600.0;
        QTest::newRow("resize, full screen") << QList<int>{E::Resize, E::EnterFullScreen} << 500.0;
        QTest::newRow("resize, maximise") << QList<int>{E::Resize, E::Maximize} << 500.0;
        QTest::newRow("minimise, other") << QList<int>{E::Minimize, E::Other} << 600.0;
    }
    void pageHeightAfterEvents()
    {
        QFETCH(QList<int>, events);
        QFETCH(qreal, height);
        AccountWindowState s;
        for (int e : events)
            s.handle(E(e));
        QCOMPARE(s.pageHeight(500), height);
        QCOMPARE(s.heightFactor(), s.isResized() ? 1.2 : 0.0);
    }

    void windowStateChangesAreEvents()
    {
        Platform::instance()->setWindowsLayout(true);
        QWindow window;
        window.resize(640, 480);
        AccountWindowState s;
        s.setWindow(&window);
        window.resize(700, 500);
        QVERIFY(s.isResized());
        window.setWindowState(Qt::WindowMaximized);
        QVERIFY(!s.isResized());
        window.setWindowState(Qt::WindowNoState); // unmaximise
        QVERIFY(s.isResized());
    }

    // The first sign-in of a run: the screen's window set-up gives the window its
    // screen's frame after the screen has started. That size change is not a resize
    // by the user, so the page keeps the window height; a later resize still counts.
    void windowSetUpIsNoResize()
    {
        Platform::instance()->setWindowsLayout(true);
        QWindow window;
        window.resize(600, 450);
        DesktopWindow::instance()->setWindow(&window);
        AccountWindowState s;
        s.setWindow(&window);
        DesktopWindow::instance()->setFrame(QRect(0, 0, 1280, 800));
        QCOMPARE(window.size(), QSize(1280, 800));
        QVERIFY(!s.isResized());
        QCOMPARE(s.pageHeight(800), 800.0);
        window.resize(1000, 700);
        QVERIFY(s.isResized());
        DesktopWindow::instance()->setWindow(nullptr);
    }

    void subjectChoiceKeepsTheMinimumSize()
    {
        Platform::instance()->setWindowsLayout(true);
        QWindow window;
        AccountWindowState s;
        s.setKeepMinimumSize(true);
        s.setWindow(&window);
        window.resize(300, 200);
        QCOMPARE(window.minimumSize(), QSize(800, 600));
        QVERIFY(!s.isResized()); // its page keeps the window height
    }

    void phonesHearNoWindowEvents()
    {
        Platform::instance()->setWindowsLayout(false);
        QWindow window;
        AccountWindowState s;
        s.setWindow(&window);
        window.resize(700, 500);
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(!s.isResized());
        QCOMPARE(s.pageHeight(500), 500.0);
    }
};

QTEST_MAIN(TstAccountWindow)
#include "tst_accountwindow.moc"
