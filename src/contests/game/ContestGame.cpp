/*
 * Runs one contest game: kSubjects subjects, each a list of multiple-choice questions answered
 * against a countdown, and then the reports. start() sets up the lists, the user and the first
 * question. beginPlay(), after a placeholder report on phones, moves to Playing; from there
 * answer(), step() and endSubject() advance questions and subjects through m_phase, and the
 * countdown running out also ends a subject. Scores, answers and per-subject analysis build up in
 * members that reportValues() turns into progress, final and exit reports. The asynchronous reply
 * handlers use QPointer to detect a destroyed game. Leaving the application pauses play, and
 * coming back leaves for the hub unless a report is still owed.
 */
#include "ContestGame.h"

#include <QDebug>
#include <QGuiApplication>

#include "GameText.h"
#include "Platform.h"
#include "Sound.h"
#include "box/Box.h"
#include "ContestsLog.h"

namespace {

// Builds a relative path under assets/images/ for the given file name.
QString img(const char *name)
{
    return QStringLiteral("assets/images/") + QLatin1String(name);
}

// The letter shown for each place, indexed 0 to 3.
const char *const kLetters[4] = {"A", "B", "C", "D"};

} // namespace

ContestGame::ContestGame(QObject *parent) : GameObject(parent, kPhoneSeconds)
{
    // Any platform other than Android or iOS counts as desktop; this chooses the visibility rule
    // in leavesApplication().
    m_desktop = !(Platform::instance()->isAndroid() || Platform::instance()->isIos());
    // Each run from full starts the ticking; reaching 0 ends the subject by time.
    m_core.countdown().onStarted([this] {
        // Records when the current whole second began, so remainingWholeSeconds() can subtract the
        // part of it already gone.
        markSecondStart();
        playTicking(true);
    });
    m_core.countdown().onTicked([this] {
        markSecondStart();
        notify();
    });
    m_core.countdown().onFinished([this] { endSubject(); });
    m_core.watch<ContestGame>(this, {&ContestGame::clockChanged, &ContestGame::questionChanged,
                                     &ContestGame::answerChanged, &ContestGame::outcomeChanged});
}

ContestGame::~ContestGame()
{
    // Cancels the pending step and leave callbacks, some of which capture a raw this.
    m_core.cancel(m_stepTimer);
    m_core.cancel(m_leaveTimer);
    QObject::disconnect(m_windowConnection);
}

void ContestGame::setSources(TimeSource *time, RandomSource *random, SoundBank *sounds, Box *box,
                             ContestReportSink *sink)
{
    m_core.setSources(time, random, sounds, box);
    m_sink = sink;
}

void ContestGame::ensureSources()
{
    m_core.ensureSources();
    // Sources handed in by setSources() are kept; only missing ones fall back to the service sink,
    // and a reporter is created once.
    if (!m_sink)
        m_sink = ContestReportSink::service();
    if (!m_reporter)
        m_reporter = std::make_shared<ContestReporter>(m_sink);
}

// ---- static rules -------------------------------------------------------------

bool ContestGame::leavesApplication(bool desktop, Qt::ApplicationState state, QWindow::Visibility visibility)
{
    // Hidden or suspended counts as leaving on every platform.
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
        return true;
    // On desktop only a minimised or hidden window counts, so an inactive but visible window keeps
    // playing. For example, Inactive with Windowed gives false.
    if (desktop)
        return visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    // On phones any state other than Active counts, so Inactive gives true.
    return state != Qt::ApplicationActive;
}

int ContestGame::usedSeconds(int remaining)
{
    // The result is clamped to 0..kTimeBase, so remaining time above kTimeBase or below zero
    // cannot give a negative or excess count.
    return qBound(0, kTimeBase - remaining, kTimeBase);
}

void ContestGame::markSecondStart()
{
    // Without a time source the mark is invalid, and remainingWholeSeconds() then returns the
    // whole seconds unchanged.
    m_secondFrom = m_core.time() ? m_core.time()->now() : QDateTime();
}

int ContestGame::remainingWholeSeconds() const
{
    const Countdown &countdown = m_core.countdown();
    const int whole = countdown.remaining();
    if (!countdown.running() || !m_secondFrom.isValid() || !m_core.time())
        return whole;
    // Part of the second being counted has gone: the countdown's remaining duration is
    // below its whole seconds, and truncating it drops one more. A tick that is late
    // still leaves the count within the second it has not yet counted.
    const qint64 gone = qBound(qint64(0), m_secondFrom.msecsTo(m_core.time()->now()), qint64(999));
    // For example, 42 whole seconds with 300 ms gone gives (42000 − 300) / 1000 = 41. Because gone
    // is capped at 999, the result is at most one below the whole seconds.
    return int((qint64(whole) * 1000 - gone) / 1000);
}

// ---- inputs -------------------------------------------------------------------

void ContestGame::setLayout(Layout l)
{
    // Ignored once started. A change resets the countdown to the new layout's length.
    if (m_layout == l || m_started)
        return;
    m_layout = l;
    m_core.countdown().reset(countdownSeconds());
    Q_EMIT setupChanged();
    announce();
}

void ContestGame::setContestId(const QString &id)
{
    if (m_contestId == id || m_started)
        return;
    m_contestId = id;
    Q_EMIT setupChanged();
}

QVariantList ContestGame::questionLists() const
{
    QVariantList out;
    for (const QVariantList &l : m_lists)
        out.append(QVariant(l));
    return out;
}

void ContestGame::setQuestionLists(const QVariantList &lists)
{
    // Ignored once started. Before that, each call replaces the lists and emits setupChanged(),
    // even when the lists are equal.
    if (m_started)
        return;
    m_lists.clear();
    for (const QVariant &l : lists)
        m_lists.append(l.toList());
    Q_EMIT setupChanged();
}

void ContestGame::setSubjectNames(const QStringList &names)
{
    if (m_names == names || m_started)
        return;
    m_names = names;
    Q_EMIT setupChanged();
    announce(); // the subject's name
}

void ContestGame::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    // The previous window's connection is dropped first, so only the current window's visibility
    // changes call evaluateLifecycle().
    QObject::disconnect(m_windowConnection);
    m_window = window;
    if (window)
        m_windowConnection = connect(window, &QWindow::visibilityChanged, this,
                                     [this](QWindow::Visibility) { evaluateLifecycle(); });
    Q_EMIT setupChanged();
}

void ContestGame::evaluateLifecycle()
{
    if (!m_core.followsApplicationState() || m_phase == Gone)
        return;
    // Without a QGuiApplication the state counts as active, and without a window the visibility
    // counts as Windowed, so neither case alone pauses the game.
    const Qt::ApplicationState state = qGuiApp ? qGuiApp->applicationState() : Qt::ApplicationActive;
    const QWindow::Visibility visibility = m_window ? m_window->visibility() : QWindow::Windowed;
    const bool left = leavesApplication(m_desktop, state, visibility);
    if (left)
        pause();
    else
        resume();
}

// ---- derived ------------------------------------------------------------------

QVariantList ContestGame::listOf(int subject) const
{
    // value() gives an empty list for an index outside m_lists, for example before start() pads
    // the lists.
    return m_lists.value(subject);
}

int ContestGame::countdownSeconds() const
{
    return m_layout == Windows ? kWindowsSeconds : kPhoneSeconds;
}

QString ContestGame::countdownText() const
{
    return GameText::countdownText(m_core.countdown().remaining());
}

QString ContestGame::scoreLine() const
{
    // m_running counts the right answers in the current subject. For example, 3 right answers at
    // question 5 read "3/ Question NO. 5 ".
    return QString::number(m_running) + QStringLiteral("/ Question NO. ") + QString::number(m_number)
        + QStringLiteral(" ");
}

int ContestGame::correctAnswers() const
{
    int sum = 0;
    for (int s : m_scores)
        sum += s;
    return sum;
}

QVariantList ContestGame::subjectScores() const
{
    QVariantList out;
    for (int s : m_scores)
        out.append(s);
    return out;
}

QString ContestGame::introText() const
{
    return QStringLiteral("You have 60 Seconds for each subject in this contest! \n\n\n Good luck! \n\n\n"
                          "NOTE: DO NOT CLOSE OR MINIMIZE THE APP AS THE CONTEST IS ONGOING...OTHERWISE YOU "
                          "RISK LOSING YOUR SCORES");
}

QString ContestGame::exitQuestionText() const
{
    if (m_layout == Windows)
        return QStringLiteral("Do you want to exit?\nYour score will be saved.");
    return QStringLiteral("Do you want to exit? Your score will be saved.");
}

bool ContestGame::placeHidden(int place) const
{
    const QVariantList options = m_current.value(QStringLiteral("options")).toList();
    // positionAt() maps a display place to an index into the question's "options". Index 0 and any
    // index past the end count as hidden.
    const int p = positionAt(place);
    if (p <= 0 || p >= options.size())
        return true;
    return GameText::optionHidden(options.at(p).toString());
}

bool ContestGame::placeIsRight(int place) const
{
    if (place < 0 || place > 3 || placeHidden(place))
        return false;
    // The place is right when its position, as text, equals "right_ans"; for example, position 2
    // matches "2".
    return QString::number(positionAt(place)) == m_current.value(QStringLiteral("right_ans")).toString();
}

bool ContestGame::placeBlinks(int place) const
{
    // Only the phone layout blinks, and only on a chosen place that is right.
    return m_layout == Phone && m_chosen == place && placeIsRight(place);
}

QString ContestGame::phonePicture(int place) const
{
    return m_chosen == place && place >= 0 ? img("selectedFame.png") : img("questiona.png");
}

QString ContestGame::rowPicture(int row) const
{
    // Row r holds places 2r and 2r+1. The left place's hover or choice is checked first, so it
    // wins when both places are marked.
    const int left = row * 2, right = row * 2 + 1;
    if (m_hover == left || m_chosen == left)
        return img("options_right_hover.png");
    if (m_hover == right || m_chosen == right)
        return img("options_left_hover.png");
    return img("options.png");
}

QString ContestGame::answerTextOf(int place) const
{
    if (place < 0 || place > 3)
        return {};
    // Only the Windows layout adds the letter prefix, for example "B: " for place 1. answer()
    // stores this text.
    if (m_layout == Windows)
        return QLatin1String(kLetters[place]) + QStringLiteral(": ") + optionText(place);
    return optionText(place);
}

QVariantList ContestGame::places() const
{
    QVariantList out;
    for (int place = 0; place < 4; ++place) {
        const bool hidden = placeHidden(place);
        // A place is enabled only while answers are accepted, the place is not hidden and a
        // question is shown. A hidden place also has blank text.
        out.append(QVariantMap{{QStringLiteral("label"), QLatin1String(kLetters[place]) + QLatin1Char(':')},
                               {QStringLiteral("text"), hidden ? QString() : optionText(place)},
                               {QStringLiteral("hidden"), hidden},
                               {QStringLiteral("enabled"), m_accepting && !hidden && hasQuestion()},
                               {QStringLiteral("chosen"), m_chosen == place},
                               {QStringLiteral("blinks"), placeBlinks(place)},
                               {QStringLiteral("picture"), phonePicture(place)}});
    }
    return out;
}

ContestReport::Update ContestGame::reportValues() const
{
    // The service reads both counts as the length of the first subject's list.
    const QString firstLength = QString::number(listOf(0).size());
    ContestReport::Update u;
    u.contestId = m_contestId;
    u.userId = m_userId;
    u.questionsAttended = firstLength;
    u.totalQuestions = firstLength;
    u.correctAnswers = QString::number(correctAnswers());
    u.questionJson = ContestReport::answersJson(m_answers);
    u.analysisJson = ContestReport::analysisJson(m_analysis);
    // m_used is the sum of the seconds used in every recorded subject.
    u.time = m_used;
    return u;
}

// ---- sounds -------------------------------------------------------------------

void ContestGame::playTicking(bool on)
{
    // Once the game is Gone, `on` is forced false, so no ticking or theme sound starts after
    // close().
    m_core.setSound(SoundRole::Ticking, on && m_phase != Gone, QStringLiteral("audio/timerFame.mp3"), true);
}

void ContestGame::playTheme(bool on)
{
    m_core.setSound(SoundRole::Theme, on && m_phase != Gone, QStringLiteral("audio/MainTheme.mp3"), false);
}

void ContestGame::playTimeUp()
{
    // Time-up uses the Theme role, so it replaces the theme sound. Unlike the two methods above,
    // it has no Gone check.
    m_core.setSound(SoundRole::Theme, true, QStringLiteral("audio/TimesUp.mp3"), false);
}

// ---- flow ---------------------------------------------------------------------

void ContestGame::showQuestionAt(int position)
{
    const QVariantList list = listOf(m_subject);
    m_position = position;
    // A position outside the list leaves m_current empty. The chosen place is cleared either way.
    m_current = position >= 0 && position < list.size() ? list.at(position).toMap() : QVariantMap();
    m_chosen = -1;
}

void ContestGame::start()
{
    // Runs once; later calls and calls after close() return at once.
    if (m_started || m_phase == Gone)
        return;
    ensureSources();
    // Pads the lists and names to kSubjects entries, so indexing by subject always finds an entry,
    // which is empty when none was given.
    while (m_lists.size() < kSubjects)
        m_lists.append(QVariantList());
    while (m_names.size() < kSubjects)
        m_names.append(QString());
    // Without a box the user id stays empty.
    m_userId = m_core.box() ? ContestReport::idText(m_core.box()->get(QStringLiteral("user_id"))) : QString();
    m_started = true;
    m_subject = 0;
    m_number = 1;
    m_core.countdown().reset(countdownSeconds());
    // The start position of subject 1 first, then the option order (drawn when the
    // screen is made and again when it starts).
    showQuestionAt(m_core.random()->bounded(int(listOf(0).size())));
    shuffleOrder();
    shuffleOrder();
    m_accepting = true;
    notify();
}

void ContestGame::showIntro()
{
    // The intro is offered only between start() and beginPlay().
    if (!m_started || m_phase != Starting)
        return;
    playTheme(true);
    Q_EMIT introRequested();
}

void ContestGame::beginPlay()
{
    if (!m_started || m_phase != Starting)
        return;
    // The Windows layout, or a placeholder already saved on an earlier try, goes straight to play;
    // otherwise the phone first saves the placeholder report.
    if (m_layout == Windows || m_placeholderSaved) {
        startPlaying();
        return;
    }
    m_phase = SavingPlaceholder;
    notify();
    QPointer<ContestGame> self(this);
    m_reporter->sendPlaceholder(m_contestId, m_userId, [self](bool ok, const QString &message) {
        // The reply is dropped if the game was destroyed or its phase has moved on, for example
        // after close().
        if (!self || self->m_phase != SavingPlaceholder)
            return;
        if (!ok) {
            // A failure returns to Starting and sets startFailed, so beginPlay() can try again or
            // leaveBeforeStart() can leave.
            self->m_phase = Starting;
            self->m_startFailed = true;
            self->notify();
            Q_EMIT self->placeholderFailed(message);
            return;
        }
        self->m_placeholderSaved = true;
        self->startPlaying();
    });
}

void ContestGame::leaveBeforeStart()
{
    // Leaving from here is possible only after a failed placeholder save.
    if (!startFailed())
        return;
    leave();
}

void ContestGame::startPlaying()
{
    playTheme(false);
    m_phase = Playing;
    // The countdown starts before the subject begins, so its start callback sets off the ticking.
    startCountdown();
    beginSubject();
}

// The subject in m_subject begins with its countdown running.
void ContestGame::beginSubject()
{
    const QVariantList list = listOf(m_subject);
    if (list.isEmpty()) {
        m_current.clear();
        m_chosen = -1;
        m_accepting = false;
        if (m_layout == Phone)
            qCDebug(lcContests) << "Subject not available";
        playTicking(false);
        // The countdown the caller started is paused, so it cannot run out and call endSubject()
        // while the notice is open. noQuestionClosed() then moves to SubjectEnded.
        m_core.countdown().pause();
        m_phase = NoQuestion;
        notify();
        Q_EMIT noQuestionRequested(QStringLiteral("No Question for ") + subjectName().trimmed()
                                   + QStringLiteral(", tap Okay and Next Subject to continue!"));
        return;
    }
    // Later subjects reshuffle and start from position 0. Subject 1 keeps the random position
    // start() chose, unless no question was shown then.
    if (m_subject > 0) {
        shuffleOrder();
        showQuestionAt(0);
    } else if (m_current.isEmpty()) {
        showQuestionAt(0);
    }
    m_accepting = true;
    m_phase = Playing;
    notify();
}

// The subject's countdown from full; its start starts the ticking.
void ContestGame::startCountdown()
{
    m_core.countdown().reset(countdownSeconds());
    m_core.countdown().start();
}

void ContestGame::answer(int place)
{
    if (!m_started || m_phase != Playing || !m_accepting || place < 0 || place > 3 || !hasQuestion()
        || placeHidden(place))
        return;
    m_accepting = false;
    m_chosen = place;
    if (m_layout == Windows)
        m_hover = -1;
    // The answer is stored with the question id and the chosen text before it is scored; a right
    // answer raises m_running.
    m_answers.append({ContestReport::idText(m_current.value(QStringLiteral("id"))), answerTextOf(place)});
    if (placeIsRight(place))
        m_running += 1;
    m_phase = AnswerPending;
    const int subject = m_subject;
    // The next step waits kAnswerWaitMs. m_stepTimer lets recordSubject() and close() cancel it.
    m_stepTimer = m_core.time()->after(kAnswerWaitMs, [this, subject] {
        m_stepTimer = 0;
        // Time may have run out meanwhile: the subject has ended without this step.
        if (m_phase != AnswerPending || m_subject != subject)
            return;
        step();
    });
    notify();
}

// After an answer: the next question of the subject, or its end once every question
// has been answered.
void ContestGame::step()
{
    const int n = int(listOf(m_subject).size());
    // m_number counts the questions shown in this subject. Once it reaches the list size, every
    // question has been answered once.
    if (m_number >= n) {
        endSubject();
        return;
    }
    shuffleOrder();
    // Wraps around the list. For example, with n = 5 and a start at position 3, the order is 3, 4,
    // 0, 1, 2 while m_number runs 1 to 5.
    showQuestionAt((m_position + 1) % n);
    m_number += 1;
    m_accepting = true;
    m_phase = Playing;
    notify();
}

void ContestGame::recordSubject()
{
    m_core.cancel(m_stepTimer);
    // The value is read before the pause, because remainingWholeSeconds() subtracts the partial
    // second only while the countdown runs.
    const int used = usedSeconds(remainingWholeSeconds());
    m_core.countdown().pause();
    m_scores[m_subject] = m_running;
    m_used += used;
    // The analysis entry takes the id of the question shown last in the subject.
    m_analysis.append({ContestReport::idText(m_current.value(QStringLiteral("id"))), subjectName(), m_running, used});
}

void ContestGame::endSubject()
{
    recordSubject();
    m_accepting = false;
    playTicking(false);
    // Every subject except the last waits for nextSubject(). The last one ends the contest and
    // sends the final report.
    if (m_subject < kSubjects - 1) {
        m_nextShown = true;
        m_phase = SubjectEnded;
        notify();
        return;
    }
    m_nextShown = false;
    m_phase = ContestEnded;
    playTimeUp();
    notify();
    sendFinal();
}

void ContestGame::noQuestionClosed()
{
    // Only the no-question notice leads here.
    if (m_phase != NoQuestion)
        return;
    m_nextShown = true;
    m_accepting = false;
    m_phase = SubjectEnded;
    notify();
}

void ContestGame::nextSubject()
{
    // m_nextShown stops a second call from moving on twice.
    if (m_phase != SubjectEnded || !m_nextShown)
        return;
    m_nextShown = false;
    if (m_subject >= kSubjects - 1) {
        // Only after an empty last subject.
        m_phase = ContestEnded;
        playTimeUp();
        playTicking(false);
        notify();
        sendFinal();
        return;
    }
    // The progress report carries the totals so far and is sent before the counters reset for the
    // next subject. It has no reply handler.
    m_reporter->send(ContestReporter::Kind::Progress, reportValues(), {});
    m_subject += 1;
    m_position = 0;
    m_number = 1;
    m_running = 0;
    m_accepting = true;
    m_phase = Playing;
    startCountdown();
    beginSubject();
}

void ContestGame::sendFinal()
{
    m_final = FinalSending;
    notify();
    QPointer<ContestGame> self(this);
    m_reporter->send(ContestReporter::Kind::Final, reportValues(), [self](bool ok, const QString &message) {
        // The reply is ignored once the object is destroyed or Gone.
        if (!self || self->m_phase == Gone)
            return;
        self->m_final = ok ? FinalSaved : FinalFailed;
        self->notify();
        if (!ok) {
            Q_EMIT self->finalFailed(message);
            return;
        }
        Q_EMIT self->contestSaved(message);
        // When a leave is already under way, no automatic leave is scheduled.
        if (self->m_leaving)
            return;
        // After saving, the game leaves by itself after a wait that depends on the layout. Any
        // earlier leave timer is cancelled first.
        const int wait = self->m_layout == Windows ? kWindowsDoneLeaveMs : kPhoneDoneLeaveMs;
        self->m_core.cancel(self->m_leaveTimer);
        self->m_leaveTimer = self->m_core.time()->after(wait, [self] {
            if (!self)
                return;
            self->m_leaveTimer = 0;
            self->leave();
        });
    });
}

void ContestGame::retryFinal()
{
    // Only a failed final report can be sent again, and not once the game is leaving.
    if (m_phase == Gone || m_phase == Leaving || m_final != FinalFailed)
        return;
    sendFinal();
}

void ContestGame::requestExit()
{
    if (!m_started || m_phase == Gone || m_phase == Leaving)
        return;
    Q_EMIT exitConfirmRequested(exitQuestionText());
}

void ContestGame::confirmExit()
{
    if (!m_started || m_phase == Gone || m_phase == Leaving)
        return;
    // With the final report saved, there is nothing more to send.
    if (m_final == FinalSaved) {
        leave();
        return;
    }
    // The subject in play counts in what is saved.
    if (m_phase == Playing || m_phase == AnswerPending)
        recordSubject();
    // In other phases, such as SubjectEnded, the subject was already recorded, so nothing is
    // counted twice. From here on, no answers, no next-subject step and no ticking remain.
    m_accepting = false;
    m_nextShown = false;
    m_core.countdown().pause();
    playTicking(false);
    m_phase = Leaving;
    sendExit();
}

void ContestGame::sendExit()
{
    // m_savingExit holds back retryExit() and leaveWithoutSaving() while the report is in flight.
    m_savingExit = true;
    notify();
    QPointer<ContestGame> self(this);
    m_reporter->send(ContestReporter::Kind::Exit, reportValues(), [self](bool ok, const QString &message) {
        if (!self || self->m_phase == Gone)
            return;
        self->m_savingExit = false;
        // Success leaves. Failure stays in Leaving for retryExit() or leaveWithoutSaving().
        if (ok) {
            self->leave();
            return;
        }
        self->notify();
        Q_EMIT self->exitFailed(message);
    });
}

void ContestGame::retryExit()
{
    if (m_phase != Leaving || m_savingExit)
        return;
    sendExit();
}

void ContestGame::leaveWithoutSaving()
{
    if (m_phase != Leaving || m_savingExit)
        return;
    leave();
}

void ContestGame::leave()
{
    // Leaves once; m_leaving also stops the automatic leave after the final save.
    if (m_leaving || m_phase == Gone)
        return;
    m_leaving = true;
    // The hub target is chosen from the layout before close() marks the game Gone.
    const QString target = hubFor(m_layout == Windows);
    close();
    Q_EMIT leaveRequested(target);
}

void ContestGame::close()
{
    if (m_phase == Gone)
        return;
    // Pauses the countdown and cancels both timers, so no step or leave callback runs after the
    // game is Gone.
    m_core.countdown().pause();
    m_core.cancel(m_stepTimer);
    m_core.cancel(m_leaveTimer);
    m_phase = Gone;
    m_savingExit = false;
    QObject::disconnect(m_windowConnection);
    m_core.close();
    announce();
}

void ContestGame::pause()
{
    if (!m_started || m_phase == Gone || m_appPaused)
        return;
    m_appPaused = true;
    m_core.cancel(m_leaveTimer);
    playTicking(false);
    // Only the Windows layout stops the countdown. On phones the time keeps running while the app
    // is away, and only the ticking stops.
    if (m_layout == Windows)
        m_core.countdown().pause();
    announce();
}

void ContestGame::resume()
{
    if (m_phase == Gone || !m_appPaused)
        return;
    m_appPaused = false;
    // The game does not go on after the student has left the app: the hub follows,
    // and nothing more is sent. A report that is still owed stays on offer instead:
    // a final report in flight or failed (its reply or Retry decides), or an exit
    // report being saved or failed (Retry or "Leave" decides).
    m_core.cancel(m_leaveTimer);
    if (reportOwed()) {
        announce();
        return;
    }
    // Otherwise the game leaves for the hub after kResumeLeaveMs; close() or the destructor
    // cancels this timer.
    m_leaveTimer = m_core.time()->after(kResumeLeaveMs, [this] {
        m_leaveTimer = 0;
        leave();
    });
    announce();
}

bool ContestGame::reportOwed() const
{
    // For example, ContestEnded with the final report still sending or failed, or any time in
    // Leaving.
    return (m_phase == ContestEnded && m_final != FinalSaved) || m_phase == Leaving;
}

void ContestGame::hoverPlace(int place)
{
    // Hover applies only to the Windows layout, and only to places 0 to 3.
    if (!m_started || m_layout != Windows || place < 0 || place > 3 || m_phase == Gone)
        return;
    hover(place);
    notify();
}

void ContestGame::notify()
{
    m_core.notify(m_started, 0, 2);
}
