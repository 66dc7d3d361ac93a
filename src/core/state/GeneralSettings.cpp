#include "GeneralSettings.h"

#include <QDebug>
#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>

#include "ApiService.h"
#include "Records.h"

namespace {
GeneralSettings *s_settings = nullptr;

constexpr qreal kPanelOpenHeight = 120;

QVariant statusOf(const QVariantMap &record)
{
    return record.value(QStringLiteral("status"));
}

QString localFile(const QString &picture)
{
    if (picture.startsWith(QLatin1String("file:")))
        return QUrl(picture).toLocalFile();
    return picture;
}
} // namespace

GeneralSettings::GeneralSettings(QObject *parent) : QObject(parent)
{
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

GeneralSettings *GeneralSettings::create(QQmlEngine *, QJSEngine *engine)
{
    GeneralSettings *self = instance();
    self->m_engine = engine;
    QQmlEngine::setObjectOwnership(self, QQmlEngine::CppOwnership);
    return self;
}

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
    if (!callback.isCallable())
        return {};
    QPointer<QJSEngine> engine = m_engine ? m_engine : QPointer<QJSEngine>(qjsEngine(this));
    return [callback, engine](bool ok, const QVariant &value) {
        QJSValue fn = callback;
        QJSValue arg = engine ? engine->toScriptValue(value) : QJSValue(value.toString());
        fn.call({QJSValue(ok), arg});
    };
}

quint64 GeneralSettings::begin()
{
    ++m_inFlight;
    return m_generation;
}

void GeneralSettings::end()
{
    if (m_inFlight > 0)
        --m_inFlight;
}

// ---- service operations -----------------------------------------------------------

namespace {
template<class T>
using Result = ApiResult<T>;

void answer(const GeneralSettings::Done &done, bool ok, const QVariant &value = QVariant())
{
    if (done)
        done(ok, value);
}
} // namespace

// The pattern of most operations: store on success, clear loading, notify once; a
// failure stores nothing, clears loading, notifies and hands the error on.
#define QM_FAIL_IF_NOT_OK(result)                                                                  \
    if (!(result).ok()) {                                                                          \
        end();                                                                                     \
        notify();                                                                                  \
        answer(done, false, (result).error);                                                       \
        return;                                                                                    \
    }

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
    const quint64 gen = begin();
    (new ApiService(this))->getContest(QStringLiteral("upcoming"), userId,
                                       [this, gen, done](const Result<ContentModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation) {
            m_upcontentModel = r.value->toVariant();
            qDebug() << statusOf(m_upcontentModel);
        }
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getLiveContent(const QVariant &userId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->getContest(QStringLiteral("live"), userId,
                                       [this, gen, done](const Result<ContentModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation) {
            m_livecontentModel = r.value->toVariant();
            qDebug().noquote() << "thsi is result fata " + statusOf(m_livecontentModel).toString();
        }
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getEndContent(const QVariant &userId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->getContest(QStringLiteral("ended"), userId,
                                       [this, gen, done](const Result<ContentModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation) {
            m_endcontentModel = r.value->toVariant();
            qDebug() << statusOf(m_endcontentModel);
        }
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getQuestionByContest(const QVariant &contestId, int subjectId, const QVariant &levelId,
                                           const QJSValue &done)
{
    getQuestionByContest(contestId, subjectId, levelId, wrap(done));
}

void GeneralSettings::getQuestionByContest(const QVariant &contestId, int subjectId, const QVariant &levelId,
                                           Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->questionByContest(contestId, subjectId, levelId,
                                              [this, gen, done](const Result<ContestQuestionModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        const QVariantMap model = r.value->toVariant();
        if (gen == m_generation)
            m_contestQuestionModel = model;
        // Clears loading without notifying: the caller takes the answer.
        end();
        answer(done, true, model.value(QStringLiteral("questionresult")));
    });
}

void GeneralSettings::getSaveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                                   const QString &questionJson, const QString &analysisJson,
                                                   const QJSValue &done)
{
    getSaveContestQuestionReport(contestId, userId, questionJson, analysisJson, wrap(done));
}

void GeneralSettings::getSaveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                                   const QString &questionJson, const QString &analysisJson,
                                                   Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->saveContestQuestionReport(contestId, userId, questionJson, analysisJson,
                                                      [this, gen, done](const Result<SuccessModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        const QVariantMap reply = r.value->toVariant();
        if (gen == m_generation) {
            m_successModel = reply;
            qDebug() << statusOf(m_successModel);
        }
        end();
        notify();
        answer(done, true, reply); // the caller judges by this reply's own "status"
    });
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
    const quint64 gen = begin();
    (new ApiService(this))->updateContestQuestionReport(
            contestId, questionsAttended, totalQuestions, correctAnswers, userId, questionJson, analysisJson,
            timeSeconds, [this, gen, done](const Result<SuccessModel> &r) {
                QM_FAIL_IF_NOT_OK(r)
                const QVariantMap reply = r.value->toVariant();
                if (gen == m_generation) {
                    m_successModel = reply;
                    qDebug() << statusOf(m_successModel);
                }
                end();
                notify();
                answer(done, true, reply); // the caller judges by this reply's own "status"
            });
}

void GeneralSettings::getSavedContestReport(const QVariant &userId, const QVariant &contestId, const QJSValue &done)
{
    getSavedContestReport(userId, contestId, wrap(done));
}

void GeneralSettings::getSavedContestReport(const QVariant &userId, const QVariant &contestId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->contestGetSavedReport(userId, contestId,
                                                  [this, gen, done](const Result<ContestSavedReport> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation)
            m_contestSavedReport = r.value->toVariant();
        notify();
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getContestLeaderBoard(const QVariant &userId, const QVariant &contestId, const QJSValue &done)
{
    getContestLeaderBoard(userId, contestId, wrap(done));
}

void GeneralSettings::getContestLeaderBoard(const QVariant &userId, const QVariant &contestId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->contestleaderBoard(userId, contestId,
                                               [this, gen, done](const Result<ContestLeaderModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation)
            m_contestLeaderModel = r.value->toVariant();
        notify();
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getContestWinnerList(const QVariant &contestId, const QJSValue &done)
{
    getContestWinnerList(contestId, wrap(done));
}

void GeneralSettings::getContestWinnerList(const QVariant &contestId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->winnerbycontest(contestId, [this, gen, done](const Result<WinnerModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        const QVariantMap model = r.value->toVariant();
        if (gen == m_generation)
            m_winnerModel = model;
        end();
        notify();
        answer(done, true, model);
    });
}

void GeneralSettings::getjoinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                                     const QJSValue &done)
{
    getjoinContest(contestId, userId, coin, wrap(done));
}

void GeneralSettings::getjoinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                                     Done done)
{
    const quint64 gen = begin();
    notify();
    (new ApiService(this))->joinContest(contestId, userId, coin, [this, gen, done](const Result<SuccessModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation) {
            m_successModel = r.value->toVariant();
            qDebug() << statusOf(m_successModel);
        }
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getNotification(const QVariant &userId, const QJSValue &done)
{
    getNotification(userId, wrap(done));
}

void GeneralSettings::getNotification(const QVariant &userId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->notification(userId, [this, gen, done](const Result<NotificationModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation)
            m_notificationModel = r.value->toVariant();
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getReadNotification(const QVariant &userId, const QVariant &notificationId,
                                          const QJSValue &done)
{
    getReadNotification(userId, notificationId, wrap(done));
}

void GeneralSettings::getReadNotification(const QVariant &userId, const QVariant &notificationId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->readNotification(userId, notificationId,
                                             [this, gen, done](const Result<SuccessModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation) {
            m_successModel = r.value->toVariant();
            qDebug() << statusOf(m_successModel);
        }
        end();
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getProfile(const QVariant &userId, const QJSValue &done)
{
    getProfile(userId, wrap(done));
}

void GeneralSettings::getProfile(const QVariant &userId, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->profile(userId, [this, gen, done](const std::optional<ProfileModel> &profile) {
        end();
        if (!profile) {
            // No profile: the previous one stays, and nobody is told.
            answer(done, false);
            return;
        }
        if (gen == m_generation) {
            m_profileModel = profile->toVariant();
            qDebug().noquote() << statusOf(m_profileModel).toString() + QStringLiteral(" data for user");
        }
        notify();
        answer(done, true);
    });
}

void GeneralSettings::getUpdateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                                       const QVariant &levelId, const QString &pictureFile, const QJSValue &done)
{
    getUpdateProfile(userId, fullName, mobileNumber, levelId, pictureFile, wrap(done));
}

void GeneralSettings::getUpdateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                                       const QVariant &levelId, const QString &pictureFile, Done done)
{
    const quint64 gen = begin();
    (new ApiService(this))->updateProfile(userId, fullName, mobileNumber, levelId, localFile(pictureFile),
                                          [this, gen, done](const Result<SuccessModel> &r) {
        QM_FAIL_IF_NOT_OK(r)
        if (gen == m_generation) {
            m_successModel = r.value->toVariant();
            qDebug() << statusOf(m_profileModel);
        }
        end();
        notify();
        // This call's own reply: successModel may be overwritten by other requests.
        answer(done, true, r.value->toVariant());
    });
}

#undef QM_FAIL_IF_NOT_OK

// ---- synchronous ---------------------------------------------------------------------

void GeneralSettings::setPanelController(QObject *controller)
{
    if (m_panelController == controller)
        return;
    m_panelController = controller;
    Q_EMIT panelControllerChanged();
}

void GeneralSettings::panelAction(const char *method)
{
    if (m_panelController)
        QMetaObject::invokeMethod(m_panelController, method);
}

void GeneralSettings::setTabIndex(int index)
{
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
    Q_EMIT showDialogWigetWrongRequested(context, onRestart, explanation, subjectId, userId, false);
    notify();
}

void GeneralSettings::reset()
{
    ++m_generation;
    clearRecords();
    m_explanation = QVariant();
    m_tabIndex = 0;
    notify();
}
