/*
 * Exercises the process-wide bus returned by EventBus::mainBus: listeners registered with onBus
 * under an event name, emit with a payload, and removal by token, by script function, or of the
 * whole event with offBusAll. Listeners run newest first. One added during an emit first runs on
 * the next emit, and a nested emit finishes all its own listeners before the outer one goes on.
 * Because the bus outlives each test and most tests leave their listeners on it, each test keys
 * its listeners to event names no other test uses.
 */
#include <QJSEngine>
#include <QTest>

#include "util/EventBus.h"

// The bus is process-wide, so each test uses event names of its own.
class TestEventBus : public QObject
{
    Q_OBJECT

private slots:
    void emitWithoutListenersAddsNothing()
    {
        EventBus *bus = EventBus::mainBus();
        // An emit with no listener must not create an entry for the name, so hasEvent stays false
        // afterwards.
        bus->emit(QVariant(), QStringLiteral("nobody"));
        QVERIFY(!bus->hasEvent(QStringLiteral("nobody")));
    }

    void lastAddedIsCalledFirstWithThePayload()
    {
        EventBus *bus = EventBus::mainBus();
        QStringList calls;
        const QString ev = QStringLiteral("order");
        bus->onBus(ev, [&](const QVariant &v) { calls << "A" + v.toString(); });
        bus->onBus(ev, [&](const QVariant &v) { calls << "B" + v.toString(); });
        bus->onBus(ev, [&](const QVariant &v) { calls << "C" + v.toString(); });
        bus->emit(QStringLiteral("x"), ev);
        // A, B and C are registered and "x" is emitted: the newest, C, runs first and each
        // listener gets the same payload, giving Cx, Bx, Ax.
        QCOMPARE(calls, (QStringList{"Cx", "Bx", "Ax"}));
    }

    void duplicatesAndRemoval()
    {
        EventBus *bus = EventBus::mainBus();
        const QString ev = QStringLiteral("dup");
        int calls = 0;
        auto listener = [&](const QVariant &) { ++calls; };
        const auto t1 = bus->onBus(ev, listener);
        // The same lambda added twice is two registrations with two tokens, so one emit calls it
        // twice.
        bus->onBus(ev, listener);
        bus->emit({}, ev);
        QCOMPARE(calls, 2);
        // Only the registration with token t1 goes; the other still runs, taking the count from 2
        // to 3.
        bus->offBus(t1, ev);
        bus->emit({}, ev);
        QCOMPARE(calls, 3);
        // Removing something unknown, or from an unknown event, does nothing.
        bus->offBus(9999, ev);
        bus->offBus(t1, QStringLiteral("unknown-event"));
        QCOMPARE(bus->listenerCount(ev), 1);
        // A removal naming an unknown event must not create that event.
        QVERIFY(!bus->hasEvent(QStringLiteral("unknown-event")));
        bus->offBusAll(ev);
        QVERIFY(!bus->hasEvent(ev));
    }

    // Removing with no listener named (null or undefined, as a screen's cleanup does)
    // removes the event and every listener of it; a named one goes alone.
    void removingScriptListeners_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("eventKept");
        QTest::addColumn<int>("callsAfter");
        QTest::newRow("null") << "null" << false << 0;
        QTest::newRow("undefined") << "undefined" << false << 0;
        QTest::newRow("the first listener") << "first" << true << 1;
    }
    void removingScriptListeners()
    {
        QFETCH(QString, named);
        QFETCH(bool, eventKept);
        QFETCH(int, callsAfter);
        EventBus *bus = EventBus::mainBus();
        const QString ev = QStringLiteral("script-") + named;
        QJSEngine engine;
        engine.globalObject().setProperty("calls", 0);
        const QJSValue first = engine.evaluate("(function() { calls++ })");
        const QJSValue second = engine.evaluate("(function() { calls++ })");
        QVERIFY(first.isCallable() && second.isCallable());
        bus->onBus(ev, first);
        bus->onBus(ev, second);
        int cppCalls = 0;
        bus->onBus(ev, [&](const QVariant &) { ++cppCalls; });
        const QJSValue which = named == "null" ? QJSValue(QJSValue::NullValue)
                               : named == "undefined" ? QJSValue(QJSValue::UndefinedValue)
                                                      : first;
        bus->offBus(which, ev);
        QCOMPARE(bus->hasEvent(ev), eventKept);
        bus->emit({}, ev);
        QCOMPARE(engine.globalObject().property("calls").toInt(), callsAfter);
        QCOMPARE(cppCalls, eventKept ? 1 : 0);
        // Drops every listener of this row's event, so no later emit reaches the lambda that
        // refers to cppCalls after this function has returned.
        bus->offBusAll(ev);
    }

    void listenerRemovingItselfDuringEmit()
    {
        EventBus *bus = EventBus::mainBus();
        const QString ev = QStringLiteral("self");
        QStringList calls;
        // This is zero until onBus returns; the lambda captures self by reference, so it reads the
        // real token when it runs.
        EventBus::Token self = 0;
        bus->onBus(ev, [&](const QVariant &) { calls << "A"; });
        bus->onBus(ev, [&](const QVariant &) { calls << "B"; });
        self = bus->onBus(ev, [&](const QVariant &) {
            calls << "C";
            bus->offBus(self, ev);
        });
        bus->emit({}, ev);
        // C removes itself while it runs, yet B and A still run in that same emit.
        QCOMPARE(calls, (QStringList{"C", "B", "A"}));
        QCOMPARE(bus->listenerCount(ev), 2);
        // The list stays, empty, once all listeners are gone.
        bus->emit({}, ev);
        // The second emit runs only B and A: 3 calls plus 2.
        QCOMPARE(calls.size(), 5);
    }

    void listenerAddedDuringEmitWaitsForTheNextOne()
    {
        EventBus *bus = EventBus::mainBus();
        const QString ev = QStringLiteral("add");
        int late = 0;
        bool added = false;
        bus->onBus(ev, [&](const QVariant &) {
            if (!added) {
                added = true;
                // The added flag keeps this to one late listener. The emit that added it does not
                // reach it, so late is 0 after the first emit and 1 after the second.
                bus->onBus(ev, [&](const QVariant &) { ++late; });
            }
        });
        bus->emit({}, ev);
        QCOMPARE(late, 0);
        bus->emit({}, ev);
        QCOMPARE(late, 1);
    }

    void nestedEmitRunsToItsEnd()
    {
        EventBus *bus = EventBus::mainBus();
        QStringList calls;
        bus->onBus(QStringLiteral("inner"), [&](const QVariant &) { calls << "inner"; });
        bus->onBus(QStringLiteral("outer"), [&](const QVariant &) { calls << "outer1"; });
        bus->onBus(QStringLiteral("outer"), [&](const QVariant &) {
            calls << "outer2";
            bus->emit({}, QStringLiteral("inner"));
        });
        bus->emit({}, QStringLiteral("outer"));
        // outer2, the newest outer listener, runs first and emits inner, which runs to its end
        // before outer1.
        QCOMPARE(calls, (QStringList{"outer2", "inner", "outer1"}));
    }
};

QTEST_GUILESS_MAIN(TestEventBus)
#include "tst_eventbus.moc"
