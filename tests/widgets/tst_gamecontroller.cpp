/*
 * Tests the shared game controller through ProbeGame, a minimal game that records pause, resume
 * and close in log and sets the shown question, option order, choice and an extra value by hand.
 * The tests fake application state changes by emitting applicationStateChanged on qGuiApp, drive
 * time through ManualTime and sounds through FakeSoundBank handed to the core with setSources.
 * They then read the controller's properties, the signal counts per group and the fakes' logs.
 */
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "rules/GameController.h"
#include "support/GameFakes.h"

// The smallest game over the shared controller: it logs its lifecycle calls and sets
// the shared state by hand.
class ProbeGame : public QObject, public GameController
{
    Q_OBJECT
    Q_PROPERTY(bool followApplicationState READ followApplicationState WRITE setFollowApplicationState NOTIFY setupChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY questionChanged)
    Q_PROPERTY(QVariantList optionOrder READ optionOrder NOTIFY questionChanged)
    Q_PROPERTY(int chosenPlace READ chosenPlace NOTIFY answerChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY clockChanged)
    Q_PROPERTY(bool countdownRunning READ countdownRunning NOTIFY clockChanged)
    Q_PROPERTY(int extra READ extra NOTIFY outcomeChanged)

public:
    // With the 3 given here, one second after a start leaves remainingSeconds at 2, as
    // sharedPropertiesAnnounceInTheirGroups checks.
    ProbeGame() : GameController(this, 3)
    {
        // Announcing on every tick is what makes clockChanged follow the countdown.
        m_core.countdown().onTicked([this] { m_core.announce(); });
        // setupChanged is not watched; it is emitted only from setFollowApplicationState.
        m_core.watch<ProbeGame>(this, {&ProbeGame::clockChanged, &ProbeGame::questionChanged,
                                       &ProbeGame::answerChanged, &ProbeGame::outcomeChanged});
    }
    int extra() const { return m_extra; }
    void setFollowApplicationState(bool on)
    {
        // followApplication returns true only when the setting changed, so two equal writes give
        // one setupChanged, as followingIsSwitchedAndEndsWithClose checks.
        if (followApplication(on))
            Q_EMIT setupChanged();
    }

    void pause() override { log.append(QStringLiteral("pause")); }
    void resume() override { log.append(QStringLiteral("resume")); }
    // Logs before passing on to the core, so the log shows the close even though following ends
    // with it.
    void close()
    {
        log.append(QStringLiteral("close"));
        m_core.close();
    }

    GameCore &core() { return m_core; }
    // Writes the controller's shared fields directly; nothing is emitted until announce is called
    // on the core.
    void show(const QVariantMap &question, const QList<int> &order)
    {
        m_current = question;
        m_order = order;
    }
    void choose(int place) { m_chosen = place; }
    bool hoverOver(int place) { return hover(place); }
    int positionAt(int place) const { return optionPosition(place); }
    QString optionText(int place) const { return optionTextAt(place); }
    void setExtra(int v) { m_extra = v; }

    QStringList log;

Q_SIGNALS:
    void setupChanged();
    void clockChanged();
    void questionChanged();
    void answerChanged();
    void outcomeChanged();

private:
    int m_extra = 0;
};

class TestGameController : public QObject
{
    Q_OBJECT

    static void setState(Qt::ApplicationState s) { Q_EMIT qGuiApp->applicationStateChanged(s); }

private slots:
    void applicationStateIsFollowed_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("call");
        // Only the active state resumes; each of the other three states pauses.
        QTest::newRow("active") << int(Qt::ApplicationActive) << "resume";
        QTest::newRow("inactive") << int(Qt::ApplicationInactive) << "pause";
        QTest::newRow("hidden") << int(Qt::ApplicationHidden) << "pause";
        QTest::newRow("suspended") << int(Qt::ApplicationSuspended) << "pause";
    }
    void applicationStateIsFollowed()
    {
        QFETCH(int, state);
        QFETCH(QString, call);
        ProbeGame game;
        setState(Qt::ApplicationState(state));
        // Following starts off, so the first state change reaches nothing.
        QVERIFY(game.log.isEmpty()); // not followed yet
        game.setFollowApplicationState(true);
        setState(Qt::ApplicationState(state));
        QCOMPARE(game.log, QStringList{call});
    }

    // The setting notifies only when it changes; off, or after close, nothing follows.
    void followingIsSwitchedAndEndsWithClose()
    {
        ProbeGame game;
        QSignalSpy setup(&game, &ProbeGame::setupChanged);
        // The first true, set through the property system, changes the setting; the second, equal
        // call does not emit again, so setup counts 1.
        game.setProperty("followApplicationState", true);
        game.setFollowApplicationState(true);
        QCOMPARE(setup.count(), 1);
        QVERIFY(game.followApplicationState());

        game.setFollowApplicationState(false);
        QCOMPARE(setup.count(), 2);
        setState(Qt::ApplicationInactive);
        QVERIFY(game.log.isEmpty());

        game.setFollowApplicationState(true);
        // After close, neither the pause nor the resume from the next two states reaches the log,
        // which holds only the close.
        game.close();
        setState(Qt::ApplicationInactive);
        setState(Qt::ApplicationActive);
        QCOMPARE(game.log, QStringList{QStringLiteral("close")});
    }

    // The properties the controller declares announce through their own groups, beside
    // the game's own ones.
    void sharedPropertiesAnnounceInTheirGroups()
    {
        ManualTime time;
        FakeSoundBank sounds;
        ProbeGame game;
        game.core().setSources(&time, nullptr, &sounds, nullptr);
        QSignalSpy clock(&game, &ProbeGame::clockChanged);
        QSignalSpy question(&game, &ProbeGame::questionChanged);
        QSignalSpy answer(&game, &ProbeGame::answerChanged);
        QSignalSpy outcome(&game, &ProbeGame::outcomeChanged);

        // The order 2, 1, 4, 3 comes back from optionOrder as a QVariantList of the same ints.
        game.show({{QStringLiteral("question"), QStringLiteral("Q?")}}, {2, 1, 4, 3});
        game.core().announce();
        QCOMPARE(question.count(), 1);
        QCOMPARE(game.questionText(), QStringLiteral("Q?"));
        QCOMPARE(game.optionOrder(), (QVariantList{2, 1, 4, 3}));

        game.choose(2);
        game.setExtra(7);
        // Choice and extra changed together: answer and outcome each emit once, and the unchanged
        // question does not.
        game.core().announce();
        QCOMPARE(answer.count(), 1);
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(question.count(), 1);

        game.core().countdown().setTimeSource(&time);
        game.core().countdown().start();
        // With the 3-second length, one tick leaves 2 and emits clockChanged once; the other
        // groups keep their total of 3 from before.
        time.advance(1000);
        QCOMPARE(game.remainingSeconds(), 2);
        QCOMPARE(clock.count(), 1);
        QCOMPARE(question.count() + answer.count() + outcome.count(), 3);
    }

    void placesAndHover_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("hover");
        QTest::addColumn<int>("chosenAfter");
        // Hovering anywhere but the chosen place moves the hover and clears the choice to -1; over
        // the chosen place nothing moves and hover stays -1. A place of -1 means the pointer left
        // all places.
        QTest::newRow("over another place") << 1 << 3 << true << 3 << -1;
        QTest::newRow("over the chosen place") << 1 << 1 << false << -1 << 1;
        QTest::newRow("nothing chosen") << -1 << 0 << true << 0 << -1;
        QTest::newRow("left the places") << 2 << -1 << true << -1 << -1;
    }
    void placesAndHover()
    {
        QFETCH(int, chosen);
        QFETCH(int, place);
        QFETCH(bool, moved);
        QFETCH(int, hover);
        QFETCH(int, chosenAfter);
        ProbeGame game;
        game.choose(chosen);
        QCOMPARE(game.hoverOver(place), moved);
        QCOMPARE(game.hoverIndex(), hover);
        QCOMPARE(game.chosenPlace(), chosenAfter);
    }

    // A place shows the option at its position; positions outside the options show nothing.
    void optionsAtPlaces()
    {
        ProbeGame game;
        // Entry 0 is empty, so positions 1 to 3 name the three options.
        const QVariantList options{QString(), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
        game.show({{QStringLiteral("options"), options}}, {4, 3, 1, 2});
        // Place 0 holds position 4, one past the last option, so its text is empty; place 1 holds
        // 3 ("three") and place 2 holds 1 ("one").
        QCOMPARE(game.positionAt(0), 4);
        QCOMPARE(game.optionText(0), QString()); // position 4 of a three-option list
        QCOMPARE(game.optionText(1), QStringLiteral("three"));
        QCOMPARE(game.optionText(2), QStringLiteral("one"));
        // Places outside the order list, 4 past its end and -1, give position 0.
        QCOMPARE(game.positionAt(4), 0);
        QCOMPARE(game.positionAt(-1), 0);
        QCOMPARE(game.optionText(4), QString());
    }

    void soundsAndWaits()
    {
        ManualTime time;
        FakeSoundBank sounds;
        ProbeGame game;
        GameCore &core = game.core();
        // Without a sound bank nothing plays and setSound returns false.
        QVERIFY(!core.setSound(SoundRole::Theme, true, QStringLiteral("a.mp3"), false)); // no bank yet
        core.setSources(&time, nullptr, &sounds, nullptr);

        QVERIFY(core.setSound(SoundRole::Ticking, true, QStringLiteral("tick.mp3"), true));
        QVERIFY(sounds.of(SoundRole::Ticking).looping);
        QCOMPARE(sounds.of(SoundRole::Ticking).log, QStringList{QStringLiteral("play tick.mp3")});
        // Turning the sound off returns false and stops the player.
        QVERIFY(!core.setSound(SoundRole::Ticking, false, QStringLiteral("tick.mp3"), true));
        QCOMPARE(sounds.of(SoundRole::Ticking).log.last(), QStringLiteral("stop"));

        // after returns an id for the scheduled call; cancel takes it by reference and sets it to
        // 0, and the callback fails the test if the 1000 ms advance still runs it.
        int wait = time.after(500, [] { QFAIL("a cancelled wait ran"); });
        core.cancel(wait);
        QCOMPARE(wait, 0);
        QCOMPARE(time.pendingCount(), 0);
        time.advance(1000);

        // Closing releases every player the bank handed out.
        game.close();
        for (const FakeSoundPlayer &p : sounds.players)
            QVERIFY(p.released);
    }
};

// QTEST_MAIN creates a GUI application here, which setState needs for qGuiApp.
QTEST_MAIN(TestGameController)
#include "tst_gamecontroller.moc"
