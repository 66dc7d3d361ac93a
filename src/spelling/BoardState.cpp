/*
 * Keeps the spelling board as a row-major grid of wordLength by maxAttempts tiles. key() types
 * letters into the current row and erases them. After start(), the board listens on the main bus
 * for "Attempt", which reveals the letter states one column per timer step, and for "NewGame".
 * When a reveal ends, the board sends "AnimationStops", moves to the next row and, once the game
 * is decided, sends "ValidationEnds". The m_game counter marks scheduled steps from an older game
 * as stale. Every visible change goes through touch(), which bumps the revision and emits changed.
 */
#include "BoardState.h"

#include "BeeInput.h"
#include "BeeSources.h"
#include "GuessChecker.h"
#include "GuessScoring.h"
#include "Speech.h"

BoardState::BoardState(QObject *parent) : QObject(parent)
{
    buildTiles();
}

BoardState::~BoardState()
{
    dispose();
}

void BoardState::setWordLength(int n)
{
    // The value is clamped to 1 to 8, so 12 becomes 8 and 0 becomes 1.
    n = qBound(1, n, 8);
    if (n == m_wordLength)
        return;
    m_wordLength = n;
    // Rebuilding the grid discards any letters already typed.
    buildTiles();
    Q_EMIT shapeChanged();
    touch();
}

void BoardState::setMaxAttempts(int n)
{
    n = qBound(1, n, 8);
    if (n == m_maxAttempts)
        return;
    m_maxAttempts = n;
    buildTiles();
    Q_EMIT shapeChanged();
    touch();
}

void BoardState::buildTiles()
{
    // For example, 5 letters by 6 attempts gives 30 empty tiles.
    m_tiles = QList<Tile>(m_wordLength * m_maxAttempts);
}

BoardState::Tile *BoardState::tile(int row, int col)
{
    if (row < 0 || row >= m_maxAttempts || col < 0 || col >= m_wordLength)
        return nullptr;
    // Row-major order: with length 5, row 2 column 3 is index 13.
    return &m_tiles[row * m_wordLength + col];
}

const BoardState::Tile *BoardState::tile(int row, int col) const
{
    if (row < 0 || row >= m_maxAttempts || col < 0 || col >= m_wordLength)
        return nullptr;
    return &m_tiles[row * m_wordLength + col];
}

QString BoardState::letterAt(int row, int col) const
{
    const Tile *t = tile(row, col);
    return t ? t->letter : QString();
}

int BoardState::stateAt(int row, int col) const
{
    const Tile *t = tile(row, col);
    // A position off the grid reads as state 0.
    return t ? t->state : 0;
}

void BoardState::touch()
{
    ++m_revision;
    Q_EMIT changed();
}

BeeTimer *BoardState::timer()
{
    // An owned QtBeeTimer is created lazily, only when no timer is set yet.
    if (!m_timer) {
        m_ownTimer = std::make_unique<QtBeeTimer>();
        m_timer = m_ownTimer.get();
    }
    return m_timer;
}

void BoardState::start()
{
    // Repeated calls are ignored, so the bus handlers are subscribed only once.
    if (m_started)
        return;
    m_started = true;
    buildTiles();
    EventBus *bus = EventBus::mainBus();
    // The tokens are kept so that dispose can unsubscribe exactly these handlers.
    m_attemptToken = bus->onBus(QStringLiteral("Attempt"), [this](const QVariant &v) { onAttempt(v); });
    m_newGameToken = bus->onBus(QStringLiteral("NewGame"), [this](const QVariant &) { newGame(); });
    touch();
}

void BoardState::dispose()
{
    // Any pending reveal is cancelled even when the board was never started.
    cancelReveal();
    if (!m_started)
        return;
    m_started = false;
    EventBus *bus = EventBus::mainBus();
    bus->offBus(m_attemptToken, QStringLiteral("Attempt"));
    bus->offBus(m_newGameToken, QStringLiteral("NewGame"));
    m_attemptToken = m_newGameToken = 0;
}

void BoardState::cancelReveal()
{
    ++m_game; // any step still scheduled belongs to an older game now
    // A scheduled step is cancelled only when there is one and a timer exists.
    if (m_pending && m_timer)
        m_timer->cancel(m_pending);
    m_pending = 0;
}

bool BoardState::key(int type, const QString &letter)
{
    switch (type) {
    case BeeInput::SingleCharacter:
        // A letter is refused during a reveal, and false tells the caller the key was not taken.
        if (m_revealing)
            return false;
        if (!m_acceptInput)
            return false; // a decided game takes no letter until a new game
        // On a full row the letter is dropped but the key still counts as handled.
        if (m_row < m_maxAttempts && m_col < m_wordLength) {
            Tile *t = tile(m_row, m_col);
            t->letter = letter.toUpper();
            t->state = LetterState::Typed;
            // The column is saved before the increment so that letterLanded names the tile just
            // filled.
            const int col = m_col++;
            touch();
            Q_EMIT letterLanded(m_row, col);
        }
        return true;
    case BeeInput::BackSpace:
        // Backspace erases only within the current row, and at column 0 it does nothing.
        if (m_col > 0 && !m_revealing) {
            Tile *t = tile(m_row, m_col - 1);
            t->letter.clear();
            t->state = LetterState::Empty;
            --m_col;
            touch();
        }
        return true;
    case BeeInput::InputConfirmation:
        // nor a guess: none can land beyond the last row or after the result
        return m_acceptInput && !m_revealing;
    default:
        // Any other key type is reported as handled.
        return true;
    }
}

void BoardState::onAttempt(const QVariant &payload)
{
    const QVariantList list = payload.toList();
    // The payload must be a list of exactly wordLength states, or it is ignored.
    if (m_row >= m_maxAttempts || m_revealing || !m_acceptInput || list.size() != m_wordLength)
        return; // no row to show it on
    QList<int> states;
    for (const QVariant &v : list)
        states.append(v.toInt());
    m_revealing = true;
    touch();
    // The reveal starts at column 0 and assumes every letter is right until a column proves
    // otherwise.
    revealStep(m_game, states, 0, true);
}

void BoardState::revealStep(quint64 game, QList<int> states, int col, bool allRight)
{
    m_pending = 0;
    // A step left over from an older game, after cancelReveal or newGame, drops out here.
    if (game != m_game || !m_revealing)
        return;
    Tile *t = tile(m_row, col);
    if (t) {
        t->state = states.at(col);
        touch();
    }
    // Any column that is not RightPlace means the word was not guessed.
    if (states.at(col) != LetterState::RightPlace)
        allRight = false;
    // The columns appear m_stepMs apart, and one more delay after the last column leads to
    // finishReveal. For example, length 5 gives five steps and then the finish.
    if (col + 1 < m_wordLength) {
        m_pending = timer()->after(m_stepMs, [this, game, states, col, allRight]() {
            revealStep(game, states, col + 1, allRight);
        });
    } else {
        m_pending = timer()->after(m_stepMs, [this, game, allRight]() { finishReveal(game, allRight); });
    }
}

void BoardState::finishReveal(quint64 game, bool allRight)
{
    m_pending = 0;
    if (game != m_game || !m_revealing)
        return;
    EventBus *bus = EventBus::mainBus();
    // This is sent before the row advances. A listener can start a new game synchronously, which
    // the next check detects.
    bus->emit(QVariantList {}, QStringLiteral("AnimationStops"));
    if (game != m_game)
        return; // a listener started a new game
    m_revealing = false;
    ++m_row;
    m_col = 0;
    // The game is decided when the last row has been used or the word is all right. For example,
    // with maxAttempts 6, m_row reaching 6 ends the game.
    const bool decided = m_row == m_maxAttempts || allRight;
    if (decided)
        m_acceptInput = false;
    touch();
    if (decided)
        bus->emit(allRight, QStringLiteral("ValidationEnds"));
}

void BoardState::newGame()
{
    // Bumping the game counter here invalidates any reveal step still scheduled.
    cancelReveal();
    m_row = 0;
    m_col = 0;
    m_revealing = false;
    m_acceptInput = true;
    for (Tile &t : m_tiles)
        t = Tile {};
    touch();
}

void BoardState::speak()
{
    // A speech engine is created lazily, only when none is set yet.
    if (!m_speech) {
        m_ownSpeech = std::make_unique<QtSpeechEngine>();
        m_speech = m_ownSpeech.get();
    }
    // Locale, rate, volume and pitch are applied again on every call before speaking.
    m_speech->setLocale(QStringLiteral("en-US"));
    m_speech->setRate(SpeechScale::qtRate(kSpeechRate));
    m_speech->setVolume(SpeechScale::qtVolume(kSpeechVolume));
    m_speech->setPitch(SpeechScale::qtPitch(kSpeechPitch));
    // The word spoken is the checker's current word, after a fixed prompt.
    m_speech->say(QStringLiteral("Spell the word, ") + GuessChecker::currentWord());
}
