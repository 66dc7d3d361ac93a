/*
 * Runs the contest's start dialog: open() reads the user's subjects from the local database and
 * asks the service whether this contest already has a saved report (the gate), both at once.
 * startPressed() acts on the gate's answer, waiting for it if it has not come yet. It then fetches
 * the questions of the first five subject rows one after another and, on Windows, saves a
 * placeholder report. Finally it emits gameReady with the screen and its properties. m_failed
 * records the step that failed so retry() resumes there, and m_cancelled with m_generation makes
 * replies that arrive after cancel() do nothing.
 */
#include "ContestStartState.h"

#include <QDebug>

#include "ApiService.h"
#include "ContestReplies.h"
#include "Sound.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "ContestsLog.h"

namespace {

// The raw "_id" of a subject row; callers convert it with toLongLong and treat a non-number as an
// invalid id.
QVariant idOf(const QVariantMap &row)
{
    return row.value(QStringLiteral("_id"));
}

} // namespace

// Title-cases a subject name, keeping short non-small words as written. Example: "  MATHEMATICS
// AND ICT " gives "Mathematics and ICT". A small word is lower-cased only after the first word, so
// "the arts" becomes "The Arts".
QString ContestStartState::subjectInWords(const QString &name)
{
    static const QStringList small = {QStringLiteral("and"), QStringLiteral("in"), QStringLiteral("of"),
                                      QStringLiteral("the"), QStringLiteral("for")};
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString &word : words) {
        const QString lower = word.toLower();
        // short words that are not small words are letters ("ICT", "CRS")
        if (word.size() <= 3 && !small.contains(lower)) {
            out.append(word);
            continue;
        }
        if (!out.isEmpty() && small.contains(lower))
            out.append(lower);
        else
            out.append(lower.left(1).toUpper() + lower.mid(1));
    }
    return out.join(QLatin1Char(' '));
}

ContestStartState::ContestStartState(QObject *parent) : QObject(parent) {}

// Cancelling here stops the leave timer, releases the sounds and makes any reply still in flight
// return early.
ContestStartState::~ContestStartState()
{
    cancel();
}

void ContestStartState::setSources(TimeSource *time, Box *box, ContestReportSink *sink, SoundBank *sounds)
{
    m_time = time;
    m_box = box;
    m_sink = sink;
    m_sounds = sounds;
}

void ContestStartState::ensureSources()
{
    m_ownSources.fill(m_time, m_unusedRandom, m_sounds);
    // Fallbacks for a box or sink that setSources did not give. Both open() and startPressed()
    // call this, so either may run first.
    if (!m_box)
        m_box = Box::score();
    if (!m_sink)
        m_sink = ContestReportSink::service();
}

void ContestStartState::setContestId(const QString &id)
{
    if (m_contestId == id)
        return;
    m_contestId = id;
    Q_EMIT changed();
}

void ContestStartState::setLayout(Layout l)
{
    if (m_layout == l)
        return;
    m_layout = l;
    Q_EMIT changed();
}

QString ContestStartState::subjectText(int index) const
{
    return m_subjects.value(index).toMap().value(QStringLiteral("subject")).toString();
}

QString ContestStartState::hub() const
{
    return m_layout == Windows ? QStringLiteral("DesktopDasboardApp") : QStringLiteral("Home");
}

void ContestStartState::open()
{
    ensureSources();
    // Reopening after cancel() is allowed. m_generation is not reset, so replies from before the
    // cancel still fail the generation check.
    m_cancelled = false;
    querySubjects();
    requestGate();
    // The theme plays once, not looping.
    if (SoundPlayer *p = m_sounds->player(SoundRole::Theme)) {
        p->setLooping(false);
        p->play(QStringLiteral("audio/MainTheme.mp3"));
    }
}

void ContestStartState::querySubjects()
{
    const QVariant user = m_box ? m_box->get(QStringLiteral("user_id")) : QVariant();
    // The generation and a guarded pointer are captured because the database reply may come after
    // cancel() or after this object is gone.
    const quint64 gen = m_generation;
    QPointer<ContestStartState> self(this);
    DatabaseHelper::instance()->querySubjectBtUser(QStringLiteral("subjectsTable"), user,
                                                   [self, gen](const DbResult &r) {
        if (!self || self->m_cancelled || gen != self->m_generation)
            return;
        if (!r.ok()) {
            qCDebug(lcContests) << "Contest: the subjects could not be read:" << r.error;
            return; // "No Subject Selected" stays
        }
        self->m_subjects = r.rows;
        self->m_subjectsLoaded = true;
        Q_EMIT self->changed();
        // Only the Windows layout asks the user to pick subjects when none are stored; the phone
        // keeps showing its empty state.
        if (self->m_layout == Windows && self->m_subjects.isEmpty())
            Q_EMIT self->selectSubjectsRequested();
    });
}

void ContestStartState::requestGate()
{
    m_gate = GateChecking;
    Q_EMIT changed();
    const QVariant user = m_box ? m_box->get(QStringLiteral("user_id")) : QVariant();
    bool ok = false;
    // The contest id is sent as a number when it parses, e.g. " 42 " becomes 42; otherwise the
    // text is sent unchanged.
    const qint64 contest = m_contestId.trimmed().toLongLong(&ok);
    const QVariant contestArg = ok ? QVariant(contest) : QVariant(m_contestId);
    const quint64 gen = m_generation;
    (new ApiService(this))->contestGetSavedReport(ContestReport::idText(user), contestArg,
                                                  [this, gen](const ApiResult<ContestSavedReport> &r) {
        if (m_cancelled || gen != m_generation)
            return;
        // Only a request that failed (transport, time-out, HTTP error, a body that does
        // not decode) leaves the question open. The body's own "status" does not: a
        // service may answer "no report yet" with one other than 200, and an empty or
        // absent list means just that.
        if (!r.ok()) {
            m_gate = GateFailed;
            const QString why = r.error;
            m_failed = Failed::Gate;
            // Remembers whether a press was waiting on this check, so retry() can carry the press
            // on.
            m_gateFailedOnPress = m_pressPending;
            if (m_pressPending) {
                m_pressPending = false;
                m_loading = false;
                fail(QStringLiteral("We could not check whether you have played this contest. ") + why);
            } else {
                m_error = QStringLiteral("We could not check whether you have played this contest. ") + why;
                Q_EMIT changed();
            }
            return;
        }
        // A played contest blocks the start; gateAnswered() then resumes a press that was waiting.
        const bool played = ContestReplies::hasReport(*r.value);
        m_gate = played ? GatePlayed : GateOpen;
        Q_EMIT changed();
        gateAnswered();
    });
}

// m_loading is cleared before calling startPressed(), which returns at once while loading is set.
void ContestStartState::gateAnswered()
{
    if (!m_pressPending)
        return;
    m_pressPending = false;
    m_loading = false;
    Q_EMIT changed();
    startPressed();
}

void ContestStartState::startPressed()
{
    ensureSources();
    // A set m_leaveTimer means the already-played exit is under way, so further presses are
    // ignored.
    if (m_cancelled || m_loading || m_leaveTimer)
        return;
    if (m_gate == GateChecking || m_gate == GateUnknown) {
        // The press waits for this contest's own report.
        m_pressPending = true;
        m_loading = true;
        Q_EMIT changed();
        if (m_gate == GateUnknown)
            requestGate();
        return;
    }
    if (m_gate == GateFailed) {
        // A press after a failed check becomes a retry of the check, with the press kept pending.
        m_gateFailedOnPress = true;
        retry();
        return;
    }
    if (m_gate == GatePlayed) {
        Q_EMIT alreadyPlayed(QStringLiteral("Ooop! Sorry, \n You have already played the"));
        QPointer<ContestStartState> self(this);
        // After kPlayedLeaveMs the dialog asks to return to the layout's hub.
        m_leaveTimer = m_time->after(kPlayedLeaveMs, [self] {
            if (!self || self->m_cancelled)
                return;
            self->m_leaveTimer = 0;
            Q_EMIT self->leaveRequested(self->hub());
        });
        return;
    }
    // A press before the subjects have loaded is dropped; unlike the gate, nothing waits for them.
    if (!m_subjectsLoaded)
        return;
    // More than five subjects is accepted; only the first five rows are used.
    if (m_subjects.size() < kSubjects) {
        Q_EMIT tooFewSubjects(QStringLiteral("Ooop! Sorry, \n Only Five(5) Subjects are allowed"));
        return;
    }
    // Earlier partial results are discarded, so each start loads from the first subject again.
    m_lists.clear();
    m_names.clear();
    m_placeholderSaved = false;
    m_error.clear();
    m_failed = Failed::Nothing;
    m_loading = true;
    Q_EMIT changed();
    loadNext();
}

void ContestStartState::loadNext()
{
    if (m_cancelled)
        return;
    // The number of lists already loaded is the index of the next subject. Each reply appends and
    // calls back here, so the requests run strictly in row order: after three replies, row 3 is
    // fetched.
    const int k = int(m_lists.size());
    if (k >= kSubjects) {
        // The placeholder is saved at most once per start. When it is already saved, loading
        // completes straight to finish().
        if (m_layout == Windows && !m_placeholderSaved)
            savePlaceholder();
        else
            finish();
        return;
    }
    const QVariantMap row = m_subjects.value(k).toMap();
    bool ok = false;
    const qint64 category = idOf(row).toLongLong(&ok);
    // A non-numeric id fails here, and a retry fails again on the same row.
    if (!ok) {
        m_failed = Failed::Questions;
        fail(QStringLiteral("The subject ") + row.value(QStringLiteral("subject")).toString().trimmed()
             + QStringLiteral(" has no valid id."));
        return;
    }
    const QVariant level = m_box ? m_box->get(QStringLiteral("level_id")) : QVariant();
    const quint64 gen = m_generation;
    (new ApiService(this))->questionByContest(m_contestId, category, level,
                                              [this, gen, row](const ApiResult<ContestQuestionModel> &r) {
        if (m_cancelled || gen != m_generation)
            return;
        // As for the report: an empty or absent list is a subject without questions
        // (the game says so), whatever the body's "status".
        if (!r.ok()) {
            m_failed = Failed::Questions;
            const QString why = r.error;
            const QString subject = subjectInWords(row.value(QStringLiteral("subject")).toString());
            fail((subject.isEmpty() ? QStringLiteral("The questions") : subject + QStringLiteral(" questions"))
                 + QStringLiteral(" could not be loaded. ") + why);
            return;
        }
        // An empty list is still appended, so the game can report a subject without questions.
        m_lists.append(ContestReplies::questions(*r.value));
        m_names.append(row.value(QStringLiteral("subject")).toString());
        Q_EMIT changed();
        loadNext();
    });
}

void ContestStartState::savePlaceholder()
{
    const QString user = ContestReport::idText(m_box ? m_box->get(QStringLiteral("user_id")) : QVariant());
    const quint64 gen = m_generation;
    QPointer<ContestStartState> self(this);
    // On failure, retry() calls this again without reloading the questions.
    m_sink->savePlaceholder(m_contestId, user, [self, gen](bool ok, const QString &message) {
        if (!self || self->m_cancelled || gen != self->m_generation)
            return;
        if (!ok) {
            self->m_failed = Failed::Placeholder;
            self->fail(QStringLiteral("The contest could not be started. ") + message);
            return;
        }
        self->m_placeholderSaved = true;
        self->finish();
    });
}

void ContestStartState::finish()
{
    m_loading = false;
    Q_EMIT changed();
    // Properties are numbered from 1: questionList1 to questionList5 and subjectName1 to
    // subjectName5, next to contestId.
    QVariantMap props{{QStringLiteral("contestId"), m_contestId}};
    for (int k = 0; k < kSubjects; ++k) {
        props.insert(QStringLiteral("questionList%1").arg(k + 1), QVariant(m_lists.value(k)));
        props.insert(QStringLiteral("subjectName%1").arg(k + 1), m_names.value(k));
    }
    const QString screen = m_layout == Windows ? QStringLiteral("WindowsContestScreen")
                                               : QStringLiteral("ContestQuestionScreen");
    Q_EMIT gameReady(screen, props);
}

// The trimmed message is stored for the dialog before failed is emitted.
void ContestStartState::fail(const QString &message)
{
    m_loading = false;
    m_error = message.trimmed();
    Q_EMIT changed();
    Q_EMIT failed(m_error);
}

void ContestStartState::retry()
{
    // A retry is ignored while a step is loading; otherwise it resumes at the step recorded in
    // m_failed.
    if (m_cancelled || m_loading)
        return;
    const Failed what = m_failed;
    m_error.clear();
    m_failed = Failed::Nothing;
    switch (what) {
    case Failed::Gate:
        // A press that met the failure goes on once the report has come; otherwise
        // the check is only made again.
        m_pressPending = m_gateFailedOnPress;
        m_loading = m_gateFailedOnPress;
        Q_EMIT changed();
        requestGate();
        return;
    case Failed::Questions:
        m_loading = true;
        Q_EMIT changed();
        loadNext();
        return;
    case Failed::Placeholder:
        m_loading = true;
        Q_EMIT changed();
        savePlaceholder();
        return;
    // With nothing failed, retry only clears the error shown.
    case Failed::Nothing:
        Q_EMIT changed();
        return;
    }
}

void ContestStartState::cancel()
{
    // Repeated calls do nothing. The generation increment invalidates every callback already
    // issued, even across a later open().
    if (m_cancelled)
        return;
    m_cancelled = true;
    ++m_generation;
    if (m_time && m_leaveTimer)
        m_time->cancel(m_leaveTimer);
    m_leaveTimer = 0;
    m_loading = false;
    if (m_sounds) {
        m_sounds->stopAll();
        m_sounds->releaseAll();
    }
}
