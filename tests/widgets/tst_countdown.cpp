/*
 * Drives Countdown on a manual clock through short step scripts and checks its remaining seconds,
 * running state and the number of start, tick and finish callbacks. A second part checks that
 * ChangeSignals emits each watched notify signal once per announce when a property in that
 * signal's group changed. Rig ties a Countdown to its own ManualTime and counts the callbacks, and
 * run feeds it the script, so no real time passes. Each data function's rows are read by the test
 * of the same name through QFETCH, and QTEST compares against a column by its name.
 */
#include <QSignalSpy>
#include <QTest>

#include "rules/ChangeSignals.h"
#include "rules/Countdown.h"
#include "support/GameFakes.h"

// An object with two change groups for ChangeSignals.
class TwoGroups : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int a READ a NOTIFY firstChanged)
    Q_PROPERTY(QString b READ b NOTIFY firstChanged)
    Q_PROPERTY(QVariantList c READ c NOTIFY secondChanged)
    Q_PROPERTY(int d READ d NOTIFY otherChanged)

public:
    // The fields are public and have no setters, so the tests change values without emitting
    // anything; only ChangeSignals::announce makes the notify signals fire.
    int a() const { return m_a; }
    QString b() const { return m_b; }
    QVariantList c() const { return m_c; }
    int d() const { return m_d; }
    int m_a = 0;
    QString m_b;
    QVariantList m_c;
    int m_d = 0;

Q_SIGNALS:
    // a and b share firstChanged and form one group; otherChanged, which d uses, is never passed
    // to watch.
    void firstChanged();
    void secondChanged();
    void otherChanged();
};

class TestCountdown : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // The three callbacks only count calls, so a row's starts, ticks and finishes are exact
        // tallies over the whole script.
        explicit Rig(int seconds) : countdown(seconds)
        {
            // Set before any start, so every second the countdown waits for is scheduled on this
            // manual clock and passes only through the script's +N steps.
            countdown.setTimeSource(&time);
            countdown.onStarted([this] { ++starts; });
            countdown.onTicked([this] { ++ticks; });
            countdown.onFinished([this] { ++finishes; });
        }
        ManualTime time;
        Countdown countdown;
        int starts = 0, ticks = 0, finishes = 0;
    };

    // Steps: start, pause, resume, hold, unhold, reset:<seconds>, +<milliseconds>.
    static void run(Rig &r, const QString &script)
    {
        // Steps are split on single spaces and empty pieces are dropped; "+2999" advances the
        // clock by 2999 ms and "reset:20" resets to 20 seconds.
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('+')))
                r.time.advance(step.mid(1).toInt());
            else if (step == QLatin1String("start"))
                r.countdown.start();
            else if (step == QLatin1String("pause"))
                r.countdown.pause();
            else if (step == QLatin1String("resume"))
                r.countdown.resume();
            else if (step == QLatin1String("hold"))
                r.countdown.setHeld(true);
            else if (step == QLatin1String("unhold"))
                r.countdown.setHeld(false);
            else if (step.startsWith(QLatin1String("reset:")))
                r.countdown.reset(step.mid(6).toInt());
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

private slots:
    void counting_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("finishes");

        QTest::newRow("stands at full until started") << 10 << "+5000" << 10 << false << 0 << 0 << 0;
        // Ticks at 1000 and 2000 ms take 10 to 8; 2999 ms falls short of the third second, so the
        // partial second is not counted.
        QTest::newRow("whole seconds only") << 10 << "start +2999" << 8 << true << 1 << 2 << 0;
        // With 3 seconds, ticks at 1 s and 2 s give 2 ticks; the third second reaches 0 and calls
        // the finished callback instead of a tick, and the other 7 s add nothing.
        QTest::newRow("reaches 0 once and stays") << 3 << "start +10000" << 0 << false << 1 << 2 << 1;
        QTest::newRow("pause keeps the count") << 10 << "start +2500 pause +5000" << 8 << false << 1 << 2 << 0;
        QTest::newRow("resume counts on, no start call")
            << 10 << "start +2500 pause +5000 resume +1000" << 7 << true << 1 << 3 << 0;
        QTest::newRow("resume while running changes nothing")
            << 10 << "start +1500 resume +500" << 8 << true << 1 << 2 << 0;
        // 4000 ms give 4 ticks (10 to 6); the second start counts as a start and goes back to 10,
        // and one more tick leaves 9, for 5 ticks in all.
        QTest::newRow("start again runs from full") << 10 << "start +4000 start +1000" << 9 << true << 2 << 5 << 0;
        // With 2 seconds: a tick at 1 s, the finish at 2 s; restarting from 0 goes back to 2 and
        // one tick later reads 1, so ticks total 2 and finishes stay 1.
        QTest::newRow("start after the end") << 2 << "start +2000 start +1000" << 1 << true << 2 << 2 << 1;
        QTest::newRow("resume at 0 does nothing") << 2 << "start +2000 resume +5000" << 0 << false << 1 << 1 << 1;
        QTest::newRow("held and back counts on")
            << 10 << "start +2000 hold +10000 unhold +1000" << 7 << true << 1 << 3 << 0;
        // While held the start is counted, but no time passes for the countdown, so 5000 ms leave
        // it at full and not running.
        QTest::newRow("started while held stands at full")
            << 10 << "hold start +5000" << 10 << false << 1 << 0 << 0;
        QTest::newRow("started while held counts once back")
            << 10 << "hold start +5000 unhold +1000" << 9 << true << 1 << 1 << 0;
        QTest::newRow("paused stays paused after the background")
            << 10 << "start +1000 pause hold unhold +5000" << 9 << false << 1 << 1 << 0;
        // The resume is kept while held: the 3000 ms under hold count nothing, and only the second
        // after unhold takes 9 to 8.
        QTest::newRow("resumed while held waits for the return")
            << 10 << "start +1000 pause hold resume +3000 unhold +1000" << 8 << true << 1 << 2 << 0;
        // A reset sets the new length and stops without any callback; the ticks counted are the
        // two from before it.
        QTest::newRow("reset stops at its new length, no calls")
            << 10 << "start +2000 reset:20 +5000" << 20 << false << 1 << 2 << 0;
        // Zero seconds do not finish at once: the finished callback comes on the first second,
        // with no tick.
        QTest::newRow("length 0 ends a second after the start") << 0 << "start +1000" << 0 << false << 1 << 0 << 1;
    }
    void counting()
    {
        QFETCH(int, seconds);
        QFETCH(QString, script);
        Rig r(seconds);
        run(r, script);
        QTEST(r.countdown.remaining(), "remaining");
        QTEST(r.countdown.running(), "running");
        QTEST(r.starts, "starts");
        QTEST(r.ticks, "ticks");
        QTEST(r.finishes, "finishes");
        // One second at most is ever pending.
        QCOMPARE(r.time.pendingCount(), r.countdown.running() ? 1 : 0);
    }

    // The callbacks may drive the countdown again: a start from the finished callback
    // runs a new round, a pause from the tick stops it there.
    void callbacksDriveIt()
    {
        // Each 2-second round ends 2000 ms after its start, so rounds end at 2000, 4000 and 6000
        // ms; the third finish does not restart, and nothing is pending for the rest of the 10000
        // ms.
        Rig r(2);
        int rounds = 0;
        r.countdown.onFinished([&] {
            if (++rounds < 3)
                r.countdown.start();
        });
        r.countdown.start();
        r.time.advance(10000);
        QCOMPARE(rounds, 3);
        QCOMPARE(r.starts, 3);
        QCOMPARE(r.time.pendingCount(), 0);

        Rig p(10);
        // Pausing from inside the tick that reached 7 (3000 ms in) stops the count there; the
        // remaining 7000 ms must bring no further tick and leave no second pending.
        p.countdown.onTicked([&] {
            if (p.countdown.remaining() == 7)
                p.countdown.pause();
        });
        p.countdown.start();
        p.time.advance(10000);
        QCOMPARE(p.countdown.remaining(), 7);
        QCOMPARE(p.time.pendingCount(), 0);
    }

    // A countdown that goes away takes its pending second with it.
    void destroyedWhileRunning()
    {
        // The clock outlives the countdown, so after the block it can show that no call is still
        // scheduled on it.
        ManualTime time;
        bool called = false;
        {
            Countdown c(5);
            c.setTimeSource(&time);
            c.onTicked([&] { called = true; });
            c.start();
            QCOMPARE(time.pendingCount(), 1);
        }
        QCOMPARE(time.pendingCount(), 0);
        time.advance(5000);
        QVERIFY(!called);
    }

    // Each group's signal once when one of its properties changed, none otherwise;
    // a group not watched is never emitted.
    void changeSignals_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QVariantList>("c");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        // Every row starts from 0, an empty string and an empty list, so a row differs from the
        // starting state only in the properties it sets.
        QTest::newRow("nothing changed") << 0 << QString() << QVariantList() << 0 << 0 << 0;
        QTest::newRow("one of the first") << 1 << QString() << QVariantList() << 0 << 1 << 0;
        // Two changed properties of one group still give one firstChanged.
        QTest::newRow("both of the first, once") << 1 << "x" << QVariantList() << 0 << 1 << 0;
        // The list counts as changed by its contents, compared with the empty list it started as.
        QTest::newRow("a list's content") << 0 << QString() << QVariantList{1, 2} << 0 << 0 << 1;
        QTest::newRow("both groups") << 2 << QString() << QVariantList{QVariantMap{{"k", 1}}} << 0 << 1 << 1;
        // d changed, but its signal is not among those watched, so nothing is emitted.
        QTest::newRow("an unwatched group") << 0 << QString() << QVariantList() << 5 << 0 << 0;
    }
    void changeSignals()
    {
        QFETCH(int, a);
        QFETCH(QString, b);
        QFETCH(QVariantList, c);
        QFETCH(int, d);
        TwoGroups o;
        ChangeSignals changes;
        // The "nothing changed" row shows that values present at watch time count as already
        // announced.
        changes.watch(&o, {&TwoGroups::firstChanged, &TwoGroups::secondChanged});
        QSignalSpy first(&o, &TwoGroups::firstChanged), second(&o, &TwoGroups::secondChanged),
            other(&o, &TwoGroups::otherChanged);
        o.m_a = a;
        o.m_b = b;
        o.m_c = c;
        o.m_d = d;
        changes.announce();
        QTEST(int(first.count()), "first");
        QTEST(int(second.count()), "second");
        QCOMPARE(other.count(), 0);
        // Announced once: the same values again announce nothing.
        changes.announce();
        // The counts equal those after the first announce: repeating it with the same values added
        // no signal.
        QTEST(int(first.count()), "first");
        QTEST(int(second.count()), "second");
    }

    // A receiver that changes the object again and announces it is heard, and what it
    // changed is not announced a second time by the outer call.
    void changeSignalsReentrant()
    {
        TwoGroups o;
        ChangeSignals changes;
        changes.watch(&o, {&TwoGroups::firstChanged, &TwoGroups::secondChanged});
        QSignalSpy first(&o, &TwoGroups::firstChanged), second(&o, &TwoGroups::secondChanged);
        // This receiver runs inside the outer announce's firstChanged emission; the isEmpty check
        // keeps its own announce from recursing again.
        QObject::connect(&o, &TwoGroups::firstChanged, &o, [&] {
            if (o.m_c.isEmpty()) {
                o.m_c = {1};
                changes.announce();
            }
        });
        o.m_a = 1;
        changes.announce();
        QCOMPARE(first.count(), 1);
        // secondChanged came once, from the inner announce; the outer call that was still running
        // did not emit it again for c.
        QCOMPARE(second.count(), 1);
        changes.announce();
        // A later announce finds nothing new, so the count stays 1.
        QCOMPARE(second.count(), 1);
    }
};

// QTEST_GUILESS_MAIN: these tests need no GUI application object.
QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
