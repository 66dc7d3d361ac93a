/*
 * Tests the spelling game's scoring, the keyboard's colours and whole games across checker, board
 * and keyboard. scoreGuess gives per-tile states (1 in place, 2 elsewhere, -1 absent) and each
 * letter's best state in first-seen order; the keyboard stores each Validation payload and shows
 * it only on AnimationStops. The Game helper wires the three parts to the process-wide EventBus
 * and logs every event as "name:payload", with lists logged by their length, so tests can assert
 * the sequence Attempt, Validation, AnimationStops, ValidationEnds, Result. Time moves only
 * through FakeBeeTimer::advance, and each test removes every listener it added, which cleanup()
 * checks.
 */
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "BeeFakes.h"
#include "BeeInput.h"
#include "BoardState.h"
#include "EventBus.h"
#include "GuessChecker.h"
#include "GuessScoring.h"
#include "KeyboardState.h"
#include "WordLists.h"

namespace {
// Builds a QVariantList of ints, the shape of an Attempt payload of tile states.
QVariantList ints(std::initializer_list<int> v)
{
    QVariantList out;
    for (int i : v)
        out << i;
    return out;
}

// One game as the page wires it: the checker outermost (registers first), the board
// inside it, the keyboard inside the board; a key press goes to the board and, unless
// the board stops it, on to the checker. The page's end-of-game listener is played
// here: a loss reports "Result" at once, a win when the test calls celebrate().
struct Game {
    FakeBeeTimer timer;
    FakeSpeech speech;
    ScriptedRandom random;
    GuessChecker checker;
    BoardState board;
    KeyboardState keyboard;
    QStringList events;
    // Each token is kept with its event name so the destructor can remove exactly these listeners
    // and no others.
    QList<QPair<QString, EventBus::Token>> tokens;
    bool pendingWin = false;

    Game(const QString &target, int length, int rows)
    {
        checker.setRandom(&random);
        checker.setWordLength(length);
        // With a one-word question set and a ScriptedRandom that draws 0, the hidden word is
        // always target.
        checker.setQuestionSet({target});
        board.setTimer(&timer);
        board.setSpeech(&speech);
        board.setWordLength(length);
        board.setMaxAttempts(rows);
        // The checker starts before the board so its listeners register first, in the page's
        // outermost-first order.
        checker.start();
        board.start();
        keyboard.start();
        EventBus *bus = EventBus::mainBus();
        for (const char *e : {"Attempt", "Validation", "AnimationStops", "ValidationEnds", "Result", "NewGame"}) {
            const QString name = QLatin1String(e);
            tokens.append({name, bus->onBus(name, [this, name](const QVariant &v) {
                QString payload = v.toString();
                // List payloads are logged by size, so "Attempt:5" means five tile states and
                // "AnimationStops:0" an empty list.
                if (v.typeId() == QMetaType::QVariantList)
                    payload = QString::number(v.toList().size());
                events << name + QLatin1Char(':') + payload;
            })});
        }
        tokens.append({"ValidationEnds", bus->onBus("ValidationEnds", [this](const QVariant &v) {
            if (v.toBool())
                pendingWin = true;
            else
                EventBus::mainBus()->emit(false, "Result");
        })});
    }
    // Without this, listeners that capture this would outlive the Game on the process-wide bus and
    // fail cleanup().
    ~Game()
    {
        for (const auto &t : tokens)
            EventBus::mainBus()->offBus(t.second, t.first);
    }
    void celebrate()
    {
        pendingWin = false;
        EventBus::mainBus()->emit(true, "Result");
    }
    void press(int type, const QString &letter = {})
    {
        // A false return from board.key, as during a reveal or once the game is decided, keeps the
        // key from the checker, so the checker's guess and the board's row stay in step.
        if (board.key(type, letter))
            checker.input(type, letter);
    }
    void type(const QString &word)
    {
        for (QChar c : word)
            press(BeeInput::SingleCharacter, QString(c));
    }
    void enter() { press(BeeInput::InputConfirmation); }
    QString row(int r) const
    {
        QString s;
        // Empty cells show as '.', so an untouched five-letter row reads ".....".
        for (int c = 0; c < board.wordLength(); ++c)
            s += board.letterAt(r, c).isEmpty() ? QStringLiteral(".") : board.letterAt(r, c);
        return s;
    }
    QList<int> states(int r) const
    {
        QList<int> s;
        for (int c = 0; c < board.wordLength(); ++c)
            s << board.stateAt(r, c);
        return s;
    }
    int count(const QString &prefix) const
    {
        int n = 0;
        // The bool adds as 0 or 1; a prefix such as "ValidationEnds:false" counts one outcome
        // only.
        for (const QString &e : events)
            n += e.startsWith(prefix);
        return n;
    }
};
} // namespace

// Guess scoring, the keyboard's colours, and one game across checker, board and
// keyboard on the main bus, with a fake clock and a fake speech engine.
class TstBeeGame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The dictionary is one process-wide object that tests reset and add to, so each test
        // starts from the same six words.
        BeeDictionary &d = BeeDictionary::validationDatabase();
        d.resetForTests();
        d.install({"CRANE", "EAGLE", "SLATE", "HOUSE", "TRACE", "CRATE"});
    }
    void cleanup()
    {
        // no test leaves a listener behind on the process-wide bus
        for (const char *e : {"Attempt", "Validation", "AnimationStops", "NewGame", "Result"})
            QVERIFY2(EventBus::mainBus()->listenerCount(QLatin1String(e)) <= 0, e);
    }

    void scoring_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("letters");
        // CRANE's only E is taken by the exact match at the end, so the leading E is grey; the
        // letter list still gives E its best state, 1, and keeps first-seen order.
        QTest::newRow("CRANE/EAGLE") << "CRANE" << "EAGLE" << QList<int> {-1, 2, -1, -1, 1} << "E1 A2 G-1 L-1";
        QTest::newRow("APPLE/PAPER") << "APPLE" << "PAPER" << QList<int> {2, 2, 1, 2, -1} << "P1 A2 E2 R-1";
        QTest::newRow("HELLO/LLAMA") << "HELLO" << "LLAMA" << QList<int> {2, 2, -1, -1, -1} << "L2 A-1 M-1";
        QTest::newRow("GEESE/THOSE") << "GEESE" << "THOSE" << QList<int> {-1, -1, -1, 1, 1} << "S1 E1 T-1 H-1 O-1";
        // Exact matches are taken first: the final D uses one of ADDED's three Ds, leaving two for
        // the D at position 0 (yellow) and none wasted; D's best state is 1.
        QTest::newRow("ADDED/DREAD") << "ADDED" << "DREAD" << QList<int> {2, -1, 2, 2, 1} << "D1 R-1 E2 A2";
        QTest::newRow("LABEL/SKILL") << "LABEL" << "SKILL" << QList<int> {-1, -1, -1, 2, 1} << "L1 S-1 K-1 I-1";
        QTest::newRow("BOOK/OBOE") << "BOOK" << "OBOE" << QList<int> {2, 2, 1, -1} << "O1 B2 E-1";
        QTest::newRow("BALLOONS/LOLLIPOP") << "BALLOONS" << "LOLLIPOP" << QList<int> {-1, 2, 1, 1, -1, -1, 2, -1}
                                           << "L1 O2 I-1 P-1";
        // A letter the word holds once is yellow once; its further copies are grey.
        QTest::newRow("OCEAN/EERIE") << "OCEAN" << "EERIE" << QList<int> {2, -1, -1, -1, -1} << "E2 R-1 I-1";
        QTest::newRow("SHEEP/EERIE") << "SHEEP" << "EERIE" << QList<int> {2, 2, -1, -1, -1} << "E2 R-1 I-1";
        QTest::newRow("OCEAN/EVENT") << "OCEAN" << "EVENT" << QList<int> {-1, -1, 1, 2, -1} << "E1 V-1 N2 T-1";
        // SHEEP's two Es both go to the exact matches at positions 2 and 3, leaving none to mark
        // the other three Es yellow.
        QTest::newRow("SHEEP/EEEEE") << "SHEEP" << "EEEEE" << QList<int> {-1, -1, 1, 1, -1} << "E1";
        QTest::newRow("EERIE/OCEAN") << "EERIE" << "OCEAN" << QList<int> {-1, -1, 2, -1, -1} << "O-1 C-1 E2 A-1 N-1";
        QTest::newRow("exact") << "SPELL" << "SPELL" << QList<int> {1, 1, 1, 1, 1} << "S1 P1 E1 L1";
        QTest::newRow("nothing") << "ZEBRA" << "STOIC" << QList<int> {-1, -1, -1, -1, -1} << "S-1 T-1 O-1 I-1 C-1";
    }
    void scoring()
    {
        QFETCH(QString, target);
        QFETCH(QString, guess);
        QFETCH(QList<int>, states);
        QFETCH(QString, letters);
        // The counts are built once and passed in twice; the second round and the final compare
        // prove scoreGuess leaves them as they were.
        const LetterCounts counts = countLetters(target);
        for (int round = 0; round < 2; ++round) { // the word's counts are used on a copy
            const GuessScore s = scoreGuess(target, counts, guess);
            QCOMPARE(s.states, states);
            QStringList got;
            for (const auto &p : s.letters)
                got << p.first + QString::number(p.second);
            QCOMPARE(got.join(' '), letters);
        }
        QCOMPARE(counts, countLetters(target));
        // the "Validation" payload keeps first-entry order
        const QVariantList payload = scoreGuess(target, guess).validationPayload();
        // Each payload entry is [letter, state], and the first letter must be the first one in the
        // expected list.
        QCOMPARE(payload.first().toList().first().toString(), letters.section(' ', 0, 0).left(1));
    }

    void keyboardMerge_data()
    {
        QTest::addColumn<QStringList>("steps"); // one checked guess per step: "A1 B2"
        QTest::addColumn<QString>("expected");
        // Green is final; yellow can give way to grey or green, and grey to yellow.
        QTest::newRow("green stays green") << QStringList {"A1", "A2", "A-1"} << "A1";
        QTest::newRow("yellow then grey") << QStringList {"B2", "B-1"} << "B-1";
        QTest::newRow("grey then yellow") << QStringList {"C-1", "C2"} << "C2";
        QTest::newRow("yellow then green then grey") << QStringList {"D2", "D1", "D-1"} << "D1";
        QTest::newRow("letters of one guess") << QStringList {"E1 F2 G-1", "F-1 G2"} << "E1 F-1 G2";
        QTest::newRow("unknown value shows as grey") << QStringList {"H7"} << "H-1";
        // A key outside A to Z, such as É, still keeps its state.
        QTest::newRow("outside A to Z") << QStringList {"É1"} << "É1";
    }
    void keyboardMerge()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        KeyboardState keyboard;
        keyboard.start();
        // Every key starts at 0, no colour.
        QCOMPARE(keyboard.stateOf("A"), 0);
        for (const QString &step : steps) {
            QVariantList payload;
            for (const QString &p : step.split(' '))
                payload << QVariant(QVariantList {p.left(1), p.mid(1).toInt()});
            EventBus::mainBus()->emit(payload, "Validation");
            EventBus::mainBus()->emit(QVariantList {}, "AnimationStops");
        }
        QStringList got;
        for (const QString &p : expected.split(' '))
            got << p.left(1) + QString::number(keyboard.stateOf(p.left(1)));
        QCOMPARE(got.join(' '), expected);
    }

    void keyboardAppliesOnlyWhenTheRevealEnds()
    {
        KeyboardState keyboard;
        keyboard.start();
        EventBus *bus = EventBus::mainBus();
        bus->emit(QVariantList {}, "AnimationStops"); // before any check: nothing
        for (char c = 'A'; c <= 'Z'; ++c)
            QCOMPARE(keyboard.stateOf(QString(QLatin1Char(c))), 0);
        bus->emit(QVariantList {QVariant(QVariantList {"Q", 1})}, "Validation");
        QCOMPARE(keyboard.stateOf("Q"), 0); // stored, not shown
        bus->emit(QVariantList {}, "AnimationStops");
        QCOMPARE(keyboard.stateOf("Q"), 1);
        // The malformed payload must log a warning matching "not a letter map"; QTest fails the
        // test if that message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a letter map"));
        bus->emit(QStringLiteral("Q"), "Validation"); // wrong payload: nothing stored
        // NewGame clears both the shown colours and any stored map.
        bus->emit(QVariantList {}, "NewGame");
        QCOMPARE(keyboard.stateOf("Q"), 0);
        bus->emit(QVariantList {}, "AnimationStops"); // the old map is not applied again
        QCOMPARE(keyboard.stateOf("Q"), 0);
        keyboard.dispose();
        // dispose() takes the keyboard's listeners off the bus, which cleanup() requires.
        QCOMPARE(bus->listenerCount("Validation"), 0);
    }

    void winOnTheFirstRow()
    {
        Game g("CRANE", 5, 6);
        QCOMPARE(g.checker.targetWord(), QStringLiteral("CRANE"));
        g.type("CRANE");
        QCOMPARE(g.row(0), QStringLiteral("CRANE"));
        // 3 marks a typed tile not yet revealed.
        QCOMPARE(g.states(0), (QList<int> {3, 3, 3, 3, 3}));
        QCOMPARE(g.checker.currentGuess(), QStringLiteral("CRANE"));
        g.enter();
        // Enter sends Attempt and Validation, each with five entries, before any tile turns.
        QCOMPARE(g.events, (QStringList {"Attempt:5", "Validation:5"}));
        QVERIFY(g.board.isRevealing());
        QCOMPARE(g.states(0), (QList<int> {1, 3, 3, 3, 3})); // the first tile turns at once
        // Tiles turn 950 ms apart: at 949 ms the second is still unrevealed, at 950 ms it turns.
        g.timer.advance(949);
        QCOMPARE(g.states(0)[1], 3);
        g.timer.advance(1);
        QCOMPARE(g.states(0)[1], 1);
        QCOMPARE(g.keyboard.stateOf("C"), 0); // keys wait for the end of the reveal
        // At 3800 ms all five tiles have turned, but AnimationStops waits for one more step.
        g.timer.advance(3 * 950);
        QCOMPARE(g.states(0), (QList<int> {1, 1, 1, 1, 1}));
        QCOMPARE(g.count("AnimationStops"), 0);
        g.timer.advance(950); // wordLength x 950 ms after the start
        // Both end events come together at 4750 ms, in this order.
        QCOMPARE(g.events.mid(2), (QStringList {"AnimationStops:0", "ValidationEnds:true"}));
        QCOMPARE(g.keyboard.stateOf("C"), 1);
        QVERIFY(!g.board.isRevealing());
        // The row advances on a win too, so currentRow becomes 1.
        QCOMPARE(g.board.currentRow(), 1);
        QVERIFY(g.pendingWin);

        // the game is decided: during the celebration nothing lands and no guess is taken
        g.type("SLATE");
        g.enter();
        QCOMPARE(g.row(1), QStringLiteral("....."));
        QCOMPARE(g.checker.currentGuess(), QString());
        QCOMPARE(g.count("Attempt"), 1);

        QSignalSpy result(&g.checker, &GuessChecker::resultShown);
        g.celebrate();
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().first().toString(), QStringLiteral("Won"));
        // A repeated Result true does not show the result again.
        EventBus::mainBus()->emit(true, "Result"); // reported once
        QCOMPARE(result.count(), 1);
        g.type("SLATE");
        g.enter();
        QCOMPARE(g.count("Attempt"), 1);

        // "New Game" of the result dialog starts afresh
        g.checker.requestNewGame();
        QCOMPARE(g.board.currentRow(), 0);
        QCOMPARE(g.states(0), (QList<int> {0, 0, 0, 0, 0}));
        QCOMPARE(g.keyboard.stateOf("C"), 0);
        QVERIFY(g.checker.acceptInput());
        g.type("SLATE");
        QCOMPARE(g.row(0), QStringLiteral("SLATE"));
    }

    void lossOnTheLastRow()
    {
        Game g("CRANE", 5, 2);
        QSignalSpy result(&g.checker, &GuessChecker::resultShown);
        for (const char *guess : {"SLATE", "HOUSE"}) {
            g.type(QLatin1String(guess));
            g.enter();
            // Each guess gets its full five-step reveal before the next one is typed.
            g.timer.advance(5 * 950);
        }
        // SLATE against CRANE: A and E match in place; S, L and T are absent.
        QCOMPARE(g.states(0), (QList<int> {-1, -1, 1, -1, 1}));
        QCOMPARE(g.count("ValidationEnds:false"), 1);
        QCOMPARE(g.count("ValidationEnds"), 1);
        QCOMPARE(result.count(), 1);
        // The loss message gives the answer in lower case.
        QCOMPARE(result.first().first().toString(), QStringLiteral("Lost, answer is crane"));
        // after the result the board takes nothing, and no guess goes past the last row
        g.type("TRACE");
        g.enter();
        QCOMPARE(g.count("Attempt"), 2);
        // With both rows used currentRow stays at 2, one past the last row, and no third Attempt
        // is sent.
        QCOMPARE(g.board.currentRow(), 2);
    }

    void oneRowBoard_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("end");
        QTest::newRow("won") << "CRANE" << "ValidationEnds:true";
        QTest::newRow("lost") << "CRATE" << "ValidationEnds:false";
    }
    void oneRowBoard()
    {
        QFETCH(QString, guess);
        QFETCH(QString, end);
        // A one-row board decides the game on its first guess, either way.
        Game g("CRANE", 5, 1);
        g.type(guess);
        g.enter();
        g.timer.advance(5 * 950);
        QCOMPARE(g.events.filter("ValidationEnds"), QStringList {end});
        // After the only row the board accepts no further input.
        QVERIFY(!g.board.acceptInput());
    }

    void refusedAndIgnoredKeys()
    {
        Game g("CRANE", 5, 6);
        QSignalSpy notAWord(&g.checker, &GuessChecker::notAWord);
        g.press(BeeInput::BackSpace); // on an empty row: nothing
        QCOMPARE(g.board.currentCol(), 0);
        g.type("CRAN");
        g.enter(); // incomplete: ignored without a message
        QCOMPARE(notAWord.count(), 0);
        g.type("KX"); // the sixth letter is neither shown nor taken
        QCOMPARE(g.row(0), QStringLiteral("CRANK"));
        QCOMPARE(g.checker.currentGuess(), QStringLiteral("CRANK"));
        g.enter(); // not in the dictionary
        QCOMPARE(notAWord.count(), 1);
        QCOMPARE(g.count("Attempt"), 0);
        QCOMPARE(g.row(0), QStringLiteral("CRANK")); // stays as typed
        // After a refused word the row stays editable: backspace removes K and E completes CRANE.
        g.press(BeeInput::BackSpace);
        g.type("E");
        QCOMPARE(g.checker.currentGuess(), QStringLiteral("CRANE"));
        g.enter();
        QCOMPARE(g.count("Attempt"), 1);

        // while the row is revealed letters are neither shown nor passed on, and
        // backspace changes nothing on the board: not the tiles still to turn, nor,
        // once the reveal is over, the row it revealed
        g.type("S");
        g.press(BeeInput::BackSpace);
        QCOMPARE(g.row(1), QStringLiteral("....."));
        QCOMPARE(g.checker.currentGuess(), QString());
        QCOMPARE(g.row(0), QStringLiteral("CRANE"));
        // Only the first tile has turned, since no time has passed.
        QCOMPARE(g.states(0), (QList<int> {1, 3, 3, 3, 3}));
        g.timer.advance(5 * 950);
        QVERIFY(!g.board.isRevealing());
        QCOMPARE(g.row(0), QStringLiteral("CRANE"));
        QCOMPARE(g.states(0), (QList<int> {1, 1, 1, 1, 1}));
    }

    void hiddenWordIsAlwaysAccepted()
    {
        // The dictionary is emptied, so ZESTY can only be known because the checker added its
        // hidden word on start.
        BeeDictionary::validationDatabase().resetForTests();
        Game g("ZESTY", 5, 6);
        QVERIFY(BeeDictionary::validationDatabase().contains("ZESTY"));
        QVERIFY(!BeeDictionary::validationDatabase().loaded()); // adding is not loading
        g.type("ZESTY");
        g.enter();
        QCOMPARE(g.count("Attempt"), 1);
        // currentWord is read at class scope, with no checker instance.
        QCOMPARE(GuessChecker::currentWord(), QStringLiteral("ZESTY"));
    }

    void untypeableWordsAreNeverHidden()
    {
        ScriptedRandom r({0});
        GuessChecker checker;
        checker.setRandom(&r);
        // Neither word is only letters, so nothing in the set can be drawn at length 9.
        checker.setQuestionSet({"ICE-CREAM", "ICE CREAM"});
        checker.setWordLength(9);
        checker.start();
        QCOMPARE(checker.targetWord(), QString()); // nothing to draw: no crash, no game
        checker.input(BeeInput::SingleCharacter, "I");
        QCOMPARE(checker.currentGuess(), QString());
        // dispose takes the checker off the bus, as cleanup() requires.
        checker.dispose();
    }

    void newGameCancelsARunningReveal()
    {
        Game g("CRANE", 5, 6);
        g.type("SLATE");
        g.enter();
        // After one step the first two tiles have turned.
        g.timer.advance(950);
        // NewGame mid-reveal must cancel the remaining waits: the later advance sends no
        // AnimationStops and no wait is left pending.
        EventBus::mainBus()->emit(QVariantList {}, "NewGame");
        g.timer.advance(10 * 950);
        QCOMPARE(g.count("AnimationStops"), 0);
        QCOMPARE(g.states(0), (QList<int> {0, 0, 0, 0, 0}));
        QVERIFY(!g.board.isRevealing());
        QCOMPARE(g.timer.pendingCount(), 0);
        // The fresh game still reveals and can be won.
        g.type("CRANE");
        g.enter();
        g.timer.advance(5 * 950);
        QCOMPARE(g.count("ValidationEnds:true"), 1);
    }

    void aGoneBoardSendsNothing()
    {
        FakeBeeTimer timer;
        QStringList events;
        EventBus *bus = EventBus::mainBus();
        const auto t = bus->onBus("AnimationStops", [&](const QVariant &) { events << "stops"; });
        {
            auto board = std::make_unique<BoardState>();
            board->setTimer(&timer);
            board->start();
            board->key(BeeInput::SingleCharacter, "A");
            // The Attempt comes straight from the bus, so the board reveals without a checker.
            bus->emit(ints({-1, -1, -1, -1, -1}), "Attempt");
            QVERIFY(board->isRevealing());
        } // the page is left mid-reveal
        // The timer outlives the board; advancing well past the reveal must deliver nothing from
        // the destroyed board.
        timer.advance(10 * 950);
        QVERIFY(events.isEmpty());
        QCOMPARE(bus->listenerCount("Attempt"), 0);
        bus->offBus(t, "AnimationStops");
    }

    void attemptWithoutARowIsIgnored()
    {
        FakeBeeTimer timer;
        BoardState board;
        board.setTimer(&timer);
        board.setWordLength(4);
        board.setMaxAttempts(1);
        board.start();
        EventBus::mainBus()->emit(ints({1, 2, 3}), "Attempt"); // wrong length
        QVERIFY(!board.isRevealing());
        EventBus::mainBus()->emit(ints({-1, -1, -1, -1}), "Attempt");
        // A four-letter reveal takes 4 × 950 ms, after which the single row is used and currentRow
        // is 1.
        timer.advance(4 * 950);
        QCOMPARE(board.currentRow(), 1);
        EventBus::mainBus()->emit(ints({1, 1, 1, 1}), "Attempt"); // no row left
        QVERIFY(!board.isRevealing());
        // The refused attempt leaves the first attempt's grey tile as it was.
        QCOMPARE(board.stateAt(0, 0), -1);
    }

    void speechSetsEverythingOnEveryTap()
    {
        Game g("CRANE", 5, 6);
        g.board.speak();
        g.board.speak();
        // Every speak() sends locale, rate, volume and pitch before the text, so two taps give the
        // same five calls twice.
        const QStringList once {"locale en-US", "rate -0.6", "volume 1", "pitch 0", "say Spell the word, CRANE"};
        QCOMPARE(g.speech.calls, once + once);
        // the game's scale onto Qt's
        QCOMPARE(SpeechScale::qtRate(0.5), 0.0);
        // Rate maps 0.5 to 0 and 1.0 to 1; pitch maps 2.0 to 1, and both 0.5 and 0.0 give -1.
        QCOMPARE(SpeechScale::qtRate(1.0), 1.0);
        QCOMPARE(SpeechScale::qtPitch(2.0), 1.0);
        QCOMPARE(SpeechScale::qtPitch(0.5), -1.0);
        QCOMPARE(SpeechScale::qtPitch(0.0), -1.0);
    }

    void realSpeechNeverBlocksTheGame()
    {
        // no audio output here: flite reports an error state and nothing is spoken
        QtSpeechEngine engine;
        BoardState board;
        board.setSpeech(&engine);
        QElapsedTimer clock;
        clock.start();
        // Three speak() calls in a row must return within five seconds in total.
        for (int i = 0; i < 3; ++i)
            board.speak();
        QVERIFY2(clock.elapsed() < 5000, "speaking held the game up");
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a window system.
QTEST_GUILESS_MAIN(TstBeeGame)
#include "tst_beegame.moc"
