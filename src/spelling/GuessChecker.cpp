/*
 * Runs one guessing game: newGame draws the hidden word from the typeable words of the question
 * set, input gathers upper-case letters up to the word length, and a confirmed full guess the
 * dictionary knows is scored and published as "Attempt", then "Validation". The hidden word is
 * also written to a store shared by every instance, which currentWord reads. start draws the first
 * word and registers for "NewGame" and "Result"; a result closes input until the next game.
 */
#include "GuessChecker.h"

#include "BeeInput.h"
#include "BeeSources.h"
#include "WordLists.h"

namespace {
QString &currentWordStore()
{
    static QString word;
    return word;
}
} // namespace

GuessChecker::GuessChecker(QObject *parent) : QObject(parent) {}

GuessChecker::~GuessChecker()
{
    dispose();
}

QString GuessChecker::currentWord()
{
    return currentWordStore();
}

void GuessChecker::setQuestionSet(const QStringList &set)
{
    m_questionSet = set;
    m_draw = WordLists::typeableWords(set);
    Q_EMIT changed();
}

void GuessChecker::setWordLength(int n)
{
    // A length of 10 becomes 8 and 0 becomes 1.
    m_wordLength = qBound(1, n, 8);
    Q_EMIT changed();
}

void GuessChecker::start()
{
    if (m_started)
        return;
    m_started = true;
    newGame();
    EventBus *bus = EventBus::mainBus();
    m_newGameToken = bus->onBus(QStringLiteral("NewGame"), [this](const QVariant &) { newGame(); });
    m_resultToken = bus->onBus(QStringLiteral("Result"), [this](const QVariant &v) { onResult(v); });
    Q_EMIT changed();
}

void GuessChecker::dispose()
{
    if (!m_started)
        return;
    m_started = false;
    EventBus *bus = EventBus::mainBus();
    bus->offBus(m_newGameToken, QStringLiteral("NewGame"));
    bus->offBus(m_resultToken, QStringLiteral("Result"));
    m_newGameToken = m_resultToken = 0;
}

void GuessChecker::setTarget(const QString &word)
{
    m_target = word;
    // Adding the target to the shared validation database means confirming the hidden word never
    // ends in "Not a word!".
    if (!word.isEmpty() && !BeeDictionary::validationDatabase().contains(word))
        BeeDictionary::validationDatabase().add(word); // the hidden word is always a valid guess
    m_counts = countLetters(word);
    currentWordStore() = word;
}

void GuessChecker::newGame()
{
    m_guess.clear();
    m_acceptInput = true;
    m_resultShown = false;
    if (!m_random) {
        if (!m_ownRandom)
            m_ownRandom = std::make_unique<EntropyRandom>();
        m_random = m_ownRandom.get();
    }
    setTarget(WordLists::getNextWord(m_draw, *m_random));
    Q_EMIT changed();
}

void GuessChecker::setTargetForTests(const QString &word)
{
    setTarget(word);
    Q_EMIT changed();
}

void GuessChecker::input(int type, const QString &letter)
{
    switch (type) {
    case BeeInput::SingleCharacter:
        // Letters past the word length, multi-character strings and keys after the game is decided
        // are dropped; "a" is stored as "A".
        if (m_acceptInput && !m_target.isEmpty() && m_guess.size() < m_wordLength && letter.size() == 1) {
            m_guess += letter.toUpper();
            Q_EMIT changed();
        }
        break;
    case BeeInput::BackSpace:
        if (!m_guess.isEmpty()) {
            m_guess.chop(1);
            Q_EMIT changed();
        }
        break;
    case BeeInput::InputConfirmation:
        confirm();
        break;
    default:
        break;
    }
}

void GuessChecker::confirm()
{
    // A decided game takes no further guess.
    if (!m_acceptInput || m_target.isEmpty() || m_guess.size() < m_wordLength)
        return;
    // A word the dictionary does not know keeps the guess in place, so the player can erase and
    // retype it.
    if (!BeeDictionary::validationDatabase().contains(m_guess)) {
        Q_EMIT notAWord();
        return;
    }
    const GuessScore score = scoreGuess(m_target, m_counts, m_guess);
    m_guess.clear();
    Q_EMIT changed();
    EventBus *bus = EventBus::mainBus();
    bus->emit(score.attemptPayload(), QStringLiteral("Attempt"));
    bus->emit(score.validationPayload(), QStringLiteral("Validation"));
}

void GuessChecker::onResult(const QVariant &payload)
{
    // Input closes on every "Result", but only the first in a game shows the dialog; newGame
    // reopens both.
    m_acceptInput = false;
    Q_EMIT changed();
    if (m_resultShown)
        return; // one game, one result
    m_resultShown = true;
    const bool won = payload.toBool();
    // For the hidden word "APPLE" a loss reads "Lost, answer is apple".
    Q_EMIT resultShown(won ? QStringLiteral("Won")
                           : QStringLiteral("Lost, answer is ") + m_target.toLower());
}

void GuessChecker::requestNewGame()
{
    EventBus::mainBus()->emit(QVariantList {}, QStringLiteral("NewGame"));
}
