#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "EventBus.h"
#include "GuessScoring.h"

class BeeRandom;

// The rule keeper of one spelling-bee game (the page's ValidationProvider): draws the
// hidden word, collects the typed letters, checks a full guess against the dictionary,
// scores it and publishes "Attempt" and "Validation" on the main bus, and answers
// "Result" with the result dialog. The page shows the dialogs its signals ask for.
class GuessChecker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList questionSet READ questionSet WRITE setQuestionSet NOTIFY changed)
    Q_PROPERTY(int wordLength READ wordLength WRITE setWordLength NOTIFY changed)
    Q_PROPERTY(QString targetWord READ targetWord NOTIFY changed)
    Q_PROPERTY(QString currentGuess READ currentGuess NOTIFY changed)
    Q_PROPERTY(bool acceptInput READ acceptInput NOTIFY changed)
    Q_PROPERTY(bool started READ started NOTIFY changed)

public:
    explicit GuessChecker(QObject *parent = nullptr);
    ~GuessChecker() override;

    // Tests: the draw of the hidden word (owned by the caller).
    void setRandom(BeeRandom *random) { m_random = random; }

    QStringList questionSet() const { return m_questionSet; }
    void setQuestionSet(const QStringList &set);
    int wordLength() const { return m_wordLength; }
    void setWordLength(int n);
    QString targetWord() const { return m_target; }
    QString currentGuess() const { return m_guess; }
    bool acceptInput() const { return m_acceptInput; }
    bool started() const { return m_started; }

    // The hidden word of the game in progress, for the board's speech button.
    static QString currentWord();

    // Start-up: the first game, then "NewGame" and "Result" on the bus.
    Q_INVOKABLE void start();
    // Disposal: both registrations removed.
    Q_INVOKABLE void dispose();
    // A key press that reached the checker (BeeInput::InputType, letter).
    Q_INVOKABLE void input(int type, const QString &letter);
    // "New Game" of the result dialog.
    Q_INVOKABLE void requestNewGame();

    // Tests: a known hidden word.
    void setTargetForTests(const QString &word);

Q_SIGNALS:
    void changed();
    // The "Info" dialog with "Not a word!".
    void notAWord();
    // The "Result" dialog: "Won" or "Lost, answer is <word in lower case>".
    void resultShown(const QString &text);

private:
    void newGame();
    void onResult(const QVariant &payload);
    void confirm();
    void setTarget(const QString &word);

    QStringList m_questionSet;
    QStringList m_draw; // the words the keyboard can type
    int m_wordLength = 5;
    QString m_target;
    LetterCounts m_counts;
    QString m_guess;
    bool m_acceptInput = true;
    bool m_resultShown = false;
    bool m_started = false;
    BeeRandom *m_random = nullptr;
    std::unique_ptr<BeeRandom> m_ownRandom;
    EventBus::Token m_newGameToken = 0;
    EventBus::Token m_resultToken = 0;
};
