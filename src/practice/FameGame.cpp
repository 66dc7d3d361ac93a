/*
 * Runs the Fame quiz: a random question of one subject at a time, four shuffled places, one point
 * per right answer, until a 61-second countdown ends. A phase (StartDialog, Playing,
 * AnswerPending, TimeUp, Gone) gates every action. On phones an answer waits 200 ms before moving
 * on and up to three Skips are allowed; the Windows layout moves on at once and tracks hover. The
 * countdown's end stores the score through FameScoreStore. The sources and the store fall back to
 * defaults when start runs.
 */
#include "FameGame.h"

#include <QDebug>

#include "GameText.h"
#include "PracticeBank.h"
#include "Sound.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "PracticeLog.h"

namespace {

// Picture paths are relative to the assets/images folder.
QString img(const char *name)
{
    return QStringLiteral("assets/images/") + QLatin1String(name);
}

class DatabaseFameScoreStore : public FameScoreStore
{
public:
    void writeFameScore(int subjectId, const QVariant &userId, int score) override
    {
        // The row carries only the subject's _id and its new Famescore. A failed write is only
        // logged, and the game goes on.
        const QVariantMap row{{QStringLiteral("_id"), subjectId}, {QStringLiteral("Famescore"), score}};
        DatabaseHelper::instance()->updatequeryOneMillionaire(row, userId, [](const DbResult &r) {
            if (!r.ok())
                qCDebug(lcPractice) << "Fame: the score was not stored:" << r.error;
        });
    }
};

} // namespace

FameScoreStore *FameScoreStore::database()
{
    // A function-local static, so every game shares one store.
    static DatabaseFameScoreStore store;
    return &store;
}

FameGame::FameGame(QObject *parent) : PracticeGame(parent, kGameSeconds)
{
    // Its start from full starts the ticking; its end is the time-up.
    m_core.countdown().onStarted([this] { playTimerSound(false); });
    m_core.countdown().onTicked([this] { notify(); });
    m_core.countdown().onFinished([this] { timeUp(); });
    m_core.watch<FameGame>(this, {&FameGame::clockChanged, &FameGame::questionChanged, &FameGame::answerChanged,
                                  &FameGame::lifelinesChanged, &FameGame::outcomeChanged});
}

FameGame::~FameGame()
{
    // Cancels the pending answer step, whose callback captures this.
    cancelAnswerWait();
}

void FameGame::setSources(TimeSource *time, RandomSource *random, SoundBank *sounds,
                          FameScoreStore *store, Box *box)
{
    m_core.setSources(time, random, sounds, box);
    m_store = store;
}

void FameGame::ensureSources()
{
    m_core.ensureSources();
    // A store passed to setSources is kept; the database store is used only when none is set.
    if (!m_store)
        m_store = FameScoreStore::database();
}

// ---- static rules -------------------------------------------------------------

QString FameGame::countdownTextOf(int seconds)
{
    return GameText::countdownText(seconds);
}

QString FameGame::gameOverTextOf(int score, int questionNumber)
{
    return QStringLiteral("You correctly answered ") + QString::number(score)
        + QStringLiteral(" out of ") + QString::number(questionNumber);
}

// ---- inputs -------------------------------------------------------------------

void FameGame::setLayout(Layout l)
{
    // Once started, the layout and the questions stay fixed.
    if (m_layout == l || m_started)
        return;
    m_layout = l;
    Q_EMIT setupChanged();
}

void FameGame::setQuestions(const QVariantList &q)
{
    if (m_started)
        return;
    m_questions = q;
    Q_EMIT setupChanged();
}

// ---- derived ------------------------------------------------------------------

QString FameGame::scoreLine() const
{
    // Example: a score of 3 on question 5 reads "3/ 5".
    return QString::number(m_score) + QStringLiteral("/ ") + QString::number(m_number);
}

bool FameGame::placeHidden(int place) const
{
    return GameText::optionHidden(optionText(place));
}

bool FameGame::placeIsRight(int place) const
{
    // A place is right when the number of the option placed there equals "right_ans" as text.
    // Example: positionAt(2) is 1 and right_ans is "1".
    return place >= 0 && place < 4
        && QString::number(positionAt(place)) == m_current.value(QStringLiteral("right_ans")).toString();
}

bool FameGame::placeBlinks(int place) const
{
    return m_answered && m_chosen == place && placeIsRight(place);
}

QString FameGame::phoneLabelText(int place) const
{
    static const char *letters[4] = {"A", "B", "C", "D"};
    if (place < 0 || place > 3)
        return {};
    // One blank after the colon, blinking or not: a doubled blank reads as a slip.
    return QLatin1String(letters[place]) + QStringLiteral(": ") + optionText(place);
}

QString FameGame::phonePicture(int place) const
{
    return m_answered && m_chosen == place ? img("selectedFame.png") : img("questiona.png");
}

QString FameGame::rowPicture(int row) const
{
    // Each row holds two places: row 1 shows the right-hover picture for place 2 and the
    // left-hover picture for place 3.
    if (m_hover == row * 2)
        return img("options_right_hover.png");
    if (m_hover == row * 2 + 1)
        return img("options_left_hover.png");
    return img("options.png");
}

// ---- sounds -------------------------------------------------------------------

// The ticking: "audio/timer.mp3" replaced at once by "audio/timerFame.mp3", looping.
void FameGame::playTimerSound(bool stop)
{
    // Only when setSound reports true is the first file replaced by the looping Fame ticking.
    if (m_core.setSound(SoundRole::Ticking, !stop && m_phase != Gone, QStringLiteral("audio/timer.mp3"), false)) {
        SoundPlayer *p = m_core.player(SoundRole::Ticking);
        p->play(QStringLiteral("audio/timerFame.mp3"));
        p->setLooping(true);
    }
}

void FameGame::playTimerSoundTheme(bool stop)
{
    m_core.setSound(SoundRole::Theme, !stop && m_phase != Gone, QStringLiteral("audio/MainTheme.mp3"), false);
}

// The phone plays the time-up sound on the theme player.
void FameGame::playTimerSoundTimeUp(bool stop)
{
    m_core.setSound(SoundRole::Theme, !stop && m_phase != Gone, QStringLiteral("audio/TimesUp.mp3"), false);
}

// ---- flow ---------------------------------------------------------------------

void FameGame::drawIndex()
{
    const int n = int(m_questions.size());
    // An out-of-range draw falls back to the first question.
    m_index = m_core.random()->bounded(n);
    if (m_index < 0 || m_index >= n)
        m_index = 0;
}

void FameGame::setCurrent()
{
    // An index outside the list gives an empty map.
    m_current = m_questions.value(m_index).toMap();
}

void FameGame::clearChoice()
{
    m_answered = false;
    m_chosen = -1;
}

void FameGame::start()
{
    // An empty question list leaves the game unstarted, so start can run again after setQuestions.
    if (m_started || m_phase == Gone)
        return;
    ensureSources();
    if (m_questions.isEmpty()) {
        qCDebug(lcPractice) << "Fame: no questions to play";
        return;
    }
    m_started = true;
    drawIndex();
    m_number = 1;
    setCurrent();
    shuffleOrder();
    m_countdownSeconds = kGameSeconds;
    // The countdown is only reset here; it starts running in beginPlay.
    m_core.countdown().reset(kGameSeconds);
    m_tapsEnabled = true;
    notify();
}

void FameGame::showIntro()
{
    if (!m_started || m_phase != StartDialog)
        return;
    playTimerSoundTheme(false);
    Q_EMIT introRequested();
}

void FameGame::beginPlay()
{
    if (!m_started || m_phase != StartDialog)
        return;
    m_phase = Playing;
    // The intro theme stops before the ticking and the countdown start.
    playTimerSoundTheme(true);
    playTimerSound(false);
    restartCountdown();
    notify();
}

// Runs the countdown from its full length; its start step starts the ticking. In the
// background it stands at full until the application returns.
void FameGame::restartCountdown()
{
    m_countdownSeconds = kGameSeconds;
    m_core.countdown().start();
}

void FameGame::timeUp()
{
    // An answer still waiting to move on would change the question under the Game
    // Over dialog; the game has ended with the question on display.
    cancelAnswerWait();
    // The phase changes first so the refresh shows the time-up. The score is then stored, the
    // ticking stops, and only then is the dialog requested.
    m_phase = TimeUp;
    if (m_layout == Phone)
        playTimerSoundTimeUp(false);
    notify();
    updateLocalScore();
    playTimerSound(true);
    Q_EMIT gameOverRequested(gameOverText());
}

void FameGame::cancelAnswerWait()
{
    m_core.cancel(m_answerTimer);
}

void FameGame::answer(int place)
{
    if (!m_started || place < 0 || place > 3)
        return;
    // Rightness is worked out before the layout branch, because nextQuestion reshuffles the
    // places.
    const bool right = QString::number(positionAt(place))
        == m_current.value(QStringLiteral("right_ans")).toString();

    if (m_layout == Windows) {
        if (m_phase != Playing)
            return;
        if (right)
            m_score += 1;
        // Windows moves on at once. The place is recorded after nextQuestion, because nextQuestion
        // clears the choice.
        nextQuestion();
        m_hover = -1;
        m_chosen = place;
        notify();
        return;
    }

    if (m_phase != Playing || !m_tapsEnabled)
        return;
    m_tapsEnabled = false;
    if (m_answered) {
        m_answered = false;
    } else {
        m_answered = true;
        m_chosen = place;
    }
    if (right)
        m_score += 1;
    m_phase = AnswerPending;
    // After 200 ms the game moves on only if still AnswerPending; a time-up, Skip or close in the
    // meantime changes the phase and cancels the step.
    m_answerTimer = m_core.time()->after(kAnswerWaitMs, [this] {
        m_answerTimer = 0;
        if (m_phase != AnswerPending)
            return;
        nextQuestion();
        notify();
    });
    notify();
}

void FameGame::nextQuestion()
{
    shuffleOrder();
    clearChoice();
    const int n = int(m_questions.size());
    // From the last index, a fresh draw is made and the next question is the one after it.
    // Example: with 5 questions at index 4, a draw of 2 leads to index 3. start guarantees n is
    // above zero.
    if (m_index + 1 == n)
        drawIndex();
    m_index = (m_index + 1) % n;
    setCurrent();
    m_number += 1;
    if (m_layout == Phone) {
        // Only the phone layout re-enables taps and returns to Playing; Windows never leaves
        // Playing.
        m_tapsEnabled = true;
        m_phase = Playing;
    }
}

void FameGame::skip()
{
    // Skips exist only on phones, in play or while an answer waits. replay does not reset the
    // count.
    if (!m_started || m_layout != Phone || (m_phase != Playing && m_phase != AnswerPending))
        return;
    if (m_skipsUsed >= kSkipLimit) {
        Q_EMIT skipRefused(QStringLiteral("Skip has been used"));
        return;
    }
    if (m_phase == AnswerPending) {
        // The answered question is done and counts; the Skip's draw is the one move
        // on, the waiting advance is dropped.
        cancelAnswerWait();
        // The answered question still counts in the number, because nextQuestion, which would have
        // counted it, never runs.
        m_number += 1;
        m_tapsEnabled = true;
        m_phase = Playing;
    }
    // The draw is random, so a Skip can land on the same question again.
    drawIndex();
    setCurrent();
    shuffleOrder();
    m_skipsUsed += 1;
    clearChoice();
    notify();
}

void FameGame::hoverPlace(int place)
{
    if (!m_started || m_layout != Windows || place < 0 || place > 3)
        return;
    // The page is refreshed only when hover reports a change.
    if (hover(place))
        notify();
}

void FameGame::replay()
{
    if (!m_started || m_phase != TimeUp)
        return;
    // Score and question number start over, but the Skips used remain.
    m_phase = Playing;
    playTimerSound(false);
    if (m_layout == Phone)
        playTimerSoundTimeUp(true);
    restartCountdown();
    m_score = 0;
    m_number = 1;
    drawIndex();
    setCurrent();
    clearChoice();
    shuffleOrder();
    m_tapsEnabled = true;
    notify();
}

void FameGame::confirmExit()
{
    if (!m_started || m_phase == Gone)
        return;
    cancelAnswerWait();
    m_core.countdown().pause();
    if (m_layout == Phone) {
        // Phones zero the clock and stop every sound before closing.
        m_countdownSeconds = 0;
        if (m_core.sounds())
            m_core.sounds()->stopAll();
        playTimerSoundTheme(true);
        playTimerSound(true);
        clearChoice();
        shuffleOrder();
        notify();
    }
    // The hub is chosen from the layout before close runs.
    const QString hub = hubFor(m_layout == Windows);
    close();
    Q_EMIT leaveRequested(hub);
}

void FameGame::close()
{
    // Calling close again does nothing once the game is gone and no countdown or answer step is
    // running.
    if (m_phase == Gone && !m_core.countdown().running() && !m_answerTimer)
        return;
    cancelAnswerWait();
    m_core.countdown().pause();
    m_phase = Gone;
    m_core.close();
    announce();
}

void FameGame::pause()
{
    // A held countdown makes a second pause a no-op. The ticking player is stopped before its
    // sound is switched off.
    if (m_phase == Gone || m_core.countdown().held())
        return;
    m_core.countdown().setHeld(true);
    m_core.stop(SoundRole::Ticking);
    playTimerSound(true);
    announce();
}

void FameGame::resume()
{
    if (m_phase == Gone || !m_core.countdown().held())
        return;
    m_core.countdown().setHeld(false);
    // Only a game in play counts down again: under the start or the Game Over dialog
    // neither the countdown nor the ticking starts.
    if (m_core.countdown().running())
        playTimerSound(false);
    announce();
}

// ---- writes -------------------------------------------------------------------

void FameGame::updateLocalScore()
{
    if (!m_store)
        return;
    bool ok = false;
    // The id is trimmed and read as base-10: " 12 " gives 12, while text that is not a number
    // stores nothing.
    const int subject = m_subjectId.trimmed().toInt(&ok, 10);
    if (!ok) {
        qCDebug(lcPractice) << "Fame: subject id" << m_subjectId << "is not a number; no score stored";
        return;
    }
    // Without a box, the score is written with a null user.
    const QVariant user = m_core.box() ? m_core.box()->get(QStringLiteral("user_id")) : QVariant();
    m_store->writeFameScore(subject, user, m_score);
}

void FameGame::notify()
{
    m_core.notify(m_started, 0, m_subjectId);
}
