#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "EventBus.h"

class BeeTimer;
class SpeechEngine;

// The board of one spelling-bee game (the page's WordBoardWidget): the tiles,
// typed letters, the tile-by-tile reveal of a checked row ("Attempt"), the end of the
// game ("AnimationStops", then "ValidationEnds") and the spoken word. The view binds
// to the tiles through letterAt/stateAt (revision changes with every tile change)
// and animates the pop and the flip itself.
class BoardState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int wordLength READ wordLength WRITE setWordLength NOTIFY shapeChanged)
    Q_PROPERTY(int maxAttempts READ maxAttempts WRITE setMaxAttempts NOTIFY shapeChanged)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY changed)
    Q_PROPERTY(int currentCol READ currentCol NOTIFY changed)
    Q_PROPERTY(bool isRevealing READ isRevealing NOTIFY changed)
    Q_PROPERTY(bool acceptInput READ acceptInput NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // The wait between two tiles of a reveal (950 ms; screen tests shorten it).
    Q_PROPERTY(int revealStepMs READ revealStepMs WRITE setRevealStepMs NOTIFY shapeChanged)

public:
    static constexpr int kRevealStepMs = 950;
    static constexpr double kSpeechRate = 0.2;   // the game's scale, see SpeechScale
    static constexpr double kSpeechPitch = 1.0;
    static constexpr double kSpeechVolume = 1.0;

    explicit BoardState(QObject *parent = nullptr);
    ~BoardState() override;

    // Tests: the clock of the reveal and the speech engine (owned by the caller).
    void setTimer(BeeTimer *timer) { m_timer = timer; }
    void setSpeech(SpeechEngine *speech) { m_speech = speech; }

    int wordLength() const { return m_wordLength; }
    void setWordLength(int n);
    int maxAttempts() const { return m_maxAttempts; }
    void setMaxAttempts(int n);
    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    bool isRevealing() const { return m_revealing; }
    bool acceptInput() const { return m_acceptInput; }
    int revision() const { return m_revision; }
    int revealStepMs() const { return m_stepMs; }
    void setRevealStepMs(int ms)
    {
        m_stepMs = qMax(1, ms);
        Q_EMIT shapeChanged();
    }

    Q_INVOKABLE QString letterAt(int row, int col) const;
    Q_INVOKABLE int stateAt(int row, int col) const;

    // Start-up: the tiles, then "Attempt" and "NewGame" on the bus.
    Q_INVOKABLE void start();
    // Disposal: a running reveal is cancelled for good and both registrations go.
    Q_INVOKABLE void dispose();
    // A key press from the keyboard (BeeInput::InputType, letter); answers whether it
    // goes on to the checker.
    Q_INVOKABLE bool key(int type, const QString &letter);
    // The speech button: "Spell the word, " and the hidden word.
    Q_INVOKABLE void speak();

Q_SIGNALS:
    void changed();
    void shapeChanged();
    // A letter landed on a tile (the view plays its pop).
    void letterLanded(int row, int col);

private:
    struct Tile {
        QString letter;
        int state = 0;
    };
    Tile *tile(int row, int col);
    const Tile *tile(int row, int col) const;
    void buildTiles();
    void onAttempt(const QVariant &payload);
    void revealStep(quint64 game, QList<int> states, int col, bool allRight);
    void finishReveal(quint64 game, bool allRight);
    void newGame();
    void cancelReveal();
    BeeTimer *timer();
    void touch();

    int m_wordLength = 5;
    int m_maxAttempts = 6;
    int m_row = 0;
    int m_col = 0;
    bool m_revealing = false;
    bool m_acceptInput = true;
    int m_revision = 0;
    int m_stepMs = kRevealStepMs;
    QList<Tile> m_tiles;
    quint64 m_game = 1; // a reveal belongs to the game it started in
    int m_pending = 0;  // the reveal's next wait
    bool m_started = false;

    BeeTimer *m_timer = nullptr;
    std::unique_ptr<BeeTimer> m_ownTimer;
    SpeechEngine *m_speech = nullptr;
    std::unique_ptr<SpeechEngine> m_ownSpeech;
    EventBus::Token m_attemptToken = 0;
    EventBus::Token m_newGameToken = 0;
};
