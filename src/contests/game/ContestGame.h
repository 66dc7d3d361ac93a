#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "ContestReport.h"
#include "GameObject.h"

class Box;
class SoundBank;

// The five-subject contest game: each subject against its own countdown, four-option
// questions fetched before the game opened, every answer recorded, the score and the
// seconds of each finished subject, and the student's report on the service kept up
// to date. One object serves both layouts; `layout` picks the phone or the Windows
// variant of the rules (countdown length, placeholder report, answer text, exit text,
// lifecycle, the wait before the hub).
//
// Every question of a subject is asked once: subject 1 from a random start, going on
// round the list; subjects 2 to 5 from their first question. A subject ends when all
// its questions are answered or its time is up.
//
// Beside the report sink, its sources and change signals are those of every game
// (GameObject); the subject notifies with the question, the phase, scores and
// reports through outcomeChanged.
class ContestGame : public GameObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY setupChanged)
    Q_PROPERTY(QString contestId READ contestId WRITE setContestId NOTIFY setupChanged)
    Q_PROPERTY(QVariantList questionLists READ questionLists WRITE setQuestionLists NOTIFY setupChanged)
    Q_PROPERTY(QStringList subjectNames READ subjectNames WRITE setSubjectNames NOTIFY setupChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY setupChanged)

    Q_PROPERTY(Phase phase READ phase NOTIFY outcomeChanged)
    Q_PROPERTY(int subjectIndex READ subjectIndex NOTIFY questionChanged)
    Q_PROPERTY(QString subjectName READ subjectName NOTIFY questionChanged)
    Q_PROPERTY(int questionPosition READ questionPosition NOTIFY questionChanged)
    Q_PROPERTY(int score READ score NOTIFY outcomeChanged)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY outcomeChanged)
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY questionChanged)
    Q_PROPERTY(QVariantList places READ places NOTIFY answerChanged)
    Q_PROPERTY(QStringList rowPictures READ rowPictures NOTIFY answerChanged)
    Q_PROPERTY(bool accepting READ accepting NOTIFY answerChanged)
    Q_PROPERTY(bool nextSubjectShown READ nextSubjectShown NOTIFY outcomeChanged)
    Q_PROPERTY(int countdownSeconds READ countdownSeconds NOTIFY setupChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY clockChanged)
    Q_PROPERTY(bool placeholderSaving READ placeholderSaving NOTIFY outcomeChanged)
    Q_PROPERTY(bool startFailed READ startFailed NOTIFY outcomeChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY outcomeChanged)
    Q_PROPERTY(FinalState finalState READ finalState NOTIFY outcomeChanged)
    Q_PROPERTY(int usedTime READ usedTime NOTIFY outcomeChanged)
    Q_PROPERTY(int correctAnswers READ correctAnswers NOTIFY outcomeChanged)
    Q_PROPERTY(QVariantList subjectScores READ subjectScores NOTIFY outcomeChanged)
    Q_PROPERTY(int answerCount READ answerCount NOTIFY outcomeChanged)
    Q_PROPERTY(QString introText READ introText CONSTANT)
    Q_PROPERTY(QString exitQuestionText READ exitQuestionText NOTIFY setupChanged)

public:
    enum Layout { Phone, Windows };
    Q_ENUM(Layout)
    enum Phase {
        Starting,          // the start dialog
        SavingPlaceholder, // phone: "Start" waits for the placeholder report
        Playing,
        AnswerPending,     // 150 ms between an answer and the next question
        NoQuestion,        // the "Information" dialog of a subject without questions
        SubjectEnded,      // "Next Subject" shows
        ContestEnded,
        Leaving,           // the exit report is being saved
        Gone
    };
    Q_ENUM(Phase)
    enum FinalState { FinalNone, FinalSending, FinalSaved, FinalFailed };
    Q_ENUM(FinalState)

    static constexpr int kSubjects = 5;
    static constexpr int kPhoneSeconds = 60;
    static constexpr int kWindowsSeconds = 61;
    static constexpr int kTimeBase = 60;
    static constexpr int kAnswerWaitMs = 150;
    static constexpr int kResumeLeaveMs = 2000;
    static constexpr int kPhoneDoneLeaveMs = 2000;
    static constexpr int kWindowsDoneLeaveMs = 3000;

    explicit ContestGame(QObject *parent = nullptr);
    ~ContestGame() override;

    // The sources and the report sink (see GameObject).
    void setSources(TimeSource *time, RandomSource *random, SoundBank *sounds, Box *box,
                    ContestReportSink *sink);

    // Whether the application counts as left: on desktops only a minimised or hidden
    // window or a hidden or suspended application; on phones every state but active.
    static bool leavesApplication(bool desktop, Qt::ApplicationState state, QWindow::Visibility visibility);
    // Seconds a subject used: the base 60 minus the whole seconds the countdown has
    // left, 0 to 60.
    static int usedSeconds(int remaining);

    Layout layout() const { return m_layout; }
    void setLayout(Layout l);
    QString contestId() const { return m_contestId; }
    void setContestId(const QString &id);
    QVariantList questionLists() const;
    void setQuestionLists(const QVariantList &lists);
    QStringList subjectNames() const { return m_names; }
    void setSubjectNames(const QStringList &names);
    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    // Tests: which lifecycle rule applies (default: desktops unless Android or iOS).
    void setDesktopLifecycle(bool desktop) { m_desktop = desktop; }

    Phase phase() const { return m_phase; }
    int subjectIndex() const { return m_subject; }
    QString subjectName() const { return m_names.value(m_subject); }
    int questionPosition() const { return m_position; }
    int score() const { return m_running; }
    QString scoreLine() const;
    bool hasQuestion() const { return !m_current.isEmpty(); }
    QVariantList places() const;
    QStringList rowPictures() const { return {rowPicture(0), rowPicture(1)}; }
    bool accepting() const { return m_accepting; }
    bool nextSubjectShown() const { return m_nextShown; }
    int countdownSeconds() const;
    QString countdownText() const;
    bool placeholderSaving() const { return m_phase == SavingPlaceholder; }
    // Phone: a placeholder save has failed and the start dialog is up again; it offers
    // the way back to the hub beside "Start".
    bool startFailed() const { return m_startFailed && m_phase == Starting; }
    bool saving() const { return m_savingExit; }
    FinalState finalState() const { return m_final; }
    int usedTime() const { return m_used; }
    int correctAnswers() const;
    QVariantList subjectScores() const;
    int answerCount() const { return int(m_answers.size()); }
    QString introText() const;
    QString exitQuestionText() const;

    // The values an update sent now would carry.
    ContestReport::Update reportValues() const;
    QList<ContestReport::Answer> answers() const { return m_answers; }
    QList<ContestReport::SubjectResult> analysis() const { return m_analysis; }

    // The game's steps in their order; those of every game are GameObject's.
    void start() override;
    void showIntro() override;
    // beginPlay(), phone: saves the placeholder report first.
    void beginPlay() override;
    // "Back to the hub" of the start dialog after a failed placeholder save: nothing
    // has been saved, so nothing is sent; the contest can be started another time.
    Q_INVOKABLE void leaveBeforeStart();
    void answer(int place) override;
    void hoverPlace(int place) override;
    // "Next Subject".
    Q_INVOKABLE void nextSubject();
    // "Okay" of the "Information" dialog of a subject without questions.
    Q_INVOKABLE void noQuestionClosed();
    // Back, the header icons or the window's close button: asks first.
    Q_INVOKABLE void requestExit();
    // confirmExit(): the subject in play is counted, the report saved, then the hub;
    // a failed save says so (exitFailed) and waits for retryExit or
    // leaveWithoutSaving.
    void confirmExit() override;
    Q_INVOKABLE void retryExit();
    Q_INVOKABLE void leaveWithoutSaving();
    // The final report failed: send it again.
    Q_INVOKABLE void retryFinal();
    // After close() later replies do nothing.
    void close() override;
    void pause() override;
    void resume() override;

    // A place without an option (a short list) or with "remove" is empty and cannot
    // be chosen.
    bool placeHidden(int place) const override;
    bool placeIsRight(int place) const override;
    // Phone: the chosen right place fades in and out.
    Q_INVOKABLE bool placeBlinks(int place) const;
    QString phonePicture(int place) const override;
    QString rowPicture(int row) const override;
    // The answer as the report writes it (phone: the text; Windows: "A: " and the text).
    Q_INVOKABLE QString answerTextOf(int place) const;

Q_SIGNALS:
    void noQuestionRequested(const QString &text);
    void exitConfirmRequested(const QString &text);
    // The phone placeholder report failed: "Start" may be pressed again.
    void placeholderFailed(const QString &message);
    // The final report was saved: the message, under an empty title.
    void contestSaved(const QString &message);
    void finalFailed(const QString &message);
    void exitFailed(const QString &message);

private:
    void ensureSources();
    void playTicking(bool on);
    void playTheme(bool on);
    void playTimeUp();

    QVariantList listOf(int subject) const;
    void showQuestionAt(int position);
    void beginSubject();
    void startPlaying();
    void startCountdown();
    void step();
    void endSubject();
    void recordSubject();
    // The countdown's remaining duration, read from the game's clock, truncated to
    // whole seconds: one below its count once part of the current second has gone.
    int remainingWholeSeconds() const;
    void markSecondStart();
    void sendFinal();
    void sendExit();
    void leave();
    // Any change of the application's state or the window's visibility.
    void applicationStateChanged(Qt::ApplicationState) override { evaluateLifecycle(); }
    void evaluateLifecycle();
    // The final or the exit report is in flight or has failed and waits for Retry.
    bool reportOwed() const;
    void notify();
    void announce() { m_core.announce(); }

    Layout m_layout = Phone;
    QString m_contestId;
    QList<QVariantList> m_lists;
    QStringList m_names;
    QPointer<QWindow> m_window;
    bool m_desktop = true;

    ContestReportSink *m_sink = nullptr;
    std::shared_ptr<ContestReporter> m_reporter;

    Phase m_phase = Starting;
    bool m_placeholderSaved = false;
    bool m_startFailed = false;
    bool m_appPaused = false;
    bool m_savingExit = false;
    bool m_leaving = false;
    FinalState m_final = FinalNone;
    QString m_userId;
    int m_subject = 0;
    int m_position = 0;
    int m_running = 0;
    int m_scores[kSubjects] = {0, 0, 0, 0, 0};
    int m_used = 0;
    bool m_accepting = true;
    bool m_nextShown = false;
    // When the countdown began to count its current second (start or tick).
    QDateTime m_secondFrom;
    int m_stepTimer = 0;
    int m_leaveTimer = 0;
    QList<ContestReport::Answer> m_answers;
    QList<ContestReport::SubjectResult> m_analysis;
    QMetaObject::Connection m_windowConnection;
};
