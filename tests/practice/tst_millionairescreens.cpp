#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "LayoutCheck.h"
#include "MillionaireGame.h"
#include "Platform.h"
#include "PracticeBank.h"
#include "PracticeFakes.h"
#include "QmlWarningGate.h"
#include "TestFixtures.h"
#include "box/Box.h"
#include "util/Navigator.h"

// The two Millionaire screens offscreen over a game object with a hand-driven clock:
// clicks on the options reach the game's result steps.
class TestMillionaireScreens : public QObject
{
    Q_OBJECT

    struct Screen
    {
        ManualTime time;
        SeededRandom random;
        FakeSoundBank sounds;
        MemoryStore store;
        MillionaireGame game;
        QQmlEngine engine;
        QQuickWindow window;
        std::unique_ptr<QObject> page;
    };

    static QVariantList questions(int n)
    {
        QVariantList out;
        for (int i = 0; i < n; ++i)
            out.append(QVariantMap{{"question", QStringLiteral("Question %1").arg(i)},
                                   {"options", QVariantList{"", "one", "two", "three", "four"}},
                                   {"right_ans", QString::number(i % 4 + 1)},
                                   {"note", "because"}});
        return out;
    }

    std::unique_ptr<Screen> open(const QString &name, MillionaireGame::Layout layout,
                                 const QVariantList &gameQuestions = questions(20), const QSize &size = {1400, 900})
    {
        auto s = std::make_unique<Screen>();
        TestFixtures::freshScoreBox();
        Box::score()->put("user_id", 42);
        Platform::instance()->setWindowsLayout(layout == MillionaireGame::Windows);
        TestFixtures::prepareQmlEngine(&s->engine);
        s->game.setSources(&s->time, &s->random, &s->sounds, &s->store, Box::score());
        s->game.setLayout(layout);
        s->window.resize(size);
        s->window.show();
        QQmlComponent component(&s->engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/Practice/%1.qml").arg(name)));
        if (component.status() != QQmlComponent::Ready) {
            qWarning() << component.errorString();
            return s;
        }
        QObject *obj = component.createWithInitialProperties(
            {{"game", QVariant::fromValue(&s->game)},
             {"questions", gameQuestions},
             {"subjectId", "7"},
             {"subjectName", "PHYSICS"},
             {"userId", 42}},
            s->engine.rootContext());
        s->page.reset(obj);
        if (auto *item = qobject_cast<QQuickItem *>(obj)) {
            item->setParentItem(s->window.contentItem());
            item->setSize(s->window.size());
        }
        return s;
    }

    static QQuickItem *findIn(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = findIn(child, name))
                return found;
        return nullptr;
    }
    static QQuickItem *find(Screen &s, const QString &name)
    {
        return findIn(s.window.contentItem(), name);
    }

    static void click(Screen &s, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, c.toPoint());
    }

    // The page's dialogs are closed as their own buttons would close them.
    void closeDialogs(Screen &s)
    {
        if (!s.page)
            return;
        QQmlExpression expr(qmlContext(s.page.get()), s.page.get(), QStringLiteral("GameDialogs.closeAll()"));
        expr.evaluate();
        if (expr.hasError())
            qWarning() << expr.error();
        QCoreApplication::processEvents();
    }

    // The screen past its introduction, its clock running.
    bool playing(Screen &s)
    {
        if (!s.page || !QTest::qWaitFor([&] { return s.game.started(); }))
            return false;
        s.game.beginPlay();
        closeDialogs(s);
        return true;
    }
    // Its dialogs closed, the screen gone, and nothing left due on its clock.
    void finish(Screen &s)
    {
        closeDialogs(s);
        s.page.reset();
        s.time.advance(60000);
    }

    static QVariant eval(Screen &s, const QString &code)
    {
        QQmlExpression expr(qmlContext(s.page.get()), s.page.get(), code);
        const QVariant v = expr.evaluate();
        if (expr.hasError())
            qWarning() << code << expr.error();
        return v;
    }

    static int rightPlace(const MillionaireGame &g)
    {
        for (int k = 0; k < 4; ++k)
            if (g.placeIsRight(k))
                return k;
        return -1;
    }

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }

    void cleanupTestCase() { Box::closeAll(); }

    void phoneTapOnTheRightOptionReachesTheLadder()
    {
        auto s = open("PratiseQuestions", MillionaireGame::Phone);
        QVERIFY(s->page);
        QTRY_VERIFY(s->game.started());
        QCOMPARE(s->game.questionCount(), 20);
        QCOMPARE(s->game.subjectName(), QString("PHYSICS"));
        s->game.beginPlay();
        closeDialogs(*s);
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        QSignalSpy ladder(&s->game, &MillionaireGame::ladderRequested);
        const int right = rightPlace(s->game);
        click(*s, find(*s, QStringLiteral("_ansBtn%1").arg(right)));
        QTRY_COMPARE(s->game.score(), 1);
        QCOMPARE(s->game.chosenPlace(), right);
        // A second tap during the wait is ignored.
        click(*s, find(*s, QStringLiteral("_ansBtn%1").arg((right + 1) % 4)));
        QCOMPARE(s->game.chosenPlace(), right);
        s->time.advance(3000);
        QCOMPARE(ladder.size(), 1);
        QCOMPARE(ladder.first().at(0).toInt(), 500);
        QCOMPARE(find(*s, "prizeLine")->property("text").toString(), QString::fromUtf8("\u20A6 1,000"));
        s->page.reset();
        s->time.advance(60000);
    }

    // "Got it" on the explanation panel brings back the result dialog that was open:
    // the prize ladder of a right answer, also in a new game after a wrong one.
    void phoneGotItReopensTheLadder_data()
    {
        QTest::addColumn<bool>("replayFirst");
        QTest::newRow("first answer") << false;
        QTest::newRow("after a wrong answer and Replay") << true;
    }
    void phoneGotItReopensTheLadder()
    {
        QFETCH(bool, replayFirst);
        auto s = open("PratiseQuestions", MillionaireGame::Phone);
        QVERIFY(s->page);
        QTRY_VERIFY(s->game.started());
        s->game.beginPlay();
        closeDialogs(*s);
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        if (replayFirst) {
            click(*s, find(*s, QStringLiteral("_ansBtn%1").arg((rightPlace(s->game) + 1) % 4)));
            QTRY_VERIFY(s->game.answered());
            closeDialogs(*s); // Replay of the wrong-answer dialog closes it and restarts
            s->game.restart();
            QTRY_VERIFY(s->game.tapsEnabled());
        }
        click(*s, find(*s, QStringLiteral("_ansBtn%1").arg(rightPlace(s->game))));
        QTRY_COMPARE(s->game.score(), 1);
        s->time.advance(3000);
        QTRY_VERIFY(find(*s, "Timeline"));
        // The ladder's won amount blinks: the page hands the ladder its blink
        // controller, whose value the highlighted label follows.
        {
            QQuickItem *ladderView = find(*s, "Timeline");
            auto *controller = ladderView->property("blinkController").value<QObject *>();
            QVERIFY(controller);
            QVERIFY(controller->property("value").isValid());
            controller->setProperty("value", 0.3);
            QTRY_COMPARE(ladderView->property("blink").toReal(), 0.3);
        }
        closeDialogs(*s); // as EXPLAIN does before the panel opens
        QTRY_VERIFY(!find(*s, "Timeline"));
        // EXPLAIN opens the panel through the controller the panel gave GeneralSettings.
        QQmlExpression explain(qmlContext(s->page.get()), s->page.get(),
                               QStringLiteral("GameDialogs.openPanel('because'); "
                                              "GeneralSettings.panelController !== null "
                                              "&& GeneralSettings.panelController.isAttached"));
        QVERIFY(explain.evaluate().toBool());
        // The open sheet is drawn whole: its picture covers the sheet, half the page.
        QTRY_VERIFY(find(*s, "explanationPicture"));
        QQuickItem *sheet = find(*s, "explanationSheet");
        QVERIFY(sheet);
        QCOMPARE(sheet->height(), qobject_cast<QQuickItem *>(s->page.get())->height() / 2);
        QCOMPARE(find(*s, "explanationPicture")->height(), sheet->height());
        // The text is inset from both edges as the option texts are, centred as its
        // button is.
        {
            QQuickItem *text = find(*s, "explanationText");
            QQuickItem *button = find(*s, "panelGotIt");
            QVERIFY(text && button);
            const QRectF t = text->mapRectToItem(sheet, QRectF(0, 0, text->width(), text->height()));
            const QRectF b = button->mapRectToItem(sheet, QRectF(0, 0, button->width(), button->height()));
            QCOMPARE(t.left(), 30.0);
            QCOMPARE(sheet->width() - t.right(), 30.0);
            QCOMPARE(t.center().x(), b.center().x());
        }
        QQmlExpression gotIt(qmlContext(s->page.get()), s->page.get(), QStringLiteral("panelGotIt()"));
        gotIt.evaluate();
        QVERIFY2(!gotIt.hasError(), qPrintable(gotIt.error().toString()));
        QTRY_VERIFY(find(*s, "Timeline"));
        s->page.reset();
        s->time.advance(60000);
    }

    // A wrong click in the Windows game: the chosen place shows its wrong picture and
    // the right answer shows its correct picture, in the same row (through the wrong
    // picture's clear half) or in the other row (the plain picture left out).
    void windowsWrongClickShowsTheRightAnswer_data()
    {
        QTest::addColumn<bool>("sameRow");
        QTest::newRow("right answer in the same row") << true;
        QTest::newRow("right answer in the other row") << false;
    }
    void windowsWrongClickShowsTheRightAnswer()
    {
        QFETCH(bool, sameRow);
        auto s = open("WindowsPracticeQuiz", MillionaireGame::Windows);
        QVERIFY(s->page);
        QTRY_VERIFY(s->game.started());
        s->game.beginPlay();
        QTRY_VERIFY(s->game.countdownRunning());
        const int right = rightPlace(s->game);
        const int wrong = sameRow ? (right ^ 1) : (right < 2 ? 2 : 0);
        s->game.answer(wrong);
        QTRY_COMPARE(s->game.chosenPlace(), wrong);
        QQuickItem *chosenRow = find(*s, QStringLiteral("answerRow%1").arg(wrong / 2));
        QQuickItem *rightRow = find(*s, QStringLiteral("answerRow%1").arg(right / 2));
        QVERIFY(chosenRow && rightRow);
        QQuickItem *chosenPicture = findIn(chosenRow, QStringLiteral("rowPicture"));
        QTRY_VERIFY(chosenPicture->property("source").toString().endsWith(
            wrong % 2 == 0 ? QStringLiteral("options_right_wrong.png") : QStringLiteral("options_left_wrong.png")));
        QVERIFY(chosenPicture->isVisible());
        QQuickItem *underlay = findIn(rightRow, QStringLiteral("rowUnderlay"));
        QVERIFY(underlay->isVisible());
        QVERIFY(underlay->property("source").toString().endsWith(
            right % 2 == 0 ? QStringLiteral("options_right_correct.png") : QStringLiteral("options_left_correct.png")));
        if (!sameRow)
            QVERIFY(!findIn(rightRow, QStringLiteral("rowPicture"))->isVisible());
        closeDialogs(*s);
        s->page.reset();
        s->time.advance(60000);
    }

    void windowsFullGameReachesTheCheque()
    {
        auto s = open("WindowsPracticeQuiz", MillionaireGame::Windows);
        QVERIFY(s->page);
        QTRY_VERIFY(s->game.started());
        // "Start" of the intro alert.
        QTRY_VERIFY(find(*s, "alertButton_Start") && find(*s, "alertButton_Start")->isVisible());
        QMetaObject::invokeMethod(find(*s, "alertButton_Start"), "clicked");
        QTRY_VERIFY(s->game.countdownRunning());
        QTRY_VERIFY(!find(*s, "alertButton_Start") || !find(*s, "alertButton_Start")->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        QSignalSpy cheque(&s->game, &MillionaireGame::windowsChequeRequested);
        for (int q = 1; q <= 15; ++q) {
            const int right = rightPlace(s->game);
            // A click outside the previous cheque first dismisses it: click the right
            // tile until the answer counts, however long the cheque takes to go.
            QVERIFY(QTest::qWaitFor([&] {
                if (s->game.score() < q)
                    click(*s, find(*s, QStringLiteral("tile%1").arg(right)));
                return s->game.score() >= q;
            }, 10000));
            QCOMPARE(s->game.score(), q);
            QCOMPARE(s->game.ladderRow(), q - 1);
            // Clicks on the tiles count nothing until "Next" (moving over another
            // tile only takes the answer's picture away).
            click(*s, find(*s, QStringLiteral("tile%1").arg((right + 1) % 4)));
            QCOMPARE(s->game.score(), q);
            QVERIFY(s->game.nextShown());
            s->time.advance(500);
            QCOMPARE(cheque.size(), q);
            closeDialogs(*s);
            QTRY_VERIFY(find(*s, "button_Next") && find(*s, "button_Next")->isVisible());
            // The self-closing cheque may still lie over the card: press the button.
            QMetaObject::invokeMethod(find(*s, "button_Next"), "clicked");
            QTRY_VERIFY(!s->game.nextShown());
        }
        QCOMPARE(cheque.last().at(0).toInt(), 1000000);
        QVERIFY(s->game.gameOver());
        QCOMPARE(s->store.history.size(), 1);
        QCOMPARE(s->store.history.first().value("Millionairescore").toInt(), 15);
        s->page.reset();
    }

    // Every answer of the shipped bank's plain subjects keeps its words whole in the
    // Windows answer text at 1280x800, in either column: no word is wider than its text.
    void windowsBankAnswersKeepWholeWords()
    {
        QVariantList bank;
        const QJsonArray all = QJsonDocument::fromJson(PracticeBank::readAsset(QStringLiteral("question.json")))
                                   .object()
                                   .value(QStringLiteral("questionresult"))
                                   .toArray();
        for (const QJsonValue &q : all) {
            if (!PracticeBank::isHtmlSubject(q.toObject().value(QStringLiteral("category_id")).toVariant()))
                bank.append(q.toObject().toVariantMap());
        }
        bank = PracticeBank::playable(bank);
        QVERIFY(bank.size() > 2000);
        auto s = open("WindowsPracticeQuiz", MillionaireGame::Windows, bank, QSize(1280, 800));
        QVERIFY(playing(*s));
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        QQuickItem *page = qobject_cast<QQuickItem *>(s->page.get());
        QCOMPARE(page->width(), 1280.0);
        QList<QQuickItem *> texts;
        for (int place = 0; place < 4; ++place)
            texts << findIn(find(*s, QStringLiteral("tile%1").arg(place)), QStringLiteral("optionText"));
        QVERIFY(!texts.contains(nullptr));

        int checked = 0;
        for (int i = 0; i < bank.size(); ++i) {
            // The question i, its options in order (1 and 3 in the first column), then
            // swapped between the columns (2 and 4 there).
            for (int swapped = 0; swapped < 2; ++swapped) {
                s->random.m_script = QList<int>{i} + (swapped ? QList<int>{2, 2, 0} : QList<int>{3, 2, 1});
                s->game.restart();
                QCOMPARE(s->game.currentQuestion().value("question"), bank.at(i).toMap().value("question"));
                const QVariantList order = swapped ? QVariantList{2, 1, 4, 3} : QVariantList{1, 2, 3, 4};
                QCOMPARE(s->game.optionOrder(), order);
                for (QQuickItem *text : texts) {
                    const qreal width = text->width();
                    const QFontMetricsF metrics(text->property("font").value<QFont>());
                    const QString shown = text->property("text").toString();
                    QVERIFY2(width > 100, qPrintable(QString::number(width)));
                    for (const QString &word : shown.split(QRegularExpression(QStringLiteral("\\s+")),
                                                           Qt::SkipEmptyParts)) {
                        QVERIFY2(metrics.horizontalAdvance(word) <= width,
                                 qPrintable(QStringLiteral("\"%1\" of \"%2\" is %3 wide in %4")
                                                .arg(word, shown)
                                                .arg(metrics.horizontalAdvance(word))
                                                .arg(width)));
                    }
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, bank.size() * 8);
        closeDialogs(*s);
        s->page.reset();
    }

    // The Windows answer text breaks its lines only at white space: a hyphenated word
    // stays whole and the letter stays with the first word, with and without the
    // audience's shares beside it (which make the text narrower), in either column.
    void windowsAnswerLinesBreakBetweenWords_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("badges");
        const char *answers[] = {"mothers-in-laws", "whistle-blowing", "entrepreneurship",
                                 "a four-chambered heart", "the co-operative society of the farmers",
                                 "a list of debit and credit balances drawn up to check the arithmetical "
                                 "accuracy of the ledger"};
        for (const char *answer : answers)
            for (bool badges : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(answer, badges ? "shares" : "no shares")))
                    << QString::fromUtf8(answer) << badges;
    }
    void windowsAnswerLinesBreakBetweenWords()
    {
        QFETCH(QString, answer);
        QFETCH(bool, badges);
        QVariantList questions;
        for (int i = 0; i < 4; ++i)
            questions.append(QVariantMap{{"question", QStringLiteral("Which one?")},
                                         {"options", QVariantList{"", answer, answer, answer, answer}},
                                         {"right_ans", "1"},
                                         {"note", "because"}});
        auto s = open("WindowsPracticeQuiz", MillionaireGame::Windows, questions, QSize(1280, 800));
        QVERIFY(playing(*s));
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        QList<QQuickItem *> texts;
        for (int place = 0; place < 4; ++place)
            texts << findIn(find(*s, QStringLiteral("tile%1").arg(place)), QStringLiteral("optionText"));
        QVERIFY(!texts.contains(nullptr));
        const qreal plainWidth = texts.first()->width();
        if (badges) {
            s->game.audienceVote();
            closeDialogs(*s);
            QTRY_VERIFY(s->game.percentagesShown());
            QTRY_VERIFY(texts.first()->width() < plainWidth);
        }
        static const QRegularExpression labelOnly(QStringLiteral("^[A-D]:$"));
        for (QQuickItem *text : texts) {
            // Read as the text has laid them out (as many lines).
            QTRY_VERIFY2(!LayoutCheck::laidOutLines(text).isEmpty(), qPrintable(text->property("text").toString()));
            const QStringList lines = LayoutCheck::laidOutLines(text);
            for (int i = 0; i < lines.size(); ++i) {
                const QString where = QStringLiteral("line %1 \"%2\" of %3").arg(i + 1).arg(lines.at(i)).arg(lines.size());
                QVERIFY2(!labelOnly.match(lines.at(i).trimmed()).hasMatch(), qPrintable(where));
                if (i + 1 < lines.size())
                    QVERIFY2(lines.at(i).endsWith(u' '), qPrintable(where + QStringLiteral(" ends inside a word")));
            }
        }
        finish(*s);
    }

    // A lifeline's dialog closes when its question ends, on both layouts, and never
    // stays over the next question after Replay.
    void lifelineDialogsCloseWithTheirQuestion_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("lifeline");
        QTest::addColumn<QString>("ending");
        for (int layout : {int(MillionaireGame::Phone), int(MillionaireGame::Windows)})
            for (const char *lifeline : {"audience", "friend"})
                for (const char *ending : {"time-out", "take money", "answer"})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(layout == MillionaireGame::Phone ? "phone" : "windows",
                                                      lifeline, ending)))
                        << layout << QString(lifeline) << QString(ending);
    }
    void lifelineDialogsCloseWithTheirQuestion()
    {
        QFETCH(int, layout);
        QFETCH(QString, lifeline);
        QFETCH(QString, ending);
        const bool phone = layout == MillionaireGame::Phone;
        auto s = open(phone ? "PratiseQuestions" : "WindowsPracticeQuiz", MillionaireGame::Layout(layout));
        QVERIFY(playing(*s));
        const QString shown = lifeline == "audience" ? QStringLiteral("audienceAlert.opened")
                              : phone ? QStringLiteral("friendRoute !== null && friendRoute.isOpen")
                                      : QStringLiteral("friendAlert.opened");
        if (lifeline == "audience")
            s->game.audienceVote();
        else
            s->game.phoneFriend();
        QTRY_VERIFY(eval(*s, shown).toBool());

        QSignalSpy wrong(&s->game, &MillionaireGame::wrongRequested);
        if (ending == "time-out")
            s->time.advance(31000);
        else if (ending == "take money")
            s->game.takeMoney();
        else
            s->game.answer((rightPlace(s->game) + 1) % 4);
        QCOMPARE(wrong.size(), 1);
        QTRY_VERIFY(!eval(*s, shown).toBool());
        // Replay: the new question has no dialog of the old one over it.
        s->game.restart();
        QCoreApplication::processEvents();
        QVERIFY(!eval(*s, shown).toBool());
        finish(*s);
    }

    // The audience chart labels its bars with the shares that the badges show on the
    // places (not with the raw votes the bars stand on), on both layouts.
    void audienceChartLabelsAreTheBadgesShares_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(MillionaireGame::Phone);
        QTest::newRow("windows") << int(MillionaireGame::Windows);
    }
    void audienceChartLabelsAreTheBadgesShares()
    {
        QFETCH(int, layout);
        const bool phone = layout == MillionaireGame::Phone;
        auto s = open(phone ? "PratiseQuestions" : "WindowsPracticeQuiz", MillionaireGame::Layout(layout));
        QVERIFY(playing(*s));
        s->game.audienceVote();
        QTRY_VERIFY(eval(*s, QStringLiteral("audienceAlert.opened")).toBool());
        int sum = 0;
        for (int k = 0; k < 4; ++k) {
            QQuickItem *bar = nullptr;
            QTRY_VERIFY((bar = find(*s, QStringLiteral("bar%1").arg(k))));
            const QString label = findIn(bar, QStringLiteral("barValue"))->property("text").toString();
            QQuickItem *badge = findIn(find(*s, QStringLiteral("%1%2").arg(phone ? "_ansBtn" : "tile").arg(k)),
                                       QStringLiteral("badgeText"));
            QVERIFY(badge);
            QTRY_VERIFY(badge->isVisible());
            QCOMPARE(label, badge->property("text").toString());
            QCOMPARE(label, QStringLiteral("%1%").arg(s->game.percentageFor(k)));
            sum += s->game.percentageFor(k);
        }
        QCOMPARE(sum, 100);
        finish(*s);
    }

    // A used lifeline wears a red close mark of size 50, 5 below the top of its
    // picture's box; an unused one none.
    void windowsUsedLifelineMark_data()
    {
        QTest::addColumn<QString>("lifeline");
        for (const char *name : {"fiftyFifty", "audience", "friend", "refresh"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void windowsUsedLifelineMark()
    {
        QFETCH(QString, lifeline);
        auto s = open("WindowsPracticeQuiz", MillionaireGame::Windows);
        QVERIFY(playing(*s));
        QQuickItem *box = find(*s, "lifeline_" + lifeline);
        QVERIFY(box);
        QQuickItem *mark = findIn(box, QStringLiteral("usedMark"));
        QQuickItem *picture = nullptr;
        for (QQuickItem *child : box->childItems())
            if (child->inherits("QQuickImage"))
                picture = child;
        QVERIFY(mark && picture);
        QVERIFY(!mark->isVisible());
        if (lifeline == "fiftyFifty")
            s->game.fiftyFifty();
        else if (lifeline == "audience")
            s->game.audienceVote();
        else if (lifeline == "friend")
            s->game.phoneFriend();
        else
            for (int i = 0; i < 2; ++i)
                s->game.refreshQuestion();
        closeDialogs(*s);
        QTRY_VERIFY(mark->isVisible());
        QCOMPARE(mark->width(), 50.0);
        QCOMPARE(mark->height(), 50.0);
        QCOMPARE(mark->y() - picture->y(), 5.0);
        // centred over the picture
        QCOMPARE(mark->x() + mark->width() / 2, picture->x() + picture->width() / 2);
        finish(*s);
    }

    // After an EXPLAIN the panel's handle could stay up; the next question's
    // explanation must not be readable through it before that question is answered.
    void phoneExplanationOnlyOfADecidedQuestion()
    {
        auto s = open("PratiseQuestions", MillionaireGame::Phone);
        QVERIFY(playing(*s));
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        s->game.answer(rightPlace(s->game));
        s->time.advance(3000);
        closeDialogs(*s); // as EXPLAIN does before the panel opens
        eval(*s, QStringLiteral("GameDialogs.openPanel(game.explanation)"));
        QTRY_VERIFY(find(*s, "explanationText"));
        QTRY_COMPARE(find(*s, "explanationText")->property("html").toString(), s->game.explanation());
        // The backdrop closes the panel, the handle stays at the bottom; NEXT.
        QQuickItem *panel = find(*s, "SlidingUpPanel");
        QVERIFY(panel);
        eval(*s, QStringLiteral("panelLoader.item.physics.position = 0"));
        QCOMPARE(panel->property("minHeight").toReal(), 120.0);
        s->game.nextQuestion();
        QVERIFY(!s->game.questionDecided());
        QTRY_COMPARE(panel->property("minHeight").toReal(), 0.0);
        // Dragged or commanded up, it has nothing to show.
        eval(*s, QStringLiteral("panelLoader.item.physics.position = 1"));
        QTRY_VERIFY(find(*s, "explanationText"));
        QCOMPARE(find(*s, "explanationText")->property("html").toString(), QString());
        QCOMPARE(eval(*s, QStringLiteral("GeneralSettings.explanation")).toString(), s->game.explanation());
        // Answered, the new explanation may be read.
        s->game.answer(rightPlace(s->game));
        QTRY_COMPARE(find(*s, "explanationText")->property("html").toString(), s->game.explanation());
        finish(*s);
    }

    // A place 50:50 emptied takes no tap, and the exit question leaves only on "Yes".
    void phoneHiddenPlaceAndExitQuestion()
    {
        const QString hub = MillionaireGame::hubFor(false);
        if (Navigator::instance()->urlOf(hub).isEmpty())
            Navigator::instance()->registerScreen(hub, QUrl(QStringLiteral("qrc:/test/hub.qml")));
        auto s = open("PratiseQuestions", MillionaireGame::Phone);
        QVERIFY(playing(*s));
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        s->game.fiftyFifty();
        const QVariantList hidden = s->game.hiddenPlaces();
        QCOMPARE(hidden.size(), 2);
        click(*s, find(*s, QStringLiteral("_ansBtn%1").arg(hidden.first().toInt())));
        QVERIFY(!s->game.answered());
        QCOMPARE(s->game.chosenPlace(), -1);

        QSignalSpy leave(&s->game, &MillionaireGame::leaveRequested);
        eval(*s, QStringLiteral("exitAlert.open()"));
        QTRY_VERIFY(find(*s, "alertButton_No"));
        QMetaObject::invokeMethod(find(*s, "alertButton_No"), "clicked");
        QCoreApplication::processEvents();
        QCOMPARE(leave.size(), 0);
        eval(*s, QStringLiteral("exitAlert.open()"));
        QTRY_VERIFY(find(*s, "alertButton_Yes"));
        QMetaObject::invokeMethod(find(*s, "alertButton_Yes"), "clicked");
        QTRY_COMPARE(leave.size(), 1);
        finish(*s);
    }

    // The window manager's close during a game asks the game's own exit question and
    // leaves the window shown: "No" plays on, "Yes" keeps the game with its three right
    // answers and leaves for the hub, the window still open. With no game shown the
    // window closes.
    void windowCloseAsksTheExitQuestion_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("windows") << int(MillionaireGame::Windows);
        QTest::newRow("phone") << int(MillionaireGame::Phone);
    }
    void windowCloseAsksTheExitQuestion()
    {
        QFETCH(int, layout);
        const bool phone = layout == MillionaireGame::Phone;
        const QString hub = MillionaireGame::hubFor(!phone);
        if (Navigator::instance()->urlOf(hub).isEmpty())
            Navigator::instance()->registerScreen(hub, QUrl(QStringLiteral("qrc:/test/hub.qml")));
        auto s = open(phone ? "PratiseQuestions" : "WindowsPracticeQuiz", MillionaireGame::Layout(layout));
        QVERIFY(playing(*s));
        QVERIFY(QTest::qWaitForWindowExposed(&s->window));
        for (int q = 1; q <= 3; ++q) {
            s->game.answer(rightPlace(s->game));
            QCOMPARE(s->game.score(), q);
            s->time.advance(3000);
            closeDialogs(*s);
            s->game.nextQuestion();
        }
        const auto asked = [&] { return eval(*s, QStringLiteral("exitAlert.opened")).toBool(); };
        QSignalSpy leave(&s->game, &MillionaireGame::leaveRequested);

        QVERIFY(!s->window.close());
        QVERIFY(s->window.isVisible());
        QTRY_VERIFY(asked());
        QTRY_VERIFY(find(*s, "alertButton_No"));
        QMetaObject::invokeMethod(find(*s, "alertButton_No"), "clicked");
        QTRY_VERIFY(!asked());
        QCOMPARE(leave.size(), 0);
        QVERIFY(!s->game.gameOver());
        QVERIFY(s->game.countdownRunning());
        QCOMPARE(s->store.history.size(), 0);

        QVERIFY(!s->window.close());
        QTRY_VERIFY(asked());
        QTRY_VERIFY(find(*s, "alertButton_Yes"));
        QMetaObject::invokeMethod(find(*s, "alertButton_Yes"), "clicked");
        QTRY_COMPARE(leave.size(), 1);
        QCOMPARE(leave.first().at(0).toString(), hub);
        QCOMPARE(s->store.history.size(), 1);
        QCOMPARE(s->store.history.first().value("Millionairescore").toInt(), 3);
        QVERIFY(s->window.isVisible());

        finish(*s);
        QVERIFY(s->window.close());
        QVERIFY(!s->window.isVisible());
    }

    // A won game is titled as a win, not as a game over, and offers Replay and, through
    // the exit question, the way out; it is kept once. On the phone the ladder of the fifteenth answer fills
    // the window: its NEXT leads to the end.
    void wonGameEndsOnAWinCard_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("windows") << int(MillionaireGame::Windows);
        QTest::newRow("phone") << int(MillionaireGame::Phone);
    }
    void wonGameEndsOnAWinCard()
    {
        QFETCH(int, layout);
        const bool phone = layout == MillionaireGame::Phone;
        auto s = open(phone ? "PratiseQuestions" : "WindowsPracticeQuiz", MillionaireGame::Layout(layout));
        QVERIFY(playing(*s));
        for (int q = 1; q <= 15; ++q) {
            s->game.answer(rightPlace(s->game));
            s->time.advance(phone ? 3000 : 500);
            if (phone && q == 15)
                break;
            closeDialogs(*s);
            s->game.nextQuestion();
        }
        if (phone) {
            QTRY_VERIFY(find(*s, "NEXT"));
            QMetaObject::invokeMethod(find(*s, "NEXT"), "clicked");
            QTRY_VERIFY(!find(*s, "Timeline"));
        }
        QCOMPARE(s->store.history.size(), 1);
        QVERIFY(s->game.gameOver());
        QTRY_COMPARE(eval(*s, QStringLiteral("GameDialogs.count")).toInt(), 1);
        QTRY_VERIFY(find(*s, "Replay") && find(*s, "Quit"));
        QCOMPARE(eval(*s, QStringLiteral("overRoute.card.title")).toString(), QStringLiteral("You Won!"));
        // The sign stays with its amount where the line wraps.
        QVERIFY(eval(*s, QStringLiteral("overRoute.card.description")).toString().contains(
            QString::fromUtf8("\u20A6\u00A01,000,000")));
        // Quit asks over it; "No" leaves it.
        QMetaObject::invokeMethod(find(*s, "Quit"), "clicked");
        QTRY_COMPARE(eval(*s, QStringLiteral("GameDialogs.count")).toInt(), 2);
        QVERIFY(eval(*s, QStringLiteral("GameDialogs.openRoutes[1].card.question")).toString().contains("quit"));
        eval(*s, QStringLiteral("GameDialogs.openRoutes[1].close(false)"));
        QTRY_COMPARE(eval(*s, QStringLiteral("GameDialogs.count")).toInt(), 1);
        QVERIFY(eval(*s, QStringLiteral("overRoute !== null && overRoute.isOpen")).toBool());
        // Replay: a new game at question 1.
        QMetaObject::invokeMethod(find(*s, "Replay"), "clicked");
        QTRY_VERIFY(!s->game.gameOver());
        QCOMPARE(s->game.questionNumber(), 1);
        QVERIFY(s->game.countdownRunning());
        QVERIFY(!eval(*s, QStringLiteral("overRoute !== null && overRoute.isOpen")).toBool());
        QCOMPARE(s->store.history.size(), 1);
        finish(*s);
    }
};

QUILLMERE_QML_TEST_MAIN(TestMillionaireScreens)
#include "tst_millionairescreens.moc"
