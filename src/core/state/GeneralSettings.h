#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// What the screens load from the typed service client (contest lists, a contest's
// questions, the saved report, leaderboard, winners, notifications, profile, the reply
// of the last posting request), the selected page of the Windows hub and the
// explanation panel of the phone Millionaire game.
//
// Every property notifies through changed(), emitted where the screens must rebuild
// (some operations change a value without notifying at once). Records are QVariantMaps
// as decoded ("status", "message", "result" ...); an empty record has null fields and no
// result list.
//
// Service operations take an optional callback, called once as
//   done(ok, value)  - value: the answer on success (getContestWinnerList: the
//                      WinnerModel; getQuestionByContest: the question list; the two
//                      report operations and getUpdateProfile: the reply's SuccessModel),
//                      the error text on
//                      failure.
// A failed request stores nothing, clears its part of `loading` and notifies.
// `loading` is true while any service operation of this object runs.
//
// The panel operations that open a game dialog raise showDialogWiget*Requested, which
// the screen that shows the dialogs answers; they do not wait for the dialog.
class GeneralSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)
    Q_PROPERTY(QVariant explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QVariantMap contestQuestionModel READ contestQuestionModel NOTIFY changed)
    Q_PROPERTY(QVariantMap upcontentModel READ upcontentModel NOTIFY changed)
    Q_PROPERTY(QVariantMap livecontentModel READ livecontentModel NOTIFY changed)
    Q_PROPERTY(QVariantMap endcontentModel READ endcontentModel NOTIFY changed)
    Q_PROPERTY(QVariantMap contestLeaderModel READ contestLeaderModel NOTIFY changed)
    Q_PROPERTY(QVariantMap contestSavedReport READ contestSavedReport NOTIFY changed)
    Q_PROPERTY(QVariantMap notificationModel READ notificationModel NOTIFY changed)
    Q_PROPERTY(QVariantMap winnerModel READ winnerModel NOTIFY changed)
    Q_PROPERTY(QVariantMap successModel READ successModel NOTIFY changed)
    Q_PROPERTY(QVariantMap profileModel READ profileModel NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(qreal panelHeight READ panelHeight NOTIFY changed)
    Q_PROPERTY(QObject *panelController READ panelController WRITE setPanelController NOTIFY panelControllerChanged)
    Q_PROPERTY(bool panelFlag READ panelFlag NOTIFY changed)

public:
    using Done = std::function<void(bool ok, const QVariant &value)>;

    explicit GeneralSettings(QObject *parent); // no default: QML must use create()
    // The instance the app made; a test may install its own first.
    static GeneralSettings *instance();
    static void setInstance(GeneralSettings *instance);
    static GeneralSettings *create(QQmlEngine *, QJSEngine *);

    int tabIndex() const { return m_tabIndex; }
    QVariant explanation() const { return m_explanation; }
    QVariantMap contestQuestionModel() const { return m_contestQuestionModel; }
    QVariantMap upcontentModel() const { return m_upcontentModel; }
    QVariantMap livecontentModel() const { return m_livecontentModel; }
    QVariantMap endcontentModel() const { return m_endcontentModel; }
    QVariantMap contestLeaderModel() const { return m_contestLeaderModel; }
    QVariantMap contestSavedReport() const { return m_contestSavedReport; }
    QVariantMap notificationModel() const { return m_notificationModel; }
    QVariantMap winnerModel() const { return m_winnerModel; }
    QVariantMap successModel() const { return m_successModel; }
    QVariantMap profileModel() const { return m_profileModel; }
    bool loading() const { return m_inFlight > 0; }
    qreal panelHeight() const { return m_panelHeight; }
    bool panelFlag() const { return m_panelFlag; }
    // The controller of the explanation panel (the panel's own PanelController, set
    // once by the app); open() and close() are invoked on it.
    QObject *panelController() const { return m_panelController; }
    void setPanelController(QObject *controller);

    // ---- service operations (QML: optional callback done(ok, value)) ----
    Q_INVOKABLE void getUpContent(const QVariant &userId, const QJSValue &done = QJSValue());
    Q_INVOKABLE void getLiveContent(const QVariant &userId, const QJSValue &done = QJSValue());
    Q_INVOKABLE void getEndContent(const QVariant &userId, const QJSValue &done = QJSValue());
    Q_INVOKABLE void getQuestionByContest(const QVariant &contestId, int subjectId, const QVariant &levelId,
                                          const QJSValue &done = QJSValue());
    Q_INVOKABLE void getSaveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                                  const QString &questionJson, const QString &analysisJson,
                                                  const QJSValue &done = QJSValue());
    Q_INVOKABLE void getUpdateContestQuestionReport(const QVariant &contestId, const QString &questionsAttended,
                                                    const QString &totalQuestions, const QString &correctAnswers,
                                                    const QVariant &userId, const QString &questionJson,
                                                    const QString &analysisJson, int timeSeconds,
                                                    const QJSValue &done = QJSValue());
    Q_INVOKABLE void getSavedContestReport(const QVariant &userId, const QVariant &contestId,
                                           const QJSValue &done = QJSValue());
    Q_INVOKABLE void getContestLeaderBoard(const QVariant &userId, const QVariant &contestId,
                                           const QJSValue &done = QJSValue());
    Q_INVOKABLE void getContestWinnerList(const QVariant &contestId, const QJSValue &done = QJSValue());
    Q_INVOKABLE void getjoinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                                    const QJSValue &done = QJSValue());
    Q_INVOKABLE void getNotification(const QVariant &userId, const QJSValue &done = QJSValue());
    Q_INVOKABLE void getReadNotification(const QVariant &userId, const QVariant &notificationId,
                                         const QJSValue &done = QJSValue());
    Q_INVOKABLE void getProfile(const QVariant &userId, const QJSValue &done = QJSValue());
    // pictureFile: a local path or file: URL, or empty for none.
    Q_INVOKABLE void getUpdateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                                      const QVariant &levelId, const QString &pictureFile,
                                      const QJSValue &done = QJSValue());

    // The same for C++ callers.
    void getUpContent(const QVariant &userId, Done done);
    void getLiveContent(const QVariant &userId, Done done);
    void getEndContent(const QVariant &userId, Done done);
    void getQuestionByContest(const QVariant &contestId, int subjectId, const QVariant &levelId, Done done);
    void getSaveContestQuestionReport(const QVariant &contestId, const QVariant &userId, const QString &questionJson,
                                      const QString &analysisJson, Done done);
    void getUpdateContestQuestionReport(const QVariant &contestId, const QString &questionsAttended,
                                        const QString &totalQuestions, const QString &correctAnswers,
                                        const QVariant &userId, const QString &questionJson,
                                        const QString &analysisJson, int timeSeconds, Done done);
    void getSavedContestReport(const QVariant &userId, const QVariant &contestId, Done done);
    void getContestLeaderBoard(const QVariant &userId, const QVariant &contestId, Done done);
    void getContestWinnerList(const QVariant &contestId, Done done);
    void getjoinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin, Done done);
    void getNotification(const QVariant &userId, Done done);
    void getReadNotification(const QVariant &userId, const QVariant &notificationId, Done done);
    void getProfile(const QVariant &userId, Done done);
    void getUpdateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                          const QVariant &levelId, const QString &pictureFile, Done done);

    // ---- synchronous ----
    Q_INVOKABLE void setTabIndex(int index);
    Q_INVOKABLE void saveExplanation(const QString &explanation);
    Q_INVOKABLE void openPanel(const QString &explanation);
    // context: the calling page (passed on to the dialog); the callbacks are JS functions.
    Q_INVOKABLE void closePanel(const QVariant &context, int prize, const QJSValue &onNext,
                                const QString &explanation, const QVariant &blinkController,
                                const QString &subjectId, const QString &scoreText);
    Q_INVOKABLE void closeChequePanel(const QVariant &context, int prize, int score, const QJSValue &onRestart,
                                      const QString &explanation, const QString &subjectId,
                                      const QVariant &userId);
    Q_INVOKABLE void closePanelWrong(const QVariant &context, const QJSValue &onRestart,
                                     const QString &explanation, const QString &subjectId,
                                     const QVariant &userId);

    // Sign-out: forgets every loaded record, the explanation and the hub page, and
    // drops replies of requests that were started before.
    Q_INVOKABLE void reset();

signals:
    void changed();
    void panelControllerChanged();
    void panelOpenRequested();
    void panelCloseRequested();
    // The prize-ladder dialog (answered by the phone game's dialogs).
    void showDialogWigetRequested(const QVariant &context, int prize, const QJSValue &onNext,
                                  const QString &explanation, const QVariant &blinkController,
                                  const QString &subjectId, const QString &scoreText);
    void showDialogWigetChequeRequested(const QVariant &context, int prize, int score, const QJSValue &onRestart,
                                        const QString &explanation, const QString &subjectId,
                                        const QVariant &userId);
    void showDialogWigetWrongRequested(const QVariant &context, const QJSValue &onRestart,
                                       const QString &explanation, const QString &subjectId,
                                       const QVariant &userId, bool reset);

private:
    // How a service operation tells the screens (changed()).
    enum class Notice {
        AtEnd,         // once, after `loading` is cleared
        AtStartAndEnd, // also as soon as `loading` is set
        Twice,         // after storing, and again after `loading` is cleared
        Never          // the caller takes the answer
    };
    // What the caller's done(true, value) carries.
    enum class Answer { Nothing, Record, QuestionList };
    // What an operation keeps of the record its request decoded.
    struct Keep
    {
        QVariantMap GeneralSettings::*into = nullptr; // the field the record replaces
        Answer answer = Answer::Nothing;
        Notice notice = Notice::AtEnd;
        // The field whose "status" goes to the debug log once stored (none: no log),
        // after logPrefix when there is one.
        QVariantMap GeneralSettings::*logged = nullptr;
        const char *logPrefix = nullptr;
    };
    // Runs one service operation: call(api, back) sends the request on a new
    // ApiService; its reply is kept as `keep` says.
    template <class Record, class Call> void request(Call call, const Keep &keep, Done done);

    Done wrap(const QJSValue &callback) const;
    quint64 begin();
    void end();
    void notify() { Q_EMIT changed(); }
    void panelAction(const char *method);
    void clearRecords();

    int m_tabIndex = 0;
    QVariant m_explanation;
    QVariantMap m_contestQuestionModel;
    QVariantMap m_upcontentModel;
    QVariantMap m_livecontentModel;
    QVariantMap m_endcontentModel;
    QVariantMap m_contestLeaderModel;
    QVariantMap m_contestSavedReport;
    QVariantMap m_notificationModel;
    QVariantMap m_winnerModel;
    QVariantMap m_successModel;
    QVariantMap m_profileModel;
    int m_inFlight = 0;
    quint64 m_generation = 0;
    qreal m_panelHeight = 0;
    bool m_panelFlag = true;
    QPointer<QObject> m_panelController;
    QPointer<QJSEngine> m_engine;
};
