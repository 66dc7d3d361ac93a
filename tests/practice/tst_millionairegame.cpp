/*
 * Drives a MillionaireGame through whole games with fake sources: a hand-advanced clock, a seeded
 * or scripted random source, fake sounds, an in-memory store and an in-memory box named "score".
 * Most tests build a Rig, wire it in with setSources and then call the game's slots in the order
 * the screens would: start, showIntro, beginPlay, answer, nextQuestion, restart. Results are read
 * from QSignalSpy, from the store's history rows and from the box's keys. Timed steps happen only
 * when a test advances the clock, so the 3000 ms phone ladder and the 500 ms Windows cheque are
 * checked to the millisecond. Most tests run once per layout through data rows.
 */
#include <QSignalSpy>
#include <QTest>

#include <numeric>

#include "MillionaireGame.h"
#include "PracticeFakes.h"
#include "box/Box.h"
#include "support/ChangeSpy.h"
#include "support/ZoneSwitch.h"

// The Millionaire game object driven through whole games with a hand-driven clock and
// a seeded random source, in both layouts.
class TestMillionaireGame : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // A test moves this clock with advance; the game's reveal waits and its countdown follow
        // it.
        ManualTime time;
        SeededRandom random;
        FakeSoundBank sounds;
        MemoryStore store;
        Box *box = nullptr;
        // Declared last, so it is destroyed before the fakes whose addresses setSources hands it.
        MillionaireGame game;
    };

    // Builds n question records in the shape the game reads. "options" has an empty entry at index
    // 0 and the four answers at 1 to 4, and "right_ans" is an option number as text. With no right
    // answer given, the right answer cycles through 1, 2, 3, 4, so record 5 gets "2"; passing one
    // puts every record's right answer on the same option.
    static QVariantList questions(int n, const QString &right = QString())
    {
        QVariantList out;
        for (int i = 0; i < n; ++i) {
            const QString r = right.isEmpty() ? QString::number(i % 4 + 1) : right;
            out.append(QVariantMap{{"id", i},
                                   {"question", QStringLiteral("Question %1").arg(i)},
                                   {"options", QVariantList{"", QStringLiteral("a%1").arg(i),
                                                            QStringLiteral("b%1").arg(i),
                                                            QStringLiteral("c%1").arg(i),
                                                            QStringLiteral("d%1").arg(i)}},
                                   {"right_ans", r},
                                   {"note", QStringLiteral("Because %1").arg(i)}});
        }
        return out;
    }

    // Returns a rig whose first question is already on screen and ticking. The sources are wired
    // in before start(), which draws from the random source, and showIntro and beginPlay follow in
    // the intro screen's order. The box gets user_id 42 and the subject id is "7", which the
    // wrong-answer test reads back from the box key "5".
    std::unique_ptr<Rig> make(MillionaireGame::Layout layout, const QVariantList &qs = questions(20),
                              unsigned seed = 7)
    {
        auto rig = std::make_unique<Rig>();
        // Replacing the whole object reseeds the generator and also starts from an empty m_script.
        rig->random = SeededRandom(seed);
        Box::closeAll();
        rig->box = Box::openInMemory("score");
        rig->box->put("user_id", 42);
        rig->game.setSources(&rig->time, &rig->random, &rig->sounds, &rig->store, rig->box);
        rig->game.setLayout(layout);
        rig->game.setQuestions(qs);
        rig->game.setSubjectId("7");
        rig->game.setSubjectName("PHYSICS");
        rig->game.setUserId(42);
        rig->game.start();
        rig->game.showIntro();
        rig->game.beginPlay();
        return rig;
    }

    // Returns the place 0 to 3 (A to D) that shows the right answer, or -1 if none does.
    static int rightPlace(const MillionaireGame &g)
    {
        for (int k = 0; k < 4; ++k)
            if (g.placeIsRight(k))
                return k;
        return -1;
    }
    // The place after the right one, wrapping: right on D (3) gives A (0); with no right place it
    // gives 0.
    static int wrongPlace(const MillionaireGame &g) { return (rightPlace(g) + 1) % 4; }
    static QList<int> percentages(const MillionaireGame &g)
    {
        return {g.percentageFor(0), g.percentageFor(1), g.percentageFor(2), g.percentageFor(3)};
    }

    // Answers right and moves on to the next question as the dialogs would.
    static void winQuestion(Rig &r)
    {
        // The clock advances exactly the reveal wait, 3000 ms on the phone and 500 ms on Windows,
        // so the ladder or cheque has been requested before NEXT; resultWaitsForTheReveal shows
        // that one millisecond less is not enough.
        r.game.answer(rightPlace(r.game));
        r.time.advance(r.game.layout() == MillionaireGame::Phone ? 3000 : 500);
        r.game.nextQuestion();
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void rules()
    {
        // prizeOf takes the number of right answers and gives 0 for none. prizeLabelOf and the
        // board rows take a 0-based rung, so label 0 and board row 5 are the first and sixth
        // rungs.
        QCOMPARE(MillionaireGame::prizeOf(1), 500);
        QCOMPARE(MillionaireGame::prizeOf(6), 7500);
        QCOMPARE(MillionaireGame::prizeOf(15), 1000000);
        QCOMPARE(MillionaireGame::prizeOf(0), 0);
        QCOMPARE(MillionaireGame::prizeLabelOf(0), QString("500"));
        QCOMPARE(MillionaireGame::prizeLabelOf(14), QString("1 MILLION"));
        // Index 15 lies past the last rung and is expected to read the same as index 0.
        QCOMPARE(MillionaireGame::prizeLabelOf(15), QString("500"));
        const auto board = MillionaireGame::scoreBoardRows();
        QCOMPARE(board.size(), 15);
        QCOMPARE(board.at(5).label, QString::fromUtf8("\u20A6 7,500"));
        QCOMPARE(board.at(14).label, QString::fromUtf8("\u20A6 1,000,000"));
        QCOMPARE(board.at(4).colour, QString("#ffffffff"));
        QCOMPARE(board.at(0).colour, QString("#ffd1a500"));
        // The time is written on a 12-hour clock with no leading zero on the hour: 15:07 becomes
        // "3:07 PM".
        QCOMPARE(MillionaireGame::timePlayedText(QDateTime(QDate(2023, 5, 4), QTime(15, 7))),
                 QString("2023-05-04 3:07 PM"));
    }

    // The ladder pays rung n for the n-th right answer: the game's prize, the box's
    // key "4", the phone ladder dialog, the Windows cheque and the Windows score board
    // all show the same naira.
    void prizeOfEachRung_data()
    {
        QTest::addColumn<int>("rung");
        QTest::addColumn<int>("naira");
        QTest::addColumn<QString>("board");
        const int prizes[15] = {500, 1000, 2000, 3000, 5000, 7500, 10000, 12500,
                                15000, 25000, 50000, 100000, 250000, 500000, 1000000};
        const char *boards[15] = {"500", "1,000", "2,000", "3,000", "5,000", "7,500",
                                  "10,000", "12,500", "15,000", "25,000", "50,000",
                                  "100,000", "250,000", "500,000", "1,000,000"};
        for (int n = 1; n <= 15; ++n)
            QTest::addRow("rung %d", n) << n << prizes[n - 1]
                                        << QString::fromUtf8("\u20A6 ") + QLatin1String(boards[n - 1]);
    }
    void prizeOfEachRung()
    {
        QFETCH(int, rung);
        QFETCH(int, naira);
        QFETCH(QString, board);
        QCOMPARE(MillionaireGame::prizeOf(rung), naira);
        QCOMPARE(MillionaireGame::scoreBoardRows().at(rung - 1).label, board);

        // The phone game signals the ladder once per right answer with the prize as its first
        // argument, and keeps the prize in the box under "4".
        auto phone = make(MillionaireGame::Phone);
        QSignalSpy ladder(&phone->game, &MillionaireGame::ladderRequested);
        for (int i = 0; i < rung; ++i)
            winQuestion(*phone);
        QCOMPARE(ladder.size(), rung);
        QCOMPARE(ladder.last().at(0).toInt(), naira);
        QCOMPARE(phone->game.prize(), naira);
        QCOMPARE(phone->box->get("4").toInt(), naira);

        // The Windows game shows a cheque after each right answer instead, and taking the money
        // afterwards pays the same amount through takeChequeRequested.
        auto windows = make(MillionaireGame::Windows);
        QSignalSpy cheque(&windows->game, &MillionaireGame::windowsChequeRequested);
        QSignalSpy take(&windows->game, &MillionaireGame::takeChequeRequested);
        for (int i = 0; i < rung; ++i)
            winQuestion(*windows);
        QCOMPARE(cheque.size(), rung);
        QCOMPARE(cheque.last().at(0).toInt(), naira);
        QCOMPARE(windows->box->get("4").toInt(), naira);
        windows->game.takeMoney();
        QCOMPARE(take.size(), 1);
        QCOMPARE(take.first().at(0).toInt(), naira);
    }

    void fifteenRightAnswers_data()
    {
        // These two rows are reused by every test whose _data function forwards here; layouts
        // travel as int and are cast back with MillionaireGame::Layout.
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(MillionaireGame::Phone);
        QTest::newRow("windows") << int(MillionaireGame::Windows);
    }
    void fifteenRightAnswers()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        const bool phone = layout == MillionaireGame::Phone;
        QSignalSpy ladder(&r->game, &MillionaireGame::ladderRequested);
        QSignalSpy cheque(&r->game, &MillionaireGame::windowsChequeRequested);
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        // Each pass checks the state during the reveal wait. The ticking stops, the right sound
        // plays, and score, prize and box key move up at once; only the ladder or cheque waits for
        // the clock.
        for (int q = 1; q <= 15; ++q) {
            QCOMPARE(r->game.questionNumber(), q);
            QVERIFY(r->sounds.of(SoundRole::Ticking).playing);
            r->game.answer(rightPlace(r->game));
            QCOMPARE(r->game.score(), q);
            QCOMPARE(r->game.prize(), MillionaireGame::prizeOf(q));
            QCOMPARE(r->box->get("4").toInt(), MillionaireGame::prizeOf(q));
            QVERIFY(!r->sounds.of(SoundRole::Ticking).playing);
            QVERIFY(r->sounds.of(SoundRole::Right).playing);
            if (phone) {
                // 2999 ms is one millisecond short of the phone's wait, so no new ladder appears
                // yet; the ladder's argument 2 is the question number as text.
                r->time.advance(2999);
                QCOMPARE(ladder.size(), q - 1);
                r->time.advance(1);
                QCOMPARE(ladder.size(), q);
                QCOMPARE(ladder.last().at(0).toInt(), MillionaireGame::prizeOf(q));
                QCOMPARE(ladder.last().at(2).toString(), QString::number(q));
            } else {
                // ladderRow is 0-based, so question q lights row q - 1, and NEXT is offered before
                // the cheque appears.
                QCOMPARE(r->game.ladderRow(), q - 1);
                QVERIFY(r->game.nextShown());
                r->time.advance(500);
                QCOMPARE(cheque.size(), q);
                QCOMPARE(cheque.last().at(0).toInt(), MillionaireGame::prizeOf(q));
            }
            // Waiting with the result on screen never turns into a time-out.
            r->time.advance(60000);
            QCOMPARE(wrong.size(), 0);
            r->game.nextQuestion();
        }
        // After the fifteenth answer and NEXT the game is over and exactly one history row exists.
        // Only the date part of timePlayed is compared.
        QVERIFY(r->game.gameOver());
        QCOMPARE(r->store.history.size(), 1);
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), 15);
        QCOMPARE(r->store.history.first().value("timePlayed").toString().left(10), QString("2023-05-04"));
        QCOMPARE(r->store.history.first().value("user_id").toInt(), 42);
        QCOMPARE(r->store.history.first().value("gameType").toString(), QString("Mill."));
        // The game is over: further NEXT, clicks and the clock change nothing.
        r->game.nextQuestion();
        QCOMPARE(r->store.history.size(), 1);
        QVERIFY(!r->game.nextShown());
        r->game.answer(0);
        r->game.answer(rightPlace(r->game));
        QCOMPARE(r->game.score(), 15);
        r->time.advance(60000);
        QCOMPARE(wrong.size(), 0);
        // Take the money after the end pays the million, never "zero cash".
        QSignalSpy phoneCheque(&r->game, &MillionaireGame::chequeRequested);
        QSignalSpy takeCheque(&r->game, &MillionaireGame::takeChequeRequested);
        // The two layouts pay through different signals, chequeRequested on the phone and
        // takeChequeRequested on Windows.
        r->game.takeMoney();
        QCOMPARE(wrong.size(), 0);
        QCOMPARE(phone ? phoneCheque.last().at(0).toInt() : takeCheque.last().at(0).toInt(), 1000000);
    }

    // A wrong answer pays nothing however far up the ladder it comes: there is no safe
    // rung, not at the tenth (15,000) nor later.
    void wrongAnswerAfterRightOnes_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("reset");
        // 9 and 10 right answers sit on either side of the tenth rung, and 14 is one short of the
        // million.
        for (int rights : {1, 5, 9, 10, 14}) {
            QTest::addRow("phone, wrong after %d", rights) << int(MillionaireGame::Phone) << rights << false;
            // wrongRequested's argument 1 is expected true only on Windows.
            QTest::addRow("windows, wrong after %d", rights) << int(MillionaireGame::Windows) << rights << true;
        }
    }
    void wrongAnswerAfterRightOnes()
    {
        QFETCH(int, layout);
        QFETCH(int, rights);
        QFETCH(bool, reset);
        auto r = make(MillionaireGame::Layout(layout));
        for (int i = 0; i < rights; ++i)
            winQuestion(*r);
        QCOMPARE(r->game.prize(), MillionaireGame::prizeOf(rights));
        QCOMPARE(r->game.questionNumber(), rights + 1);
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        // Read before the wrong answer, so the dialog's first argument can be compared with this
        // question's explanation.
        const QString note = r->game.explanation();
        r->game.answer(wrongPlace(r->game));
        QCOMPARE(wrong.size(), 1);
        QCOMPARE(wrong.first().at(0).toString(), note);
        QCOMPARE(wrong.first().at(1).toBool(), reset);
        // The prize and the box key "4" drop to 0. The score still holds the count of right
        // answers, and that count is what the history row stores.
        QCOMPARE(r->game.prize(), 0);
        QCOMPARE(r->box->get("4").toInt(), 0);
        QCOMPARE(r->box->get("5").toString(), QString("7"));
        QCOMPARE(r->game.score(), rights);
        QCOMPARE(r->store.history.size(), 1);
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), rights);
        QVERIFY(r->sounds.of(SoundRole::Wrong).playing);
        QVERIFY(!r->sounds.of(SoundRole::Right).playing);
        QCOMPARE(r->game.ladderRow(), -1);
        QVERIFY(!r->game.nextShown());
        // The dialog stays; the countdown does not run under it.
        r->game.lifelineDialogClosed();
        r->game.resume();
        r->time.advance(60000);
        QCOMPARE(wrong.size(), 1);
    }

    // The history row carries the local time of the game wherever the device is: one
    // moment reads differently in Lagos, New York and London, with and without summer
    // time, and may fall on another day than in UTC.
    void historyTimeIsLocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("moment"); // in UTC
        QTest::addColumn<QString>("written");
        QTest::newRow("Lagos") << QByteArray("Africa/Lagos") << "2023-05-04T14:07:00Z" << "2023-05-04 3:07 PM";
        QTest::newRow("Lagos, already the next day")
            << QByteArray("Africa/Lagos") << "2023-12-31T23:30:00Z" << "2024-01-01 12:30 AM";
        QTest::newRow("New York, summer time")
            << QByteArray("America/New_York") << "2023-05-04T14:07:00Z" << "2023-05-04 10:07 AM";
        QTest::newRow("New York, winter") << QByteArray("America/New_York") << "2023-01-10T14:07:00Z"
                                          << "2023-01-10 9:07 AM";
        QTest::newRow("New York, still the day before")
            << QByteArray("America/New_York") << "2024-01-01T02:15:00Z" << "2023-12-31 9:15 PM";
        QTest::newRow("London, summer time")
            << QByteArray("Europe/London") << "2023-07-01T11:59:00Z" << "2023-07-01 12:59 PM";
        QTest::newRow("London, winter") << QByteArray("Europe/London") << "2023-01-10T11:59:00Z"
                                        << "2023-01-10 11:59 AM";
    }
    void historyTimeIsLocal()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, moment);
        QFETCH(QString, written);
        const ZoneSwitch in(zone);
        // A zone the system lacks fails the row, naming the zone.
        QVERIFY2(in.available(), zone.constData());
        auto r = make(MillionaireGame::Phone);
        // The game's clock answers local time, as the real one does.
        r->time.m_clock = QDateTime::fromString(moment, Qt::ISODate).toLocalTime();
        r->game.answer(wrongPlace(r->game));
        QCOMPARE(r->store.history.size(), 1);
        QCOMPARE(r->store.history.first().value("timePlayed").toString(), written);
    }

    void timeOut_data() { fifteenRightAnswers_data(); }
    void timeOut()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        winQuestion(*r);
        winQuestion(*r);
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        // A question runs 31 seconds. After 30 s one second remains, and the next second ends the
        // question as a wrong answer with the reset flag set.
        r->time.advance(30000);
        QCOMPARE(r->game.remainingSeconds(), 1);
        QCOMPARE(wrong.size(), 0);
        r->time.advance(1000);
        QCOMPARE(wrong.size(), 1);
        QCOMPARE(wrong.first().at(1).toBool(), true);
        QCOMPARE(r->game.countdownSeconds(), 0);
        QVERIFY(!r->sounds.of(SoundRole::Ticking).playing);
        QVERIFY(r->sounds.of(SoundRole::Wrong).playing);
        QCOMPARE(r->store.history.size(), 1);
        // The time-out stores the two right answers given before it.
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), 2);
        const int right = rightPlace(r->game);
        // The time-out reveals the right place. On the phone it gets its picture and a height of
        // 53. On Windows its row holds places 2r and 2r + 1, and the odd place of a row is
        // expected to use the left picture. The row does not blink.
        QCOMPARE(r->game.phonePicture(right), QString("assets/images/correct.png"));
        QCOMPARE(r->game.phonePicture((right + 1) % 4), QString("assets/images/questiona.png"));
        QCOMPARE(r->game.phoneHeight(right), 53);
        QCOMPARE(r->game.rowPicture(right / 2),
                 right % 2 ? QString("assets/images/options_left_correct.png")
                           : QString("assets/images/options_right_correct.png"));
        QVERIFY(!r->game.rowBlinks(right / 2));
    }

    void takeMoney_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("prize"); // 0: the wrong-answer dialog
        QTest::newRow("phone at 0") << int(MillionaireGame::Phone) << 0 << 0;
        QTest::newRow("phone at 1") << int(MillionaireGame::Phone) << 1 << 500;
        QTest::newRow("phone at 7") << int(MillionaireGame::Phone) << 7 << 10000;
        QTest::newRow("windows at 0") << int(MillionaireGame::Windows) << 0 << 0;
        QTest::newRow("windows at 1") << int(MillionaireGame::Windows) << 1 << 500;
        QTest::newRow("windows at 7") << int(MillionaireGame::Windows) << 7 << 10000;
    }
    void takeMoney()
    {
        QFETCH(int, layout);
        QFETCH(int, rights);
        QFETCH(int, prize);
        auto r = make(MillionaireGame::Layout(layout));
        for (int i = 0; i < rights; ++i)
            winQuestion(*r);
        // 50:50 is used first, so the test can check that taking the money shows all four places
        // again.
        r->game.fiftyFifty();
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        QSignalSpy phoneCheque(&r->game, &MillionaireGame::chequeRequested);
        QSignalSpy windowsCheque(&r->game, &MillionaireGame::takeChequeRequested);
        r->game.takeMoney();
        QCOMPARE(r->store.history.size(), 1);
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), rights);
        for (int k = 0; k < 4; ++k)
            QVERIFY(!r->game.placeHidden(k));
        // With nothing won, the game shows the wrong-answer dialog with reset set rather than a
        // cheque; the phone cheque also carries the number of right answers.
        if (prize == 0) {
            QCOMPARE(wrong.size(), 1);
            QCOMPARE(wrong.first().at(1).toBool(), true);
        } else if (layout == MillionaireGame::Phone) {
            QCOMPARE(phoneCheque.size(), 1);
            QCOMPARE(phoneCheque.first().at(0).toInt(), prize);
            QCOMPARE(phoneCheque.first().at(1).toInt(), rights);
            QVERIFY(r->game.chequeShown());
        } else {
            QCOMPARE(windowsCheque.size(), 1);
            QCOMPARE(windowsCheque.first().at(0).toInt(), prize);
        }
        // The phone stop step frees the lifelines; Windows keeps them until a restart.
        QCOMPARE(r->game.fiftyFiftyUsed(), layout == MillionaireGame::Windows);
        r->time.advance(60000);
        QCOMPARE(wrong.size(), prize == 0 ? 1 : 0);
        // Replay starts a new game at question 1.
        r->game.restart();
        QCOMPARE(r->game.questionNumber(), 1);
        QCOMPARE(r->game.score(), 0);
        QVERIFY(!r->game.nextShown());
        QVERIFY(r->game.countdownRunning());
    }

    // The explanation of a question may be read once the question is decided, never
    // before: not under the intro, not while it waits for its answer, not after the
    // game moved on to a new question.
    void questionDecidedOnlyAfterItsEnd_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("ending");
        for (int layout : {int(MillionaireGame::Phone), int(MillionaireGame::Windows)}) {
            const char *name = layout == MillionaireGame::Phone ? "phone" : "windows";
            for (const char *ending : {"right", "wrong", "time-out", "take money"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, ending))) << layout << QString(ending);
        }
    }
    void questionDecidedOnlyAfterItsEnd()
    {
        QFETCH(int, layout);
        QFETCH(QString, ending);
        // Built by hand rather than by make(), so questionDecided can be checked before showIntro
        // and before beginPlay.
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->box = Box::openInMemory("score");
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, r->box);
        r->game.setLayout(MillionaireGame::Layout(layout));
        r->game.setQuestions(questions(20));
        r->game.start();
        r->game.showIntro();
        QVERIFY(!r->game.questionDecided());
        r->game.beginPlay();
        QVERIFY(!r->game.questionDecided());
        winQuestion(*r);
        QVERIFY(!r->game.questionDecided());
        // 20 s of the 31 pass, so the 11 s of the time-out ending reach exactly the end of the
        // question.
        r->time.advance(20000);
        QVERIFY(!r->game.questionDecided());

        QSignalSpy answerChanged(&r->game, &MillionaireGame::answerChanged);
        if (ending == "right")
            r->game.answer(rightPlace(r->game));
        else if (ending == "wrong")
            r->game.answer(wrongPlace(r->game));
        else if (ending == "time-out")
            r->time.advance(11000);
        else
            r->game.takeMoney();
        QVERIFY(r->game.questionDecided());
        QVERIFY(answerChanged.count() > 0);
        // Pausing and returning to the foreground keep it decided.
        r->game.pause();
        r->game.resume();
        QVERIFY(r->game.questionDecided());

        // A right answer leads on through NEXT after 3000 ms, which covers both layouts' waits;
        // the other endings end the game, so replay is used instead.
        if (ending == "right") {
            r->time.advance(3000);
            r->game.nextQuestion();
        } else {
            r->game.restart();
        }
        QVERIFY(!r->game.questionDecided());
    }

    // A won question takes no second answer: neither the right one again nor another.
    void wonQuestionTakesNoSecondAnswer_data() { fifteenRightAnswers_data(); }
    void wonQuestionTakesNoSecondAnswer()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        const int right = rightPlace(r->game);
        r->game.answer(right);
        QCOMPARE(r->game.score(), 1);
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        // Both the repeated right tap and a wrong tap are ignored, and the chosen place stays that
        // of the first answer.
        r->game.answer(right);
        r->game.answer(wrongPlace(r->game));
        QCOMPARE(r->game.score(), 1);
        QCOMPARE(r->game.prize(), 500);
        QCOMPARE(wrong.size(), 0);
        QVERIFY(r->game.placeIsRight(r->game.chosenPlace()));
    }

    void takeMoneyDuringTheWaitDropsThePendingResult_data() { fifteenRightAnswers_data(); }
    void takeMoneyDuringTheWaitDropsThePendingResult()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        QSignalSpy ladder(&r->game, &MillionaireGame::ladderRequested);
        QSignalSpy cheque(&r->game, &MillionaireGame::windowsChequeRequested);
        // Taking the money 200 ms into the reveal wait cancels the pending ladder or cheque, which
        // does not come even 5 s later.
        r->game.answer(rightPlace(r->game));
        r->time.advance(200);
        r->game.takeMoney();
        r->time.advance(5000);
        QCOMPARE(ladder.size(), 0);
        QCOMPARE(cheque.size(), 0);
    }

    // The result of a right answer waits for the answer's reveal: the phone's prize
    // ladder 3 s, the Windows cheque half a second; not a millisecond less.
    void resultWaitsForTheReveal_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("wait");
        QTest::newRow("phone ladder") << int(MillionaireGame::Phone) << 3000;
        QTest::newRow("windows cheque") << int(MillionaireGame::Windows) << 500;
    }
    void resultWaitsForTheReveal()
    {
        QFETCH(int, layout);
        QFETCH(int, wait);
        auto r = make(MillionaireGame::Layout(layout));
        QSignalSpy ladder(&r->game, &MillionaireGame::ladderRequested);
        QSignalSpy cheque(&r->game, &MillionaireGame::windowsChequeRequested);
        // Two questions are played, so the second wait is measured from its own answer and not
        // from the start of the game.
        for (int q = 1; q <= 2; ++q) {
            r->game.answer(rightPlace(r->game));
            r->time.advance(wait - 1);
            QCOMPARE(ladder.size() + cheque.size(), q - 1);
            r->time.advance(1);
            QCOMPARE(ladder.size() + cheque.size(), q);
            QCOMPARE(layout == MillionaireGame::Phone ? ladder.size() : cheque.size(), q);
            r->game.nextQuestion();
        }
    }

    void restartRenewsLifelinesNextDoesNot_data() { fifteenRightAnswers_data(); }
    void restartRenewsLifelinesNextDoesNot()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        QSignalSpy audience(&r->game, &MillionaireGame::audienceRequested);
        QSignalSpy friendSpy(&r->game, &MillionaireGame::friendRequested);
        r->game.fiftyFifty();
        r->game.audienceVote();
        r->game.phoneFriend();
        QVERIFY(r->game.percentagesShown());
        // Each lifeline once: second uses do nothing.
        r->game.audienceVote();
        r->game.phoneFriend();
        QCOMPARE(audience.size(), 1);
        QCOMPARE(friendSpy.size(), 1);
        // Moving to question 2 keeps every lifeline used but clears the audience percentages from
        // the options.
        winQuestion(*r);
        QVERIFY(r->game.fiftyFiftyUsed() && r->game.audienceUsed() && r->game.friendUsed());
        QVERIFY(!r->game.percentagesShown());
        r->game.audienceVote();
        QCOMPARE(audience.size(), 1);
        r->game.answer(rightPlace(r->game));
        r->time.advance(3000);
        // The money is taken after the second right answer and its wait. Replay must then renew
        // all three lifelines, clear the ladder row and give back the refresh count.
        r->game.takeMoney();
        r->game.restart();
        QVERIFY(!r->game.fiftyFiftyUsed() && !r->game.audienceUsed() && !r->game.friendUsed());
        QVERIFY(!r->game.percentagesShown());
        QCOMPARE(r->game.ladderRow(), -1);
        QVERIFY(!r->game.nextShown());
        QCOMPARE(r->game.refreshCount(), 0);
        r->game.audienceVote();
        QCOMPARE(audience.size(), 2);
    }

    void fiftyFiftyHidesTwoWrongOptionsAndBringsThemBack_data() { fifteenRightAnswers_data(); }
    void fiftyFiftyHidesTwoWrongOptionsAndBringsThemBack()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        const QStringList before = {r->game.optionText(0), r->game.optionText(1),
                                    r->game.optionText(2), r->game.optionText(3)};
        r->game.fiftyFifty();
        int hidden = 0;
        for (int k = 0; k < 4; ++k) {
            if (r->game.placeHidden(k)) {
                ++hidden;
                QVERIFY(!r->game.placeIsRight(k));
            }
            QCOMPARE(r->game.optionText(k), before.at(k)); // the record is not changed
        }
        QCOMPARE(hidden, 2);
        // Undone at the time-out; the lifeline stays used.
        r->time.advance(31000);
        for (int k = 0; k < 4; ++k)
            QVERIFY(!r->game.placeHidden(k));
        QVERIFY(r->game.fiftyFiftyUsed());
        // A second 50:50 after its use hides nothing.
        r->game.fiftyFifty();
        for (int k = 0; k < 4; ++k)
            QVERIFY(!r->game.placeHidden(k));
    }

    // Over many games with the right answer at one position, 50:50 hides two wrong
    // options every time, and each pair of the three wrong ones turns up.
    void fiftyFiftyNeverHidesTheRightAnswer_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("right");
        for (int right = 1; right <= 4; ++right) {
            QTest::addRow("phone, right answer at %d", right) << int(MillionaireGame::Phone) << right;
            QTest::addRow("windows, right answer at %d", right) << int(MillionaireGame::Windows) << right;
        }
    }
    void fiftyFiftyNeverHidesTheRightAnswer()
    {
        QFETCH(int, layout);
        QFETCH(int, right);
        // pairs collects the sorted option numbers of each hidden pair, and rightPlaces collects
        // the places where the shuffle put the right answer.
        QSet<QList<int>> pairs;
        QSet<int> rightPlaces;
        // Over 60 seeds, all three possible pairs of the three wrong options are expected to
        // appear, and so is each of the four places for the right answer.
        for (unsigned seed = 1; seed <= 60; ++seed) {
            auto r = make(MillionaireGame::Layout(layout), questions(20, QString::number(right)), seed);
            r->game.fiftyFifty();
            QList<int> hidden;
            for (int k = 0; k < 4; ++k) {
                if (r->game.placeIsRight(k)) {
                    // positionAt maps a place to the option number shown there, so the right place
                    // must show the fixed right option.
                    QCOMPARE(r->game.positionAt(k), right);
                    rightPlaces.insert(k);
                }
                if (r->game.placeHidden(k)) {
                    QVERIFY2(!r->game.placeIsRight(k), qPrintable(QStringLiteral("seed %1").arg(seed)));
                    hidden.append(r->game.positionAt(k));
                }
            }
            QCOMPARE(hidden.size(), 2);
            std::sort(hidden.begin(), hidden.end());
            pairs.insert(hidden);
        }
        QCOMPARE(pairs.size(), 3);
        QCOMPARE(rightPlaces.size(), 4); // the right answer stood at every place
    }

    void audienceAndFriend()
    {
        // "right_ans" "3" with the option order 3, 1, 4, 2 (phone).
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->box = Box::openInMemory("score");
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, r->box);
        r->game.setQuestions(questions(1, "3"));
        // start: two index draws; shuffle [1,2,3,4] -> [3,1,4,2]
        r->random.m_script = {0, 0, 1, 1, 0};
        r->game.start();
        QCOMPARE(r->game.optionOrder(), (QVariantList{3, 1, 4, 2}));
        QCOMPARE(r->game.friendLetter(), QString("A"));
        const QVariantList values = r->game.audienceValues();
        // The right option, on A, gets 10 votes, and the chart's labels are the place letters.
        QCOMPARE(values.at(0).toMap().value("value").toInt(), 10);
        QCOMPARE(values.at(1).toMap().value("value").toInt(), 4);
        QCOMPARE(values.at(2).toMap().value("value").toInt(), 2);
        QCOMPARE(values.at(3).toMap().value("value").toInt(), 6);
        QCOMPARE(values.at(0).toMap().value("label").toString(), QString("A"));
        // The badges show each place's share of the chart's votes: 10, 4, 2 and 6 of 22.
        QCOMPARE(percentages(r->game), (QList<int>{46, 18, 9, 27}));
    }

    // Phone a friend names the letter of the place that shows the right answer.
    void friendNamesThePlaceOfTheRightAnswer_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("letter");
        // The option order is 3, 1, 4, 2 on A to D.
        for (int layout : {int(MillionaireGame::Phone), int(MillionaireGame::Windows)}) {
            const char *name = layout == MillionaireGame::Phone ? "phone" : "windows";
            QTest::addRow("%s, right on A", name) << layout << "3" << "A";
            QTest::addRow("%s, right on B", name) << layout << "1" << "B";
            QTest::addRow("%s, right on C", name) << layout << "4" << "C";
            QTest::addRow("%s, right on D", name) << layout << "2" << "D";
        }
    }
    void friendNamesThePlaceOfTheRightAnswer()
    {
        QFETCH(int, layout);
        QFETCH(QString, right);
        QFETCH(QString, letter);
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, Box::openInMemory("score"));
        r->game.setLayout(MillionaireGame::Layout(layout));
        r->game.setQuestions(questions(1, right));
        // The index draw(s), then the shuffle of 1, 2, 3, 4 into 3, 1, 4, 2.
        r->random.m_script = layout == MillionaireGame::Phone ? QList<int>{0, 0, 1, 1, 0}
                                                              : QList<int>{0, 1, 1, 0};
        r->game.start();
        r->game.beginPlay();
        QCOMPARE(r->game.optionOrder(), (QVariantList{3, 1, 4, 2}));
        QSignalSpy friendSpy(&r->game, &MillionaireGame::friendRequested);
        r->game.phoneFriend();
        QCOMPARE(friendSpy.size(), 1);
        QCOMPARE(friendSpy.first().at(0).toString(), letter);
    }

    // "Got it" on the phone explanation panel goes back to the result dialog that the
    // student came from: the wrong-answer dialog, the cheque or the prize ladder.
    void explanationReturnsToItsDialog_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("right") << "right" << "ladder";
        QTest::newRow("wrong") << "wrong" << "wrong";
        QTest::newRow("time-out") << "timeout" << "wrong";
        // Taking the money with nothing won shows the wrong-answer dialog, as in takeMoney.
        QTest::newRow("take the money at 0") << "take" << "wrong";
        // Six right answers, with NEXT after each, bring the prize to rung 6, so taking the money
        // shows the cheque.
        QTest::newRow("take the money at 6") << "right next right next right next right next "
                                                "right next right next take" << "cheque";
        QTest::newRow("wrong, replay, right") << "wrong replay right" << "ladder";
        QTest::newRow("time-out, replay, right") << "timeout replay right" << "ladder";
        QTest::newRow("take at 0, replay, right") << "take replay right" << "ladder";
        QTest::newRow("take at 1, replay, right") << "right next take replay right" << "ladder";
        QTest::newRow("wrong, replay, wrong") << "wrong replay wrong" << "wrong";
        QTest::newRow("right, next, time-out") << "right next timeout" << "wrong";
    }
    void explanationReturnsToItsDialog()
    {
        QFETCH(QString, steps);
        QFETCH(QString, dialog);
        auto r = make(MillionaireGame::Phone);
        // Steps are read in order from the row's text. "right" includes the phone's 3000 ms wait,
        // so the ladder is up before the next step.
        for (const QString &step : steps.split(' ')) {
            if (step == "right") {
                r->game.answer(rightPlace(r->game));
                r->time.advance(3000);
            } else if (step == "wrong") {
                r->game.answer(wrongPlace(r->game));
            } else if (step == "timeout") {
                r->time.advance(31000);
            } else if (step == "take") {
                r->game.takeMoney();
            } else if (step == "next") {
                r->game.nextQuestion();
            } else if (step == "replay") {
                r->game.restart();
            }
        }
        // Checked in the order wrong, cheque, ladder, so "ladder" stands for neither of the other
        // two being shown.
        const QString shown = r->game.wrongShown() ? "wrong" : r->game.chequeShown() ? "cheque" : "ladder";
        QCOMPARE(shown, dialog);
    }

    void voteShares_data()
    {
        QTest::addColumn<QList<int>>("votes");
        QTest::addColumn<QList<int>>("shares");
        // 10, 4, 2 and 6 of 22 are 45.5, 18.2, 9.1 and 27.3 percent. The whole parts add to 99,
        // and the extra point goes to A, which has the largest fraction.
        QTest::newRow("right on A") << QList<int>{10, 4, 2, 6} << QList<int>{46, 18, 9, 27};
        // 5, 4, 2 and 10 of 21 give whole parts adding to 98. A (23.8) and D (47.6) have the two
        // largest fractions, and each gains a point.
        QTest::newRow("right on D") << QList<int>{5, 4, 2, 10} << QList<int>{24, 19, 9, 48};
        QTest::newRow("exact") << QList<int>{10, 5, 5, 0} << QList<int>{50, 25, 25, 0};
        QTest::newRow("thirds: the first takes the point") << QList<int>{1, 1, 1, 0} << QList<int>{34, 33, 33, 0};
        QTest::newRow("two left after 50:50") << QList<int>{10, 0, 2, 0} << QList<int>{83, 0, 17, 0};
        // No votes are expected to give all zeros.
        QTest::newRow("no votes") << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0};
    }
    void voteShares()
    {
        QFETCH(QList<int>, votes);
        QFETCH(QList<int>, shares);
        QCOMPARE(MillionaireGame::sharesOf(votes), shares);
    }

    // Both layouts: the badges are the chart's shares and add up to 100, also after
    // 50:50 emptied two places (they get no votes; the chart keeps four bars).
    void percentagesFollowTheChart_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(MillionaireGame::Phone);
        QTest::newRow("windows") << int(MillionaireGame::Windows);
    }
    void percentagesFollowTheChart()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        // Pass 0 checks the full chart; the 50:50 at its end empties two places. Pass 1 then
        // checks that those places get no votes while the shares still add to 100.
        for (int pass = 0; pass < 2; ++pass) {
            const QVariantList values = r->game.audienceValues();
            QCOMPARE(values.size(), 4);
            QList<int> votes;
            for (const QVariant &v : values)
                votes << v.toMap().value("value").toInt();
            const QList<int> shares = percentages(r->game);
            QCOMPARE(shares, MillionaireGame::sharesOf(votes));
            QCOMPARE(std::accumulate(shares.begin(), shares.end(), 0), 100);
            const int right = rightPlace(r->game);
            // The right place is expected to get 10 votes in both passes and a larger share than
            // every other place.
            QCOMPARE(votes.at(right), 10);
            for (int k = 0; k < 4; ++k) {
                if (k != right)
                    QVERIFY2(shares.at(k) < shares.at(right), qPrintable(QString::number(k)));
                if (pass == 1 && r->game.placeHidden(k))
                    QCOMPARE(votes.at(k), 0);
            }
            r->game.fiftyFifty();
        }
    }

    void lifelineDialogResumesTheTicking()
    {
        auto r = make(MillionaireGame::Phone);
        r->time.advance(5000);
        r->game.audienceVote();
        r->time.advance(3000); // the dialog does not pause the countdown
        // 5 s plus 3 s leave 23 of the 31 seconds.
        QCOMPARE(r->game.remainingSeconds(), 23);
        r->sounds.of(SoundRole::Ticking).log.clear();
        r->game.lifelineDialogClosed();
        // Closing the dialog plays the ticking again, and the remaining 23 s then end in a
        // time-out.
        QCOMPARE(r->sounds.of(SoundRole::Ticking).log, QStringList{"play audio/timer.mp3"});
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        r->time.advance(23000);
        QCOMPARE(wrong.size(), 1);
    }

    void historyAfterThreeGames_data() { fifteenRightAnswers_data(); }
    void historyAfterThreeGames()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        // Game 1: two right, then wrong.
        winQuestion(*r);
        winQuestion(*r);
        r->game.answer(wrongPlace(r->game));
        r->game.restart();
        // Game 2: three right, then take the money.
        for (int i = 0; i < 3; ++i)
            winQuestion(*r);
        r->game.takeMoney();
        r->game.restart();
        // Game 3: one right, then the time-out.
        winQuestion(*r);
        r->time.advance(31000);
        // History is keyed by increasing insert ids, so values() lists the three games in play
        // order.
        QCOMPARE(r->store.history.size(), 3);
        const auto rows = r->store.history.values();
        QCOMPARE(rows.at(0).value("Millionairescore").toInt(), 2);
        QCOMPARE(rows.at(1).value("Millionairescore").toInt(), 3);
        QCOMPARE(rows.at(2).value("Millionairescore").toInt(), 1);
    }

    void laterWritesOfOneGameUpdateItsOwnRow()
    {
        // Windows: after a wrong answer, Quit and "No" leave the game card; play goes on.
        auto r = make(MillionaireGame::Windows);
        // With inserts deferred, the game has not yet received its row's id when the score
        // changes.
        r->store.deferInserts = true;
        winQuestion(*r);
        r->game.answer(wrongPlace(r->game));
        QCOMPARE(r->store.history.size(), 1);
        r->game.answer(rightPlace(r->game)); // score 2 while the insert is still pending
        // Running the held callback hands over the id; the row is expected to show the score of 2
        // reached meanwhile.
        r->store.pendingDone.takeFirst()();
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), 2);
        r->time.advance(500);
        r->game.nextQuestion();
        r->game.takeMoney();
        // Taking the money later updates that same row rather than inserting a second one.
        QCOMPARE(r->store.history.size(), 1);
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), 2);
    }

    void lifecyclePauseAndResume_data() { fifteenRightAnswers_data(); }
    void lifecyclePauseAndResume()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        r->time.advance(5000);
        // 5 s into the question, 26 of the 31 seconds remain. The 120 s spent paused do not count,
        // and 6 s after resume leave 20.
        QCOMPARE(r->game.remainingSeconds(), 26);
        r->game.pause();
        QVERIFY(!r->sounds.of(SoundRole::Ticking).playing);
        r->time.advance(120000);
        QCOMPARE(r->game.remainingSeconds(), 26);
        r->game.resume();
        QVERIFY(r->sounds.of(SoundRole::Ticking).playing);
        r->time.advance(6000);
        QCOMPARE(r->game.remainingSeconds(), 20);
        // Returning to the foreground under a won question does not restart its clock.
        r->game.answer(rightPlace(r->game));
        r->game.pause();
        r->game.resume();
        QVERIFY(!r->sounds.of(SoundRole::Ticking).playing);
        QVERIFY(!r->game.countdownRunning());
    }

    void introAndSounds()
    {
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->box = Box::openInMemory("score");
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, r->box);
        r->game.setQuestions(questions(3));
        r->game.start();
        QSignalSpy intro(&r->game, &MillionaireGame::introRequested);
        r->game.answer(0); // covered by the intro: nothing happens
        QCOMPARE(r->game.score() + int(r->game.answered()), 0);
        r->time.advance(60000);
        // Before showIntro the countdown does not run: 60 s later all 31 seconds remain.
        QCOMPARE(r->game.remainingSeconds(), 31);
        r->game.showIntro();
        QCOMPARE(intro.size(), 1);
        QVERIFY(r->sounds.of(SoundRole::Theme).playing);
        QCOMPARE(r->sounds.of(SoundRole::Theme).lastAsset, QString("audio/MainTheme.mp3"));
        r->game.beginPlay();
        QVERIFY(!r->sounds.of(SoundRole::Theme).playing);
        QVERIFY(r->sounds.of(SoundRole::Ticking).playing);
        r->game.close();
        for (auto &p : r->sounds.players)
            QVERIFY(p.released && !p.playing);
    }

    void closedGameDoesNothing_data() { fifteenRightAnswers_data(); }
    void closedGameDoesNothing()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        QSignalSpy ladder(&r->game, &MillionaireGame::ladderRequested);
        QSignalSpy cheque(&r->game, &MillionaireGame::windowsChequeRequested);
        QSignalSpy wrong(&r->game, &MillionaireGame::wrongRequested);
        r->game.answer(rightPlace(r->game));
        r->game.close();
        // close cancels every pending timer of the game, including the reveal wait begun by the
        // right answer. Neither the later restart nor NEXT brings a dialog.
        QCOMPARE(r->time.pendingCount(), 0);
        r->time.advance(60000);
        r->game.restart();
        r->game.nextQuestion();
        r->time.advance(60000);
        QCOMPARE(ladder.size() + cheque.size() + wrong.size(), 0);
    }

    void exitStoresAndLeaves_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("hub");
        QTest::newRow("phone") << int(MillionaireGame::Phone) << "Home";
        QTest::newRow("windows") << int(MillionaireGame::Windows) << "DesktopDasboardApp";
    }
    void exitStoresAndLeaves()
    {
        QFETCH(int, layout);
        QFETCH(QString, hub);
        auto r = make(MillionaireGame::Layout(layout));
        winQuestion(*r);
        QSignalSpy leave(&r->game, &MillionaireGame::leaveRequested);
        // confirmExit stores the game's score of 1 and asks to leave for the layout's hub, with no
        // timers left pending.
        r->game.confirmExit();
        QCOMPARE(leave.size(), 1);
        QCOMPARE(leave.first().at(0).toString(), hub);
        QCOMPARE(r->store.history.first().value("Millionairescore").toInt(), 1);
        QCOMPARE(r->time.pendingCount(), 0);
    }

    void questionStartRule_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("index");
        // Phone: k, then the index from 0 to n - k - 1; Windows: one draw.
        QTest::newRow("phone k=6 i=3") << int(MillionaireGame::Phone) << QList<int>{6, 3} << 3;
        // The phone draws k = 9, which leaves an index range of 0 to 10 - 9 - 1 = 0. The fake
        // random source clamps the scripted 5 to that bound, so the index is 0.
        QTest::newRow("phone clipped") << int(MillionaireGame::Phone) << QList<int>{9, 5} << 0;
        // Windows makes a single draw and uses it as the index.
        QTest::newRow("windows") << int(MillionaireGame::Windows) << QList<int>{9} << 9;
    }
    void questionStartRule()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, draws);
        QFETCH(int, index);
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, Box::openInMemory("score"));
        r->game.setLayout(MillionaireGame::Layout(layout));
        r->game.setQuestions(questions(10));
        r->random.m_script = draws;
        r->game.start();
        QCOMPARE(r->game.questionIndex(), index);
    }

    void nextWrapsAtTheEndOfTheList()
    {
        auto r = make(MillionaireGame::Windows, questions(3));
        // Bring the game to the last index, then NEXT draws 2 again and wraps to 0.
        while (r->game.questionIndex() != 2) {
            r->random.m_script = {2};
            r->game.refreshQuestion();
            if (r->game.refreshCount() == 2)
                break;
        }
        QCOMPARE(r->game.questionIndex(), 2);
        r->game.answer(rightPlace(r->game));
        // The option shuffle, then the index draw: 1, and one further is 2. Staying on
        // the drawn index would show 1, and not drawing at all would wrap to 0.
        r->random.m_script = {3, 2, 1, 1};
        r->game.nextQuestion();
        QCOMPARE(r->game.questionIndex(), 2);
        QCOMPARE(r->game.questionNumber(), 2);

        // With a single question, NEXT can only show index 0 again, while the question number
        // still goes up.
        auto one = make(MillionaireGame::Phone, questions(1));
        winQuestion(*one);
        QCOMPARE(one->game.questionIndex(), 0);
        QCOMPARE(one->game.questionNumber(), 2);
    }

    void refreshAtMostTwice()
    {
        auto r = make(MillionaireGame::Windows);
        // Four seconds into the question; 31 - 4 gives the 27 expected below.
        r->time.advance(4000);
        r->game.refreshQuestion();
        r->game.refreshQuestion();
        QCOMPARE(r->game.refreshCount(), 2);
        const QVariantMap shown = r->game.currentQuestion();
        for (int i = 0; i < 5; ++i)
            r->game.refreshQuestion();
        QCOMPARE(r->game.refreshCount(), 2);
        QCOMPARE(r->game.currentQuestion(), shown);
        QCOMPARE(r->game.remainingSeconds(), 27); // the countdown was never reset
        QCOMPARE(r->game.questionNumber(), 1);
        // The phone game has no refresh.
        auto p = make(MillionaireGame::Phone);
        p->game.refreshQuestion();
        QCOMPARE(p->game.refreshCount(), 0);
    }

    // A new game gives the refresh twice again.
    void restartGivesTheRefreshBack()
    {
        auto r = make(MillionaireGame::Windows);
        r->game.refreshQuestion();
        r->game.refreshQuestion();
        r->game.answer(wrongPlace(r->game));
        r->game.restart();
        QCOMPARE(r->game.refreshCount(), 0);
        // Adding 5 modulo 20 scripts an index that always differs from the current one, so the
        // refresh must show another question.
        r->random.m_script = {(r->game.questionIndex() + 5) % 20};
        const QVariantMap before = r->game.currentQuestion();
        r->game.refreshQuestion();
        QCOMPARE(r->game.refreshCount(), 1);
        QVERIFY(r->game.currentQuestion() != before);
    }

    // The two options that 50:50 emptied come back whenever another question or game
    // takes the screen, and at the end of the question (time-out, take the money); the
    // lifeline stays used for the rest of the game.
    void fiftyFiftyEndsWithItsQuestion_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("stillUsed");
        for (int layout : {int(MillionaireGame::Phone), int(MillionaireGame::Windows)}) {
            const bool phone = layout == MillionaireGame::Phone;
            const char *name = phone ? "phone" : "windows";
            QTest::addRow("%s, next question", name) << layout << "next" << true;
            QTest::addRow("%s, time-out", name) << layout << "timeout" << true;
            QTest::addRow("%s, take the money", name) << layout << "take" << !phone;
            QTest::addRow("%s, replay", name) << layout << "replay" << false;
        }
        QTest::newRow("windows, refresh") << int(MillionaireGame::Windows) << "refresh" << true;
    }
    void fiftyFiftyEndsWithItsQuestion()
    {
        QFETCH(int, layout);
        QFETCH(QString, step);
        QFETCH(bool, stillUsed);
        const bool phone = layout == MillionaireGame::Phone;
        // Every question has its right answer on the same position, so the same two
        // positions would stay empty if nothing brought them back.
        auto r = make(MillionaireGame::Layout(layout), questions(20, "2"));
        r->game.fiftyFifty();
        QCOMPARE(r->game.hiddenPlaces().size(), 2);
        if (step == "next") {
            r->game.answer(rightPlace(r->game));
            r->time.advance(phone ? 3000 : 500);
            r->game.nextQuestion();
            QCOMPARE(r->game.questionNumber(), 2);
        } else if (step == "timeout") {
            r->time.advance(31000);
        } else if (step == "take") {
            r->game.takeMoney();
        } else if (step == "replay") {
            r->game.answer(wrongPlace(r->game));
            r->game.restart();
        } else if (step == "refresh") {
            r->game.refreshQuestion();
        }
        QCOMPARE(r->game.hiddenPlaces(), QVariantList());
        for (int k = 0; k < 4; ++k) {
            QVERIFY(!r->game.placeHidden(k));
            QVERIFY(!r->game.optionText(k).isEmpty());
        }
        // Only the phone's take-money step and a replay free the lifeline again, as the data rows
        // expect.
        QCOMPARE(r->game.fiftyFiftyUsed(), stillUsed);
    }

    // The audience's percentages on the options belong to the question they were
    // asked for: they go at the next option tap and at the time-out.
    void audiencePercentagesEndWithTheQuestion_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("step");
        for (int layout : {int(MillionaireGame::Phone), int(MillionaireGame::Windows)}) {
            const char *name = layout == MillionaireGame::Phone ? "phone" : "windows";
            QTest::addRow("%s, right tap", name) << layout << "right";
            QTest::addRow("%s, wrong tap", name) << layout << "wrong";
            QTest::addRow("%s, time-out", name) << layout << "timeout";
        }
    }
    void audiencePercentagesEndWithTheQuestion()
    {
        QFETCH(int, layout);
        QFETCH(QString, step);
        auto r = make(MillionaireGame::Layout(layout));
        r->game.audienceVote();
        // Closing the dialog puts the percentages on the options.
        r->game.lifelineDialogClosed();
        QVERIFY(r->game.percentagesShown());
        if (step == "right")
            r->game.answer(rightPlace(r->game));
        else if (step == "wrong")
            r->game.answer(wrongPlace(r->game));
        else
            r->time.advance(31000);
        QVERIFY(!r->game.percentagesShown());
        QVERIFY(r->game.audienceUsed());
    }

    void rowPictures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("right");  // "right_ans" with the option order 1, 2, 3, 4
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("blinks");
        QTest::addColumn<QString>("underlay");
        const QString p = "assets/images/";
        QTest::newRow("right on B") << "answer 1" << "2" << 0 << p + "options_left_correct.png" << true << p + "options_left_correct.png";
        QTest::newRow("right on C") << "answer 2" << "3" << 1 << p + "options_right_correct.png" << true << p + "options_right_correct.png";
        // A wrong tap marks its own row wrong with no blink, while the right place's row shows the
        // correct picture only underneath.
        QTest::newRow("wrong on C, right on A, row 2") << "answer 2" << "1" << 1 << p + "options_right_wrong.png" << false << p + "options.png";
        QTest::newRow("wrong on C, right on A, row 1") << "answer 2" << "1" << 0 << p + "options.png" << false << p + "options_right_correct.png";
        QTest::newRow("wrong on D") << "answer 3" << "1" << 1 << p + "options_left_wrong.png" << false << p + "options.png";
        // After a time-out, the right row shows the correct picture without blinking.
        QTest::newRow("time-out, right on D") << "timeout" << "4" << 1 << p + "options_left_correct.png" << false << p + "options.png";
        QTest::newRow("time-out, other row") << "timeout" << "4" << 0 << p + "options.png" << false << p + "options.png";
        QTest::newRow("hover B") << "hover 1" << "1" << 0 << p + "options_left_hover.png" << false << p + "options.png";
        QTest::newRow("hover C") << "hover 2" << "1" << 1 << p + "options_right_hover.png" << false << p + "options.png";
        // Hovering another place after the answer is expected to leave row 0 plain and still.
        QTest::newRow("answer then hover elsewhere") << "answer 1;hover 3" << "2" << 0 << p + "options.png" << false << p + "options.png";
        QTest::newRow("nothing") << "" << "1" << 0 << p + "options.png" << false << p + "options.png";
    }
    void rowPictures()
    {
        QFETCH(QString, action);
        QFETCH(QString, right);
        QFETCH(int, row);
        QFETCH(QString, picture);
        QFETCH(bool, blinks);
        QFETCH(QString, underlay);
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, Box::openInMemory("score"));
        r->game.setLayout(MillionaireGame::Windows);
        r->game.setQuestions(questions(1, right));
        r->random.m_script = {0, 3, 2, 1}; // index 0, order 1, 2, 3, 4
        r->game.start();
        r->game.beginPlay();
        QCOMPARE(r->game.optionOrder(), (QVariantList{1, 2, 3, 4}));
        // Steps are separated by ";" and name a place 0 to 3, so "answer 1" taps B. Each Windows
        // row holds two places, so place p sits in row p / 2.
        for (const QString &step : action.split(';', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(' ');
            if (parts.at(0) == "answer")
                r->game.answer(parts.at(1).toInt());
            else if (parts.at(0) == "hover")
                r->game.hoverPlace(parts.at(1).toInt());
            else if (parts.at(0) == "timeout")
                r->time.advance(31000);
        }
        QCOMPARE(r->game.rowPicture(row), picture);
        QCOMPARE(r->game.rowBlinks(row), blinks);
        QCOMPARE(r->game.underlayPicture(row), underlay);
    }

    void phoneOptionPictures()
    {
        auto r = std::make_unique<Rig>();
        Box::closeAll();
        r->game.setSources(&r->time, &r->random, &r->sounds, &r->store, Box::openInMemory("score"));
        r->game.setQuestions(questions(1, "4"));
        // The order is 1, 2, 3, 4 and the right answer is "4", so D is right.
        r->random.m_script = {0, 0, 3, 2, 1};
        r->game.start();
        r->game.beginPlay();
        // A plain place is 49 high and a marked one 53; subject "25" raises the plain height to 65
        // and makes the text HTML.
        QCOMPARE(r->game.phoneHeight(0), 49);
        r->game.answer(1); // wrong on B, right on D
        QCOMPARE(r->game.phonePicture(1), QString("assets/images/wrong.png"));
        QCOMPARE(r->game.phonePicture(3), QString("assets/images/correct.png"));
        QCOMPARE(r->game.phonePicture(0), QString("assets/images/questiona.png"));
        QCOMPARE(r->game.phoneHeight(1), 53);
        QCOMPARE(r->game.phoneHeight(3), 53);
        QCOMPARE(r->game.phoneHeight(0), 49);
        r->game.setSubjectId("25");
        QCOMPARE(r->game.phoneHeight(0), 65);
        QVERIFY(r->game.isHtml());
    }

    void unplayableQuestionsNeverCrash()
    {
        QVariantList qs = questions(2);
        // Three bad records follow: one with two options, one with an answer number past 4 and one
        // with no options at all. Each is dropped, leaving 2 playable questions.
        qs.append(QVariantMap{{"question", "short"}, {"options", QVariantList{"", "a", "b"}}, {"right_ans", "1"}});
        qs.append(QVariantMap{{"question", "bad answer"}, {"options", QVariantList{"", "a", "b", "c", "d"}}, {"right_ans", "5"}});
        qs.append(QVariantMap{{"question", "no options"}, {"right_ans", "1"}});
        auto r = make(MillionaireGame::Phone, qs);
        QCOMPARE(r->game.questionCount(), 2);
        // Three wins over two questions means NEXT must reuse a question.
        for (int i = 0; i < 3; ++i)
            winQuestion(*r);
        QCOMPARE(r->game.score(), 3);

        // An empty list never starts, every action is ignored and no history row is written.
        auto empty = make(MillionaireGame::Windows, {});
        QVERIFY(!empty->game.started());
        empty->game.answer(0);
        empty->game.takeMoney();
        empty->game.fiftyFifty();
        empty->game.refreshQuestion();
        empty->game.nextQuestion();
        empty->game.restart();
        empty->time.advance(60000);
        QCOMPARE(empty->store.history.size(), 0);
    }

    // Every step announces each property it changed through that property's signal
    // (the places hidden by 50:50 included); a second of a question announces the clock
    // alone.
    void changeSignals_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(MillionaireGame::Phone);
        QTest::newRow("windows") << int(MillionaireGame::Windows);
    }
    void changeSignals()
    {
        QFETCH(int, layout);
        auto r = make(MillionaireGame::Layout(layout));
        MillionaireGame &g = r->game;
        const bool phone = layout == MillionaireGame::Phone;
        // A whole second of the clock announces only clockChanged. The 999 ms after it make 1999
        // ms in all and cross no second boundary, so they announce nothing.
        const QStringList clockOnly{"clockChanged"};
        // The steps run in this order on one game, each from the state the last one left. The
        // result wait follows the right answer, NEXT follows the explanation, and the two restarts
        // follow the time-out and the taking of the money.
        checkChangeSteps(&g, {
            {"a second", [&] { r->time.advance(1000); }, clockOnly},
            {"part of a second", [&] { r->time.advance(999); }, QStringList()},
            {"hover", [&] { g.hoverPlace(1); }},
            {"50:50", [&] { g.fiftyFifty(); }},
            {"audience", [&] { g.audienceVote(); }},
            {"got it", [&] { g.lifelineDialogClosed(); }},
            {"friend", [&] { g.phoneFriend(); }},
            {"refresh", [&] { g.refreshQuestion(); }},
            {"right answer", [&] { g.answer(rightPlace(g)); }},
            {"result wait", [&] { r->time.advance(phone ? 3000 : 500); }},
            {"explanation", [&] { g.showExplanation(); }},
            {"next", [&] { g.nextQuestion(); }},
            {"background", [&] { g.pause(); }},
            {"back", [&] { g.resume(); }},
            {"time-out", [&] { r->time.advance(31000); }},
            {"restart", [&] { g.restart(); }},
            {"50:50 again", [&] { g.fiftyFifty(); }},
            {"take the money at 0", [&] { g.takeMoney(); }},
            {"restart after it", [&] { g.restart(); }},
            {"wrong answer", [&] { g.answer(wrongPlace(g)); }},
            {"exit", [&] { g.confirmExit(); }},
        });
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The class is declared in this .cpp,
// so its moc output is included here for Q_OBJECT.
QTEST_GUILESS_MAIN(TestMillionaireGame)
#include "tst_millionairegame.moc"
