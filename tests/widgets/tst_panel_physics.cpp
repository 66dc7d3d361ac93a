/*
 * Tests PanelPhysics, which keeps the panel's position between 0 (closed) and 1 (open), maps it to
 * a sheet height between the minimum and maximum, and on release either snaps or flings to one
 * end. It also tests PanelController, which opens and closes whichever panel was attached last.
 * prepare turns frame driving off so that advance moves the motion step by step, and settle steps
 * it to rest. Only frameTimerCarriesAFling leaves frame driving on and waits on the event loop.
 */
#include <QSignalSpy>
#include <QTest>

#include "panel/PanelPhysics.h"

// The panel's motion, driven step by step (no frame timer, no clock).
class TestPanelPhysics : public QObject
{
    Q_OBJECT

    static void settle(PanelPhysics &p)
    {
        // At most 1000 steps of 1/60 s, about 16.7 s of motion, so a motion that never stops ends
        // the loop instead of hanging the test.
        for (int i = 0; i < 1000 && p.animating(); ++i)
            p.advance(1.0 / 60.0);
    }
    static void prepare(PanelPhysics &p, double min, double max, double position)
    {
        // Turned off so that the tests' advance calls alone move the panel.
        p.setFrameDriven(false);
        p.setMinHeight(min);
        p.setMaxHeight(max);
        p.setPosition(position);
    }

private slots:
    void release_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("end");
        // Below 365 in size the velocity is ignored and the position decides: 0.5 closes, 0.51
        // opens. From 365 up the direction decides, whatever the position: positive (downward)
        // closes, negative (upward) opens.
        QTest::newRow("half open, slow: closes") << 0.5 << 0.0 << int(PanelPhysics::SnapClose) << 0.0;
        QTest::newRow("0.51, slow: opens") << 0.51 << 0.0 << int(PanelPhysics::SnapOpen) << 1.0;
        QTest::newRow("0.49, slow: closes") << 0.49 << 100.0 << int(PanelPhysics::SnapClose) << 0.0;
        QTest::newRow("364 down snaps (opens from 0.8)") << 0.8 << 364.0 << int(PanelPhysics::SnapOpen) << 1.0;
        QTest::newRow("364 up snaps (closes from 0.2)") << 0.2 << -364.0 << int(PanelPhysics::SnapClose) << 0.0;
        QTest::newRow("365 down flings closed from 0.8") << 0.8 << 365.0 << int(PanelPhysics::Fling) << 0.0;
        QTest::newRow("365 up flings open from 0.2") << 0.2 << -365.0 << int(PanelPhysics::Fling) << 1.0;
        QTest::newRow("fast flick up from closed") << 0.0 << -2000.0 << int(PanelPhysics::Fling) << 1.0;
        QTest::newRow("fast flick down from open") << 1.0 << 2000.0 << int(PanelPhysics::Fling) << 0.0;
    }
    void release()
    {
        QFETCH(double, position);
        QFETCH(double, velocity);
        QFETCH(int, action);
        QFETCH(double, end);
        PanelPhysics p;
        prepare(p, 120, 520, position);
        QSignalSpy finished(&p, &PanelPhysics::flingFinished);
        // Snaps and flings both animate and end with exactly one flingFinished.
        QCOMPARE(p.release(velocity), action);
        QVERIFY(p.animating());
        settle(p);
        QVERIFY(!p.animating());
        QCOMPARE(p.position(), end);
        QCOMPARE(finished.size(), 1);
    }

    void releaseIsIgnoredWhileMoving()
    {
        PanelPhysics p;
        prepare(p, 0, 400, 0.2);
        p.open();
        p.advance(0.01);
        // While the open animation runs, releases return Ignored and it still finishes at 1.0.
        QCOMPARE(p.release(-2000), int(PanelPhysics::Ignored));
        QCOMPARE(p.release(0), int(PanelPhysics::Ignored));
        settle(p);
        QCOMPARE(p.position(), 1.0);
    }

    void releaseIsIgnoredWhileTheContentScrolls()
    {
        PanelPhysics p;
        prepare(p, 0, 400, 1.0);
        p.setScrollingEnabled(true);
        // With scrolling enabled the content takes the gesture, so the release starts nothing.
        QCOMPARE(p.release(2000), int(PanelPhysics::Ignored));
        QVERIFY(!p.animating());
    }

    void dragMovesByTheTravel_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("position");
        // dy is in pixels over the travel max minus min, and negative opens: -100 over 400 gives
        // +0.25, and 200 over 400 takes 1.0 to 0.5.
        QTest::newRow("up a quarter") << 100.0 << 500.0 << 0.0 << -100.0 << 0.25;
        QTest::newRow("down a half") << 100.0 << 500.0 << 1.0 << 200.0 << 0.5;
        QTest::newRow("clamped at open") << 0.0 << 400.0 << 0.9 << -400.0 << 1.0;
        QTest::newRow("clamped at closed") << 0.0 << 400.0 << 0.1 << 400.0 << 0.0;
        // With no travel (zero or negative) a drag leaves the position unchanged and finite;
        // sheetHeight is still position times travel plus min, which is 300 for the inverted row.
        QTest::newRow("equal heights: stays") << 200.0 << 200.0 << 0.0 << -50.0 << 0.0;
        QTest::newRow("max below min: stays") << 300.0 << 200.0 << 0.0 << -50.0 << 0.0;
    }
    void dragMovesByTheTravel()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, start);
        QFETCH(double, dy);
        QFETCH(double, position);
        PanelPhysics p;
        prepare(p, min, max, start);
        p.dragBy(dy);
        QVERIFY(qIsFinite(p.position()));
        QCOMPARE(p.position(), position);
        QCOMPARE(p.sheetHeight(), p.position() * (max - min) + min);
    }

    void equalHeightsFlingWithoutDividingByZero()
    {
        PanelPhysics p;
        prepare(p, 200, 200, 0.0);
        // Zero travel still flings by velocity, ending at 1.0 with a height of 200.
        QCOMPARE(p.release(-1000), int(PanelPhysics::Fling));
        settle(p);
        QCOMPARE(p.position(), 1.0);
        QCOMPARE(p.sheetHeight(), 200.0);
    }

    void dragStopsAFling()
    {
        PanelPhysics p;
        prepare(p, 0, 400, 0.0);
        p.open();
        p.advance(0.02);
        // A drag during the fling ends the animation.
        p.dragBy(10);
        QVERIFY(!p.animating());
    }

    // At the open end, over content at its top: moving up hands the drag to the content,
    // moving down gives it back to the panel.
    void handOverToScrolling()
    {
        PanelPhysics p;
        prepare(p, 0, 400, 0.99);
        // From 0.99, -10 over 400 would pass 1.0; it stops at open, and with a scroll view whose
        // content is at offset 0, scrolling takes over.
        p.dragBy(-10, true, 0);
        QCOMPARE(p.position(), 1.0);
        QVERIFY(p.scrollingEnabled());
        p.dragBy(-10, true, 0);  // scrolling: the panel stays
        QCOMPARE(p.position(), 1.0);
        // Moving down with the content at its top gives the drag back without moving the panel:
        // the next 40 px alone take 1.0 to 0.9.
        p.dragBy(10, true, 0);
        QVERIFY(!p.scrollingEnabled());
        p.dragBy(40, true, 0);
        QCOMPARE(p.position(), 0.9);
        // without a scroll view nothing is handed over
        PanelPhysics q;
        prepare(q, 0, 400, 1.0);
        // Passing false for the scroll view means no hand-over, even at the open end.
        q.dragBy(-10, false, 0);
        QVERIFY(!q.scrollingEnabled());
        // content scrolled away from its top keeps scrolling
        PanelPhysics r;
        prepare(r, 0, 400, 1.0);
        r.setScrollingEnabled(true);
        // Offset 50 means the content is not at its top, so a downward drag keeps scrolling.
        r.dragBy(10, true, 50);
        QVERIFY(r.scrollingEnabled());
    }

    void backdrop()
    {
        PanelPhysics p;
        prepare(p, 0, 400, 1.0);
        // A backdrop drag that ends with velocity -10 or 0 starts nothing; a velocity of 1 closes
        // the panel.
        p.backdropDragEnded(-10);
        QVERIFY(!p.animating());
        p.backdropDragEnded(0);
        QVERIFY(!p.animating());
        p.backdropDragEnded(1);
        settle(p);
        QCOMPARE(p.position(), 0.0);
        p.setPosition(0.3);
        // A tap on the backdrop closes the panel from any position.
        p.backdropTapped();
        settle(p);
        QCOMPARE(p.position(), 0.0);
    }

    void controllerIgnoresAGonePanel()
    {
        PanelController c;
        // Without a panel, open and close return false.
        QVERIFY(!c.open());
        QVERIFY(!c.close());
        auto *p = new PanelPhysics;
        prepare(*p, 0, 400, 0.0);
        c.attach(p);
        QVERIFY(c.isAttached());
        QVERIFY(c.open());
        settle(*p);
        QCOMPARE(p->position(), 1.0);
        QVERIFY(c.close());
        settle(*p);
        QCOMPARE(p->position(), 0.0);
        // Deleting the panel detaches it: the controller reports no panel, open and close return
        // false, and panelPosition reads 0.
        delete p;
        QVERIFY(!c.isAttached());
        QVERIFY(!c.open());
        QVERIFY(!c.close());
        QCOMPARE(c.panelPosition(), 0.0);
    }

    void controllerFollowsTheLastPanel()
    {
        PanelController c;
        PanelPhysics a, b;
        prepare(a, 0, 400, 0.0);
        prepare(b, 0, 400, 0.0);
        c.attach(&a);
        // Attaching b replaces a, so open moves only b.
        c.attach(&b);
        c.open();
        QVERIFY(!a.animating());
        QVERIFY(b.animating());
    }

    void frameTimerCarriesAFling()
    {
        PanelPhysics p;
        p.setMinHeight(0);
        p.setMaxHeight(400);
        QSignalSpy finished(&p, &PanelPhysics::flingFinished);
        p.open();
        // Frame driving stays at its default here: the fling runs on a timer through the event
        // loop and must finish within 2 s.
        QVERIFY(finished.wait(2000));
        QCOMPARE(p.position(), 1.0);
    }

    void textForms()
    {
        // The text form is the type name, a dot and the value name.
        QCOMPARE(PanelState::text(PanelState::CLOSED), QStringLiteral("PanelState.CLOSED"));
        QCOMPARE(PanelState::text(PanelState::OPEN), QStringLiteral("PanelState.OPEN"));
        QCOMPARE(SlideDirection::text(SlideDirection::UP), QStringLiteral("SlideDirection.UP"));
    }
};

// No GUI application is needed; the frame timer in frameTimerCarriesAFling runs on the plain event
// loop.
QTEST_GUILESS_MAIN(TestPanelPhysics)
#include "tst_panel_physics.moc"
