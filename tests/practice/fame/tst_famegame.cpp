/*
 * Plays FameGame end to end in its Phone and Windows layouts with test sources. These are a
 * ManualTime clock that moves only when a test calls advance, a SeededRandom whose draws can be
 * scripted, a fake sound bank, a store recording each Fame score written, and an in-memory Box
 * named "score". make hands these to the game with setSources, sets layout, questions and subject
 * "13", then calls start and showIntro, and calls beginPlay only when asked to. The tests then
 * answer, skip, hover, pause, replay and exit, advancing the clock through the 200 ms Phone answer
 * wait and the 61-second time up. They check phase, score, pictures, sounds, box keys, stored
 * scores and emitted signals.
 */
#include <QSignalSpy>
#include <QTest>

#include "FameGame.h"
#include "PracticeFakes.h"
#include "box/Box.h"
#include "support/ChangeSpy.h"

// The Fame game object through whole games with a hand-driven clock and a scripted
// random source, in both layouts.
class TestFameGame : public QObject
{
    Q_OBJECT

    struct Write
    {
        int subject;
        QVariant user;
        // One recorded call of writeFameScore: the subject id as an int, the user id as given, and
        // the score.
        int score;
    };
    struct FakeFameStore : FameScoreStore
    {
        void writeFameScore(int subjectId, const QVariant &userId, int score) override
        {
            // Appends on each call, so the number of writes counts scores stored and last() is the
            // latest one.
            writes.append({subjectId, userId, score});
        }
        QList<Write> writes;
    };

    struct Rig
    {
        // The game's timers run only when a test advances this clock; pendingCount reports how
        // many are waiting.
        ManualTime time;
        // Its m_script sets the next draws, as wrapAfterLastQuestion does.
        SeededRandom random;
        FakeSoundBank sounds;
        FakeFameStore store;
        Box *box = nullptr;
        // Declared after the sources, so it is destroyed before them; the sources and the box are
        // handed to it as pointers.
        FameGame game;
        // The ticking player plays the countdown sound; the theme player plays the main theme and,
        // on Phone, the time-up sound.
        FakeSoundPlayer &ticking() { return sounds.of(SoundRole::Ticking); }
        FakeSoundPlayer &theme() { return sounds.of(SoundRole::Theme); }
    };

    // Question i has its right answer at position i % 4 + 1.
    static QVariantList questions(int n)
    {
        // Options keep index 0 empty and a, b, c, d at 1 to 4, and right_ans is the index as text.
        // So question 5 has right_ans "2", option b5.
        QVariantList out;
        for (int i = 0; i < n; ++i)
            out.append(QVariantMap{{"question", QStringLiteral("Question %1").arg(i)},
                                   {"options", QVariantList{"", QStringLiteral("a%1").arg(i),
                                                            QStringLiteral("b%1").arg(i),
                                                            QStringLiteral("c%1").arg(i),
                                                            QStringLiteral("d%1").arg(i)}},
                                   {"right_ans", QString::number(i % 4 + 1)}});
        return out;
    }

    std::unique_ptr<Rig> make(FameGame::Layout layout, const QVariantList &qs = questions(10),
                              bool play = true)
    {
        auto rig = std::make_unique<Rig>();
        // Closes any box from an earlier rig, so this rig's in-memory box starts empty.
        Box::closeAll();
        rig->box = Box::openInMemory("score");
        // The user id written with each Fame score is read from this key, 42 here.
        rig->box->put("user_id", 42);
        rig->game.setSources(&rig->time, &rig->random, &rig->sounds, &rig->store, rig->box);
        rig->game.setLayout(layout);
        rig->game.setQuestions(qs);
        // Later stored as the integer 13 in the score write and as the text "13" under box key
        // "5".
        rig->game.setSubjectId("13");
        rig->game.start();
        rig->game.showIntro();
        // With play false, the game stays at the start dialog that showIntro opened.
        if (play)
            rig->game.beginPlay();
        return rig;
    }

    static int rightPlace(const FameGame &g)
    {
        // Scans the four places for the one placeIsRight reports, returning -1 if none is.
        for (int k = 0; k < 4; ++k)
            if (g.placeIsRight(k))
                return k;
        return -1;
    }
    // The place after the right one, wrapping, so a right place of 3 gives 0.
    static int wrongPlace(const FameGame &g) { return (rightPlace(g) + 1) % 4; }

private slots:
    // Closes the box the last rig left open.
    void cleanupTestCase() { Box::closeAll(); }

    void countdownText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // At 60 seconds or more, the text is mm:ss with two digits each, so 61 gives 01:01; below
        // a minute it is the bare number.
        QTest::newRow("full") << 61 << "01:01";
        QTest::newRow("a minute") << 60 << "01:00";
        QTest::newRow("below a minute") << 59 << "59";
        QTest::newRow("end") << 0 << "0";
    }
    void countdownText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(FameGame::countdownTextOf(seconds), text);
    }

    void startDialogThenPlay()
    {
        auto r = make(FameGame::Phone, questions(10), false);
        QCOMPARE(r->game.phase(), FameGame::StartDialog);
        // The start dialog plays the main theme, with the countdown not yet running at its full 61
        // seconds.
        QCOMPARE(r->theme().lastAsset, QString("audio/MainTheme.mp3"));
        QVERIFY(r->theme().playing);
        QVERIFY(!r->game.countdownRunning());
        QCOMPARE(r->game.countdownText(), QString("01:01"));
        // The score over the number of the question shown, written as "score/ number".
        QCOMPARE(r->game.scoreLine(), QString("0/ 1"));
        QCOMPARE(r->box->get("4"), QVariant(0));
        QCOMPARE(r->box->get("5"), QVariant("13"));

        r->game.beginPlay();
        QCOMPARE(r->game.phase(), FameGame::Playing);
        QVERIFY(!r->theme().playing);
        QVERIFY(r->ticking().playing);
        QVERIFY(r->ticking().looping);
        QCOMPARE(r->ticking().lastAsset, QString("audio/timerFame.mp3"));
        // Two whole seconds of play take 61 down to 59, shown without minutes.
        r->time.advance(2000);
        QCOMPARE(r->game.remainingSeconds(), 59);
        QCOMPARE(r->game.countdownText(), QString("59"));
    }

    // Fame wins no naira: whatever the score, the box keeps key "4" at the integer 0
    // and key "5" at the subject id text, through play, time up and replay.
    void boxHoldsNoPrize_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(FameGame::Phone);
        QTest::newRow("windows") << int(FameGame::Windows);
    }
    void boxHoldsNoPrize()
    {
        QFETCH(int, layout);
        auto r = make(FameGame::Layout(layout));
        auto check = [&](const char *when) {
            QVERIFY2(r->box->get("4") == QVariant(0), when);
            // The type matters too: a 0 stored as anything but an int fails here.
            QCOMPARE(r->box->get("4").typeId(), QMetaType::Int);
            QVERIFY2(r->box->get("5") == QVariant(QString("13")), when);
        };
        for (int i = 0; i < 3; ++i) {
            r->game.answer(rightPlace(r->game));
            // 200 ms lets the Phone answer wait end; on Windows it only moves the countdown.
            r->time.advance(200);
        }
        QCOMPARE(r->game.score(), 3);
        check("after three right answers");
        r->time.advance(61000);
        check("at time up");
        r->game.replay();
        r->game.answer(rightPlace(r->game));
        r->time.advance(200);
        check("after a replay");
    }

    // Phone: the tapped place shows for 200 ms with taps locked, then the next question.
    void phoneAnswers()
    {
        auto r = make(FameGame::Phone);
        const int right = rightPlace(r->game);
        r->game.answer(right);
        QCOMPARE(r->game.score(), 1);
        QCOMPARE(r->game.phase(), FameGame::AnswerPending);
        QVERIFY(!r->game.tapsEnabled());
        // The tapped right place shows the selected picture and blinks during the wait.
        QCOMPARE(r->game.phonePicture(right), QString("assets/images/selectedFame.png"));
        QVERIFY(r->game.placeBlinks(right));
        r->game.answer(right); // ignored during the wait
        QCOMPARE(r->game.score(), 1);
        // 199 ms is one short of the wait, so the question has not changed; the last millisecond
        // moves to question 2 and unlocks taps.
        r->time.advance(199);
        QCOMPARE(r->game.questionNumber(), 1);
        r->time.advance(1);
        QCOMPARE(r->game.questionNumber(), 2);
        QVERIFY(r->game.tapsEnabled());
        QVERIFY(!r->game.answered());
        QCOMPARE(r->game.phonePicture(right), QString("assets/images/questiona.png"));

        const int wrong = wrongPlace(r->game);
        r->game.answer(wrong);
        // A wrong place does not blink.
        QVERIFY(!r->game.placeBlinks(wrong));
        r->time.advance(200);
        QCOMPARE(r->game.score(), 1);
        QCOMPARE(r->game.questionNumber(), 3);
        // Two answers, one of them right, with the third question shown, give 1/ 3.
        QCOMPARE(r->game.scoreLine(), QString("1/ 3"));
        QCOMPARE(r->game.remainingSeconds(), 61); // 400 ms of play
    }

    // Windows: a click moves on at once; each click counts against the question shown.
    void windowsClicks()
    {
        auto r = make(FameGame::Windows);
        r->game.answer(rightPlace(r->game));
        QCOMPARE(r->game.score(), 1);
        // A Windows click scores and moves to the next question without waiting.
        QCOMPARE(r->game.questionNumber(), 2);
        r->game.answer(rightPlace(r->game));
        r->game.answer(wrongPlace(r->game));
        QCOMPARE(r->game.score(), 2);
        QCOMPARE(r->game.questionNumber(), 4);
        // No answer wait is scheduled on Windows, so only the countdown timer is pending.
        QCOMPARE(r->time.pendingCount(), 1); // the countdown only

        // Hover: the last place entered stays lit; the place just clicked does not.
        r->game.hoverPlace(0);
        // Place 0 lights row 0 with the right-hover picture. Place 1 lights row 0 and place 3
        // lights row 1 with the left-hover one, and row 1 stays plain while place 0 is lit.
        QCOMPARE(r->game.rowPicture(0), QString("assets/images/options_right_hover.png"));
        QCOMPARE(r->game.rowPicture(1), QString("assets/images/options.png"));
        r->game.answer(0);
        // A click clears the hover, and entering the clicked place again does not light it until
        // another place is entered.
        QCOMPARE(r->game.hoverIndex(), -1);
        r->game.hoverPlace(0);
        QCOMPARE(r->game.rowPicture(0), QString("assets/images/options.png"));
        r->game.hoverPlace(1);
        QCOMPARE(r->game.rowPicture(0), QString("assets/images/options_left_hover.png"));
        r->game.hoverPlace(3);
        QCOMPARE(r->game.rowPicture(1), QString("assets/images/options_left_hover.png"));
    }

    // After the last question of the list a new place is drawn, then the list goes on.
    void wrapAfterLastQuestion()
    {
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->box = Box::openInMemory("score");
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, r->box);
        r->game.setLayout(FameGame::Windows);
        r->game.setQuestions(questions(3));
        r->game.setSubjectId("13");
        r->random.m_script = {2, 0, 0, 0}; // start index 2, then the shuffle (3 draws)
        r->game.start();
        r->game.beginPlay();
        // Start index 2 is the last of the three questions.
        QCOMPARE(r->game.questionIndex(), 2);
        r->random.m_script = {0, 0, 0, 1}; // shuffle (3 draws), then the new place 1
        // Answering the last question on Windows draws a new place from the script and then moves
        // on by one.
        r->game.answer(0);
        QCOMPARE(r->game.questionIndex(), 2); // drawn 1, advanced by one
        QCOMPARE(r->game.questionNumber(), 2);

        // With one question the index stays at 0, so five right answers give score 5 and question
        // number 6.
        auto one = make(FameGame::Windows, questions(1));
        for (int i = 0; i < 5; ++i)
            one->game.answer(rightPlace(one->game));
        QCOMPARE(one->game.questionIndex(), 0);
        QCOMPARE(one->game.score(), 5);
        QCOMPARE(one->game.questionNumber(), 6);
    }

    void skipLimit()
    {
        auto r = make(FameGame::Phone);
        QSignalSpy refused(&r->game, &FameGame::skipRefused);
        r->game.answer(rightPlace(r->game));
        // Ends the 200 ms wait and one second of play, leaving 60 seconds.
        r->time.advance(1000);
        for (int i = 1; i <= 3; ++i) {
            // Each of the three Skips replaces the question without scoring, without counting a
            // question and without costing time.
            r->game.skip();
            QCOMPARE(r->game.skipsUsed(), i);
        }
        QCOMPARE(refused.count(), 0);
        QCOMPARE(r->game.score(), 1);
        QCOMPARE(r->game.questionNumber(), 2);
        QCOMPARE(r->game.remainingSeconds(), 60);

        const QVariantMap shown = r->game.currentQuestion();
        // A fourth Skip is refused through skipRefused, and the question stays as shown.
        r->game.skip();
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), QString("Skip has been used"));
        QCOMPARE(r->game.currentQuestion(), shown);

        // Replay does not renew the Skips.
        r->time.advance(61000);
        r->game.replay();
        // After replay the used count is still 3, so the first Skip is refused.
        r->game.skip();
        QCOMPARE(refused.count(), 2);
        QCOMPARE(r->game.skipsUsed(), 3);
    }

    // A Skip during the 200 ms wait is the one move on: the waiting advance is dropped.
    void skipDuringWaitAdvancesOnce()
    {
        auto r = make(FameGame::Phone);
        r->game.answer(rightPlace(r->game));
        // This is halfway through the 200 ms wait.
        r->time.advance(100);
        r->game.skip();
        QCOMPARE(r->game.questionNumber(), 2);
        QVERIFY(r->game.tapsEnabled());
        QVERIFY(!r->game.answered());
        QCOMPARE(r->game.phase(), FameGame::Playing);
        const QVariantMap skipped = r->game.currentQuestion();
        const QVariantList order = r->game.optionOrder();
        // Well past the point where the wait would have ended, and no second advance happens.
        r->time.advance(500);
        QCOMPARE(r->game.currentQuestion(), skipped);
        QCOMPARE(r->game.optionOrder(), order);
        QCOMPARE(r->game.questionNumber(), 2);
        QCOMPARE(r->game.score(), 1);
    }

    void timeUp_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("wrongs");
        QTest::newRow("phone, nothing answered") << int(FameGame::Phone) << 0 << 0;
        QTest::newRow("phone, 7 of 11") << int(FameGame::Phone) << 7 << 4;
        QTest::newRow("windows, nothing answered") << int(FameGame::Windows) << 0 << 0;
        QTest::newRow("windows, 7 of 11") << int(FameGame::Windows) << 7 << 4;
    }
    void timeUp()
    {
        QFETCH(int, layout);
        QFETCH(int, rights);
        QFETCH(int, wrongs);
        const bool phone = layout == FameGame::Phone;
        // Five questions, so eleven answers run past the end of the list.
        auto r = make(FameGame::Layout(layout), questions(5));
        QSignalSpy over(&r->game, &FameGame::gameOverRequested);
        for (int i = 0; i < rights + wrongs; ++i) {
            r->game.answer(i < rights ? rightPlace(r->game) : wrongPlace(r->game));
            // Phone answers need their 200 ms wait; Windows moves on at once, so 0.
            r->time.advance(phone ? 200 : 0);
        }
        r->time.advance(61000);
        QCOMPARE(r->game.phase(), FameGame::TimeUp);
        QCOMPARE(r->game.remainingSeconds(), 0);
        QCOMPARE(over.count(), 1);
        // The question shown at time up counts too, so 7 right and 4 wrong give 7 out of 12.
        const int number = rights + wrongs + 1;
        QCOMPARE(over.at(0).at(0).toString(),
                 QStringLiteral("You correctly answered %1 out of %2").arg(rights).arg(number));
        // One write happens at time up, with the subject as the integer 13, the user id from the
        // box, and the right answers as the score.
        QCOMPARE(r->store.writes.size(), 1);
        QCOMPARE(r->store.writes.at(0).subject, 13);
        QCOMPARE(r->store.writes.at(0).user, QVariant(42));
        QCOMPARE(r->store.writes.at(0).score, rights);
        QVERIFY(!r->ticking().playing);
        // Phone plays the time-up sound on the theme player; Windows leaves the theme stopped,
        // with its last asset still the main theme.
        QCOMPARE(r->theme().lastAsset,
                 phone ? QString("audio/TimesUp.mp3") : QString("audio/MainTheme.mp3"));
        QCOMPARE(r->theme().playing, phone);
        QVERIFY(!r->game.countdownRunning());
        // Later time neither counts down nor asks for Game Over again.
        r->time.advance(5000);
        QCOMPARE(over.count(), 1);
    }

    // Time up during the wait after a tap keeps the question of the Game Over text.
    void timeUpDuringWait()
    {
        auto r = make(FameGame::Phone);
        // 100 ms before time up, so time up cuts the tap's wait short.
        r->time.advance(60900);
        r->game.answer(rightPlace(r->game));
        r->time.advance(100);
        QCOMPARE(r->game.phase(), FameGame::TimeUp);
        r->time.advance(500);
        // The wait never ends, so the question number and the Game Over text stay at question 1.
        QCOMPARE(r->game.questionNumber(), 1);
        QCOMPARE(r->game.gameOverText(), QString("You correctly answered 1 out of 1"));
        // Answers after time up are ignored.
        r->game.answer(0);
        QCOMPARE(r->game.score(), 1);
    }

    void replay_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(FameGame::Phone);
        QTest::newRow("windows") << int(FameGame::Windows);
    }
    void replay()
    {
        QFETCH(int, layout);
        auto r = make(FameGame::Layout(layout));
        for (int i = 0; i < 3; ++i) {
            r->game.answer(rightPlace(r->game));
            r->time.advance(200);
        }
        r->time.advance(61000);
        // The three right answers were written at the first time up.
        QCOMPARE(r->store.writes.last().score, 3);
        r->game.replay();
        QCOMPARE(r->game.phase(), FameGame::Playing);
        QCOMPARE(r->game.score(), 0);
        QCOMPARE(r->game.questionNumber(), 1);
        // Replay starts again from the full 61 seconds with the countdown sound on.
        QCOMPARE(r->game.remainingSeconds(), 61);
        QVERIFY(r->game.tapsEnabled());
        QVERIFY(r->ticking().playing);
        QCOMPARE(r->ticking().lastAsset, QString("audio/timerFame.mp3"));
        QVERIFY(!r->theme().playing); // no time-up sound left playing
        // The second game's lower score replaces the first's.
        r->game.answer(rightPlace(r->game));
        // One right answer, then time up, ends the second game.
        r->time.advance(61000);
        QCOMPARE(r->store.writes.size(), 2);
        QCOMPARE(r->store.writes.last().score, 1);
    }

    void lifecycle_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("runsAfterResume");
        QTest::newRow("start dialog") << "start" << false;
        QTest::newRow("playing") << "playing" << true;
        QTest::newRow("game over") << "over" << false;
    }
    void lifecycle()
    {
        QFETCH(QString, when);
        QFETCH(bool, runsAfterResume);
        // The start row stops at the dialog; the other rows begin play.
        auto r = make(FameGame::Phone, questions(10), when != "start");
        // Game over after 61 s, or 5 s into play with 56 s left.
        if (when == "over")
            r->time.advance(61000);
        else if (when == "playing")
            r->time.advance(5000);
        const int before = r->game.remainingSeconds();
        r->game.pause();
        QVERIFY(!r->ticking().playing);
        QVERIFY(!r->game.countdownRunning());
        // Ten paused seconds do not count down.
        r->time.advance(10000);
        QCOMPARE(r->game.remainingSeconds(), before);
        r->game.resume();
        // On resume, only the row left playing restarts the countdown and its sound.
        QCOMPARE(r->game.countdownRunning(), runsAfterResume);
        QCOMPARE(r->ticking().playing, runsAfterResume);
        r->time.advance(3000);
        // Three seconds after resume take 3 off only where the countdown runs again.
        QCOMPARE(r->game.remainingSeconds(), runsAfterResume ? before - 3 : before);
        if (when == "start") {
            r->game.beginPlay(); // the game still starts normally
            QVERIFY(r->game.countdownRunning());
        }
    }

    void exit_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("hub");
        QTest::newRow("phone") << int(FameGame::Phone) << "Home";
        // The hub named in leaveRequested depends on the layout.
        QTest::newRow("windows") << int(FameGame::Windows) << "DesktopDasboardApp";
    }
    void exit()
    {
        QFETCH(int, layout);
        QFETCH(QString, hub);
        auto r = make(FameGame::Layout(layout));
        QSignalSpy leave(&r->game, &FameGame::leaveRequested);
        r->game.answer(rightPlace(r->game));
        // Confirming exit mid-game emits leaveRequested once with the hub, moves to Gone, leaves
        // no timer pending, and stops and releases the ticking player.
        r->game.confirmExit();
        QCOMPARE(leave.count(), 1);
        QCOMPARE(leave.at(0).at(0).toString(), hub);
        QCOMPARE(r->game.phase(), FameGame::Gone);
        QCOMPARE(r->time.pendingCount(), 0);
        QVERIFY(!r->ticking().playing);
        QVERIFY(r->ticking().released);
        if (layout == FameGame::Phone)
            QCOMPARE(r->game.countdownSeconds(), 0);
        // Time well past 61 s after leaving writes no score.
        r->time.advance(70000);
        QVERIFY(r->store.writes.isEmpty()); // leaving early stores no score
        // Resume after exit does not restart the ticking sound.
        r->game.resume();
        QVERIFY(!r->ticking().playing);
    }

    void removedOptionAndLabels()
    {
        // One question, whose option 1, "yes", is right; the place showing option 2 is expected to
        // be hidden.
        QVariantList qs{QVariantMap{{"question", "Q"},
                                    {"options", QVariantList{"", "yes", "remove", "no", "maybe"}},
                                    {"right_ans", "1"}}};
        auto r = make(FameGame::Phone, qs);
        int removed = -1, right = rightPlace(r->game);
        // positionAt gives the option index shown at each place.
        for (int k = 0; k < 4; ++k)
            if (r->game.positionAt(k) == 2)
                removed = k;
        QVERIFY(r->game.placeHidden(removed));
        QVERIFY(!r->game.placeHidden(right));
        // A label is the place's letter, A for place 0, then ": " and the option text.
        const QString letter = QString(QChar('A' + right));
        QCOMPARE(r->game.phoneLabelText(right), letter + ": yes");
        r->game.answer(right);
        QCOMPARE(r->game.phoneLabelText(right), letter + ": yes"); // the blink doubles no blank
    }

    // Every step announces each property it changed through that property's signal; a
    // second of play announces the clock alone, and a step within a second nothing.
    void changeSignals_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(FameGame::Phone);
        QTest::newRow("windows") << int(FameGame::Windows);
    }
    void changeSignals()
    {
        QFETCH(int, layout);
        // Three questions, left at the start dialog so that the first step is beginPlay.
        auto r = make(FameGame::Layout(layout), questions(3), false);
        FameGame &g = r->game;
        const QStringList clockOnly{"clockChanged"};
        // The clock runs to 1 s, then to 1.5 s with no signal, then to 2 s with clockChanged
        // alone. The answer's wait uses FameGame::kAnswerWaitMs, and a paused second emits
        // nothing.
        checkChangeSteps(&g, {
            {"start", [&] { g.beginPlay(); }},
            {"a second", [&] { r->time.advance(1000); }, clockOnly},
            {"part of a second", [&] { r->time.advance(500); }, QStringList()},
            {"the next second", [&] { r->time.advance(500); }, clockOnly},
            {"hover", [&] { g.hoverPlace(2); }},
            {"right answer", [&] { g.answer(rightPlace(g)); }},
            {"the answer's wait", [&] { r->time.advance(FameGame::kAnswerWaitMs); }},
            {"wrong answer", [&] { g.answer(wrongPlace(g)); }},
            {"skip", [&] { g.skip(); }},
            {"background", [&] { g.pause(); }},
            {"a second in the background", [&] { r->time.advance(1000); }, QStringList()},
            {"back", [&] { g.resume(); }},
            {"time up", [&] { r->time.advance(61000); }},
            {"replay", [&] { g.replay(); }},
            {"exit", [&] { g.confirmExit(); }},
        });
    }
};

QTEST_GUILESS_MAIN(TestFameGame)
#include "tst_famegame.moc"
