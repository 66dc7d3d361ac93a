/*
 * Reads and parses the spelling bee's word files. The table of lists maps a stem to a file and a
 * title, and readList fetches the bytes. parseQuestionSet and typeableWords turn those bytes into
 * the hidden-word candidates of one length, and parseDictionary turns the "All" list into the set
 * of accepted guesses. BeeDictionary keeps that set for the whole process: generateDictionary
 * produces a set and install puts it in, so the loaded state changes only on a successful install.
 */
#include "WordLists.h"

#include <QFile>
#include <QRegularExpression>

#include "BeeSources.h"

namespace WordLists {

const QVector<DicBook> &dicBooks()
{
    // Built once on the first call and never changed; listPath and listTitle search it by stem, so
    // stems are case-sensitive.
    static const QVector<DicBook> table {
        {QStringLiteral("All"), QStringLiteral("Full wordlist"), QStringLiteral("A"), QColor(0xFF3F51B5)},
        {QStringLiteral("secondarySchool"), QStringLiteral("Secondary School wordlist"), QStringLiteral("H"), QColor(0xFFFFC107)},
        {QStringLiteral("JSS"), QStringLiteral("JSS wordlist"), QStringLiteral("4"), QColor(0xFF66BB6A)},
        {QStringLiteral("SSS"), QStringLiteral("SSS wordlist"), QStringLiteral("6"), QColor(0xFF26A69A)},
        {QStringLiteral("JAMB"), QStringLiteral("JAMB wordlist"), QStringLiteral("46"), QColor(0xFF00897B)},
        {QStringLiteral("NECO"), QStringLiteral("NECO wordlist"), QStringLiteral("T"), QColor(0xFF42A5F5)},
        {QStringLiteral("WAEC"), QStringLiteral("WAEC wordlist"), QStringLiteral("T"), QColor(0xFF26C6DA)},
        {QStringLiteral("BECE"), QStringLiteral("BECE wordlist"), QStringLiteral("G"), QColor(0xFFF48FB1)},
    };
    return table;
}

QString listPath(const QString &stem, const QString &folder)
{
    // Example: "JSS" with no folder gives ":/assets/bee/JSS.txt", and with folder "lists" gives
    // "lists/JSS.txt"; "jss" gives an empty text.
    for (const DicBook &b : dicBooks())
        if (b.stem == stem)
            return QStringLiteral("%1/%2.txt").arg(folder.isEmpty() ? QStringLiteral(":/assets/bee") : folder, stem);
    return {};
}

QList<QByteArray> splitLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text.at(i);
        // A "\r\n" pair counts as one break, so "a\r\nb\rc\n" gives "a", "b", "c". A final break
        // adds no empty line, but "a\n\nb" keeps the empty one between.
        if (c == '\n' || c == '\r') {
            lines.append(text.mid(start, i - start));
            if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last break is a line of its own; empty text gives no lines.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList parseQuestionSet(const QByteArray &text, int wordLength)
{
    QStringList words;
    QSet<QString> seen;
    for (const QByteArray &raw : splitLines(text)) {
        QString line = QString::fromUtf8(raw);
        // Example for length 5: " apple [fruit]" becomes "APPLE", and a later "Apple" is then a
        // duplicate and is skipped. The length is counted in UTF-16 units of the trimmed,
        // upper-cased text.
        const qsizetype bracket = line.indexOf(QLatin1Char('['));
        if (bracket >= 0)
            line.truncate(bracket);
        const QString word = line.trimmed().toUpper();
        if (word.size() != wordLength || seen.contains(word))
            continue;
        seen.insert(word);
        words.append(word);
    }
    return words;
}

QSet<QString> parseDictionary(const QByteArray &text)
{
    // One pass over the bytes: the dictionary is large and read on the first game.
    QSet<QString> words;
    // An estimate of eight bytes a line; the set still grows past it when needed.
    words.reserve(text.size() / 8);
    const char *p = text.constData();
    const char *const end = p + text.size();
    while (p < end) {
        const char *start = p;
        bool ascii = true;
        while (p < end && *p != '\n' && *p != '\r') {
            if (uchar(*p) >= 0x80)
                ascii = false;
            ++p;
        }
        const qsizetype n = p - start;
        if (n > 0) {
            // ASCII lines are upper-cased by hand, shifting only 'a' to 'z'; a line with any byte
            // of 0x80 or more is decoded as UTF-8 and upper-cased by Qt instead.
            if (ascii) {
                QString word(n, Qt::Uninitialized);
                QChar *out = word.data();
                for (const char *q = start; q < p; ++q)
                    *out++ = QLatin1Char((*q >= 'a' && *q <= 'z') ? char(*q - 32) : *q);
                words.insert(std::move(word));
            } else {
                words.insert(QString::fromUtf8(start, n).toUpper());
            }
        }
        // Steps over the break, taking a "\r\n" pair as one so that no empty line appears between
        // its two characters.
        if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n')
            p += 2;
        else if (p < end)
            ++p;
    }
    return words;
}

QStringList typeableWords(const QStringList &words)
{
    QStringList out;
    for (const QString &w : words) {
        // An empty word is refused, and one character outside A to Z refuses the whole word, so
        // "CAN'T" and "X-RAY" are left out.
        bool ok = !w.isEmpty();
        for (QChar c : w)
            if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
                ok = false;
                break;
            }
        if (ok)
            out.append(w);
    }
    return out;
}

QString listTitle(const QString &stem)
{
    for (const DicBook &b : dicBooks())
        if (b.stem == stem)
            return b.title;
    // A stem outside the table is its own title, as used in readList's message.
    return stem;
}

bool readList(const QString &stem, QByteArray *text, QString *error, const QString &folder)
{
    const QString path = listPath(stem, folder);
    // A stem outside the table never reaches QFile.
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("There is no word list named \"%1\".").arg(stem);
        return false;
    }
    QFile f(path);
    // On either failure text is left untouched, and error, when given, holds the message.
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The %1 could not be read.").arg(listTitle(stem));
        return false;
    }
    *text = f.readAll();
    return true;
}

QString getNextWord(const QStringList &questionSet, BeeRandom &random)
{
    if (questionSet.isEmpty())
        return {};
    // The index is clamped, so a BeeRandom answering outside 0 to n - 1 still picks a word of the
    // set.
    const int i = random.bounded(int(questionSet.size()));
    return questionSet.at(qBound(0, i, int(questionSet.size()) - 1));
}

QString getNextWord(const QStringList &questionSet)
{
    // A generator made for this call only.
    EntropyRandom fresh;
    return getNextWord(questionSet, fresh);
}

} // namespace WordLists

BeeDictionary &BeeDictionary::validationDatabase()
{
    // A function-local static: made on first use and shared by the whole process.
    static BeeDictionary dictionary;
    return dictionary;
}

bool BeeDictionary::install(QSet<QString> words)
{
    // An empty set is refused and changes nothing, including loaded and loads.
    if (words.isEmpty())
        return false;
    // Into an empty dictionary the set is moved whole; otherwise it is merged in, keeping the
    // hidden words added before.
    if (m_words.isEmpty()) {
        m_words = std::move(words);
    } else {
        for (const QString &w : std::as_const(words))
            m_words.insert(w);
    }
    m_loaded = true;
    ++m_loads;
    return true;
}

bool BeeDictionary::generateDictionary(QSet<QString> *out, QString *error, const QString &folder)
{
    QByteArray text;
    // The dictionary always comes from the "All" list, and readList's own message is replaced with
    // a general one.
    if (!WordLists::readList(QStringLiteral("All"), &text, error, folder)) {
        if (error)
            *error = QStringLiteral("The dictionary could not be read.");
        return false;
    }
    *out = WordLists::parseDictionary(text);
    // A file of only empty lines parses to an empty set and fails as well.
    if (out->isEmpty()) {
        if (error)
            *error = QStringLiteral("The dictionary holds no words.");
        return false;
    }
    return true;
}

// Returns to the never-loaded state so that a test can check a first load again.
void BeeDictionary::resetForTests()
{
    m_words.clear();
    m_loaded = false;
    m_loads = 0;
}
