/*
 * Runs the Millionaire quiz for both layouts: start() picks a question, beginPlay() starts the
 * 31-second countdown, and answer(), takeMoney(), nextQuestion() and restart() move the game
 * through its fifteen rungs, while the core's countdown calls back into timeOut(). State changes
 * are followed by notify() or announce(), and the page reads pictures, heights and votes from
 * const getters that derive them from m_current, m_chosen, m_hidden and the countdown. Result
 * dialogs are requested through signals, some after a delay held in m_resultTimer, which later
 * steps cancel or check against m_closed. Scores go to a PracticeStore history row that each game
 * inserts once and then updates.
 */
#include "MillionaireGame.h"

#include <algorithm>

#include <QDebug>
#include <QLocale>
#include <QPointer>

#include "PracticeBank.h"
#include "PracticeStore.h"
#include "Sound.h"
#include "box/Box.h"
#include "PracticeLog.h"

namespace {
// Prize per rung, indexed by score minus one; prizeOf and scoreBoardRows both read this table, so
// the two agree.
const int kPrizes[MillionaireGame::kGameLength] = {500,   1000,  2000,   3000,   5000,
                                                    7500,  10000, 12500,  15000,  25000,
                                                    50000, 100000, 250000, 500000, 1000000};

// Maps each sound role to its audio asset; a role not listed gives an empty path.
QString soundAsset(SoundRole role)
{
    switch (role) {
    case SoundRole::Theme:
        return QStringLiteral("audio/MainTheme.mp3");
    case SoundRole::Ticking:
        return QStringLiteral("audio/timer.mp3");
    case SoundRole::Right:
        return QStringLiteral("audio/correct.mp3");
    case SoundRole::Wrong:
        return QStringLiteral("audio/wrong.mp3");
    }
    return {};
}

// Prefixes a file name with the image folder, e.g. "wrong.png" becomes "assets/images/wrong.png".
QString imagePath(const char *name)
{
    return QStringLiteral("assets/images/") + QLatin1String(name);
}
} // namespace

MillionaireGame::MillionaireGame(QObject *parent) : PracticeGame(parent, kQuestionSeconds)
{
    // Every start from full starts the ticking; reaching 0 is the time-out.
    m_core.countdown().onStarted([this] { play(SoundRole::Ticking); });
    // Each tick calls notify() so the page's clock follows the countdown.
    m_core.countdown().onTicked([this] { notify(); });
    m_core.countdown().onFinished([this] { timeOut(); });
    // Registers the five change signals with the core.
    m_core.watch<MillionaireGame>(this, {&MillionaireGame::clockChanged, &MillionaireGame::questionChanged,
                                         &MillionaireGame::answerChanged, &MillionaireGame::lifelinesChanged,
                                         &MillionaireGame::outcomeChanged});
}

MillionaireGame::~MillionaireGame()
{
    // Stops the countdown and any delayed dialog before the object goes away.
    cancelPending();
}

void MillionaireGame::setSources(TimeSource *time, RandomSource *random, SoundBank *sounds,
                                 PracticeStore *store, Box *box)
{
    m_core.setSources(time, random, sounds, box);
    m_store = store;
}

void MillionaireGame::ensureSources()
{
    m_core.ensureSources();
    // Falls back to the shared database only when setSources gave no store.
    if (!m_store)
        m_store = PracticeStore::database();
}

// ---- static rules ---------------------------------------------------------

int MillionaireGame::prizeOf(int score)
{
    // Score 0, or anything past 15, wins nothing; score 3 reads kPrizes[2] = 2000.
    if (score < 1 || score > kGameLength)
        return 0;
    return kPrizes[score - 1];
}

QString MillionaireGame::prizeLabelOf(int score)
{
    static const char *labels[] = {"500",    "1,000",   "2,000",   "3,000",   "5,000",    "7,500",
                                   "10,000", "12,500",  "15,000",  "25,000",  "50,000",   "100,000",
                                   "250,000", "500,000", "1 MILLION"};
    // The label is indexed by the score itself, so score 3 picks "3,000", one rung above
    // prizeOf(3) = 2000; a score outside 0 to 14 falls back to "500".
    if (score >= 0 && score <= 14)
        return QString::fromLatin1(labels[score]);
    return QStringLiteral("500");
}

QList<ScoreBoard> MillionaireGame::scoreBoardRows()
{
    QList<ScoreBoard> rows;
    // A fixed en_US locale groups digits with commas whatever the device's locale, so 12500
    // becomes "12,500".
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    for (int rung = 1; rung <= kGameLength; ++rung) {
        ScoreBoard r;
        r.rung = rung;
        r.label = QStringLiteral("\u20A6 ") + en.toString(kPrizes[rung - 1]);
        // Every fifth rung (5, 10, 15) gets the first colour, the others the second.
        r.colour = rung % 5 == 0 ? QStringLiteral("#ffffffff") : QStringLiteral("#ffd1a500");
        rows.append(r);
    }
    return rows;
}

QVariantList MillionaireGame::scoreBoard() const
{
    QVariantList out;
    for (const ScoreBoard &r : scoreBoardRows())
        out.append(QVariantMap{{QStringLiteral("rung"), r.rung},
                               {QStringLiteral("label"), r.label},
                               {QStringLiteral("colour"), r.colour}});
    return out;
}

QString MillionaireGame::wonText() const
{
    const QList<ScoreBoard> rows = scoreBoardRows();
    // Clamping keeps the lookup in range even for a score of 0, which then shows the first rung.
    const int rung = std::clamp(m_score, 1, int(rows.size()));
    QString prize = rows.at(rung - 1).label;
    // A no-break space after the naira sign keeps the sign and its amount on one line when the
    // text wraps.
    prize.replace(QStringLiteral("\u20A6 "), QStringLiteral("\u20A6\u00A0"));
    return QStringLiteral("You answered all %1 questions and won %2.").arg(questionNumber()).arg(prize);
}

QString MillionaireGame::timePlayedText(const QDateTime &t)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // Only the time uses en_US, so AM/PM stays English; e.g. 14:05 gives "2:05 PM".
    return t.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + en.toString(t.time(), QStringLiteral("h:mm AP"));
}

// ---- inputs ----------------------------------------------------------------

void MillionaireGame::setLayout(Layout l)
{
    // The layout is fixed once start() has run, because the rules it picks are already in use.
    if (m_layout == l || m_started)
        return;
    m_layout = l;
    Q_EMIT setupChanged();
}

void MillionaireGame::setQuestions(const QVariantList &q)
{
    // Questions cannot change mid-game; they must be set before start().
    if (m_started)
        return;
    // Questions the game could not show (no four options, no right answer) are left out.
    m_questions = PracticeBank::playable(q);
    if (m_questions.size() != q.size())
        qCDebug(lcPractice) << "Millionaire:" << q.size() - m_questions.size() << "unplayable questions left out";
    Q_EMIT setupChanged();
}

void MillionaireGame::setSubjectName(const QString &n)
{
    if (m_subjectName == n)
        return;
    m_subjectName = n;
    Q_EMIT setupChanged();
}

void MillionaireGame::setUserId(const QVariant &id)
{
    // Signalled even when unchanged; historyRow uses this value only when the box has no user id.
    m_userId = id;
    Q_EMIT setupChanged();
}

// ---- derived ------------------------------------------------------------------

QString MillionaireGame::explanation() const
{
    return m_current.value(QStringLiteral("note")).toString();
}

QString MillionaireGame::rightAnswer() const
{
    // The right answer is the option position as text, e.g. "3", which rightAt compares against.
    return m_current.value(QStringLiteral("right_ans")).toString();
}

bool MillionaireGame::rightAt(int position) const
{
    return QString::number(position) == rightAnswer();
}

bool MillionaireGame::placeHidden(int place) const
{
    // m_hidden holds option positions, so the place is first mapped through the current shuffle.
    return m_hidden.contains(positionAt(place));
}

bool MillionaireGame::placeIsRight(int place) const
{
    // Places outside 0 to 3 are never right.
    return place >= 0 && place < 4 && rightAt(positionAt(place));
}

QList<int> MillionaireGame::audienceVotes() const
{
    static const int others[4] = {5, 4, 2, 6};
    QList<int> votes;
    for (int k = 0; k < 4; ++k) {
        // After 50:50 the two emptied places get 0 votes, so the chart splits only between the two
        // left.
        const bool emptied = m_fiftyUsed && placeHidden(k);
        votes.append(emptied ? 0 : placeIsRight(k) ? 10 : others[k]);
    }
    return votes;
}

QList<int> MillionaireGame::sharesOf(const QList<int> &votes)
{
    // Negative votes count as 0 throughout.
    qint64 sum = 0;
    for (int v : votes)
        sum += qMax(0, v);
    QList<int> shares(votes.size(), 0);
    // With no votes the shares stay all 0 rather than dividing by zero.
    if (sum <= 0)
        return shares;
    QList<qint64> remainders(votes.size(), 0);
    int given = 0;
    // E.g. votes {10, 4, 2, 6} sum to 22: shares 45, 18, 9, 27 with remainders 10, 4, 2, 6, giving
    // 99 so far.
    for (qsizetype k = 0; k < votes.size(); ++k) {
        const qint64 scaled = qint64(qMax(0, votes.at(k))) * 100;
        shares[k] = int(scaled / sum);
        remainders[k] = scaled % sum;
        given += shares.at(k);
    }
    // Hands the missing points one at a time to the largest remainder; the strict > keeps the
    // earliest place on a tie, and -1 stops one place taking a second point. In the example place
    // A gets the last point: 46, 18, 9, 27.
    for (; given < 100; ++given) {
        qsizetype best = 0;
        for (qsizetype k = 1; k < votes.size(); ++k)
            if (remainders.at(k) > remainders.at(best))
                best = k;
        ++shares[best];
        remainders[best] = -1;
    }
    return shares;
}

int MillionaireGame::percentageFor(int place) const
{
    // Recomputes the shares on every call, so the badge follows 50:50 and the shuffle at once.
    return place >= 0 && place < 4 ? sharesOf(audienceVotes()).at(place) : 0;
}

QVariantList MillionaireGame::audienceValues() const
{
    static const char *labels[4] = {"A", "B", "C", "D"};
    const QList<int> votes = audienceVotes();
    const QList<int> shares = sharesOf(votes);
    QVariantList out;
    // The bars stand as high as the votes; each is labelled with the share that its
    // place's badge shows.
    for (int k = 0; k < 4; ++k)
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(labels[k])},
                               {QStringLiteral("value"), votes.at(k)},
                               {QStringLiteral("colour"), QStringLiteral("#ff4caf50")},
                               {QStringLiteral("text"), QStringLiteral("%1%").arg(shares.at(k))}});
    return out;
}

QVariantList MillionaireGame::hiddenPlaces() const
{
    QVariantList out;
    for (int place = 0; place < 4; ++place)
        if (placeHidden(place))
            out.append(place);
    return out;
}

QString MillionaireGame::friendLetter() const
{
    // Returns the first of A to C that holds the right answer, otherwise D without checking it.
    static const char *labels[4] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k)
        if (placeIsRight(k))
            return QString::fromLatin1(labels[k]);
    return QStringLiteral("D");
}

QString MillionaireGame::phonePicture(int place) const
{
    const bool right = placeIsRight(place);
    // After an answer the right place shows correct, a wrong chosen place shows wrong and the rest
    // stay neutral.
    if (m_answered)
        return right ? imagePath("correct.png") : m_chosen == place ? imagePath("wrong.png") : imagePath("questiona.png");
    // While the clock runs nothing is revealed; at 0, after a time-out, the right place shows as
    // correct.
    if (m_countdownSeconds != 0)
        return imagePath("questiona.png");
    return right ? imagePath("correct.png") : imagePath("questiona.png");
}

int MillionaireGame::phoneHeight(int place) const
{
    const bool right = placeIsRight(place);
    const bool answeredLook = m_answered || (right && m_countdownSeconds == 0);
    // HTML subjects use one height for every place, ahead of any answer state.
    if (isHtml())
        return 65;
    // The revealed places (the right one, or the wrong choice) are drawn 4 units taller than the
    // rest.
    if (answeredLook && (right || m_chosen == place))
        return 53;
    return 49;
}

QString MillionaireGame::rowPicture(int row) const
{
    // Row 0 holds places 0 and 1, row 1 places 2 and 3; the first of a row uses the "right"
    // pictures, the second the "left" ones.
    const int f = row * 2, s = row * 2 + 1;
    // Checks run from strongest to weakest: the chosen place, a time-out reveal, the hover, then
    // the plain row.
    if (m_chosen == f && placeIsRight(f))
        return imagePath("options_right_correct.png");
    if (m_chosen == s && placeIsRight(s))
        return imagePath("options_left_correct.png");
    if (m_chosen == f)
        return imagePath("options_right_wrong.png");
    if (m_chosen == s)
        return imagePath("options_left_wrong.png");
    if (m_countdownSeconds == 0 && placeIsRight(f))
        return imagePath("options_right_correct.png");
    if (m_countdownSeconds == 0 && placeIsRight(s))
        return imagePath("options_left_correct.png");
    if (m_hover == f)
        return imagePath("options_right_hover.png");
    if (m_hover == s)
        return imagePath("options_left_hover.png");
    return imagePath("options.png");
}

bool MillionaireGame::rowBlinks(int row) const
{
    const int f = row * 2, s = row * 2 + 1;
    // Only the row whose chosen place was right blinks; a wrong choice never does.
    return (m_chosen == f && placeIsRight(f)) || (m_chosen == s && placeIsRight(s));
}

QString MillionaireGame::underlayPicture(int row) const
{
    const int f = row * 2, s = row * 2 + 1;
    // Once any place is chosen, the row holding the right answer gets the correct underlay, so a
    // wrong choice still reveals the right row.
    if (m_chosen >= 0) {
        if (placeIsRight(f))
            return imagePath("options_right_correct.png");
        if (placeIsRight(s))
            return imagePath("options_left_correct.png");
    }
    return imagePath("options.png");
}

// ---- sounds -------------------------------------------------------------------

void MillionaireGame::play(SoundRole role)
{
    // After close() sounds stay silent, including any requested by late callbacks.
    if (!m_closed)
        m_core.play(role, soundAsset(role));
}

void MillionaireGame::stopSound(SoundRole role)
{
    m_core.stop(role);
}

void MillionaireGame::playAnswerSound(bool right)
{
    // Stopping the opposite sound first keeps the two results from overlapping.
    stopSound(right ? SoundRole::Wrong : SoundRole::Right);
    play(right ? SoundRole::Right : SoundRole::Wrong);
}

// ---- flow ------------------------------------------------------------------------

void MillionaireGame::drawStartIndex()
{
    const int n = questionCount();
    if (m_layout == Windows) {
        // Windows draws the first question evenly from the whole list.
        m_index = m_core.random()->bounded(n);
    } else {
        // Two draws: favours the beginning of the list.
        const int k = m_core.random()->bounded(n);
        // k is below n, so n - k is at least 1; e.g. n = 10 and k = 7 leave only 0 to 2.
        m_index = m_core.random()->bounded(n - k);
    }
    // Any out-of-range draw falls back to the first question.
    if (m_index < 0 || m_index >= n)
        m_index = 0;
}

void MillionaireGame::setCurrent()
{
    // value() yields an empty map for a bad index, and the getters then read empty text.
    m_current = m_questions.value(m_index).toMap();
}

void MillionaireGame::start()
{
    if (m_started || m_closed)
        return;
    // Sources must exist before drawStartIndex uses the random source.
    ensureSources();
    // With no playable questions the game stays unstarted, so the steps that require m_started
    // return early.
    if (m_questions.isEmpty()) {
        qCDebug(lcPractice) << "Millionaire: no questions to play";
        return;
    }
    m_started = true;
    drawStartIndex();
    m_number = 1;
    setCurrent();
    shuffleOrder();
    m_countdownSeconds = kQuestionSeconds;
    // The countdown is only reset here; it starts in beginPlay(), after the intro.
    m_core.countdown().reset(kQuestionSeconds);
    m_tapsEnabled = true;
    notify();
}

void MillionaireGame::showIntro()
{
    if (!m_started || m_closed || m_playing)
        return;
    play(SoundRole::Theme);
    Q_EMIT introRequested();
}

void MillionaireGame::beginPlay()
{
    if (!m_started || m_closed || m_playing)
        return;
    // answer, takeMoney and restart require m_playing, so no answer counts before this.
    m_playing = true;
    stopSound(SoundRole::Theme);
    startCountdownFromFull();
    notify();
}

// In the background the countdown stands at full until the application returns.
void MillionaireGame::startCountdownFromFull()
{
    m_countdownSeconds = kQuestionSeconds;
    // Marks the question as open, which resumeCountdown and questionDecided depend on.
    m_awaiting = true;
    m_chequeShown = false;
    m_core.countdown().start();
}

void MillionaireGame::resumeCountdown()
{
    // Only a question that waits for its answer counts down: a won question, a result
    // dialog or a finished game is never turned into a time-out.
    if (m_closed || !m_awaiting)
        return;
    m_core.countdown().resume();
}

void MillionaireGame::timeOut()
{
    // Setting 0 makes phonePicture and rowPicture reveal the right place.
    m_countdownSeconds = 0;
    m_percentages = false;
    m_awaiting = false;
    // Only the phone keeps wrongShown for the time-out; Windows relies on the signal.
    if (m_layout == Phone) {
        m_wrongShown = true;
        m_chequeShown = false;
    }
    // Clears the 50:50 hiding so all options are visible with the result.
    refreshData();
    stopSound(SoundRole::Ticking);
    playAnswerSound(false);
    // The score is stored as it stands, the rungs reached before the time-out.
    saveLocalScore();
    notify();
    Q_EMIT wrongRequested(explanation(), true);
}

void MillionaireGame::answer(int place)
{
    if (!m_started || m_closed || !m_playing || place < 0 || place > 3 || m_over)
        return;
    // A phone tap after an answer, or a Windows click while Next shows, is ignored so a question
    // is not answered twice.
    if (m_layout == Phone && !m_tapsEnabled)
        return;
    if (m_layout == Windows && m_nextShown)
        return;

    // Pausing first keeps a tick from reaching timeOut() on an answered question.
    m_core.countdown().pause();
    stopSound(SoundRole::Ticking);
    m_awaiting = false;
    m_answered = true;
    m_chosen = place;
    m_percentages = false;
    const bool right = placeIsRight(place);
    const QString note = explanation();

    if (m_layout == Phone) {
        m_tapsEnabled = false;
        m_wrongShown = false;
        if (right) {
            playAnswerSound(true);
            // Capped at 15; updateLocalScore writes the new score before the prize is derived from
            // it.
            m_score = qMin(m_score + 1, kGameLength);
            updateLocalScore();
            m_prize = prizeOf(m_score);
            m_ladderOpen = true;
            const int prize = m_prize;
            const QString scoreText = QString::number(m_score);
            // Values are captured now, so the ladder dialog shows this answer's prize after the 3
            // s wait; the callback clears the handle and skips the signal once the game is closed.
            m_resultTimer = m_core.time()->after(kLadderWaitMs, [this, prize, note, scoreText] {
                m_resultTimer = 0;
                if (!m_closed)
                    Q_EMIT ladderRequested(prize, note, scoreText);
            });
            notify();
        } else {
            m_prize = 0;
            m_wrongShown = true;
            saveLocalScore();
            playAnswerSound(false);
            notify();
            // Phone wrong answers emit reset false; Windows ones and time-outs emit true.
            Q_EMIT wrongRequested(note, false);
        }
        return;
    }

    // Windows
    m_hover = -1;
    m_tapsEnabled = false;
    if (right) {
        playAnswerSound(true);
        m_score = qMin(m_score + 1, kGameLength);
        updateLocalScore();
        m_nextShown = true;
        m_prize = prizeOf(m_score);
        // The red ladder row is the rung just won, e.g. score 3 marks row 2.
        m_ladderRow = m_score - 1;
        const int prize = m_prize;
        // An earlier delayed cheque is cancelled so only one is pending.
        if (m_resultTimer)
            m_core.time()->cancel(m_resultTimer);
        m_resultTimer = m_core.time()->after(kChequeWaitMs, [this, prize, note] {
            m_resultTimer = 0;
            if (!m_closed)
                Q_EMIT windowsChequeRequested(prize, note);
        });
        notify();
    } else {
        m_ladderRow = -1;
        m_nextShown = false;
        m_prize = 0;
        saveLocalScore();
        playAnswerSound(false);
        notify();
        Q_EMIT wrongRequested(note, true);
    }
}

void MillionaireGame::stopStep()
{
    // Ends the phone question: no countdown, no sounds, no choice, a fresh shuffle and all three
    // lifelines unused again.
    m_core.countdown().pause();
    m_countdownSeconds = 0;
    m_awaiting = false;
    for (SoundRole r : {SoundRole::Right, SoundRole::Wrong, SoundRole::Ticking, SoundRole::Theme})
        stopSound(r);
    m_answered = false;
    m_chosen = -1;
    shuffleOrder();
    m_fiftyUsed = m_audienceUsed = m_friendUsed = false;
}

void MillionaireGame::takeMoney()
{
    if (!m_started || m_closed || !m_playing)
        return;
    // A result dialog still due for the answer is dropped: the cheque is the result now.
    if (m_resultTimer) {
        m_core.time()->cancel(m_resultTimer);
        m_resultTimer = 0;
    }
    m_ladderOpen = false;
    const QString note = explanation();
    if (m_layout == Phone) {
        stopStep();
        // Phone: the step is stopped first so the dialog stands over a quiet, reset board.
        refreshData();
        saveLocalScore();
        // With nothing won, taking the money is shown as the wrong-answer dialog.
        if (m_score == 0) {
            m_wrongShown = true;
            notify();
            Q_EMIT wrongRequested(note, true);
        } else {
            m_chequeShown = true;
            notify();
            Q_EMIT chequeRequested(prizeOf(m_score), m_score, note);
        }
        return;
    }
    // Windows keeps the board as it is and only stops the clock and the ticking.
    refreshData();
    saveLocalScore();
    m_core.countdown().pause();
    m_awaiting = false;
    stopSound(SoundRole::Ticking);
    playAnswerSound(false);
    if (m_score >= 1) {
        m_nextShown = false;
        notify();
        Q_EMIT takeChequeRequested(prizeOf(m_score));
    } else {
        notify();
        Q_EMIT wrongRequested(note, true);
    }
}

void MillionaireGame::nextQuestion()
{
    if (!m_started || m_closed)
        return;
    // Only the phone ladder or the Windows Next button may advance; any other call is ignored.
    if (m_layout == Phone && !m_ladderOpen)
        return;
    if (m_layout == Windows && !m_nextShown)
        return;
    refreshData();
    if (m_number >= kGameLength) {
        // The fifteenth question was the last: the game is over and stored once.
        if (!m_over) {
            m_over = true;
            saveLocalScore();
            // The ladder goes: the screen's "Game Over" card takes its place.
            m_ladderOpen = false;
            Q_EMIT resultDialogsClosed();
        }
        if (m_layout == Windows)
            m_nextShown = false;
        notify();
        return;
    }
    // A ladder dialog still waiting is cancelled so it cannot appear over the new question.
    if (m_resultTimer) {
        m_core.time()->cancel(m_resultTimer);
        m_resultTimer = 0;
    }
    m_ladderOpen = false;
    Q_EMIT resultDialogsClosed();
    startCountdownFromFull();
    shuffleOrder();
    m_answered = false;
    m_chosen = -1;
    const int n = questionCount();
    // At the end of the list a new start index is drawn, then wrapped below: n = 10, index 9,
    // drawing 4 gives question 5, drawing 9 again wraps to 0.
    if (m_index == n - 1)
        drawStartIndex();
    m_index = (m_index + 1) % n;
    m_number += 1;
    setCurrent();
    m_tapsEnabled = true;
    m_nextShown = false;
    notify();
}

void MillionaireGame::restart()
{
    if (!m_started || m_closed || !m_playing)
        return;
    if (m_resultTimer) {
        m_core.time()->cancel(m_resultTimer);
        m_resultTimer = 0;
    }
    refreshData();
    // A new game number makes insert callbacks of the ended game ignore their ids.
    ++m_game;
    // With no row, the next save inserts a fresh history row for this game.
    m_historyRow = 0;
    m_historyDirty = false;
    m_score = 0;
    m_number = 1;
    drawStartIndex();
    setCurrent();
    m_answered = false;
    m_chosen = -1;
    shuffleOrder();
    m_prize = 0;
    m_fiftyUsed = m_audienceUsed = m_friendUsed = false;
    m_refreshCount = 0;
    m_tapsEnabled = true;
    // Badges, the red ladder row and "Next" belong to the game that ended.
    m_percentages = false;
    m_ladderRow = -1;
    m_nextShown = false;
    m_over = false;
    m_ladderOpen = false;
    Q_EMIT resultDialogsClosed();
    startCountdownFromFull();
    notify();
}

void MillionaireGame::refreshData()
{
    // Only the 50:50 hiding is per-question data here; clearing it brings back all four options.
    m_hidden.clear();
}

void MillionaireGame::fiftyFifty()
{
    if (!m_started || m_closed || m_fiftyUsed)
        return;
    QList<int> candidates;
    // Positions run 1 to 4 here, the same numbering as right_ans.
    for (int i = 1; i <= 4; ++i)
        if (!rightAt(i))
            candidates.append(i);
    m_core.random()->shuffle(candidates);
    m_hidden.clear();
    // Hides up to two wrong positions in shuffled order; the right one is never a candidate.
    for (int i = 0; i < 2 && i < candidates.size(); ++i)
        m_hidden.insert(candidates.at(i));
    m_fiftyUsed = true;
    notify();
}

void MillionaireGame::audienceVote()
{
    if (!m_started || m_closed || m_audienceUsed)
        return;
    // Values are taken before m_percentages changes, so the dialog gets the same numbers as the
    // badges.
    const QVariantList values = audienceValues();
    m_audienceUsed = true;
    m_percentages = true;
    notify();
    Q_EMIT audienceRequested(values);
}

void MillionaireGame::phoneFriend()
{
    if (!m_started || m_closed || m_friendUsed)
        return;
    const QString letter = friendLetter();
    m_friendUsed = true;
    notify();
    Q_EMIT friendRequested(letter);
}

void MillionaireGame::lifelineDialogClosed()
{
    if (!m_started || m_closed)
        return;
    // The dialogs do not pause the countdown; "Got it" restarts the ticking of a
    // question still open for an answer.
    if (m_awaiting && m_core.countdown().remaining() > 0 && !m_core.countdown().held()) {
        play(SoundRole::Ticking);
        resumeCountdown();
    }
    notify();
}

void MillionaireGame::refreshQuestion()
{
    // Windows only, and at most kRefreshLimit (2) times a game; restart() sets the count back to
    // 0.
    if (!m_started || m_closed || m_layout != Windows || m_refreshCount >= kRefreshLimit)
        return;
    refreshData();
    // The new question is drawn evenly and replaces the current one without advancing the question
    // number.
    m_index = m_core.random()->bounded(questionCount());
    setCurrent();
    shuffleOrder();
    m_refreshCount += 1;
    m_chosen = -1;
    notify();
}

void MillionaireGame::showExplanation()
{
    if (!m_started || m_closed || m_layout != Windows || !m_nextShown)
        return;
    m_tapsEnabled = false;
    notify();
    Q_EMIT explanationRequested(explanation());
}

void MillionaireGame::hoverPlace(int place)
{
    if (!m_started || m_closed || m_layout != Windows || place < 0 || place > 3)
        return;
    // Notifies only when hover reports a change, so moving within one place sends no update.
    if (hover(place))
        notify();
}

void MillionaireGame::confirmExit()
{
    if (!m_started || m_closed)
        return;
    // The phone stops its sounds and countdown before leaving; Windows leaves the board as it is.
    if (m_layout == Phone)
        stopStep();
    saveLocalScore();
    const QString hub = hubFor(m_layout == Windows);
    // close() runs before the signal so nothing of this game plays or fires while the page
    // switches.
    close();
    Q_EMIT leaveRequested(hub);
}

void MillionaireGame::cancelPending()
{
    // Without a time source nothing can be pending, e.g. when start() never ran.
    if (!m_core.time())
        return;
    m_core.countdown().pause();
    if (m_resultTimer)
        m_core.time()->cancel(m_resultTimer);
    m_resultTimer = 0;
}

void MillionaireGame::close()
{
    if (m_closed)
        return;
    cancelPending();
    // Set after cancelling; the actions and delayed callbacks check it.
    m_closed = true;
    m_awaiting = false;
    m_core.close();
    announce();
}

void MillionaireGame::pause()
{
    if (m_closed)
        return;
    // Holding the countdown lets resume() tell a paused game from one that was never held.
    m_core.countdown().setHeld(true);
    stopSound(SoundRole::Ticking);
    announce();
}

void MillionaireGame::resume()
{
    if (m_closed || !m_core.countdown().held())
        return;
    m_core.countdown().setHeld(false);
    // Only an open question with time left ticks again; answered or timed-out questions stay
    // still.
    if (m_awaiting && m_core.countdown().remaining() > 0) {
        play(SoundRole::Ticking);
        resumeCountdown();
    }
    announce();
}

// ---- writes ------------------------------------------------------------------------

QVariantMap MillionaireGame::historyRow() const
{
    // The box's user id wins; the userId property is used when there is no box or it holds no id.
    QVariant user = m_core.box() ? m_core.box()->get(QStringLiteral("user_id")) : QVariant();
    if (!user.isValid())
        user = m_userId;
    return {{QStringLiteral("subject"), m_subjectName},
            {QStringLiteral("Millionairescore"), m_score},
            {QStringLiteral("gameType"), QStringLiteral("Mill.")},
            {QStringLiteral("user_id"), user},
            {QStringLiteral("timePlayed"), timePlayedText(m_core.time()->now())}};
}

void MillionaireGame::saveLocalScore()
{
    if (!m_store)
        return;
    // m_historyRow above 0 is the stored row to update, -1 an insert still waiting for its id, and
    // 0 means no row yet.
    if (m_historyRow > 0) {
        m_store->updateHistory(m_historyRow, historyRow());
        return;
    }
    if (m_historyRow < 0) {
        // While the insert is pending the write is remembered and made once the id arrives.
        m_historyDirty = true;
        return;
    }
    // The game's one history row; later writes of the same game update it.
    m_historyRow = -1;
    QPointer<MillionaireGame> self(this);
    const int game = m_game;
    // The QPointer and game number drop the callback if the object is gone or a new game began; a
    // failed insert (id 0 or less) sets the row back to 0.
    m_store->insertHistory(historyRow(), [self, game](qint64 id) {
        if (!self || self->m_game != game)
            return;
        self->m_historyRow = id > 0 ? id : 0;
        if (self->m_historyDirty && id > 0) {
            self->m_historyDirty = false;
            self->m_store->updateHistory(id, self->historyRow());
        }
    });
}

void MillionaireGame::updateLocalScore()
{
    if (!m_store)
        return;
    // Only score and time are written; with no row yet (0) nothing is stored until saveLocalScore
    // inserts one.
    if (m_historyRow > 0) {
        m_store->updateHistory(m_historyRow,
                               {{QStringLiteral("Millionairescore"), m_score},
                                {QStringLiteral("timePlayed"), timePlayedText(m_core.time()->now())}});
    } else if (m_historyRow < 0) {
        m_historyDirty = true;
    }
}

void MillionaireGame::notify()
{
    m_core.notify(m_started, m_prize, m_subjectId);
}
