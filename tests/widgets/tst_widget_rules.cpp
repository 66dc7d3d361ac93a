/*
 * Checks the game rules that the widgets rely on. These cover the prize ladder's amounts, words,
 * pictures and geometry, the countdown and answer texts, score writing through GameScores, the
 * rounded picture frame, random draws, and a guard that closes a dialog by itself. init reopens
 * the score box in memory with user_id 42, and installs the cleared FakeScoreStore member as
 * GameScores' store. cleanup uninstalls it, so the score writes made in a test go to m_store. Pure
 * rules are tested through row tables, while PrizeLadder is built without a parent and read
 * through rungsFor.
 */
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "FakeScoreStore.h"
#include "box/Box.h"
#include "rules/GameCore.h"
#include "rules/GameScores.h"
#include "rules/GameSources.h"
#include "rules/GameText.h"
#include "rules/PrizeLadder.h"
#include "rules/SelfCloseGuard.h"
#include "views/RoundedPicture.h"
#include "support/ZoneSwitch.h"

class TestWidgetRules : public QObject
{
    Q_OBJECT

private slots:
    // Leaves no box open once the last test has run.
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        // Every box is closed before the score box is reopened. The user_id of 42 is what the
        // score write test later expects to see as userId.
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 42);
        // The store lives as long as the test object, so writes from earlier tests are cleared
        // here rather than by recreating it.
        m_store.clear();
        GameScores::setStore(&m_store);
    }
    void cleanup() { GameScores::setStore(nullptr); }

    // Only the fifteen ladder amounts have words, with the exact text, capitals and commas each
    // row fixes. The top amount gives 1 MILLION, and any other amount, including zero and
    // negatives, gives Zero.
    void amountInWords_data()
    {
        QTest::addColumn<int>("prize");
        QTest::addColumn<QString>("words");
        QTest::newRow("500") << 500 << "Five hundred Naira only";
        QTest::newRow("1000") << 1000 << "One thousand naira Only";
        QTest::newRow("2000") << 2000 << "Two thousand naira Only";
        QTest::newRow("3000") << 3000 << "Three thousand naira Only";
        QTest::newRow("5000") << 5000 << "Five thousand naira Only";
        QTest::newRow("7500") << 7500 << "Seven thousand, Five hundred naira Only";
        QTest::newRow("10000") << 10000 << "Ten thousand naira Only";
        QTest::newRow("12500 in full") << 12500 << "Twelve thousand five hundred naira Only";
        QTest::newRow("15000") << 15000 << "Fifteen thousand naira Only";
        QTest::newRow("25000") << 25000 << "Twenty-five thousand naira Only";
        QTest::newRow("50000") << 50000 << "Fifty thousand naira Only";
        QTest::newRow("100000") << 100000 << "One hundred thousand naira Only";
        QTest::newRow("250000") << 250000 << "Two hundred and Fifty thousand naira Only";
        QTest::newRow("500000") << 500000 << "Five hundred thousand naira Only";
        QTest::newRow("1000000") << 1000000 << "1 MILLION";
        QTest::newRow("0 is off the ladder") << 0 << "Zero";
        QTest::newRow("12000 is off the ladder") << 12000 << "Zero";
        QTest::newRow("negative") << -500 << "Zero";
    }
    void amountInWords()
    {
        QFETCH(int, prize);
        QFETCH(QString, words);
        QCOMPARE(Ladder::amountInWords(prize), words);
    }

    // Walks Ladder::rungs() itself, so a rung added to the ladder without words fails even though
    // no row lists it.
    void everyRungHasWords()
    {
        for (const auto &r : Ladder::rungs())
            QVERIFY2(Ladder::amountInWords(r.amount) != QLatin1String("Zero"), qPrintable(QString::number(r.amount)));
    }

    // number is the 1-based rung position. bottomHigh and bottomOther are the bottomFactor values
    // for the highlighted look and for the others. stillToWin is the picture of a rung not yet
    // reached: rungs 5 and 10 use bigAmount, rung 1 useds, and rung 15 million.
    void rungTable_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("bottomHigh");
        QTest::addColumn<double>("bottomOther");
        QTest::addColumn<QString>("stillToWin");
        const QString a = QStringLiteral("assets/images/amounts.png");
        const QString b = QStringLiteral("assets/images/bigAmount.png");
        QTest::newRow("1") << 1 << 500 << QStringLiteral("₦ 500") << 0.059 << 0.07 << QStringLiteral("assets/images/useds.png");
        QTest::newRow("2") << 2 << 1000 << QStringLiteral("₦ 1,000") << 0.112 << 0.123 << a;
        QTest::newRow("3") << 3 << 2000 << QStringLiteral("₦ 2,000") << 0.166 << 0.177 << a;
        QTest::newRow("4") << 4 << 3000 << QStringLiteral("₦ 3,000") << 0.219 << 0.23 << a;
        QTest::newRow("5") << 5 << 5000 << QStringLiteral("₦ 5,000") << 0.272 << 0.283 << b;
        QTest::newRow("6") << 6 << 7500 << QStringLiteral("₦ 7,500") << 0.325 << 0.336 << a;
        QTest::newRow("7") << 7 << 10000 << QStringLiteral("₦ 10,000") << 0.379 << 0.39 << a;
        QTest::newRow("8") << 8 << 12500 << QStringLiteral("₦ 12,500") << 0.434 << 0.445 << a;
        QTest::newRow("9") << 9 << 15000 << QStringLiteral("₦ 15,000") << 0.489 << 0.5 << a;
        QTest::newRow("10") << 10 << 25000 << QStringLiteral("₦ 25,000") << 0.542 << 0.553 << b;
        QTest::newRow("11") << 11 << 50000 << QStringLiteral("₦ 50,000") << 0.595 << 0.606 << a;
        QTest::newRow("12") << 12 << 100000 << QStringLiteral("₦ 100,000") << 0.649 << 0.66 << a;
        QTest::newRow("13") << 13 << 250000 << QStringLiteral("₦ 250,000") << 0.704 << 0.715 << a;
        QTest::newRow("14") << 14 << 500000 << QStringLiteral("₦ 500,000") << 0.759 << 0.77 << a;
        // The top rung has no label, and both of its bottoms are equal, so highlighting does not
        // move it.
        QTest::newRow("15") << 15 << 1000000 << QString() << 0.826 << 0.826 << QStringLiteral("assets/images/million.png");
    }
    void rungTable()
    {
        QFETCH(int, number);
        QFETCH(int, amount);
        QFETCH(QString, label);
        QFETCH(double, bottomHigh);
        QFETCH(double, bottomOther);
        QFETCH(QString, stillToWin);
        // The table number is 1-based, while the list is indexed from 0.
        const Ladder::Rung &r = Ladder::rungs().at(number - 1);
        QCOMPARE(r.amount, amount);
        QCOMPARE(QString::fromUtf8(r.label), label);
        QCOMPARE(r.bottomHighlighted, bottomHigh);
        QCOMPARE(r.bottomOther, bottomOther);
        QCOMPARE(QString::fromUtf8(r.stillToWin), stillToWin);
        // What the phone ladder draws: the rung still to win after the first prize
        // (rung 1 is then the one won), highlighted when it is the prize just won.
        PrizeLadder ladder(nullptr);
        // At prize 500 rung 1 is the one won, so only rungs 2 to 15 can show their still-to-win
        // look; rung 1 is skipped.
        const QVariantMap atFirst = ladder.rungsFor(500).at(number - 1).toMap();
        if (number > 1) {
            QCOMPARE(atFirst.value("picture").toString(), stillToWin);
            QCOMPARE(atFirst.value("bottomFactor").toDouble(), bottomOther);
        }
        // Each rung, at its own prize, is the highlighted one, with the correct_answer picture,
        // the highlighted bottom and its label.
        const QVariantMap won = ladder.rungsFor(amount).at(number - 1).toMap();
        QCOMPARE(won.value("picture").toString(), QStringLiteral("assets/images/correct_answer.png"));
        QCOMPARE(won.value("bottomFactor").toDouble(), bottomHigh);
        QCOMPARE(won.value("label").toString(), label);
    }

    // The look of every rung for a prize: H highlighted, S still to win, P passed.
    void rungLooks_data()
    {
        // For prize 7500, rung 6 is won, rungs 1 to 5 are passed and 7 to 15 are still to win.
        // Prize 0 matches no rung, yet rung 1 shows as passed and none is highlighted.
        QTest::addColumn<int>("prize");
        QTest::addColumn<QString>("looks");
        QTest::newRow("500") << 500 << "HSSSSSSSSSSSSSS";
        QTest::newRow("7500") << 7500 << "PPPPPHSSSSSSSSS";
        QTest::newRow("1000000") << 1000000 << "PPPPPPPPPPPPPPH";
        QTest::newRow("off the ladder, 0") << 0 << "PSSSSSSSSSSSSSS";
    }
    void rungLooks()
    {
        QFETCH(int, prize);
        QFETCH(QString, looks);
        PrizeLadder ladder(nullptr);
        const QVariantList rungs = ladder.rungsFor(prize);
        // There are always 15 rungs, even for a prize off the ladder.
        QCOMPARE(rungs.size(), 15);
        QString got;
        for (const QVariant &v : rungs) {
            const QVariantMap m = v.toMap();
            // highlighted is read before passed, which would hide a rung marked as both; the
            // second loop catches that case.
            got += m.value("highlighted").toBool() ? 'H' : m.value("passed").toBool() ? 'P' : 'S';
        }
        QCOMPARE(got, looks);
        // The rung just won is not also marked as passed.
        for (const QVariant &v : rungs) {
            const QVariantMap m = v.toMap();
            QVERIFY(!(m.value("highlighted").toBool() && m.value("passed").toBool()));
        }
    }

    // The heightFactor values are 0.075 for the first rung, 0.055 for the fifth and 0.045 for the
    // top. At prize 500 the first rung is highlighted, and the top shows million until it is won.
    void rungGeometry()
    {
        PrizeLadder ladder(nullptr);
        const QVariantList at500 = ladder.rungsFor(500);
        const QVariantMap first = at500.first().toMap();
        QCOMPARE(first.value("heightFactor").toDouble(), 0.075);
        QCOMPARE(first.value("bottomFactor").toDouble(), 0.059);
        QCOMPARE(first.value("picture").toString(), QStringLiteral("assets/images/correct_answer.png"));
        QCOMPARE(at500.at(4).toMap().value("picture").toString(), QStringLiteral("assets/images/bigAmount.png"));
        QCOMPARE(at500.at(4).toMap().value("heightFactor").toDouble(), 0.055);
        QCOMPARE(at500.at(14).toMap().value("picture").toString(), QStringLiteral("assets/images/million.png"));
        const QVariantMap top = ladder.rungsFor(1000000).at(14).toMap();
        QCOMPARE(top.value("picture").toString(), QStringLiteral("assets/images/correct_answer.png"));
        QCOMPARE(top.value("heightFactor").toDouble(), 0.045);
        // Once won, the top rung still has no label.
        QCOMPARE(top.value("label").toString(), QString());
    }

    // The countdown shows minutes and seconds from a minute up, plain seconds below.
    void countdownText_data()
    {
        // At 60 and above the text is two-digit minutes and seconds, so 61 gives 01:01 and 605
        // gives 10:05. Below 60 it is the bare number, and negatives give 0.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("the Fame start") << 61 << "01:01";
        QTest::newRow("a minute") << 60 << "01:00";
        QTest::newRow("just below a minute") << 59 << "59";
        QTest::newRow("the Millionaire start") << 31 << "31";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("end") << 0 << "0";
        QTest::newRow("never below 0") << -2 << "0";
        QTest::newRow("ten minutes and more") << 605 << "10:05";
    }
    void countdownText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(GameText::countdownText(seconds), text);
    }

    // Only the exact marker "remove" empties an option's place.
    void optionHidden_data()
    {
        // The comparison is exact: case, blanks, an empty text and the word null all leave the
        // option shown.
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("remove") << "remove" << true;
        QTest::newRow("null is a text here") << "null" << false;
        QTest::newRow("capitalised") << "Remove" << false;
        QTest::newRow("padded") << " remove" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("an answer") << "Lagos" << false;
    }
    void optionHidden()
    {
        QFETCH(QString, option);
        QFETCH(bool, hidden);
        QCOMPARE(GameText::optionHidden(option), hidden);
    }

    void chequeDate()
    {
        // Month and day are zero-padded to two digits, and the text ends with a blank.
        QCOMPARE(Ladder::chequeDate(QDate(2026, 12, 14)), QStringLiteral("2026-12-14 "));
        QCOMPARE(Ladder::chequeDate(QDate(2024, 1, 5)), QStringLiteral("2024-01-05 "));
    }

    // The games' clock and the cheque's date are the device's local ones. At any moment
    // the date at UTC+14 or the one at UTC-12 (or both) is not the date in UTC.
    void clockAndChequeDateAreLocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // The two extreme offsets make a UTC-based clock fail on any day; the two ordinary zones
        // check common cases.
        QTest::newRow("Lagos") << QByteArray("Africa/Lagos");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("UTC+14") << QByteArray("Pacific/Kiritimati");
        QTest::newRow("UTC-12") << QByteArray("Etc/GMT+12");
    }
    void clockAndChequeDateAreLocal()
    {
        QFETCH(QByteArray, zone);
        // The checks below expect the local clock to follow zone for the rest of the slot.
        // available() failing stops the row with the zone name as the message.
        const ZoneSwitch in(zone);
        QVERIFY2(in.available(), zone.constData());
        const QTimeZone tz(zone);
        PrizeLadder ladder(nullptr);
        // The clock and the cheque are read between two UTC readings, so now can be checked to lie
        // between them.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QDateTime now = QtTimeSource().now();
        const QString cheque = ladder.todayText();
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QVERIFY(before <= now && now <= after);
        // The offset of now must be the zone's offset at that instant, and its date the date
        // there.
        QCOMPARE(now.offsetFromUtc(), tz.offsetFromUtc(now));
        QCOMPARE(now.date(), now.toTimeZone(tz).date());
        // (midnight may fall between the two readings)
        QVERIFY2(cheque == Ladder::chequeDate(before.toTimeZone(tz).date())
                     || cheque == Ladder::chequeDate(after.toTimeZone(tz).date()),
                 qPrintable(cheque));
    }

    void answerLetter_data()
    {
        // order lists the option numbers in display order, and rightAns is matched against them as
        // text; the position of the match gives the letter. Numbers given as texts still match. No
        // match, a padded or empty rightAns, or an empty order falls back to D.
        QTest::addColumn<QVariantList>("order");
        QTest::addColumn<QString>("rightAns");
        QTest::addColumn<QString>("text");
        // With order 3, 1, 4, 2, rightAns "4" sits at index 2, giving C.
        const QVariantList order{3, 1, 4, 2};
        QTest::newRow("first") << order << "3" << "The correct answer is A";
        QTest::newRow("second") << order << "1" << "The correct answer is B";
        QTest::newRow("third") << order << "4" << "The correct answer is C";
        QTest::newRow("fourth") << order << "2" << "The correct answer is D";
        QTest::newRow("not a position") << order << "7" << "The correct answer is D";
        QTest::newRow("padded text does not match") << order << " 4" << "The correct answer is D";
        QTest::newRow("empty") << order << "" << "The correct answer is D";
        QTest::newRow("order as texts") << QVariantList{"2", "4", "1", "3"} << "4" << "The correct answer is B";
        // A one-item order that matches gives A.
        QTest::newRow("short order") << QVariantList{1} << "1" << "The correct answer is A";
        QTest::newRow("no order") << QVariantList{} << "1" << "The correct answer is D";
    }
    void answerLetter()
    {
        QFETCH(QVariantList, order);
        QFETCH(QString, rightAns);
        QFETCH(QString, text);
        QCOMPARE(Ladder::answerText(order, rightAns), text);
    }

    // Which dialog writes what (after 3 right answers, prize 2000).
    void whoWritesWhat_data()
    {
        // These rows trace valueFor with a prize of 2000 and 3 right answers. The phone cheque
        // stores the count, the windows cheque and take-money dialogs store the naira amount, and
        // the ladder stores the count as decimal text. A wrong answer stores 0, except on the
        // phone without reset, which yields an invalid value.
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("phone cheque: right answers") << int(ScoreRules::Writer::PhoneCheque) << true << QVariant(3);
        QTest::newRow("windows cheque: naira") << int(ScoreRules::Writer::WindowsCheque) << true << QVariant(2000);
        QTest::newRow("windows take money: naira") << int(ScoreRules::Writer::WindowsTakeMoney) << true << QVariant(2000);
        QTest::newRow("phone oops, reset") << int(ScoreRules::Writer::PhoneWrong) << true << QVariant(0);
        QTest::newRow("phone oops, no reset") << int(ScoreRules::Writer::PhoneWrong) << false << QVariant();
        QTest::newRow("windows oops") << int(ScoreRules::Writer::WindowsWrong) << false << QVariant(0);
        QTest::newRow("ladder: decimal text") << int(ScoreRules::Writer::Ladder) << true << QVariant(QStringLiteral("3"));
    }
    void whoWritesWhat()
    {
        QFETCH(int, writer);
        QFETCH(bool, reset);
        QFETCH(QVariant, value);
        // The writer is kept in the table as an int and cast back to the enum.
        const QVariant got = ScoreRules::valueFor(static_cast<ScoreRules::Writer>(writer), 2000, 3, reset);
        QCOMPARE(got.isValid(), value.isValid());
        if (value.isValid()) {
            QCOMPARE(got, value);
            // The type is compared on its own, so an int where text is expected, as for the
            // ladder, fails.
            QCOMPARE(got.typeId(), value.typeId());
        }
    }

    // A picture in a rounded frame: the corners outside the rounding stay clear (no
    // square corner of the picture), the border lies over the picture's edge, and the
    // picture fills the rest.
    void roundedPictureFrame()
    {
        QImage red(200, 100, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // framed is called with a radius of 15 and a border of 2. The corner points, and (2,2) and
        // (197,97) just inside them, lie outside the rounding. (100,3) lies just past the 2-pixel
        // border, so it shows the picture.
        const QImage f = RoundedPicture::framed(red, QSizeF(200, 100), 15, 2, Qt::white, false);
        QCOMPARE(f.size(), QSize(200, 100));
        for (const QPoint corner : {QPoint(0, 0), QPoint(2, 2), QPoint(199, 0), QPoint(0, 99), QPoint(197, 97)})
            QCOMPARE(qAlpha(f.pixel(corner)), 0);
        // the border, 2 wide, on each straight edge
        for (const QPoint edge : {QPoint(100, 0), QPoint(100, 1), QPoint(0, 50), QPoint(199, 50), QPoint(100, 99)})
            QCOMPARE(QColor(f.pixel(edge)), QColor(Qt::white));
        QCOMPARE(QColor(f.pixel(100, 3)), QColor(Qt::red));
        QCOMPARE(QColor(f.pixel(100, 50)), QColor(Qt::red));
        // no picture: the border alone
        const QImage empty = RoundedPicture::framed(QImage(), QSizeF(50, 50), 15, 2, Qt::white, false);
        QCOMPARE(qAlpha(empty.pixel(25, 25)), 0);
        QCOMPARE(QColor(empty.pixel(25, 0)), QColor(Qt::white));
    }

    // The games' own draws stay in 0 .. n - 1 and reach each value of it.
    void freshDrawsStayInTheirRange()
    {
        // bounded(0) and bounded(1) both give 0. 400 draws of bounded(4) must reach all four
        // values, and the chance of missing one is about 4 × 0.75^400.
        FreshRandomSource random;
        QCOMPARE(random.bounded(0), 0);
        QCOMPARE(random.bounded(1), 0);
        QSet<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = random.bounded(4);
            QVERIFY2(v >= 0 && v < 4, qPrintable(QString::number(v)));
            seen.insert(v);
        }
        QCOMPARE(seen.size(), 4);
    }

    // A subject id is a whole decimal number, blanks around it allowed.
    void subjectIds_data()
    {
        // Only base 10 is accepted, so 010 is 10 and 0x10 is refused. Ids may exceed 32 bits,
        // hence qlonglong.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qlonglong>("id");
        QTest::newRow("plain") << "7" << true << 7LL;
        QTest::newRow("padded") << " 12 " << true << 12LL;
        QTest::newRow("leading zero is decimal") << "010" << true << 10LL;
        QTest::newRow("large") << "9000000000" << true << 9000000000LL;
        QTest::newRow("trailing letters") << "7a" << false << 0LL;
        QTest::newRow("hexadecimal") << "0x10" << false << 0LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("blanks only") << "  " << false << 0LL;
    }
    void subjectIds()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qlonglong, id);
        // -1 marks that the output was not written; refused rows must leave it as it is.
        qlonglong got = -1;
        QCOMPARE(ScoreRules::parseSubjectId(text, &got), ok);
        QCOMPARE(got, ok ? id : -1LL); // untouched when refused
    }

    // The box holds the prize and the subject of the game while it runs, each written
    // when it changes; a game not running leaves them as they are.
    void prizeAndSubjectAreStoredWhileTheGameRuns()
    {
        // The checks show that key 4 holds the prize and key 5 the subject. GameCore gets the
        // score box as its only source.
        Box *box = Box::score();
        QVERIFY(box);
        QObject owner;
        GameCore core(&owner, 30);
        core.setSources(nullptr, nullptr, nullptr, box);
        // The first argument tells whether the game runs, and with false nothing is written.
        core.notify(false, 500, QStringLiteral("7"));
        QVERIFY(!box->contains(QStringLiteral("4")));
        QVERIFY(!box->contains(QStringLiteral("5")));
        core.notify(true, 1000, QStringLiteral("7"));
        QCOMPARE(box->get(QStringLiteral("4")), QVariant(1000));
        QCOMPARE(box->get(QStringLiteral("5")), QVariant(QStringLiteral("7")));
        // Only the subject changed, and it alone is rewritten.
        core.notify(true, 1000, QStringLiteral("8"));
        QCOMPARE(box->get(QStringLiteral("5")), QVariant(QStringLiteral("8")));
        // After the game stops, the last values written stay in place.
        core.notify(false, 2000, QStringLiteral("9"));
        QCOMPARE(box->get(QStringLiteral("4")), QVariant(1000));
        QCOMPARE(box->get(QStringLiteral("5")), QVariant(QStringLiteral("8")));
    }

    void updateScoreWritesTheRowForTheStoredUser()
    {
        // The spy must exist before updateScore, or the signal would be missed.
        QSignalSpy written(GameScores::instance(), &GameScores::scoreWritten);
        bool finished = false, result = false;
        GameScores::instance()->updateScore(QStringLiteral("3"), 2000, [&](bool ok) { finished = true; result = ok; });
        // The callback has not run when updateScore returns. QTRY_VERIFY then spins the event loop
        // until it does, up to its default timeout.
        QVERIFY(!finished);  // the write finishes later
        QTRY_VERIFY(finished);
        QVERIFY(result);
        QCOMPARE(m_store.writes().size(), 1);
        const QVariantMap w = m_store.writes().first().toMap();
        // The subject id is stored as a qlonglong parsed from the text, and userId comes from the
        // user_id that init put in the score box.
        QCOMPARE(w.value("_id").toLongLong(), 3);
        QCOMPARE(w.value("_id").typeId(), QMetaType::LongLong);
        QCOMPARE(w.value("Millionairescore"), QVariant(2000));
        QCOMPARE(w.value("userId").toInt(), 42);
        QCOMPARE(written.size(), 1);
    }

    void badSubjectIdFailsBeforeTheStore_data()
    {
        // Each row fails parseSubjectId, including a valid number followed by more text.
        QTest::addColumn<QString>("subjectId");
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "maths";
        QTest::newRow("real") << "3.0";
        QTest::newRow("hex") << "0x3";
        QTest::newRow("sql") << "3; DROP TABLE subjectScoreTablename";
    }
    void badSubjectIdFailsBeforeTheStore()
    {
        QFETCH(QString, subjectId);
        bool finished = false, result = true;
        // The warning is declared before the call. QTest fails the slot if it is then not printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Score write skipped"));
        QSignalSpy written(GameScores::instance(), &GameScores::scoreWritten);
        GameScores::instance()->updateScore(subjectId, 0, [&](bool ok) { finished = true; result = ok; });
        // A refused id finishes at once, without waiting for the event loop.
        QVERIFY(finished);
        QVERIFY(!result);
        // The attempt is announced as a failed write.
        QCOMPARE(written.size(), 1);
        // The third signal argument carries the outcome.
        QCOMPARE(written.first().at(2).toBool(), false);
        // Lets any queued store work run before counting, so a write sent despite the refusal
        // would be seen.
        QCoreApplication::processEvents();
        QCOMPARE(m_store.writes().size(), 0);
    }

    void failedWriteIsLoggedAndReported()
    {
        // The dynamic property makes the fake store fail its next write. The expected warning must
        // quote its failure text.
        m_store.setProperty("failNext", true);
        bool finished = false, result = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Score write failed.*disk full"));
        GameScores::instance()->updateScore(QStringLiteral("10"), 0, [&](bool ok) { finished = true; result = ok; });
        QTRY_VERIFY(finished);
        QVERIFY(!result);
    }

    // Steps: a arm, c closed by the user, f the delay fires. Result: closes requested.
    void selfCloseGuard_data()
    {
        // Arming counts once per guard, so afaf gives one request. A close before firing cancels
        // it for good, even when armed again, as acaf shows.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("closeRequests");
        QTest::newRow("fires while open") << "af" << 1;
        QTest::newRow("closed first: nothing") << "acf" << 0;
        QTest::newRow("fires once only") << "aff" << 1;
        QTest::newRow("armed once per dialog") << "afaf" << 1;
        QTest::newRow("never armed") << "f" << 0;
        QTest::newRow("closed after firing") << "afc" << 1;
        QTest::newRow("closed, then armed again") << "acaf" << 0;
    }
    void selfCloseGuard()
    {
        QFETCH(QString, steps);
        QFETCH(int, closeRequests);
        SelfCloseGuard guard;
        // The default delay is 2000 ms.
        QCOMPARE(guard.interval(), 2000);
        QSignalSpy spy(&guard, &SelfCloseGuard::closeRequested);
        // fire() is called directly, so these rows need no timer.
        for (const QChar s : steps) {
            if (s == 'a') guard.arm();
            else if (s == 'c') guard.dialogClosed();
            else guard.fire();
        }
        QCOMPARE(spy.size(), closeRequests);
    }

    void selfCloseGuardTimer()
    {
        SelfCloseGuard guard;
        // With a 20 ms delay the armed guard must emit within a second. The dismissed guard is
        // closed at once, and then three delays pass without a request.
        guard.setInterval(20);
        QSignalSpy spy(&guard, &SelfCloseGuard::closeRequested);
        guard.arm();
        QVERIFY(spy.wait(1000));
        SelfCloseGuard dismissed;
        dismissed.setInterval(20);
        QSignalSpy none(&dismissed, &SelfCloseGuard::closeRequested);
        dismissed.arm();
        dismissed.dialogClosed();
        QTest::qWait(60);
        QCOMPARE(none.size(), 0);
    }

private:
    // Installed in GameScores by init and uninstalled by cleanup, so it records the writes of one
    // test at a time.
    FakeScoreStore m_store;
};

// Runs with a core application, whose event loop the waits above need.
QTEST_GUILESS_MAIN(TestWidgetRules)
#include "tst_widget_rules.moc"
