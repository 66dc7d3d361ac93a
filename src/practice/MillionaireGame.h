#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "PracticeGame.h"
#include "PracticeSources.h"

class Box;
class PracticeStore;
class SoundBank;
enum class SoundRole;

// One row of the Windows score board: rung 1 to 15, its label and colour.
struct ScoreBoard
{
    int rung = 0;
    QString label;
    QString colour;
};

// The "Millionaire" practice game: fifteen questions of 31 seconds on the prize
// ladder, take the money, the lifelines 50:50, audience vote and phone a friend, and
// (Windows layout) the question refresh. One object serves both layouts; `layout`
// picks the Windows or the phone variant of the rules. Its page binds to the
// properties, calls the actions and answers the dialog signals; the dialogs hand
// back their steps (next, restart) as calls. Beside the database, its sources and
// change signals are those of every game (GameObject); the lifelines notify through
// lifelinesChanged, the score, prize, result dialogs and the countdown's length
// through outcomeChanged.
class MillionaireGame : public PracticeGame
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY setupChanged)
    Q_PROPERTY(QVariantList questions READ questions WRITE setQuestions NOTIFY setupChanged)
    Q_PROPERTY(QString subjectName READ subjectName WRITE setSubjectName NOTIFY setupChanged)
    Q_PROPERTY(QVariant userId READ userId WRITE setUserId NOTIFY setupChanged)

    Q_PROPERTY(int questionCount READ questionCount NOTIFY setupChanged)
    Q_PROPERTY(int score READ score NOTIFY outcomeChanged)
    Q_PROPERTY(int prize READ prize NOTIFY outcomeChanged)
    Q_PROPERTY(QString prizeLabel READ prizeLabel NOTIFY outcomeChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY questionChanged)
    Q_PROPERTY(bool fiftyFiftyUsed READ fiftyFiftyUsed NOTIFY lifelinesChanged)
    Q_PROPERTY(bool audienceUsed READ audienceUsed NOTIFY lifelinesChanged)
    Q_PROPERTY(bool friendUsed READ friendUsed NOTIFY lifelinesChanged)
    Q_PROPERTY(bool percentagesShown READ percentagesShown NOTIFY lifelinesChanged)
    Q_PROPERTY(int refreshCount READ refreshCount NOTIFY lifelinesChanged)
    Q_PROPERTY(bool wrongShown READ wrongShown NOTIFY outcomeChanged)
    Q_PROPERTY(bool chequeShown READ chequeShown NOTIFY outcomeChanged)
    Q_PROPERTY(bool nextShown READ nextShown NOTIFY outcomeChanged)
    Q_PROPERTY(int ladderRow READ ladderRow NOTIFY outcomeChanged)
    Q_PROPERTY(bool gameOver READ gameOver NOTIFY outcomeChanged)
    // The question on display has been answered, timed out or given up (the money
    // taken): its explanation may be read.
    Q_PROPERTY(bool questionDecided READ questionDecided NOTIFY answerChanged)
    Q_PROPERTY(QVariantList audienceValues READ audienceValues NOTIFY lifelinesChanged)
    Q_PROPERTY(QVariantList hiddenPlaces READ hiddenPlaces NOTIFY lifelinesChanged)
    Q_PROPERTY(QVariantList scoreBoard READ scoreBoard CONSTANT)

public:
    enum Layout { Phone, Windows };
    Q_ENUM(Layout)

    static constexpr int kQuestionSeconds = 31;
    static constexpr int kLadderWaitMs = 3000;
    static constexpr int kChequeWaitMs = 500;
    static constexpr int kGameLength = 15;
    static constexpr int kRefreshLimit = 2;

    explicit MillionaireGame(QObject *parent = nullptr);
    ~MillionaireGame() override;

    // The sources and the database (see GameObject).
    void setSources(TimeSource *time, RandomSource *random, SoundBank *sounds,
                    PracticeStore *store, Box *box);

    // The prize in naira of a score (0 outside 1 to 15).
    static int prizeOf(int score);
    // The phone prize line's label for a score ("500" ... "1 MILLION").
    static QString prizeLabelOf(int score);
    static QList<ScoreBoard> scoreBoardRows();
    // The history row's time: "yyyy-MM-dd" and the en_US hour and minute with AM/PM.
    static QString timePlayedText(const QDateTime &t);

    Layout layout() const { return m_layout; }
    void setLayout(Layout l);
    QVariantList questions() const { return m_questions; }
    void setQuestions(const QVariantList &q);
    QString subjectName() const { return m_subjectName; }
    void setSubjectName(const QString &n);
    QVariant userId() const { return m_userId; }
    void setUserId(const QVariant &id);

    int questionCount() const { return int(m_questions.size()); }
    int score() const { return m_score; }
    int prize() const { return m_prize; }
    QString prizeLabel() const { return prizeLabelOf(m_score); }
    QString explanation() const;
    bool fiftyFiftyUsed() const { return m_fiftyUsed; }
    bool audienceUsed() const { return m_audienceUsed; }
    bool friendUsed() const { return m_friendUsed; }
    bool percentagesShown() const { return m_percentages; }
    int refreshCount() const { return m_refreshCount; }
    bool wrongShown() const { return m_wrongShown; }
    bool chequeShown() const { return m_chequeShown; }
    bool nextShown() const { return m_nextShown; }
    int ladderRow() const { return m_ladderRow; }
    bool gameOver() const { return m_over; }
    bool questionDecided() const { return m_started && m_playing && !m_awaiting; }
    QVariantList audienceValues() const;
    // The places (0 = A ... 3 = D) that 50:50 emptied.
    QVariantList hiddenPlaces() const;
    QVariantList scoreBoard() const;
    // The audience's votes for the places A to D, the chart's values: 10 for the place
    // that holds the right answer, otherwise A 5, B 4, C 2, D 6; a place that 50:50
    // emptied gets none.
    QList<int> audienceVotes() const;
    // Votes as whole percentages of their sum that add up to exactly 100 (the largest
    // remainders take the missing points, the first place first on a tie); all 0 when
    // there are no votes.
    static QList<int> sharesOf(const QList<int> &votes);

    // The game's steps in their order; those of every game are GameObject's.
    // start(): draws the first question and shuffles the options.
    void start() override;
    void showIntro() override;
    void beginPlay() override;
    void answer(int place) override;
    Q_INVOKABLE void takeMoney();
    // NEXT of the prize ladder (phone) or "Next" (Windows).
    Q_INVOKABLE void nextQuestion();
    // Replay / RESTART of the result dialogs: a new game.
    Q_INVOKABLE void restart();
    Q_INVOKABLE void fiftyFifty();
    Q_INVOKABLE void audienceVote();
    Q_INVOKABLE void phoneFriend();
    // "Got it" of the audience and friend dialogs.
    Q_INVOKABLE void lifelineDialogClosed();
    // The Windows question refresh, twice a game.
    Q_INVOKABLE void refreshQuestion();
    // "EXPLANATION" (Windows): the tiles' contents take no pointer input.
    Q_INVOKABLE void showExplanation();
    void hoverPlace(int place) override;
    // confirmExit(): stores the game and asks to leave for the hub; close() also
    // drops the pending steps.
    void confirmExit() override;
    void close() override;
    void pause() override;
    void resume() override;

    // What a place shows. A place 50:50 emptied is hidden.
    bool placeHidden(int place) const override;
    bool placeIsRight(int place) const override;
    // The place's share of the audience's votes in whole percent; the four shares
    // sum to 100.
    Q_INVOKABLE int percentageFor(int place) const;
    Q_INVOKABLE QString friendLetter() const;
    // What the "Game Over" card of a won game says: the questions answered and the
    // prize of the rung reached, the naira sign kept with its amount.
    Q_INVOKABLE QString wonText() const;
    // Phone option button picture and height.
    QString phonePicture(int place) const override;
    Q_INVOKABLE int phoneHeight(int place) const;
    // Windows answer rows (0: A and B, 1: C and D).
    QString rowPicture(int row) const override;
    Q_INVOKABLE bool rowBlinks(int row) const;
    Q_INVOKABLE QString underlayPicture(int row) const;
    // A question, option or explanation text of an HTML subject with its pictures
    // drawn from the application's assets at that width.

Q_SIGNALS:
    // Phone: the prize-ladder dialog, 3 seconds after a right answer.
    void ladderRequested(int prize, const QString &explanation, const QString &scoreText);
    // The wrong-answer dialog ("Oops!"); reset: the dialog first writes 0 as the score.
    void wrongRequested(const QString &explanation, bool reset);
    // Phone take-the-money cheque.
    void chequeRequested(int prize, int score, const QString &explanation);
    // Windows: the self-closing cheque after a right answer.
    void windowsChequeRequested(int prize, const QString &explanation);
    // Windows: the take-the-money cheque.
    void takeChequeRequested(int prize);
    void audienceRequested(const QVariantList &values);
    void friendRequested(const QString &letter);
    // Windows "EXPLANATION".
    void explanationRequested(const QString &explanation);
    // Result dialogs of the previous question are to close (next question, restart,
    // the end of a won game).
    void resultDialogsClosed();
    // The game is over; the page replaces the stack with that hub.

private:
    void ensureSources();
    void play(SoundRole role);
    void stopSound(SoundRole role);
    void playAnswerSound(bool right);

    void drawStartIndex();
    void setCurrent();
    void startCountdownFromFull();
    void resumeCountdown();
    void timeOut();
    void stopStep();
    void refreshData();
    void saveLocalScore();
    void updateLocalScore();
    QVariantMap historyRow() const;
    void cancelPending();
    void notify();
    void announce() { m_core.announce(); }
    bool rightAt(int position) const;
    QString rightAnswer() const;

    Layout m_layout = Phone;
    QVariantList m_questions;
    QString m_subjectName;
    QVariant m_userId;

    PracticeStore *m_store = nullptr;

    bool m_closed = false;
    bool m_playing = false;       // "Start" was pressed
    bool m_awaiting = false;      // the question on display waits for an answer
    int m_score = 0;
    int m_prize = 0;
    bool m_fiftyUsed = false;
    bool m_audienceUsed = false;
    bool m_friendUsed = false;
    bool m_percentages = false;
    QSet<int> m_hidden;           // option positions hidden by 50:50
    int m_refreshCount = 0;
    int m_resultTimer = 0;
    bool m_wrongShown = false;
    bool m_chequeShown = false;
    bool m_nextShown = false;
    int m_ladderRow = -1;
    bool m_over = false;

    // The history row of the game in play: 0 none yet, -1 insert pending.
    qint64 m_historyRow = 0;
    bool m_historyDirty = false;
    int m_game = 0;               // increases with every new game
    bool m_ladderOpen = false;    // phone: the prize ladder of the answer is due or open
};
