#include <QSignalSpy>
#include <QTest>

#include "ContestFakes.h"
#include "ContestGame.h"
#include "box/Box.h"
#include "support/ChangeSpy.h"

// The contest game object through whole contests with a hand-driven clock, scripted
// draws and a report sink that the test answers, in both layouts.
class TestContestGame : public QObject
{
    Q_OBJECT

    struct Rig
    {
        ManualTime time;
        ScriptedRandom random;
        FakeSoundBank sounds;
        HoldingSink sink;
        Box *box = nullptr;
        ContestGame game;
    };

    static const QStringList &names()
    {
        static const QStringList n{" MATHEMATICS", " ENGLISH LANGUAGE", " CHEMISTRY", " PHYSICS", " BIOLOGY"};
        return n;
    }

    // Question i of subject s (1-based) has the id s*100 + i + 1, the options
    // "<id>-1" ... "<id>-4" and its right answer at position i % 4 + 1.
    static QVariantList questions(int subject, int n)
    {
        QVariantList out;
        for (int i = 0; i < n; ++i) {
            const int id = subject * 100 + i + 1;
            QVariantList options{QString()};
            for (int p = 1; p <= 4; ++p)
                options.append(QStringLiteral("%1-%2").arg(id).arg(p));
            out.append(QVariantMap{{"id", qint64(id)},
                                   {"question", QStringLiteral("Question %1").arg(id)},
                                   {"options", options},
                                   {"right_ans", QString::number(i % 4 + 1)}});
        }
        return out;
    }

    static QVariantList lists(const QList<int> &sizes)
    {
        QVariantList out;
        for (int s = 0; s < sizes.size(); ++s)
            out.append(QVariant(questions(s + 1, sizes[s])));
        return out;
    }

    std::unique_ptr<Rig> make(ContestGame::Layout layout, const QList<int> &sizes, QList<int> draws = {0},
                              bool play = true)
    {
        auto rig = std::make_unique<Rig>();
        Box::closeAll();
        rig->box = Box::openInMemory("score");
        rig->box->put("user_id", 101);
        rig->random.script = draws;
        rig->game.setSources(&rig->time, &rig->random, &rig->sounds, rig->box, &rig->sink);
        rig->game.setLayout(layout);
        rig->game.setContestId("12");
        rig->game.setQuestionLists(lists(sizes));
        rig->game.setSubjectNames(names());
        rig->game.start();
        rig->game.showIntro();
        if (play)
            rig->game.beginPlay();
        return rig;
    }

    static int placeOfPosition(const ContestGame &g, int position)
    {
        for (int place = 0; place < 4; ++place)
            if (g.positionAt(place) == position)
                return place;
        return -1;
    }
    static int rightPlace(const ContestGame &g)
    {
        return placeOfPosition(g, g.currentQuestion().value("right_ans").toInt());
    }
    // The wrong answer the tests give: the position after the right one.
    static int wrongPlace(const ContestGame &g)
    {
        return placeOfPosition(g, g.currentQuestion().value("right_ans").toInt() % 4 + 1);
    }
    static QString currentId(const ContestGame &g) { return g.currentQuestion().value("id").toString(); }

    // Answers and lets the 150 ms pass.
    static void answerAndWait(Rig &r, bool right)
    {
        r.game.answer(right ? rightPlace(r.game) : wrongPlace(r.game));
        r.time.advance(ContestGame::kAnswerWaitMs);
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    // Every question of a subject is asked once: subject 1 from its random start round
    // the list, the others from their first question; an empty subject shows its
    // notice and leads on; the last subject ends the contest.
    void questionStep_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("start");
        QTest::newRow("0 1 2 n mixed") << QList<int>{2, 0, 1, 5, 3} << 1;
        QTest::newRow("wraps from the last position") << QList<int>{5, 5, 5, 5, 5} << 4;
        QTest::newRow("one question each") << QList<int>{1, 1, 1, 1, 1} << 0;
        QTest::newRow("empty first and last") << QList<int>{0, 2, 2, 2, 0} << 0;
        QTest::newRow("all empty") << QList<int>{0, 0, 0, 0, 0} << 0;
    }
    void questionStep()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, start);
        auto r = make(ContestGame::Phone, sizes, {start}, false);
        QSignalSpy notices(&r->game, &ContestGame::noQuestionRequested);
        r->game.beginPlay();
        int expectedNotices = 0;
        for (int s = 0; s < 5; ++s) {
            const int n = sizes[s];
            if (n == 0) {
                ++expectedNotices;
                QCOMPARE(r->game.phase(), ContestGame::NoQuestion);
                QCOMPARE(notices.size(), expectedNotices);
                QCOMPARE(notices.last().at(0).toString(),
                         QStringLiteral("No Question for ") + names()[s].trimmed()
                             + QStringLiteral(", tap Okay and Next Subject to continue!"));
                QVERIFY(!r->game.hasQuestion());
                // The countdown holds under the notice: a minute on, nothing is counted.
                const int used = r->game.usedTime();
                const qsizetype entries = r->game.analysis().size();
                r->time.advance(61000);
                QCOMPARE(r->game.phase(), ContestGame::NoQuestion);
                QCOMPARE(r->game.remainingSeconds(), r->game.countdownSeconds());
                QCOMPARE(r->game.usedTime(), used);
                QCOMPARE(r->game.analysis().size(), entries);
                r->game.noQuestionClosed();
            } else {
                QStringList asked;
                for (int q = 0; q < n; ++q) {
                    QCOMPARE(r->game.phase(), ContestGame::Playing);
                    QCOMPARE(r->game.questionNumber(), q + 1);
                    asked << currentId(r->game);
                    answerAndWait(*r, true);
                }
                QStringList expected;
                const int first = s == 0 ? start : 0;
                for (int q = 0; q < n; ++q)
                    expected << QString::number((s + 1) * 100 + (first + q) % n + 1);
                QCOMPARE(asked, expected);
                QCOMPARE(r->game.subjectScores().at(s).toInt(), n);
            }
            if (s < 4) {
                QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
                QVERIFY(r->game.nextSubjectShown());
                r->game.nextSubject();
                QCOMPARE(r->game.subjectIndex(), s + 1);
            } else if (n == 0) {
                QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
                r->game.nextSubject();
            }
        }
        QCOMPARE(r->game.phase(), ContestGame::ContestEnded);
        QCOMPARE(r->game.finalState(), ContestGame::FinalSaved);
        int total = 0;
        for (int n : sizes)
            total += n;
        QCOMPARE(r->game.correctAnswers(), total);
        QCOMPARE(r->game.answerCount(), total);
        // Four updates at "Next Subject" and the final one.
        QCOMPARE(r->sink.updates(), 5);
    }

    // A whole phone contest: scores, seconds, every report compared to its fixture,
    // sounds, the box writes and the way back to the hub.
    void wholeContest()
    {
        auto r = make(ContestGame::Phone, {3, 3, 0, 1, 2}, {0});
        QCOMPARE(r->sink.calls.size(), 1);
        QVERIFY(r->sink.calls[0].placeholder);
        QCOMPARE(r->sink.calls[0].values.contestId, QStringLiteral("12"));
        QCOMPARE(r->sink.calls[0].values.userId, QStringLiteral("101"));
        QCOMPARE(r->box->get("4"), QVariant(0));
        QCOMPARE(r->box->get("5"), QVariant(2));
        QSignalSpy saved(&r->game, &ContestGame::contestSaved);
        QSignalSpy leave(&r->game, &ContestGame::leaveRequested);

        // Subject 1: right at 5 s, wrong at 10 s, right at 15 s; it ends 150 ms later,
        // with 44.85 s left on the countdown: 60 - 44 seconds used.
        r->time.advance(5000);
        answerAndWait(*r, true);
        r->time.advance(4850);
        answerAndWait(*r, false);
        r->time.advance(4850);
        answerAndWait(*r, true);
        QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
        QCOMPARE(r->game.usedTime(), 16);
        QCOMPARE(r->sounds.of(SoundRole::Ticking).playing, false);
        r->game.nextSubject();
        const QString oneSubject = R"([{"id":"103","subject":" MATHEMATICS","score":"2","time":16}])";
        QCOMPARE(r->sink.last().analysisJson, oneSubject);
        QCOMPARE(r->sink.last().correctAnswers, QStringLiteral("2"));
        QCOMPARE(r->sink.last().time, 16);
        QVERIFY(r->sounds.of(SoundRole::Ticking).playing);

        // Subject 2 runs out of time without an answer.
        r->time.advance(60000);
        QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
        QCOMPARE(r->game.remainingSeconds(), 0);
        r->game.nextSubject();
        // Subject 3 is empty.
        QCOMPARE(r->game.phase(), ContestGame::NoQuestion);
        r->game.noQuestionClosed();
        r->game.nextSubject();
        // Subject 4: one question, right at 2 s.
        r->time.advance(2000);
        answerAndWait(*r, true);
        r->game.nextSubject();
        // Subject 5: right at 1 s, wrong at 2 s.
        r->time.advance(1000);
        answerAndWait(*r, true);
        r->time.advance(850);
        answerAndWait(*r, false);
        QCOMPARE(r->game.phase(), ContestGame::ContestEnded);
        QVERIFY(r->sounds.of(SoundRole::Theme).log.contains("play audio/TimesUp.mp3"));

        // Placeholder, four updates at "Next Subject", the final report. Every update
        // carries the length of the first subject's list as both question counts.
        QCOMPARE(r->sink.calls.size(), 6);
        for (int i = 1; i < 6; ++i) {
            QCOMPARE(r->sink.calls[i].values.questionsAttended, QStringLiteral("3"));
            QCOMPARE(r->sink.calls[i].values.totalQuestions, QStringLiteral("3"));
        }
        const ContestReport::Update fin = r->sink.last();
        QCOMPARE(fin.contestId, QStringLiteral("12"));
        QCOMPARE(fin.userId, QStringLiteral("101"));
        QCOMPARE(fin.correctAnswers, QStringLiteral("4"));
        QCOMPARE(fin.time, 82);
        QCOMPARE(fin.questionJson,
                 QStringLiteral(R"([{"id":"101","user_answer":"101-1"},{"id":"102","user_answer":"102-3"},)"
                                R"({"id":"103","user_answer":"103-3"},{"id":"401","user_answer":"401-1"},)"
                                R"({"id":"501","user_answer":"501-1"},{"id":"502","user_answer":"502-3"}])"));
        QCOMPARE(fin.analysisJson,
                 QStringLiteral(R"([{"id":"103","subject":" MATHEMATICS","score":"2","time":16},)"
                                R"({"id":"201","subject":" ENGLISH LANGUAGE","score":"0","time":60},)"
                                R"({"id":"401","subject":" PHYSICS","score":"1","time":3},)"
                                R"({"id":"502","subject":" BIOLOGY","score":"1","time":3}])"));
        // The update after the empty subject carries no entry for it.
        QCOMPARE(r->sink.calls[3].values.analysisJson, r->sink.calls[2].values.analysisJson);

        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("Report saved"));
        r->time.advance(1999);
        QCOMPARE(leave.size(), 0);
        r->time.advance(1);
        QCOMPARE(leave.size(), 1);
        QCOMPARE(leave.at(0).at(0).toString(), QStringLiteral("Home"));
        QCOMPARE(r->game.phase(), ContestGame::Gone);
        QVERIFY(r->sounds.of(SoundRole::Ticking).released);
    }

    // A subject that ends by its answers counts 60 minus the whole seconds of the
    // countdown's remaining duration at that moment, truncated.
    void usedTimeOfASubjectEndedByAnswers_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("endsAtMs");
        QTest::addColumn<int>("seconds");
        QTest::newRow("phone, 52.55 s left") << int(ContestGame::Phone) << 7450 << 8;
        QTest::newRow("phone, 53 s left") << int(ContestGame::Phone) << 7000 << 7;
        QTest::newRow("phone, 52.999 s left") << int(ContestGame::Phone) << 7001 << 8;
        QTest::newRow("phone, 0.15 s left") << int(ContestGame::Phone) << 59850 << 60;
        QTest::newRow("windows, 53.55 s left") << int(ContestGame::Windows) << 7450 << 7;
        QTest::newRow("windows, 60.85 s left") << int(ContestGame::Windows) << 150 << 0;
    }
    void usedTimeOfASubjectEndedByAnswers()
    {
        QFETCH(int, layout);
        QFETCH(int, endsAtMs);
        QFETCH(int, seconds);
        auto r = make(ContestGame::Layout(layout), {1, 1, 1, 1, 1});
        r->time.advance(endsAtMs - ContestGame::kAnswerWaitMs);
        answerAndWait(*r, true);
        QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
        QCOMPARE(r->game.analysis().size(), 1);
        QCOMPARE(r->game.analysis().first().time, seconds);
        QCOMPARE(r->game.usedTime(), seconds);
        // The next subject counts from its own start.
        r->game.nextSubject();
        r->time.advance(endsAtMs - ContestGame::kAnswerWaitMs);
        answerAndWait(*r, true);
        QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
        QCOMPARE(r->game.usedTime(), 2 * seconds);
    }

    // An exit as a subject begins counts no second, also on Windows, whose 61-second
    // countdown would otherwise count 60 - 61.
    void exitAsASubjectBegins_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(ContestGame::Phone);
        QTest::newRow("windows") << int(ContestGame::Windows);
    }
    void exitAsASubjectBegins()
    {
        QFETCH(int, layout);
        auto r = make(ContestGame::Layout(layout), {1, 1, 1, 1, 1});
        r->time.advance(4000);
        answerAndWait(*r, true);
        r->game.nextSubject();
        r->game.confirmExit();
        QCOMPARE(r->game.phase(), ContestGame::Gone);
        QCOMPARE(r->game.analysis().size(), 2);
        QCOMPARE(r->game.analysis().last().time, 0);
        QCOMPARE(r->sink.last().time, r->game.analysis().first().time);
    }

    // Where the two layouts differ.
    void layouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("placeholderAtStart");
        QTest::addColumn<QString>("exitText");
        QTest::addColumn<int>("leaveWait");
        QTest::addColumn<bool>("countdownRunsWhenLeft");
        QTest::addColumn<QString>("hub");
        QTest::addColumn<int>("answerAtOnceSeconds");
        QTest::newRow("phone") << int(ContestGame::Phone) << 60 << true
                               << "Do you want to exit? Your score will be saved." << 2000 << true << "Home" << 1;
        QTest::newRow("windows") << int(ContestGame::Windows) << 61 << false
                                 << "Do you want to exit?\nYour score will be saved." << 3000 << false
                                 << "DesktopDasboardApp" << 0;
    }
    void layouts()
    {
        QFETCH(int, layout);
        QFETCH(int, seconds);
        QFETCH(bool, placeholderAtStart);
        QFETCH(QString, exitText);
        QFETCH(int, leaveWait);
        QFETCH(bool, countdownRunsWhenLeft);
        QFETCH(QString, hub);
        QFETCH(int, answerAtOnceSeconds);
        auto r = make(ContestGame::Layout(layout), {1, 1, 1, 1, 1});
        QCOMPARE(r->game.countdownSeconds(), seconds);
        QCOMPARE(r->game.remainingSeconds(), seconds);
        QCOMPARE(r->game.exitQuestionText(), exitText);
        QCOMPARE(r->sink.calls.size(), placeholderAtStart ? 1 : 0);
        QCOMPARE(r->game.phase(), ContestGame::Playing);

        // The answer as the report writes it.
        const int place = rightPlace(r->game);
        const QString text = r->game.optionText(place);
        QCOMPARE(text, QStringLiteral("101-1"));
        QCOMPARE(r->game.answerTextOf(place),
                 layout == ContestGame::Windows ? QString(QChar('A' + place)) + ": " + text : text);
        // An answer at once ends the subject 150 ms in: 59.85 s left of 60 counts 1
        // second, 60.85 s left of 61 counts none.
        answerAndWait(*r, true);
        QCOMPARE(r->game.analysis().last().time, answerAtOnceSeconds);

        // Leaving the app: the countdown runs on or pauses; the ticking stops.
        r->game.nextSubject();
        QVERIFY(r->sounds.of(SoundRole::Ticking).playing);
        r->game.pause();
        QVERIFY(!r->sounds.of(SoundRole::Ticking).playing);
        QCOMPARE(r->game.countdownRunning(), countdownRunsWhenLeft);
        r->game.resume();
        QSignalSpy leave(&r->game, &ContestGame::leaveRequested);
        const int sent = int(r->sink.calls.size());
        r->time.advance(ContestGame::kResumeLeaveMs);
        QCOMPARE(leave.size(), 1);
        QCOMPARE(leave.at(0).at(0).toString(), hub);
        QCOMPARE(int(r->sink.calls.size()), sent); // nothing uploaded

        // The wait between the saved final report and the hub.
        auto f = make(ContestGame::Layout(layout), {1, 1, 1, 1, 1});
        for (int s = 0; s < 5; ++s) {
            answerAndWait(*f, true);
            f->game.nextSubject();
        }
        QCOMPARE(f->game.finalState(), ContestGame::FinalSaved);
        QSignalSpy done(&f->game, &ContestGame::leaveRequested);
        f->time.advance(leaveWait - 1);
        QCOMPARE(done.size(), 0);
        f->time.advance(1);
        QCOMPARE(done.size(), 1);
    }

    // On the phone the chosen answer blinks when it is right, and no other: not a wrong
    // one chosen, not the right one left unchosen. Windows blinks nothing.
    void onlyAChosenRightAnswerBlinks_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(ContestGame::Phone);
        QTest::newRow("windows") << int(ContestGame::Windows);
    }
    void onlyAChosenRightAnswerBlinks()
    {
        QFETCH(int, layout);
        for (int chosen = 0; chosen < 4; ++chosen) {
            auto r = make(ContestGame::Layout(layout), {4, 4, 4, 4, 4});
            for (int k = 0; k < 4; ++k)
                QVERIFY(!r->game.placeBlinks(k));
            const bool right = chosen == rightPlace(r->game);
            r->game.answer(chosen);
            const QVariantList places = r->game.places();
            for (int k = 0; k < 4; ++k) {
                const bool blinks = layout == ContestGame::Phone && right && k == chosen;
                QCOMPARE(r->game.placeBlinks(k), blinks);
                QCOMPARE(places.at(k).toMap().value("blinks").toBool(), blinks);
            }
        }
    }

    // "Yes" in the exit question: the subject in play counts, the exit waits for its
    // save, and a failed save says so and can be retried.
    void exitMidSubject()
    {
        auto r = make(ContestGame::Phone, {5, 5, 5, 5, 5}, {0});
        r->sink.autoAnswer = false;
        r->time.advance(3000);
        answerAndWait(*r, true);
        QSignalSpy asked(&r->game, &ContestGame::exitConfirmRequested);
        r->game.requestExit();
        QCOMPARE(asked.size(), 1);
        // The countdown keeps running under the question.
        r->time.advance(6850);
        QCOMPARE(r->game.remainingSeconds(), 50);
        QSignalSpy failed(&r->game, &ContestGame::exitFailed);
        QSignalSpy leave(&r->game, &ContestGame::leaveRequested);
        r->game.confirmExit();
        QCOMPARE(r->game.phase(), ContestGame::Leaving);
        QVERIFY(r->game.saving());
        QVERIFY(!r->game.countdownRunning());
        const ContestReport::Update u = r->sink.last();
        QCOMPARE(u.correctAnswers, QStringLiteral("1"));
        QCOMPARE(u.time, 10);
        QCOMPARE(u.questionsAttended, QStringLiteral("5"));
        QCOMPARE(u.totalQuestions, QStringLiteral("5"));
        QCOMPARE(u.analysisJson, QStringLiteral(R"([{"id":"102","subject":" MATHEMATICS","score":"1","time":10}])"));
        QCOMPARE(u.questionJson, QStringLiteral(R"([{"id":"101","user_answer":"101-1"}])"));
        // Answers and "Next Subject" are over.
        r->game.answer(rightPlace(r->game));
        QCOMPARE(r->game.answerCount(), 1);

        r->sink.answer(int(r->sink.calls.size()) - 1, false, "Failed to load album");
        QCOMPARE(failed.size(), 1);
        QCOMPARE(leave.size(), 0);
        QVERIFY(!r->game.saving());
        r->game.retryExit();
        QCOMPARE(r->sink.updates(), 2);
        QCOMPARE(r->sink.last().analysisJson, u.analysisJson); // counted once
        r->sink.answer(int(r->sink.calls.size()) - 1, true);
        QCOMPARE(leave.size(), 1);
        QCOMPARE(leave.at(0).at(0).toString(), QStringLiteral("Home"));
    }

    // Before "Start" nothing is in play: the exit sends empty lists and zero counts.
    // An exit confirmed in the middle of a subject saves that subject as it stands: its
    // score with the answer just given, and the whole seconds used so far. This holds
    // also while the answer is still being judged (the 150 ms before the next question).
    void exitCountsTheSubjectInPlay_data()
    {
        QTest::addColumn<bool>("judged");
        QTest::addColumn<QString>("questionId");
        QTest::addColumn<int>("seconds");
        QTest::newRow("on the next question") << true << "102" << 3;
        QTest::newRow("while the answer is judged") << false << "101" << 3;
    }
    void exitCountsTheSubjectInPlay()
    {
        QFETCH(bool, judged);
        QFETCH(QString, questionId);
        QFETCH(int, seconds);
        auto r = make(ContestGame::Phone, {5, 5, 5, 5, 5}, {0});
        r->sink.autoAnswer = false;
        // Three whole seconds have gone when the exit is confirmed.
        r->time.advance(judged ? 3000 - ContestGame::kAnswerWaitMs : 3000);
        r->game.answer(rightPlace(r->game));
        if (judged)
            r->time.advance(ContestGame::kAnswerWaitMs);
        r->game.confirmExit();
        QCOMPARE(r->game.phase(), ContestGame::Leaving);
        const ContestReport::Update u = r->sink.last();
        QCOMPARE(u.questionsAttended, QStringLiteral("5"));
        QCOMPARE(u.correctAnswers, QStringLiteral("1"));
        QCOMPARE(u.time, seconds);
        QCOMPARE(u.analysisJson, QStringLiteral(R"([{"id":"%1","subject":" MATHEMATICS","score":"1","time":%2}])")
                                         .arg(questionId)
                                         .arg(seconds));
        // The step that was pending does not move the game on after the exit.
        r->time.advance(ContestGame::kAnswerWaitMs);
        QCOMPARE(r->game.phase(), ContestGame::Leaving);
        QCOMPARE(r->game.answerCount(), 1);
    }

    void exitBeforeStart()
    {
        auto r = make(ContestGame::Windows, {4, 2, 3, 1, 5}, {0}, false);
        r->game.confirmExit();
        QCOMPARE(r->sink.updates(), 1);
        QCOMPARE(r->sink.last().questionJson, QStringLiteral("[]"));
        QCOMPARE(r->sink.last().analysisJson, QStringLiteral("[]"));
        QCOMPARE(r->sink.last().correctAnswers, QStringLiteral("0"));
        QCOMPARE(r->sink.last().time, 0);
        QCOMPARE(r->sink.last().questionsAttended, QStringLiteral("4"));
        QCOMPARE(r->sink.last().totalQuestions, QStringLiteral("4"));
    }

    // Reports go out one after another, the final one last; its own reply decides; a
    // failed final can be sent again, and the exit sends it once more only when it
    // failed.
    void reportOrder()
    {
        for (const bool finalOk : {true, false}) {
            auto r = make(ContestGame::Windows, {1, 1, 1, 1, 1});
            r->sink.autoAnswer = false;
            QSignalSpy finalFailed(&r->game, &ContestGame::finalFailed);
            QSignalSpy saved(&r->game, &ContestGame::contestSaved);
            for (int s = 0; s < 5; ++s) {
                answerAndWait(*r, true);
                r->game.nextSubject();
            }
            QCOMPARE(r->game.phase(), ContestGame::ContestEnded);
            // Only the first update is out; the rest wait their turn.
            QCOMPARE(r->sink.calls.size(), 1);
            for (int i = 0; i < 4; ++i) {
                r->sink.answer(i, true);
                QCOMPARE(int(r->sink.calls.size()), i + 2);
            }
            const ContestReport::Update finalValues = r->sink.last();
            QCOMPARE(finalValues.correctAnswers, QStringLiteral("5"));
            QCOMPARE(r->game.finalState(), ContestGame::FinalSending);
            r->sink.answer(4, false, "Failed to load album");
            QCOMPARE(finalFailed.size(), 1);
            QCOMPARE(r->game.finalState(), ContestGame::FinalFailed);
            QCOMPARE(saved.size(), 0);
            r->game.retryFinal();
            QCOMPARE(r->sink.calls.size(), 6);
            r->sink.answer(5, finalOk, finalOk ? "Report saved" : "Failed to load album");
            QCOMPARE(r->game.finalState(), finalOk ? ContestGame::FinalSaved : ContestGame::FinalFailed);
            QSignalSpy leave(&r->game, &ContestGame::leaveRequested);
            r->game.confirmExit();
            if (finalOk) {
                QCOMPARE(r->sink.calls.size(), 6); // no duplicate
                QCOMPARE(leave.size(), 1);
            } else {
                QCOMPARE(r->sink.calls.size(), 7); // the only copy, once more
                QCOMPARE(r->sink.last().analysisJson, finalValues.analysisJson);
                r->sink.answer(6, true);
                QCOMPARE(leave.size(), 1);
            }
        }
    }

    // Back from the background while a report is owed: no way to the hub behind the
    // student's back; the report stays on offer until it is saved or the student
    // leaves without it.
    void resumeKeepsAnOwedReport_data()
    {
        QTest::addColumn<bool>("exitReport");
        QTest::addColumn<bool>("failBeforePause");
        QTest::newRow("final failed") << false << true;
        QTest::newRow("final in flight, then fails") << false << false;
        QTest::newRow("exit report failed") << true << true;
        QTest::newRow("exit report in flight, then fails") << true << false;
    }
    void resumeKeepsAnOwedReport()
    {
        QFETCH(bool, exitReport);
        QFETCH(bool, failBeforePause);
        auto r = make(ContestGame::Phone, {1, 1, 1, 1, 1});
        r->sink.autoAnswer = false;
        r->sink.answer(0, true); // the placeholder
        QSignalSpy leave(&r->game, &ContestGame::leaveRequested);
        QSignalSpy failed(&r->game, exitReport ? &ContestGame::exitFailed : &ContestGame::finalFailed);
        if (exitReport) {
            answerAndWait(*r, true);
            r->game.confirmExit();
            QCOMPARE(r->game.phase(), ContestGame::Leaving);
        } else {
            for (int s = 0; s < 5; ++s) {
                answerAndWait(*r, true);
                r->game.nextSubject();
            }
            for (int i = 1; i < 5; ++i)
                r->sink.answer(i, true);
            QCOMPARE(r->game.finalState(), ContestGame::FinalSending);
        }
        const int owed = int(r->sink.calls.size()) - 1;
        const ContestReport::Update values = r->sink.last();
        if (failBeforePause)
            r->sink.answer(owed, false, "Failed to load album");
        r->game.pause();
        r->game.resume();
        r->time.advance(10 * ContestGame::kResumeLeaveMs);
        if (!failBeforePause)
            r->sink.answer(owed, false, "Failed to load album");
        r->time.advance(10 * ContestGame::kResumeLeaveMs);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(leave.size(), 0);
        QVERIFY(r->game.phase() != ContestGame::Gone);

        // Retry sends the same values; once saved the game goes to the hub.
        if (exitReport)
            r->game.retryExit();
        else
            r->game.retryFinal();
        QCOMPARE(int(r->sink.calls.size()), owed + 2);
        QCOMPARE(r->sink.last().analysisJson, values.analysisJson);
        QCOMPARE(r->sink.last().questionJson, values.questionJson);
        r->sink.answer(owed + 1, true);
        r->time.advance(ContestGame::kWindowsDoneLeaveMs);
        QCOMPARE(leave.size(), 1);
    }

    // Once the final is saved, a return from the background still leads to the hub.
    void resumeAfterTheSavedFinal()
    {
        auto r = make(ContestGame::Phone, {1, 1, 1, 1, 1});
        for (int s = 0; s < 5; ++s) {
            answerAndWait(*r, true);
            r->game.nextSubject();
        }
        QCOMPARE(r->game.finalState(), ContestGame::FinalSaved);
        QSignalSpy leave(&r->game, &ContestGame::leaveRequested);
        r->game.pause();
        r->time.advance(10 * ContestGame::kPhoneDoneLeaveMs);
        QCOMPARE(leave.size(), 0);
        r->game.resume();
        r->time.advance(ContestGame::kResumeLeaveMs);
        QCOMPARE(leave.size(), 1);
    }

    // A step pending when time runs out, and timers after the screen has gone, do
    // nothing.
    void staleTimers()
    {
        auto r = make(ContestGame::Phone, {5, 5, 5, 5, 5}, {0});
        r->time.advance(59950);
        r->game.answer(rightPlace(r->game));
        r->time.advance(50); // time is up
        QCOMPARE(r->game.phase(), ContestGame::SubjectEnded);
        const QVariantMap shown = r->game.currentQuestion();
        r->time.advance(200);
        QCOMPARE(r->game.currentQuestion(), shown);
        QCOMPARE(r->game.questionNumber(), 1);
        QCOMPARE(r->game.analysis().size(), 1);

        r->game.nextSubject();
        r->game.answer(rightPlace(r->game));
        r->game.close();
        ChangeSpy changes(&r->game);
        r->time.advance(120000);
        QCOMPARE(changes.fired(), QStringList());
        QCOMPARE(r->time.pendingCount(), 0);
        r->game.resume();
        r->game.nextSubject();
        QCOMPARE(r->time.pendingCount(), 0);
    }

    // Every step announces each property it changed through that property's signal; a
    // second of a subject announces the clock alone.
    void changeSignals_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("phone") << int(ContestGame::Phone);
        QTest::newRow("windows") << int(ContestGame::Windows);
    }
    void changeSignals()
    {
        QFETCH(int, layout);
        auto r = make(ContestGame::Layout(layout), {2, 0, 1, 1, 1}, {0}, false);
        ContestGame &g = r->game;
        const QStringList clockOnly{"clockChanged"};
        checkChangeSteps(&g, {
            {"start", [&] { g.beginPlay(); }},
            {"a second", [&] { r->time.advance(1000); }, clockOnly},
            {"part of a second", [&] { r->time.advance(999); }, QStringList()},
            {"hover", [&] { g.hoverPlace(2); }},
            {"right answer", [&] { g.answer(rightPlace(g)); }},
            {"the answer's wait", [&] { r->time.advance(ContestGame::kAnswerWaitMs); }},
            {"last answer", [&] { answerAndWait(*r, false); }},
            {"next subject, an empty one", [&] { g.nextSubject(); }},
            {"notice closed", [&] { g.noQuestionClosed(); }},
            {"next subject", [&] { g.nextSubject(); }},
            {"time runs out", [&] { r->time.advance(61000); }},
            {"next subject again", [&] { g.nextSubject(); }},
            {"background", [&] { g.pause(); }},
            {"back", [&] { g.resume(); }},
            {"exit saved", [&] { g.confirmExit(); }},
        });
        QCOMPARE(g.phase(), ContestGame::Gone);
    }

    // Short option lists, "remove" and answers outside 1 to 4.
    void optionEdges_data()
    {
        QTest::addColumn<QVariantList>("options");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("visible");
        QTest::addColumn<bool>("anyRight");
        QTest::newRow("two entries") << QVariantList{"", "only"} << "1" << 1 << true;
        QTest::newRow("empty list") << QVariantList{} << "1" << 0 << false;
        QTest::newRow("right_ans 7") << QVariantList{"", "a", "b", "c", "d"} << "7" << 4 << false;
        QTest::newRow("right_ans empty") << QVariantList{"", "a", "b", "c", "d"} << "" << 4 << false;
        QTest::newRow("right_ans 0") << QVariantList{"", "a", "b", "c", "d"} << "0" << 4 << false;
        QTest::newRow("remove") << QVariantList{"", "a", "remove", "c", "remove"} << "2" << 2 << false;
    }
    void optionEdges()
    {
        QFETCH(QVariantList, options);
        QFETCH(QString, right);
        QFETCH(int, visible);
        QFETCH(bool, anyRight);
        auto r = make(ContestGame::Phone, {0, 0, 0, 0, 0}, {0}, false);
        QVariantList one{QVariantMap{{"id", 7}, {"question", "Q"}, {"options", options}, {"right_ans", right}}};
        ContestGame game;
        game.setSources(&r->time, &r->random, &r->sounds, r->box, &r->sink);
        game.setQuestionLists({QVariant(one), QVariant(one), QVariant(one), QVariant(one), QVariant(one)});
        game.start();
        game.beginPlay();
        r->sink.calls.clear();
        QCOMPARE(game.phase(), ContestGame::Playing);
        int shown = 0;
        bool someRight = false;
        for (int place = 0; place < 4; ++place) {
            const QVariantMap p = game.places().at(place).toMap();
            QCOMPARE(p.value("hidden").toBool(), game.placeHidden(place));
            QCOMPARE(p.value("enabled").toBool(), !game.placeHidden(place));
            if (!game.placeHidden(place))
                ++shown;
            else
                QCOMPARE(p.value("text").toString(), QString());
            someRight = someRight || game.placeIsRight(place);
        }
        QCOMPARE(shown, visible);
        QCOMPARE(someRight, anyRight);
        // No place outside A to D is shown.
        QVERIFY(game.placeHidden(-1) && game.placeHidden(4));
        for (int place = 0; place < 4; ++place)
            if (game.placeHidden(place)) {
                game.answer(place);
                QCOMPARE(game.answerCount(), 0);
            }
        for (int place = 0; place < 4; ++place)
            if (!game.placeHidden(place)) {
                game.answer(place);
                QCOMPARE(game.answerCount(), 1);
                QCOMPARE(game.score(), game.placeIsRight(place) ? 1 : 0);
                break;
            }
        game.close();
    }

    // Windows hover and choice: the row takes the picture of its side.
    void windowsHover()
    {
        auto r = make(ContestGame::Windows, {5, 5, 5, 5, 5});
        QCOMPARE(r->game.rowPicture(0), QStringLiteral("assets/images/options.png"));
        r->game.hoverPlace(1);
        QCOMPARE(r->game.rowPicture(0), QStringLiteral("assets/images/options_left_hover.png"));
        r->game.answer(0);
        QCOMPARE(r->game.hoverIndex(), -1);
        QCOMPARE(r->game.chosenPlace(), 0);
        QCOMPARE(r->game.rowPicture(0), QStringLiteral("assets/images/options_right_hover.png"));
        // A double click records one answer and moves on by one question.
        r->game.answer(0);
        QCOMPARE(r->game.answerCount(), 1);
        // Onto another option during the 150 ms: the chosen mark goes.
        r->game.hoverPlace(3);
        QCOMPARE(r->game.chosenPlace(), -1);
        QCOMPARE(r->game.rowPicture(1), QStringLiteral("assets/images/options_left_hover.png"));
        r->time.advance(150);
        QCOMPARE(r->game.questionNumber(), 2);
    }

    // The phone start waits for the placeholder report; a failure lets "Start" try again
    // and offers the way back to the hub, which only a failure opens.
    void phonePlaceholder()
    {
        auto r = make(ContestGame::Phone, {3, 3, 3, 3, 3}, {0}, false);
        r->sink.autoAnswer = false;
        QSignalSpy failed(&r->game, &ContestGame::placeholderFailed);
        QSignalSpy leave(&r->game, &ContestGame::leaveRequested);
        r->game.leaveBeforeStart();
        QCOMPARE(leave.size(), 0);
        r->game.beginPlay();
        QVERIFY(r->game.placeholderSaving());
        QVERIFY(!r->game.countdownRunning());
        r->game.beginPlay(); // "wait..." ignores taps
        QCOMPARE(r->sink.calls.size(), 1);
        QVERIFY(!r->game.startFailed());
        r->sink.answer(0, false, "Failed to load album");
        QCOMPARE(failed.size(), 1);
        QCOMPARE(r->game.phase(), ContestGame::Starting);
        QVERIFY(r->game.startFailed());
        r->game.beginPlay();
        QCOMPARE(r->sink.calls.size(), 2);
        // No way out while a save is in flight: its reply could still mark the contest played.
        QVERIFY(!r->game.startFailed());
        r->game.leaveBeforeStart();
        QCOMPARE(leave.size(), 0);
        r->sink.answer(1, true);
        QCOMPARE(r->game.phase(), ContestGame::Playing);
        QVERIFY(r->game.countdownRunning());
        QVERIFY(r->sounds.of(SoundRole::Theme).log.contains("stop"));
        QVERIFY(r->sounds.of(SoundRole::Ticking).playing);
        QVERIFY(!r->game.startFailed());

        // Leaving after a failure sends nothing: no report exists to bring up to date.
        auto g = make(ContestGame::Phone, {3, 3, 3, 3, 3}, {0}, false);
        g->sink.autoOk = false;
        QSignalSpy gone(&g->game, &ContestGame::leaveRequested);
        g->game.beginPlay();
        QVERIFY(g->game.startFailed());
        g->game.leaveBeforeStart();
        QCOMPARE(gone.size(), 1);
        QCOMPARE(gone.at(0).at(0).toString(), QStringLiteral("Home"));
        QCOMPARE(g->sink.calls.size(), 1);
        QCOMPARE(g->game.phase(), ContestGame::Gone);
    }

    void leavesApplication_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("visibility");
        QTest::addColumn<bool>("left");
        QTest::newRow("desktop focus elsewhere") << true << int(Qt::ApplicationInactive) << int(QWindow::Windowed) << false;
        QTest::newRow("desktop minimised") << true << int(Qt::ApplicationInactive) << int(QWindow::Minimized) << true;
        QTest::newRow("desktop hidden window") << true << int(Qt::ApplicationActive) << int(QWindow::Hidden) << true;
        QTest::newRow("desktop suspended") << true << int(Qt::ApplicationSuspended) << int(QWindow::Windowed) << true;
        QTest::newRow("desktop active") << true << int(Qt::ApplicationActive) << int(QWindow::Maximized) << false;
        QTest::newRow("phone inactive") << false << int(Qt::ApplicationInactive) << int(QWindow::FullScreen) << true;
        QTest::newRow("phone active") << false << int(Qt::ApplicationActive) << int(QWindow::FullScreen) << false;
    }
    void leavesApplication()
    {
        QFETCH(bool, desktop);
        QFETCH(int, state);
        QFETCH(int, visibility);
        QFETCH(bool, left);
        QCOMPARE(ContestGame::leavesApplication(desktop, Qt::ApplicationState(state), QWindow::Visibility(visibility)),
                 left);
    }
};

QTEST_GUILESS_MAIN(TestContestGame)
#include "tst_contestgame.moc"
