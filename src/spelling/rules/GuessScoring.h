#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

// Letter states shared by the checker, the board, the keyboard and the instructions.
namespace LetterState {
constexpr int Empty = 0;     // an empty tile, or a letter not revealed yet
constexpr int RightPlace = 1;
constexpr int Elsewhere = 2;
constexpr int Absent = -1;   // not, or no more, in the word
constexpr int Typed = 3;     // a typed tile not checked yet
} // namespace LetterState

// The score of one guess: a state per column, and each distinct guessed letter with
// its best state (1 over 2 over -1), in the order the letters first entered the map.
struct GuessScore {
    QList<int> states;
    QList<QPair<QString, int>> letters;

    // The "Attempt" payload: the states as a list of integers.
    QVariantList attemptPayload() const;
    // The "Validation" payload: a list of [letter, state] pairs, in first-entry order
    // (a QVariantMap would sort the letters).
    QVariantList validationPayload() const;
};

using LetterCounts = QHash<QChar, int>;

LetterCounts countLetters(const QString &word);

// Scores a guess against the hidden word (both of the same length) on a working copy
// of the word's letter counts: exact matches claim their copies first, the remaining
// copies go to misplaced letters from left to right, any further occurrence is -1.
GuessScore scoreGuess(const QString &target, const LetterCounts &counts, const QString &guess);
GuessScore scoreGuess(const QString &target, const QString &guess);
