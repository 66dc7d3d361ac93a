#pragma once

#include <QByteArray>
#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class BeeRandom;

// One row of the word-list table; its position is its id in the word-list choice.
struct DicBook {
    QString stem;       // the file "assets/bee/<stem>.txt"
    QString title;
    QString decoration; // the large faint glyph of its selection box
    QColor color;
};

namespace WordLists {

// The eight word lists, in the order of their ids 0 to 7.
const QVector<DicBook> &dicBooks();
// The resource path of a list ("All" -> ":/assets/bee/All.txt"), or its path in
// folder when one is given; empty for a stem that is not in the table, so no other
// file can be named.
QString listPath(const QString &stem, const QString &folder = QString());
// The list's title ("JSS" -> "JSS wordlist"); the stem itself when it is not in the table.
QString listTitle(const QString &stem);

// Splits at "\n", "\r\n" or "\r".
QList<QByteArray> splitLines(const QByteArray &text);

// The question set of one word length: per line, the text before the first "[",
// trimmed and upper-cased, kept when its length is the word length; unique, in the
// order of first appearance. Inner blanks and hyphens stay as written.
QStringList parseQuestionSet(const QByteArray &text, int wordLength);
// The dictionary: every whole line upper-cased, untrimmed (a line with trailing
// blanks can never match a typed guess). Empty lines add nothing.
QSet<QString> parseDictionary(const QByteArray &text);

// Only the words the on-screen keyboard can type (the letters A to Z) can be hidden
// words; the others are left out of the draw.
QStringList typeableWords(const QStringList &words);

// Reads a list file of the table, from folder (the application's own lists when it
// is empty); on failure answers false with the reason.
bool readList(const QString &stem, QByteArray *text, QString *error, const QString &folder = QString());

// One word of the set, uniformly at random; an empty text for an empty set.
QString getNextWord(const QStringList &questionSet, BeeRandom &random);
// The same with a fresh entropy-seeded generator at each call.
QString getNextWord(const QStringList &questionSet);

} // namespace WordLists

// The dictionary of accepted guesses (validationDatabase), one for the process. It is
// filled from "assets/bee/All.txt" the first time a game is loaded, and later only
// grows: each hidden word is added to it. Whether the file was loaded is kept apart
// from the contents, so that the hidden words added after a failed load never make it
// count as loaded.
class BeeDictionary
{
public:
    static BeeDictionary &validationDatabase();

    bool loaded() const { return m_loaded; }
    int size() const { return int(m_words.size()); }
    bool contains(const QString &word) const { return m_words.contains(word); }
    void add(const QString &word) { m_words.insert(word); }

    // Installs the entries of a successful load (an empty set does not count as one).
    // The words added before are kept.
    bool install(QSet<QString> words);
    // Reads and parses the full list ("assets/bee/All.txt", or All.txt in the folder
    // given, as readList); answers false (and the reason) when the file cannot be read
    // or holds no entry.
    static bool generateDictionary(QSet<QString> *out, QString *error, const QString &folder = QString());

    // How many loads were installed in this run (the file is read once).
    int loads() const { return m_loads; }
    void resetForTests();

private:
    QSet<QString> m_words;
    bool m_loaded = false;
    int m_loads = 0;
};
