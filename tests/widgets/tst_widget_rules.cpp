#include <QSignalSpy>
#include <QTest>

#include "FakeScoreStore.h"
#include "box/Box.h"
#include "rules/GameScores.h"
#include "rules/PrizeLadder.h"
#include "rules/SelfCloseGuard.h"
#include "views/RoundedPicture.h"

class TestWidgetRules : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 42);
        m_store.clear();
        GameScores::setStore(&m_store);
    }
    void cleanup() { GameScores::setStore(nullptr); }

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

    void everyRungHasWords()
    {
        for (const auto &r : Ladder::rungs())
            QVERIFY2(Ladder::amountInWords(r.amount) != QLatin1String("Zero"), qPrintable(QString::number(r.amount)));
    }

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
        QTest::newRow("5") << 5 << 5000 << QStringLiteral("₦ 5,000") << 0.272 << 0.283 << b;
        QTest::newRow("7") << 7 << 10000 << QStringLiteral("₦ 10,000") << 0.379 << 0.39 << a;
        QTest::newRow("8") << 8 << 12500 << QStringLiteral("₦ 12,500") << 0.434 << 0.445 << a;
        QTest::newRow("10") << 10 << 25000 << QStringLiteral("₦ 25,000") << 0.542 << 0.553 << b;
        QTest::newRow("12") << 12 << 100000 << QStringLiteral("₦ 100,000") << 0.649 << 0.66 << a;
        QTest::newRow("14") << 14 << 500000 << QStringLiteral("₦ 500,000") << 0.759 << 0.77 << a;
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
        const Ladder::Rung &r = Ladder::rungs().at(number - 1);
        QCOMPARE(r.amount, amount);
        QCOMPARE(QString::fromUtf8(r.label), label);
        QCOMPARE(r.bottomHighlighted, bottomHigh);
        QCOMPARE(r.bottomOther, bottomOther);
        QCOMPARE(QString::fromUtf8(r.stillToWin), stillToWin);
    }

    // The look of every rung for a prize: H highlighted, S still to win, P passed.
    void rungLooks_data()
    {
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
        QCOMPARE(rungs.size(), 15);
        QString got;
        for (const QVariant &v : rungs) {
            const QVariantMap m = v.toMap();
            got += m.value("highlighted").toBool() ? 'H' : m.value("passed").toBool() ? 'P' : 'S';
        }
        QCOMPARE(got, looks);
    }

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
        QCOMPARE(top.value("label").toString(), QString());
    }

    void chequeDate()
    {
        QCOMPARE(Ladder::chequeDate(QDate(2026, 12, 14)), QStringLiteral("2026-12-14 "));
        QCOMPARE(Ladder::chequeDate(QDate(2024, 1, 5)), QStringLiteral("2024-01-05 "));
    }

    void answerLetter_data()
    {
        QTest::addColumn<QVariantList>("order");
        QTest::addColumn<QString>("rightAns");
        QTest::addColumn<QString>("text");
        const QVariantList order{3, 1, 4, 2};
        QTest::newRow("first") << order << "3" << "The correct answer is A";
        QTest::newRow("second") << order << "1" << "The correct answer is B";
        QTest::newRow("third") << order << "4" << "The correct answer is C";
        QTest::newRow("fourth") << order << "2" << "The correct answer is D";
        QTest::newRow("not a position") << order << "7" << "The correct answer is D";
        QTest::newRow("padded text does not match") << order << " 4" << "The correct answer is D";
        QTest::newRow("empty") << order << "" << "The correct answer is D";
        QTest::newRow("order as texts") << QVariantList{"2", "4", "1", "3"} << "4" << "The correct answer is B";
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
        const QVariant got = ScoreRules::valueFor(static_cast<ScoreRules::Writer>(writer), 2000, 3, reset);
        QCOMPARE(got.isValid(), value.isValid());
        if (value.isValid()) {
            QCOMPARE(got, value);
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

    void updateScoreWritesTheRowForTheStoredUser()
    {
        QSignalSpy written(GameScores::instance(), &GameScores::scoreWritten);
        bool finished = false, result = false;
        GameScores::instance()->updateScore(QStringLiteral("3"), 2000, [&](bool ok) { finished = true; result = ok; });
        QVERIFY(!finished);  // the write finishes later
        QTRY_VERIFY(finished);
        QVERIFY(result);
        QCOMPARE(m_store.writes().size(), 1);
        const QVariantMap w = m_store.writes().first().toMap();
        QCOMPARE(w.value("_id").toLongLong(), 3);
        QCOMPARE(w.value("_id").typeId(), QMetaType::LongLong);
        QCOMPARE(w.value("Millionairescore"), QVariant(2000));
        QCOMPARE(w.value("userId").toInt(), 42);
        QCOMPARE(written.size(), 1);
    }

    void badSubjectIdFailsBeforeTheStore_data()
    {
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
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Score write skipped"));
        GameScores::instance()->updateScore(subjectId, 0, [&](bool ok) { finished = true; result = ok; });
        QVERIFY(finished);
        QVERIFY(!result);
        QCoreApplication::processEvents();
        QCOMPARE(m_store.writes().size(), 0);
    }

    void failedWriteIsLoggedAndReported()
    {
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
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("closeRequests");
        QTest::newRow("fires while open") << "af" << 1;
        QTest::newRow("closed first: nothing") << "acf" << 0;
        QTest::newRow("fires once only") << "aff" << 1;
        QTest::newRow("armed once per dialog") << "afaf" << 1;
        QTest::newRow("never armed") << "f" << 0;
        QTest::newRow("closed after firing") << "afc" << 1;
    }
    void selfCloseGuard()
    {
        QFETCH(QString, steps);
        QFETCH(int, closeRequests);
        SelfCloseGuard guard;
        QCOMPARE(guard.interval(), 2000);
        QSignalSpy spy(&guard, &SelfCloseGuard::closeRequested);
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
    FakeScoreStore m_store;
};

QTEST_GUILESS_MAIN(TestWidgetRules)
#include "tst_widget_rules.moc"
