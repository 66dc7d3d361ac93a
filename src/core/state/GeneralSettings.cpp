/*
 * Holds the records the screens load from the service and the state of the explanation panel, and
 * runs every service operation through one template. Each QML-invokable operation turns its JS
 * callback into a Done and forwards to the C++ overload. That overload fills a Keep saying which
 * field the reply replaces, what the callback gets and when changed() fires, then hands a request
 * lambda to request(). begin() and end() keep the count behind loading; begin() also snapshots the
 * generation that reset() raises, so replies to requests sent before a sign-out are not stored.
 * The panel operations set height and flag, invoke the panel controller by method name and raise
 * the dialog signals.
 */
#include "GeneralSettings.h"

#include <QDebug>
#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>

#include "ApiService.h"
#include "NetLog.h"
#include "Records.h"

namespace {
// Created lazily by instance() with no parent; setInstance() only swaps this pointer and neither
// deletes the old object nor takes ownership of the new one.
GeneralSettings *s_settings = nullptr;

constexpr qreal kPanelOpenHeight = 120;

QVariant statusOf(const QVariantMap &record)
{
    return record.value(QStringLiteral("status"));
}

// Only strings starting with "file:" are parsed as URLs; plain paths and the empty string pass
// through unchanged.
QString localFile(const QString &picture)
{
    if (picture.startsWith(QLatin1String("file:")))
        return QUrl(picture).toLocalFile();
    return picture;
}
} // namespace

GeneralSettings::GeneralSettings(QObject *parent) : QObject(parent)
{
    // Starts every record field from a default-constructed model, so QML sees the decoded keys
    // with null values rather than an empty map before the first reply.
    clearRecords();
}

GeneralSettings *GeneralSettings::instance()
{
    if (!s_settings)
        s_settings = new GeneralSettings(nullptr);
    return s_settings;
}

void GeneralSettings::setInstance(GeneralSettings *instance)
{
    s_settings = instance;
}

// QML's singleton factory and C++ callers share one object; the engine kept here lets wrap()
// convert reply values into JS values.
GeneralSettings *GeneralSettings::create(QQmlEngine *, QJSEngine *engine)
{
    GeneralSettings *self = instance();
    self->m_engine = engine;
    // Without C++ ownership the QML engine could delete the singleton that instance() still hands
    // out.
    QQmlEngine::setObjectOwnership(self, QQmlEngine::CppOwnership);
    return self;
}

// Shared by the constructor and reset(), so the "empty" state after sign-out matches the state at
// start.
void GeneralSettings::clearRecords()
{
    m_contestQuestionModel = ContestQuestionModel().toVariant();
    m_upcontentModel = ContentModel().toVariant();
    m_livecontentModel = ContentModel().toVariant();
    m_endcontentModel = ContentModel().toVariant();
    m_contestLeaderModel = ContestLeaderModel().toVariant();
    m_contestSavedReport = ContestSavedReport().toVariant();
    m_notificationModel = NotificationModel().toVariant();
    m_winnerModel = WinnerModel().toVariant();
    m_successModel = SuccessModel().toVariant();
    m_profileModel = ProfileModel().toVariant();
}

GeneralSettings::Done GeneralSettings::wrap(const QJSValue &callback) const
{
    // An empty Done is never invoked, because answer() checks it first, so QML callers may leave
    // out the callback.
    if (!callback.isCallable())
        return {};
    // Falls back to the engine this object is associated with when create() was never called;
    // qjsEngine() gives null if there is none.
    QPointer<QJSEngine> engine = m_engine ? m_engine : QPointer<QJSEngine>(qjsEngine(this));
    return [callback, engine](bool ok, const QVariant &value) {
        QJSValue fn = callback;
        // The engine is held through a QPointer: if it is gone by the time the reply arrives, the
        // callback gets the value as text instead of a converted JS value.
        QJSValue arg = engine ? engine->toScriptValue(value) : QJSValue(value.toString());
        fn.call({QJSValue(ok), arg});
    };
}

// Every begin() must be paired with exactly one end() on each reply path, or loading stays true.
quint64 GeneralSettings::begin()
{
    ++m_inFlight;
    return m_generation;
}

void GeneralSettings::end()
{
    // The guard keeps the count from going below zero if end() runs more often than begin().
    if (m_inFlight > 0)
        --m_inFlight;
}

// ---- service operations -----------------------------------------------------------

namespace {
void answer(const GeneralSettings::Done &done, bool ok, const QVariant &value = QVariant())
{
    if (done)
        done(ok, value);
}
} // namespace

// Stores on success (unless reset() came between), clears loading and notifies as the
// operation says; a failure stores nothing, clears loading, notifies and hands the
// error on.
template <class Record, class Call>
void GeneralSettings::request(Call call, const Keep &keep, Done done)
{
    // Snapshot of the generation: if reset() runs before the reply, m_generation moves on (say 0
    // to 1), the comparison below fails and the reply is not stored. loading is still cleared, and
    // done still gets true.
    const quint64 gen = begin();
    // Only joinContest asks for this early notice, so screens can show loading as soon as the
    // request goes out.
    if (keep.notice == Notice::AtStartAndEnd)
        notify();
    // call runs here, before request() returns, so the request lambdas may capture their arguments
    // by reference; the reply lambda itself captures by value because it may run much later.
    call(new ApiService(this), [this, gen, keep, done](const ApiResult<Record> &r) {
        // A failure notifies even for Notice::Never, since loading changes; the error text becomes
        // the callback's value.
        if (!r.ok()) {
            end();
            notify();
            answer(done, false, r.error);
            return;
        }
        // Converted once and kept in a local so that Answer::Record can return it even when the
        // field was not written or was replaced later.
        const QVariantMap record = r.value->toVariant();
        if (gen == m_generation) {
            this->*keep.into = record;
            // With a prefix, the status is logged as text after it; without one, the raw QVariant
            // is logged; with no logged field, nothing is logged.
            if (keep.logged && keep.logPrefix)
                qCDebug(lcState).noquote() << QLatin1String(keep.logPrefix) + statusOf(this->*keep.logged).toString();
            else if (keep.logged)
                qCDebug(lcState) << statusOf(this->*keep.logged);
        }
        // Twice emits once while loading is still set, so screens rebuild with the new record
        // before the final notice that loading ended.
        if (keep.notice == Notice::Twice)
            notify();
        end();
        // Order for AtEnd: store, end(), one notify; for Never, nothing is emitted on success and
        // the caller relies on done alone.
        if (keep.notice != Notice::Never)
            notify();
        switch (keep.answer) {
        case Answer::Nothing:
            answer(done, true);
            break;
        // Not guarded by the generation: a reply dropped by reset() still reaches the caller.
        case Answer::Record: // this call's own reply: the field may be replaced meanwhile
            answer(done, true, record);
            break;
        case Answer::QuestionList:
            // Hands on only the "questionresult" entry of the record; a record without it yields
            // an invalid QVariant.
            answer(done, true, record.value(QStringLiteral("questionresult")));
            break;
        }
    });
}

// Every JS overload below follows this shape: wrap the callback, then call the C++ overload of the
// same name.
void GeneralSettings::getUpContent(const QVariant &userId, const QJSValue &done)
{
    getUpContent(userId, wrap(done));
}
void GeneralSettings::getLiveContent(const QVariant &userId, const QJSValue &done)
{
    getLiveContent(userId, wrap(done));
}
void GeneralSettings::getEndContent(const QVariant &userId, const QJSValue &done)
{
    getEndContent(userId, wrap(done));
}

void GeneralSettings::getUpContent(const QVariant &userId, Done done)
{
    // The Keep fields are designated initializers, which must appear in declaration order: into,
    // answer, notice, logged, logPrefix.
    request<ContentModel>(
            [&](ApiService *api, auto back) { api->getContest(QStringLiteral("upcoming"), userId, back); },
            {.into = &GeneralSettings::m_upcontentModel, .logged = &GeneralSettings::m_upcontentModel}, done);
}

void GeneralSettings::getLiveContent(const QVariant &userId, Done done)
{
    request<ContentModel>(
            [&](ApiService *api, auto back) { api->getContest(QStringLiteral("live"), userId, back); },
            {.into = &GeneralSettings::m_livecontentModel, .logged = &GeneralSettings::m_livecontentModel,
             .logPrefix = "thsi is result fata "},
            done);
}

void GeneralSettings::getEndContent(const QVariant &userId, Done done)
{
    request<ContentModel>(
            [&](ApiService *api, auto back) { api->getContest(QStringLiteral("ended"), userId, back); },
            {.into = &GeneralSettings::m_endcontentModel, .logged = &GeneralSettings::m_endcontentModel}, done);
}

void GeneralSettings::getQuestionByContest(const QVariant &contestId, int subjectId, const QVariant &levelId,
                                           const QJSValue &done)
{
    getQuestionByContest(contestId, subjectId, levelId, wrap(done));
}

// Notice::Never: storing the questions does not rebuild the screens; the caller works with the
// list passed to done.
void GeneralSettings::getQuestionByContest(const QVariant &contestId, int subjectId, const QVariant &levelId,
                                           Done done)
{
    request<ContestQuestionModel>(
            [&](ApiService *api, auto back) { api->questionByContest(contestId, subjectId, levelId, back); },
            {.into = &GeneralSettings::m_contestQuestionModel, .answer = Answer::QuestionList,
             .notice = Notice::Never},
            done);
}

void GeneralSettings::getSaveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                                   const QString &questionJson, const QString &analysisJson,
                                                   const QJSValue &done)
{
    getSaveContestQuestionReport(contestId, userId, questionJson, analysisJson, wrap(done));
}

// The caller of either report operation judges by the reply's own "status".
void GeneralSettings::getSaveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                                   const QString &questionJson, const QString &analysisJson,
                                                   Done done)
{
    // Save and update share m_successModel, so whichever reply arrives last is the one left in the
    // field.
    request<SuccessModel>(
            [&](ApiService *api, auto back) {
                api->saveContestQuestionReport(contestId, userId, questionJson, analysisJson, back);
            },
            {.into = &GeneralSettings::m_successModel, .answer = Answer::Record,
             .logged = &GeneralSettings::m_successModel},
            done);
}

void GeneralSettings::getUpdateContestQuestionReport(const QVariant &contestId, const QString &questionsAttended,
                                                     const QString &totalQuestions, const QString &correctAnswers,
                                                     const QVariant &userId, const QString &questionJson,
                                                     const QString &analysisJson, int timeSeconds,
                                                     const QJSValue &done)
{
    getUpdateContestQuestionReport(contestId, questionsAttended, totalQuestions, correctAnswers, userId,
                                   questionJson, analysisJson, timeSeconds, wrap(done));
}

void GeneralSettings::getUpdateContestQuestionReport(const QVariant &contestId, const QString &questionsAttended,
                                                     const QString &totalQuestions, const QString &correctAnswers,
                                                     const QVariant &userId, const QString &questionJson,
                                                     const QString &analysisJson, int timeSeconds, Done done)
{
    request<SuccessModel>(
            [&](ApiService *api, auto back) {
                api->updateContestQuestionReport(contestId, questionsAttended, totalQuestions, correctAnswers,
                                                 userId, questionJson, analysisJson, timeSeconds, back);
            },
            {.into = &GeneralSettings::m_successModel, .answer = Answer::Record,
             .logged = &GeneralSettings::m_successModel},
            done);
}

void GeneralSettings::getSavedContestReport(const QVariant &userId, const QVariant &contestId, const QJSValue &done)
{
    getSavedContestReport(userId, contestId, wrap(done));
}

void GeneralSettings::getSavedContestReport(const QVariant &userId, const QVariant &contestId, Done done)
{
    // Twice: the saved report is visible to bindings before loading turns false.
    request<ContestSavedReport>(
            [&](ApiService *api, auto back) { api->contestGetSavedReport(userId, contestId, back); },
            {.into = &GeneralSettings::m_contestSavedReport, .notice = Notice::Twice}, done);
}

void GeneralSettings::getContestLeaderBoard(const QVariant &userId, const QVariant &contestId, const QJSValue &done)
{
    getContestLeaderBoard(userId, contestId, wrap(done));
}

void GeneralSettings::getContestLeaderBoard(const QVariant &userId, const QVariant &contestId, Done done)
{
    request<ContestLeaderModel>(
            [&](ApiService *api, auto back) { api->contestleaderBoard(userId, contestId, back); },
            {.into = &GeneralSettings::m_contestLeaderModel, .notice = Notice::Twice}, done);
}

void GeneralSettings::getContestWinnerList(const QVariant &contestId, const QJSValue &done)
{
    getContestWinnerList(contestId, wrap(done));
}

void GeneralSettings::getContestWinnerList(const QVariant &contestId, Done done)
{
    // Nothing is logged for winners; the caller gets the WinnerModel record itself.
    request<WinnerModel>([&](ApiService *api, auto back) { api->winnerbycontest(contestId, back); },
                         {.into = &GeneralSettings::m_winnerModel, .answer = Answer::Record}, done);
}

void GeneralSettings::getjoinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                                     const QJSValue &done)
{
    getjoinContest(contestId, userId, coin, wrap(done));
}

void GeneralSettings::getjoinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                                     Done done)
{
    // Notifies at the start as well as at the end, and logs the status of the reply stored in
    // m_successModel.
    request<SuccessModel>([&](ApiService *api, auto back) { api->joinContest(contestId, userId, coin, back); },
                          {.into = &GeneralSettings::m_successModel, .notice = Notice::AtStartAndEnd,
                           .logged = &GeneralSettings::m_successModel},
                          done);
}

void GeneralSettings::getNotification(const QVariant &userId, const QJSValue &done)
{
    getNotification(userId, wrap(done));
}

void GeneralSettings::getNotification(const QVariant &userId, Done done)
{
    // Default Keep: replaces the notification record, notifies once at the end, answers done(true)
    // with no value.
    request<NotificationModel>([&](ApiService *api, auto back) { api->notification(userId, back); },
                               {.into = &GeneralSettings::m_notificationModel}, done);
}

void GeneralSettings::getReadNotification(const QVariant &userId, const QVariant &notificationId,
                                          const QJSValue &done)
{
    getReadNotification(userId, notificationId, wrap(done));
}

void GeneralSettings::getReadNotification(const QVariant &userId, const QVariant &notificationId, Done done)
{
    request<SuccessModel>(
            [&](ApiService *api, auto back) { api->readNotification(userId, notificationId, back); },
            {.into = &GeneralSettings::m_successModel, .logged = &GeneralSettings::m_successModel}, done);
}

void GeneralSettings::getProfile(const QVariant &userId, const QJSValue &done)
{
    getProfile(userId, wrap(done));
}

void GeneralSettings::getProfile(const QVariant &userId, Done done)
{
    // Not routed through request() because the profile call reports through an optional rather
    // than an ApiResult, so failure carries no error text.
    const quint64 gen = begin();
    (new ApiService(this))->profile(userId, [this, gen, done](const std::optional<ProfileModel> &profile) {
        end();
        if (!profile) {
            // No profile: the previous one stays, and nobody is told.
            answer(done, false);
            return;
        }
        // The same generation check as request(): a profile fetched before reset() does not come
        // back after sign-out.
        if (gen == m_generation) {
            m_profileModel = profile->toVariant();
            qCDebug(lcState).noquote() << statusOf(m_profileModel).toString() + QStringLiteral(" data for user");
        }
        // Notifies even when the reply was dropped by the generation check, because loading
        // changed.
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getUpdateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                                       const QVariant &levelId, const QString &pictureFile, const QJSValue &done)
{
    getUpdateProfile(userId, fullName, mobileNumber, levelId, pictureFile, wrap(done));
}

// Logs the status of the profile held, not of the reply, as it always has.
void GeneralSettings::getUpdateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                                       const QVariant &levelId, const QString &pictureFile, Done done)
{
    // Converted before the call lambda is built, so the service always receives a local path or an
    // empty string.
    const QString picture = localFile(pictureFile);
    request<SuccessModel>(
            [&](ApiService *api, auto back) {
                api->updateProfile(userId, fullName, mobileNumber, levelId, picture, back);
            },
            {.into = &GeneralSettings::m_successModel, .answer = Answer::Record,
             .logged = &GeneralSettings::m_profileModel},
            done);
}

// ---- synchronous ---------------------------------------------------------------------

void GeneralSettings::setPanelController(QObject *controller)
{
    // Setting the same controller again emits nothing.
    if (m_panelController == controller)
        return;
    m_panelController = controller;
    Q_EMIT panelControllerChanged();
}

void GeneralSettings::panelAction(const char *method)
{
    // Invoked by name through the meta-object system; with no controller set, or once it is
    // destroyed (QPointer turns null), the call is skipped.
    if (m_panelController)
        QMetaObject::invokeMethod(m_panelController, method);
}

void GeneralSettings::setTabIndex(int index)
{
    // Notifies even when the index is unchanged.
    m_tabIndex = index;
    notify();
}

void GeneralSettings::saveExplanation(const QString &explanation)
{
    m_explanation = explanation;
    notify();
}

void GeneralSettings::openPanel(const QString &explanation)
{
    m_explanation = explanation;
    // panelFlag false marks the panel as opened by a game; reset() sets it back to true.
    m_panelFlag = false;
    m_panelHeight = kPanelOpenHeight;
    panelAction("open");
    Q_EMIT panelOpenRequested();
    notify();
}

void GeneralSettings::closePanel(const QVariant &context, int prize, const QJSValue &onNext,
                                 const QString &explanation, const QVariant &blinkController,
                                 const QString &subjectId, const QString &scoreText)
{
    // Height goes to zero before the controller and signals run, so anything reacting to them
    // already reads the panel as closed.
    m_panelHeight = 0;
    panelAction("close");
    Q_EMIT panelCloseRequested();
    Q_EMIT showDialogWigetRequested(context, prize, onNext, explanation, blinkController, subjectId, scoreText);
    notify();
}

void GeneralSettings::closeChequePanel(const QVariant &context, int prize, int score, const QJSValue &onRestart,
                                       const QString &explanation, const QString &subjectId,
                                       const QVariant &userId)
{
    m_panelHeight = 0;
    panelAction("close");
    Q_EMIT panelCloseRequested();
    Q_EMIT showDialogWigetChequeRequested(context, prize, score, onRestart, explanation, subjectId, userId);
    notify();
}

void GeneralSettings::closePanelWrong(const QVariant &context, const QJSValue &onRestart,
                                      const QString &explanation, const QString &subjectId,
                                      const QVariant &userId)
{
    m_panelHeight = 0;
    panelAction("close");
    Q_EMIT panelCloseRequested();
    // The trailing false is passed to the dialog as its reset argument; this operation never asks
    // for a reset.
    Q_EMIT showDialogWigetWrongRequested(context, onRestart, explanation, subjectId, userId, false);
    notify();
}

void GeneralSettings::reset()
{
    // Raised before anything is cleared, so every request already sent, whose begin() returned the
    // old value, fails the generation check when it answers.
    ++m_generation;
    clearRecords();
    m_explanation = QVariant();
    // The explanation panel goes with its explanation: it rests closed until the next
    // game opens it.
    m_panelHeight = 0;
    // Matches the constructor's defaults, so after sign-out the panel reads as never opened.
    m_panelFlag = true;
    m_tabIndex = 0;
    notify();
}
