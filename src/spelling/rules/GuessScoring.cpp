/*
 * Scores a guess against the hidden word in two passes over a working copy of its letter counts,
 * and turns the score into the two payload lists the views read.
 */
#include "GuessScoring.h"

QVariantList GuessScore::attemptPayload() const
{
    QVariantList out;
    for (int s : states)
        out.append(s);
    return out;
}

QVariantList GuessScore::validationPayload() const
{
    QVariantList out;
    for (const auto &p : letters)
        out.append(QVariant(QVariantList {p.first, p.second}));
    return out;
}

LetterCounts countLetters(const QString &word)
{
    LetterCounts counts;
    // Case-sensitive: 'a' and 'A' are counted apart.
    for (QChar c : word)
        ++counts[c];
    return counts;
}

namespace {
void record(QList<QPair<QString, int>> &letters, const QString &letter, int state)
{
    // A linear search keeps the letters in first-entry order; RightPlace replaces any state,
    // Elsewhere replaces only Absent, and Absent replaces nothing.
    for (auto &p : letters) {
        if (p.first == letter) {
            // best state wins: 1 over 2 over -1
            if (state == LetterState::RightPlace
                || (state == LetterState::Elsewhere && p.second == LetterState::Absent))
                p.second = state;
            return;
        }
    }
    letters.append({letter, state});
}
} // namespace

GuessScore scoreGuess(const QString &target, const LetterCounts &counts, const QString &guess)
{
    GuessScore score;
    // Only the shorter length is scored; the extra letters of the longer word are ignored.
    const int n = int(qMin(target.size(), guess.size()));
    score.states = QList<int>(n, LetterState::Absent);
    LetterCounts left = counts; // the word's own counts are never touched
    for (int i = 0; i < n; ++i) {
        if (guess.at(i) == target.at(i)) {
            score.states[i] = LetterState::RightPlace;
            --left[guess.at(i)];
            record(score.letters, QString(guess.at(i)), LetterState::RightPlace);
        }
    }
    // Example: target APPLE, guess PAPPY. Pass one marks column 2 and leaves one P. Pass two gives
    // column 0 the last P and column 1 the A (both 2), then column 3 and the Y get -1. The result
    // is states [2, 2, 1, -1, -1] and letters P 1, A 2, Y -1.
    for (int i = 0; i < n; ++i) {
        if (guess.at(i) == target.at(i))
            continue;
        const QChar c = guess.at(i);
        if (left.value(c) > 0) {
            score.states[i] = LetterState::Elsewhere;
            --left[c];
            record(score.letters, QString(c), LetterState::Elsewhere);
        } else {
            record(score.letters, QString(c), LetterState::Absent);
        }
    }
    return score;
}

GuessScore scoreGuess(const QString &target, const QString &guess)
{
    return scoreGuess(target, countLetters(target), guess);
}
