#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ContestReport.h"
#include "GameSources.h"

class Box;
class SoundBank;

// The backend of the contest subject choice (both layouts): the student's subjects,
// the start gate over this contest's own saved report, the questions of the first
// five subjects loaded one after another, on Windows the placeholder report, and then
// the game (gameReady). Every failure stops where it happened, says so (errorText,
// failed) and can be retried; a screen that goes cancels what is left.
class ContestStartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString contestId READ contestId WRITE setContestId NOTIFY changed)
    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY changed)
    Q_PROPERTY(bool subjectsLoaded READ subjectsLoaded NOTIFY changed)
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY changed)
    Q_PROPERTY(Gate gate READ gate NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    enum Layout { Phone, Windows };
    Q_ENUM(Layout)
    enum Gate { GateUnknown, GateChecking, GateOpen, GatePlayed, GateFailed };
    Q_ENUM(Gate)

    static constexpr int kSubjects = 5;
    static constexpr int kPlayedLeaveMs = 2000;

    explicit ContestStartState(QObject *parent = nullptr);
    ~ContestStartState() override;

    // C++ only: pointers stay owned by the caller; null ones are the real ones.
    void setSources(TimeSource *time, Box *box, ContestReportSink *sink, SoundBank *sounds);

    QString contestId() const { return m_contestId; }
    void setContestId(const QString &id);
    Layout layout() const { return m_layout; }
    void setLayout(Layout l);
    bool subjectsLoaded() const { return m_subjectsLoaded; }
    QVariantList subjects() const { return m_subjects; }
    Gate gate() const { return m_gate; }
    bool loading() const { return m_loading; }
    int loadedCount() const { return int(m_lists.size()); }
    QString errorText() const { return m_error; }

    // The subject names as the screen shows them ("subject" of each row).
    Q_INVOKABLE QString subjectText(int index) const;
    // A subject's name as a sentence says it: " ENGLISH LANGUAGE" is "English Language",
    // "LITERATURE IN ENGLISH" is "Literature in English"; a word of up to three letters
    // that is not a small word ("ICT") stays as it is written.
    static QString subjectInWords(const QString &name);

    // Opening: the subject query, the saved-report request and the theme music.
    Q_INVOKABLE void open();
    // " Start Playing Contest Now ".
    Q_INVOKABLE void startPressed();
    // After a failure: asks again from where it stopped.
    Q_INVOKABLE void retry();
    // The screen goes: nothing more is requested or opened; the theme stops.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    // "Ooop! Sorry, \n You have already played the": the hub follows 2 seconds later.
    void alreadyPlayed(const QString &message);
    void tooFewSubjects(const QString &message);
    void failed(const QString &message);
    // Windows: the student has no subject rows.
    void selectSubjectsRequested();
    // The game's properties: contestId, questionList1..5, subjectName1..5.
    void gameReady(const QString &screen, const QVariantMap &properties);
    void leaveRequested(const QString &hub);

private:
    void ensureSources();
    void querySubjects();
    void requestGate();
    void gateAnswered();
    void loadNext();
    void savePlaceholder();
    void finish();
    void fail(const QString &message);
    QString hub() const;

    QString m_contestId;
    Layout m_layout = Phone;
    TimeSource *m_time = nullptr;
    Box *m_box = nullptr;
    ContestReportSink *m_sink = nullptr;
    SoundBank *m_sounds = nullptr;
    DefaultGameSources m_ownSources;
    RandomSource *m_unusedRandom = nullptr;

    bool m_subjectsLoaded = false;
    QVariantList m_subjects;
    Gate m_gate = GateUnknown;
    bool m_pressPending = false;
    bool m_gateFailedOnPress = false;
    bool m_loading = false;
    bool m_placeholderSaved = false;
    bool m_cancelled = false;
    QString m_error;
    enum class Failed { Nothing, Gate, Questions, Placeholder } m_failed = Failed::Nothing;
    QList<QVariantList> m_lists;
    QStringList m_names;
    quint64 m_generation = 0;
    int m_leaveTimer = 0;
};
