#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "PracticeGame.h"
#include "PracticeSources.h"

class Box;
class SoundBank;

// Where a finished Fame game leaves its score: the subject's "Famescore" in the
// local score table, for the student stored under "user_id".
class FameScoreStore
{
public:
    virtual ~FameScoreStore() = default;
    virtual void writeFameScore(int subjectId, const QVariant &userId, int score) = 0;

    // The store over the application's database.
    static FameScoreStore *database();
};

// The "Fame" practice game: as many questions of one subject as the student can
// answer in 61 seconds, one point per right answer, three Skips a screen on phones.
// One object serves both layouts (`layout`); the page binds to the properties, calls
// the actions and shows the dialogs the signals ask for. Beside the score store, its
// sources and change signals are those of every game (GameObject); the Skips notify
// through lifelinesChanged, the phase, score and the countdown's length through
// outcomeChanged.
class FameGame : public PracticeGame
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY setupChanged)
    Q_PROPERTY(QVariantList questions READ questions WRITE setQuestions NOTIFY setupChanged)

    Q_PROPERTY(Phase phase READ phase NOTIFY outcomeChanged)
    Q_PROPERTY(int score READ score NOTIFY outcomeChanged)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY outcomeChanged)
    Q_PROPERTY(QString gameOverText READ gameOverText NOTIFY outcomeChanged)
    Q_PROPERTY(int skipsUsed READ skipsUsed NOTIFY lifelinesChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY clockChanged)

public:
    enum Layout { Phone, Windows };
    Q_ENUM(Layout)
    // Start dialog, playing, an answer waiting 200 ms (phone), time up, left.
    enum Phase { StartDialog, Playing, AnswerPending, TimeUp, Gone };
    Q_ENUM(Phase)

    static constexpr int kGameSeconds = 61;
    static constexpr int kAnswerWaitMs = 200;
    static constexpr int kSkipLimit = 3;

    explicit FameGame(QObject *parent = nullptr);
    ~FameGame() override;

    // The sources and the score store (see GameObject).
    void setSources(TimeSource *time, RandomSource *random, SoundBank *sounds,
                    FameScoreStore *store, Box *box);

    // "01:01" while a minute or more remains, else the plain seconds.
    static QString countdownTextOf(int seconds);
    static QString gameOverTextOf(int score, int questionNumber);

    Layout layout() const { return m_layout; }
    void setLayout(Layout l);
    QVariantList questions() const { return m_questions; }
    void setQuestions(const QVariantList &q);

    Phase phase() const { return m_phase; }
    int score() const { return m_score; }
    QString scoreLine() const;
    QString gameOverText() const { return gameOverTextOf(m_score, m_number); }
    int skipsUsed() const { return m_skipsUsed; }
    QString countdownText() const { return countdownTextOf(m_core.countdown().remaining()); }

    // The game's steps in their order; those of every game are GameObject's.
    // start(): draws the first question and shuffles the options.
    void start() override;
    void showIntro() override;
    void beginPlay() override;
    void answer(int place) override;
    // "Skip" (phone).
    Q_INVOKABLE void skip();
    void hoverPlace(int place) override;
    // "Replay" of the Game Over dialog.
    Q_INVOKABLE void replay();
    // confirmExit(): stops the game and asks to leave for the hub.
    void confirmExit() override;
    void close() override;
    void pause() override;
    void resume() override;

    // What a place shows. An option "remove" leaves its place empty.
    bool placeHidden(int place) const override;
    bool placeIsRight(int place) const override;
    // Phone: the chosen right place fades in and out.
    Q_INVOKABLE bool placeBlinks(int place) const;
    // Phone: the plain label and text of a place ("A: text").
    Q_INVOKABLE QString phoneLabelText(int place) const;
    QString phonePicture(int place) const override;
    QString rowPicture(int row) const override;

Q_SIGNALS:
    void gameOverRequested(const QString &text);
    void skipRefused(const QString &message);

private:
    void ensureSources();
    void playTimerSound(bool stop);
    void playTimerSoundTheme(bool stop);
    void playTimerSoundTimeUp(bool stop);

    void drawIndex();
    void setCurrent();
    void clearChoice();
    void restartCountdown();
    void timeUp();
    void nextQuestion();
    void cancelAnswerWait();
    void updateLocalScore();
    void notify();
    void announce() { m_core.announce(); }

    Layout m_layout = Phone;
    QVariantList m_questions;

    FameScoreStore *m_store = nullptr;

    Phase m_phase = StartDialog;
    int m_score = 0;
    int m_skipsUsed = 0;
    int m_answerTimer = 0;
};
