/*
 * Tests the game page's end of a game, the confetti's maths, the word-list loading step and the
 * settings model. GamePageState turns ValidationEnds into Result: a win starts the confetti and
 * posts Result true 2000 ms later on the fake clock, a loss posts Result false at once, and a new
 * game or dispose drops a pending win report. LoadingState runs synchronously in most tests to
 * check status, message and question set, and once on a worker thread to check cancel and retry.
 * BeeSettings is checked for defaults, the colour of each choice and the ranges its setters
 * accept.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <cmath>

#include "BeeFakes.h"
#include "BeeSettings.h"
#include "ConfettiPieces.h"
#include "EventBus.h"
#include "GamePageState.h"
#include "LoadingState.h"
#include "WordLists.h"

// The game page's end of a game (confetti, then the result), the confetti's curves
// and pieces, the loading step and the settings' defaults.
class TstBeePage : public QObject
{
    Q_OBJECT

    struct Results {
        QStringList seen;
        EventBus::Token token;
        // The listener is added on construction and removed in the destructor, so it lives only as
        // long as its Results.
        Results() { token = EventBus::mainBus()->onBus("Result", [this](const QVariant &v) { seen << v.toString(); }); }
        ~Results() { EventBus::mainBus()->offBus(token, "Result"); }
    };

private slots:
    // Each test starts with an empty dictionary, so loaded() and the load count reflect only that
    // test.
    void init() { BeeDictionary::validationDatabase().resetForTests(); }

    void wonGameCelebratesThenReports()
    {
        FakeBeeTimer timer;
        GamePageState page;
        page.setTimer(&timer);
        page.start();
        Results results;
        EventBus::mainBus()->emit(true, "ValidationEnds");
        QVERIFY(page.confettiRunning());
        QCOMPARE(page.confettiRun(), 1);
        // At 1999 ms nothing is reported yet; the Result comes at exactly 2000 ms.
        timer.advance(1999);
        QVERIFY(results.seen.isEmpty());
        timer.advance(1);
        QCOMPARE(results.seen, QStringList {"true"});
        QVERIFY(!page.confettiRunning()); // reset to rest
        // a second win plays the confetti from the start again
        EventBus::mainBus()->emit(true, "ValidationEnds");
        // confettiRun goes up by one with each win.
        QCOMPARE(page.confettiRun(), 2);
        timer.advance(2000);
        QCOMPARE(results.seen, (QStringList {"true", "true"}));
    }

    void lostGameReportsAtOnce()
    {
        FakeBeeTimer timer;
        GamePageState page;
        page.setTimer(&timer);
        page.start();
        Results results;
        EventBus::mainBus()->emit(false, "ValidationEnds");
        QCOMPARE(results.seen, QStringList {"false"});
        QVERIFY(!page.confettiRunning());
        // A loss leaves no timer wait behind.
        QCOMPARE(timer.pendingCount(), 0);
    }

    void confettiBelongsToItsGame_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("new game") << false;
        QTest::newRow("page left") << true;
    }
    void confettiBelongsToItsGame()
    {
        QFETCH(bool, leave);
        FakeBeeTimer timer;
        Results results;
        QStringList newGames;
        const auto t = EventBus::mainBus()->onBus("NewGame", [&](const QVariant &) { newGames << "new"; });
        {
            GamePageState page;
            page.setTimer(&timer);
            page.start();
            EventBus::mainBus()->emit(true, "ValidationEnds");
            // Halfway through the 2000 ms confetti the game is restarted or the page is disposed.
            timer.advance(1000);
            if (leave) {
                page.dispose();
            } else {
                page.newGame();
                QCOMPARE(newGames.size(), 1);
            }
            QVERIFY(!page.confettiRunning());
            // Advancing well past the original due time shows the win report was dropped.
            timer.advance(5000);
            QVERIFY(results.seen.isEmpty()); // no "Won" into the fresh game or the next page
        }
        // Either way the destroyed page has left no ValidationEnds listener.
        QCOMPARE(EventBus::mainBus()->listenerCount("ValidationEnds"), 0);
        EventBus::mainBus()->offBus(t, "NewGame");
    }

    void themeButtonPostsToggleTheme()
    {
        int toggles = 0;
        const auto t = EventBus::mainBus()->onBus("ToggleTheme", [&](const QVariant &v) {
            // ToggleTheme carries an empty list.
            QCOMPARE(v.toList().size(), 0);
            ++toggles;
        });
        GamePageState page;
        page.toggleTheme();
        QCOMPARE(toggles, 1);
        EventBus::mainBus()->offBus(t, "ToggleTheme");
    }

    void confettiCurves_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("v");
        QTest::newRow("0") << 0.0 << 0.0 << 0.0;
        // At t 1/8 the vertical curve reaches its lowest value, -1/48, then returns to 0 at 1/4
        // and reaches 1 at t 1; values are compared within 1e-12.
        QTest::newRow("1/8, lowest point") << 0.125 << 0.1171875 << -1.0 / 48;
        QTest::newRow("1/4") << 0.25 << 0.21875 << 0.0;
        QTest::newRow("1") << 1.0 << 0.5 << 1.0;
    }
    void confettiCurves()
    {
        QFETCH(double, t);
        QFETCH(double, h);
        QFETCH(double, v);
        QVERIFY(std::abs(ConfettiPieces::horizontalCurve(t) - h) < 1e-12);
        QVERIFY(std::abs(ConfettiPieces::verticalCurve(t) - v) < 1e-12);
    }

    void confettiPiecesAtRestAndAtTheEnd()
    {
        // A 1280 × 800 area; each piece starts outside the side it pops from and ends below the
        // bottom edge.
        const double W = 1280, H = 800;
        for (auto dir : {ConfettiPieces::FowardX, ConfettiPieces::BackwardX}) {
            ConfettiPieces pieces;
            pieces.setDirection(dir);
            pieces.setAreaWidth(W);
            pieces.setAreaHeight(H);
            QCOMPARE(pieces.count(), 50);
            for (int i = 0; i < pieces.count(); ++i) {
                const auto &p = pieces.pieces().at(i);
                // The ranges are half-open, so a random offset may reach the lower bound but not
                // the upper.
                QVERIFY(p.dx0 >= -25 && p.dx0 < 25 && p.dy0 >= -75 && p.dy0 < 75);
                QVERIFY(p.dx1 >= -450 && p.dx1 < 450 && p.dy1 >= 0 && p.dy1 < 1000);
                QVERIFY(p.kx >= 1 && p.kx <= 7 && p.ky >= 1 && p.ky <= 7 && p.kz >= 1 && p.kz <= 5);
                const double x0 = pieces.xAt(i, 0);
                // Forward pieces start more than 35 left of the area, backward ones more than 35
                // beyond its right edge.
                if (dir == ConfettiPieces::FowardX)
                    QVERIFY2(x0 < -35 && x0 + 30 < -5, qPrintable(QString::number(x0)));
                else
                    QVERIFY2(x0 > W + 35, qPrintable(QString::number(x0)));
                QVERIFY(pieces.yAt(i, 1) >= H); // fallen out of the bottom edge
                const QVariantMap end = pieces.pieceAt(i, 1.0);
                // At t 1 each rotation is 180 times the piece's factor, e.g. kx 3 gives rx 540.
                QCOMPARE(end.value("rx").toDouble(), 180.0 * p.kx);
                QCOMPARE(end.value("rz").toDouble(), 180.0 * p.kz);
                const QColor c = pieces.colorOf(i);
                // Alpha varies between 200 and 254 while the RGB part must be a palette entry.
                QVERIFY(c.alpha() >= 200 && c.alpha() <= 254);
                QVERIFY(ConfettiPieces::palette().contains(QColor(c.red(), c.green(), c.blue())));
            }
        }
        QCOMPARE(ConfettiPieces::directionText(ConfettiPieces::BackwardX), QStringLiteral("PopDirection.backwardX"));
    }

    void confettiColoursComeFromOneGenerator()
    {
        // generators made per piece in one instant would give all fifty one colour
        ConfettiPieces pieces;
        QSet<QRgb> colours;
        for (int i = 0; i < pieces.count(); ++i)
            colours.insert(pieces.colorOf(i).rgb());
        // More than five distinct colours among fifty pieces shows the draws differ.
        QVERIFY2(colours.size() > 5, qPrintable(QString::number(colours.size())));
        QSet<int> kx;
        for (const auto &p : pieces.pieces())
            kx.insert(p.kx);
        QVERIFY(kx.size() > 2);
    }

    void loading_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("status");
        // read from a folder without the lists; or with the chosen list alone (no
        // full list, so no dictionary)
        QTest::addColumn<bool>("emptyFolder");
        QTest::addColumn<bool>("listAlone");
        QTest::addColumn<QString>("message");
        QTest::newRow("JSS, 4 letters") << "JSS" << 4 << int(LoadingState::Ready) << false << false << QString();
        QTest::newRow("full list, 8 letters") << "All" << 8 << int(LoadingState::Ready) << false << false << QString();
        QTest::newRow("no words of 3 letters") << "JSS" << 3 << int(LoadingState::NoWords) << false << false
                                               << "The JSS wordlist has no words of 3 letters. Go back and choose "
                                                  "another length or list.";
        QTest::newRow("a list that is not in the table") << "../question" << 5 << int(LoadingState::Failed) << false
                                                         << false << "There is no word list named \"../question\".";
        QTest::newRow("a list that cannot be read") << "SSS" << 5 << int(LoadingState::Failed) << true << false
                                                    << "The SSS wordlist could not be read.";
        QTest::newRow("no dictionary to check guesses") << "SSS" << 5 << int(LoadingState::Failed) << true << true
                                                        << "The dictionary could not be read.";
    }
    void loading()
    {
        QFETCH(QString, stem);
        QFETCH(int, length);
        QFETCH(int, status);
        QFETCH(bool, emptyFolder);
        QFETCH(bool, listAlone);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (listAlone) {
            QFile list(folder.filePath(stem + ".txt"));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("apple\nlemon\n");
        }
        LoadingState state;
        // Synchronous loading lets status and the loaded signal be checked right after load().
        state.setSynchronous(true);
        state.setDicBook(stem);
        state.setWordLength(length);
        // Only the rows flagged emptyFolder point the loader at the temporary folder; the others
        // keep its default source.
        if (emptyFolder)
            state.setListFolder(folder.path());
        QSignalSpy loaded(&state, &LoadingState::loaded);
        state.load();
        QCOMPARE(int(state.status()), status);
        // loaded fires once on Ready and never on a failure.
        QCOMPARE(loaded.count(), status == LoadingState::Ready ? 1 : 0);
        if (status == LoadingState::Ready) {
            QVERIFY(!state.questionSet().isEmpty());
            for (const QString &w : state.questionSet())
                QCOMPARE(w.size(), length);
            QVERIFY(BeeDictionary::validationDatabase().loaded());
        } else {
            QVERIFY(state.questionSet().isEmpty()); // nothing is handed on
            QCOMPARE(state.message(), message);
        }
    }

    void dictionaryIsReadOncePerRun()
    {
        for (int i = 0; i < 2; ++i) {
            LoadingState state;
            state.setSynchronous(true);
            state.setDicBook("JSS");
            state.load();
            QCOMPARE(state.status(), LoadingState::Ready);
        }
        // Two loads in one run read the dictionary once; init() reset it before this test.
        QCOMPARE(BeeDictionary::validationDatabase().loads(), 1);
    }

    void aGoneLoadingPageGetsNoLateResult()
    {
        LoadingState state;
        state.setDicBook("JSS");
        QSignalSpy loaded(&state, &LoadingState::loaded);
        state.load(); // on a worker thread
        // Cancelling right after load must drop the worker's result, so there is no loaded signal
        // and status stays Loading.
        state.cancel();
        QTest::qWait(300);
        // Waiting for the pool and then processing events gives any late result its chance to
        // arrive.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(state.status(), LoadingState::Loading);
        // retry loads again and reaches Ready.
        state.retry();
        QTRY_COMPARE(state.status(), LoadingState::Ready);
    }

    void settingsDefaults()
    {
        BeeSettings s;
        QCOMPARE(s.wordLength(), 5);
        QCOMPARE(s.maxAttempts(), 6);
        QCOMPARE(s.selectedDicBook(), 0);
        QCOMPARE(s.lengthColor(), QColor(0xFF4CAF50));
        QCOMPARE(s.attemptColor(), QColor(0xFF26A69A));
        QCOMPARE(s.dicBookColor(), QColor(0xFF3F51B5));
        s.setWordLength(8);
        s.setMaxAttempts(1);
        // Index 2 of the list table is the JSS stem.
        s.setSelectedDicBook(2);
        QCOMPARE(s.lengthColor(), QColor(0xFFF06292));
        QCOMPARE(s.attemptColor(), QColor(0xFFF4511E));
        QCOMPARE(s.dicBookStem(), QStringLiteral("JSS"));
        s.setWordLength(9); // outside 4 to 8: unchanged
        QCOMPARE(s.wordLength(), 8);
        // Eight word lists are offered.
        QCOMPARE(s.dicBooks().size(), 8);
    }

    // Each choice has its own colour, which heads its panel.
    void settingsColours_data()
    {
        QTest::addColumn<bool>("length");
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("colour");
        const QList<QRgb> lengths {0xFF81C784, 0xFF4CAF50, 0xFF4DB6AC, 0xFF009688, 0xFFF06292};
        // Lengths 4 to 8 use lengths.at(n - 4) and attempts 1 to 8 use attempts.at(n - 1); e.g. 8
        // letters takes the fifth colour.
        for (int n = 4; n <= 8; ++n)
            QTest::addRow("%d letters", n) << true << n << QColor::fromRgba(lengths.at(n - 4));
        const QList<QRgb> attempts {0xFFF4511E, 0xFFFFA726, 0xFF00BCD4, 0xFF42A5F5,
                                    0xFF1E88E5, 0xFF26A69A, 0xFF00897B, 0xFF388E3C};
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("%d attempts", n) << false << n << QColor::fromRgba(attempts.at(n - 1));
    }
    void settingsColours()
    {
        QFETCH(bool, length);
        QFETCH(int, value);
        QFETCH(QColor, colour);
        BeeSettings s;
        if (length) {
            s.setWordLength(value);
            QCOMPARE(s.lengthColor(), colour);
            // The colour list and the current colour must agree.
            QCOMPARE(s.lengthColors().at(value - 4).value<QColor>(), colour);
        } else {
            s.setMaxAttempts(value);
            QCOMPARE(s.attemptColor(), colour);
            QCOMPARE(s.attemptColors().at(value - 1).value<QColor>(), colour);
        }
    }

    // The settings panel offers word lengths 4 to 8 and 1 to 8 attempts; a choice
    // outside those leaves the setting as it was (5 letters, 6 attempts at start).
    void settingsStayInTheirRanges_data()
    {
        QTest::addColumn<bool>("length");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("length 3") << true << 3 << 5;
        QTest::newRow("length 4") << true << 4 << 4;
        QTest::newRow("length 8") << true << 8 << 8;
        QTest::newRow("length 9") << true << 9 << 5;
        QTest::newRow("attempts 0") << false << 0 << 6;
        QTest::newRow("attempts 1") << false << 1 << 1;
        QTest::newRow("attempts 8") << false << 8 << 8;
        QTest::newRow("attempts 9") << false << 9 << 6;
    }
    void settingsStayInTheirRanges()
    {
        QFETCH(bool, length);
        QFETCH(int, value);
        QFETCH(int, expected);
        BeeSettings s;
        if (length) {
            s.setWordLength(value);
            QCOMPARE(s.wordLength(), expected);
            // The colour follows the kept value, not the refused one.
            QCOMPARE(s.lengthColor(), s.lengthColors().at(expected - 4).value<QColor>());
        } else {
            s.setMaxAttempts(value);
            QCOMPARE(s.maxAttempts(), expected);
            QCOMPARE(s.attemptColor(), s.attemptColors().at(expected - 1).value<QColor>());
        }
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a window system.
QTEST_GUILESS_MAIN(TstBeePage)
#include "tst_beepage.moc"
