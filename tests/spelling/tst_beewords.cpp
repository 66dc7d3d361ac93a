/*
 * Tests the word-list layer of the spelling game: parsing question sets and dictionaries from raw
 * text, keeping only typeable words, drawing the hidden word from a random source passed in, the
 * shared validation dictionary's loaded flag, and the contents of the shipped lists. Data-driven
 * rows give raw bytes and a word length to parseQuestionSet and compare the upper-cased result in
 * input order. init resets the process-wide validation dictionary before each test, so words added
 * in one test never reach the next. The list-content tests take every stem from dicBooks and check
 * it against filter and frequency files under BEE_TOOLS_DIR.
 */
#include <QFile>
#include <memory>
#include <type_traits>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "BeeSources.h"
#include "WordLists.h"
#include "BeeFakes.h"

// Word lists, the dictionary and the draw of the hidden word.
class TstBeeWords : public QObject
{
    Q_OBJECT

    static QSet<QString> readWordFile(const QString &path)
    {
        // Reads one word per line, trimmed and lower-cased, and skips blank lines and lines
        // starting with '#'. A file that cannot be opened stops the whole run through qFatal
        // instead of failing one test.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QSet<QString> out;
        for (const QByteArray &l : f.readAll().split('\n')) {
            const QString w = QString::fromUtf8(l).trimmed().toLower();
            if (!w.isEmpty() && !w.startsWith(QLatin1Char('#')))
                out.insert(w);
        }
        return out;
    }

private slots:
    // QtTest calls init before every test function. validationDatabase returns a reference to one
    // shared object, and loadedFlagIsApartFromContents needs it to start unloaded.
    void init() { BeeDictionary::validationDatabase().resetForTests(); }

    void questionSet_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("expected");
        // CAT has 3 letters and is dropped; " HOUSE [x]" is trimmed and cut at the note, which
        // leaves the 5 letters of HOUSE.
        QTest::newRow("length, case, note") << QByteArray("CAT\napple\n HOUSE [x]\n") << 5
                                            << QStringList {"APPLE", "HOUSE"};
        // A lone \r also ends a line; "pear" has 4 letters and is dropped, and the last word needs
        // no line end.
        QTest::newRow("CRLF and CR line ends") << QByteArray("apple\r\npear\rhouse\r\nmango") << 5
                                               << QStringList {"APPLE", "HOUSE", "MANGO"};
        // Text after a note is cut along with the note, so the first line gives APPLE.
        QTest::newRow("note with text after it") << QByteArray(" apple [n] a fruit \npear") << 5
                                                 << QStringList {"APPLE"};
        // The same text at length 4 keeps only PEAR, so the fruit note never counts as a word.
        QTest::newRow("four letters") << QByteArray(" apple [n] a fruit \npear") << 4 << QStringList {"PEAR"};
        // HOUSE appears three times, differing in case and with a note, but it keeps its first
        // place, ahead of APPLE.
        QTest::newRow("duplicates keep the first place") << QByteArray("house\napple\nHouse\nhouse [v]\n") << 5
                                                         << QStringList {"HOUSE", "APPLE"};
        // The blank and the hyphen count toward the length, so "ice cream" has 9 characters and
        // "icecream", with 8, is dropped.
        QTest::newRow("inner blank and hyphen count") << QByteArray("ice cream\nice-cream\nicecream\n") << 9
                                                      << QStringList {"ICE CREAM", "ICE-CREAM"};
        // A line that is only a note, such as "[apple]", leaves an empty word, which is dropped.
        QTest::newRow("empty lines, blanks and notes") << QByteArray("\n\n     \n[apple]\n") << 5
                                                     << QStringList {};
        QTest::newRow("nothing of that length") << QByteArray("cat\ndog\n") << 8 << QStringList {};
        QTest::newRow("no final line end") << QByteArray("lemon") << 5 << QStringList {"LEMON"};
    }
    void questionSet()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(QStringList, expected);
        QCOMPARE(WordLists::parseQuestionSet(text, length), expected);
    }

    void dictionaryLinesAreWhole()
    {
        // Unlike parseQuestionSet, parseDictionary neither trims nor cuts at '['. It drops the \r
        // of a CRLF line and skips empty lines, so three entries remain.
        const QSet<QString> d = WordLists::parseDictionary("apple\r\npear  \nhouse [x]\n\n");
        QVERIFY(d.contains("APPLE"));
        QVERIFY(!d.contains("PEAR"));      // trailing blanks are kept: no typed guess matches
        QVERIFY(d.contains("PEAR  "));
        QVERIFY(d.contains("HOUSE [X]"));  // nothing is cut at "["
        QVERIFY(!d.contains(QString()));
        QCOMPARE(d.size(), 3);
    }

    void typeableWordsOnly()
    {
        // Entries with a blank, a hyphen, an accented letter, or no letters are removed, and the
        // rest keep their order.
        QCOMPARE(WordLists::typeableWords({"ICE CREAM", "APPLE", "ICE-CREAM", "CAFÉ", "", "PEAR"}),
                 (QStringList {"APPLE", "PEAR"}));
    }

    void nextWord()
    {
        // ScriptedRandom answers 2 and then 0. Index 2 of the three words is MANGO and index 0 is
        // APPLE, and lastBound shows the bound passed was the set size, 3.
        ScriptedRandom r({2, 0});
        const QStringList set {"APPLE", "HOUSE", "MANGO"};
        QCOMPARE(WordLists::getNextWord(set, r), QStringLiteral("MANGO"));
        QCOMPARE(r.lastBound, 3);
        QCOMPARE(WordLists::getNextWord(set, r), QStringLiteral("APPLE"));
        // an empty set answers nothing instead of failing
        QCOMPARE(WordLists::getNextWord({}, r), QString());
        // The overload without a random source also returns an empty string for an empty set.
        QCOMPARE(WordLists::getNextWord(QStringList {}), QString());
    }

    void drawsAreSeededFromEntropy()
    {
        // a default-built engine would give the same first draw every time
        QSet<int> seen;
        // Eight fresh engines each draw once below 2^30. Identical seeding would make all eight
        // equal, so two distinct values are enough.
        for (int i = 0; i < 8; ++i) {
            EntropyRandom fresh;
            seen.insert(fresh.bounded(1 << 30));
        }
        QVERIFY(seen.size() > 1);
        SeededRandom a, b;
        // The check passes if either pair of draws differs, so one chance equal pair does not fail
        // it.
        QVERIFY(a.bounded(1 << 30) != b.bounded(1 << 30) || a.bounded(1 << 30) != b.bounded(1 << 30));
        // its generator has one owner: a copy would share it and free it twice
        static_assert(!std::is_copy_constructible_v<SeededRandom> && !std::is_copy_assignable_v<SeededRandom>);
        // a seed gives a known sequence, also from an object made on the heap
        auto seeded = std::make_unique<SeededRandom>(5u);
        // Seed 5 must give the same four draws below 1000 on the heap and on the stack.
        SeededRandom again(5u);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(seeded->bounded(1000), again.bounded(1000));
    }

    void loadedFlagIsApartFromContents()
    {
        BeeDictionary &d = BeeDictionary::validationDatabase();
        d.add("APPLE"); // a hidden word added before any load
        QVERIFY(!d.loaded());
        // Installing an empty list fails and does not set the loaded flag.
        QVERIFY(!d.install({}));
        QVERIFY(!d.loaded());
        QVERIFY(d.install({"HOUSE", "MANGO"}));
        QVERIFY(d.loaded());
        // Words added before install survive it: APPLE stays next to the installed words.
        QVERIFY(d.contains("APPLE"));
        QVERIFY(d.contains("MANGO"));
    }

    void shippedDictionary()
    {
        QSet<QString> words;
        QString error;
        // On failure generateDictionary fills error, and QVERIFY2 prints it.
        QVERIFY2(BeeDictionary::generateDictionary(&words, &error), qPrintable(error));
        QVERIFY(words.size() > 50000);
        for (const char *w : {"APPLE", "HOUSE", "COLOUR", "CENTRE", "SCIENCE"})
            QVERIFY2(words.contains(QLatin1String(w)), w);
        // Entries are stored in upper case only.
        QVERIFY(!words.contains("apple"));
        // unknown stems name no file
        QByteArray text;
        // A stem that is a relative path is refused, and an absolute path maps to no list path.
        QVERIFY(!WordLists::readList("../question", &text, &error));
        QVERIFY(WordLists::listPath("/etc/passwd").isEmpty());
    }

    void everyListOffersEveryLength_data()
    {
        QTest::addColumn<QString>("stem");
        // One row per dicBooks entry, named by its stem, so a failure names the list.
        for (const DicBook &b : WordLists::dicBooks())
            QTest::newRow(qPrintable(b.stem)) << b.stem;
    }
    void everyListOffersEveryLength()
    {
        QFETCH(QString, stem);
        QByteArray text;
        QString error;
        QVERIFY2(WordLists::readList(stem, &text, &error), qPrintable(error));
        // Each length from 4 to 8 must keep at least one typeable word after parsing.
        for (int n = 4; n <= 8; ++n)
            QVERIFY2(!WordLists::typeableWords(WordLists::parseQuestionSet(text, n)).isEmpty(),
                     qPrintable(stem + " " + QString::number(n)));
    }

    void noListHoldsAnOffensiveWord_data() { everyListOffersEveryLength_data(); }
    void noListHoldsAnOffensiveWord()
    {
        QFETCH(QString, stem);
        // Written here, not read from the generator's inputs: a filter list that loses
        // one of these in a new version, or a hand-edited list, is caught.
        static const QStringList probes {"arse", "bugger", "buggers", "slag", "sodding", "knockers", "prick",
                                         "pricks", "raped", "molest", "pervert", "sexing", "sexed", "junkie",
                                         "mulatto", "molester", "smutty", "boink", "boinking", "strumpet",
                                         "trollop", "sodomite"};
        // The generator's own filter: the fetched lists and the project's additions. A word
        // of not-offensive.txt only looks like a form of a filtered word ("assess").
        static const QSet<QString> bad = readWordFile(QStringLiteral(BEE_TOOLS_DIR "/cuss-en.txt"))
                                         | readWordFile(QStringLiteral(BEE_TOOLS_DIR "/profane-words.txt"))
                                         | readWordFile(QStringLiteral(BEE_TOOLS_DIR "/naughty-words-en.txt"))
                                         | readWordFile(QStringLiteral(BEE_TOOLS_DIR "/offensive-extra.txt"));
        static const QSet<QString> lookAlikes = readWordFile(QStringLiteral(BEE_TOOLS_DIR "/not-offensive.txt"));
        // Confirms the filter files were read; a near-empty set would let the checks below pass on
        // nothing.
        QVERIFY(bad.contains("squaw") && bad.contains("arse") && bad.size() > 2000);
        QByteArray text;
        QVERIFY(WordLists::readList(stem, &text, nullptr));
        QSet<QString> words;
        // Lines are trimmed and lower-cased to the form readWordFile gives the filter words.
        for (const QByteArray &raw : WordLists::splitLines(text))
            words.insert(QString::fromUtf8(raw).trimmed().toLower());
        for (const QString &p : probes)
            QVERIFY2(!words.contains(p), qPrintable(stem + ": " + p));
        for (const QString &w : std::as_const(words)) {
            QVERIFY2(!bad.contains(w), qPrintable(stem + ": " + w));
            // A word ending in 's' fails if the word without that 's' is filtered, unless
            // lookAlikes lists it.
            if (w.endsWith(QLatin1Char('s')) && !lookAlikes.contains(w))
                QVERIFY2(!bad.contains(w.chopped(1)), qPrintable(stem + ": " + w));
        }
    }

    void fullListHoldsCommonWords()
    {
        // "All" is the default list's hidden words as well as the dictionary: of its words
        // of 4 to 8 letters at most 2 % may be rarer than scowl's tier 50.
        QFile f(QStringLiteral(BEE_TOOLS_DIR "/tier50-words.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's first line names the tiers it was built from; the file is checked before it
        // is read.
        QVERIFY2(f.readLine().contains("tiers up to 50 "), "tier50-words.txt is of another tier");
        // Closed because readWordFile opens its own QFile by name.
        f.close();
        const QSet<QString> common = readWordFile(f.fileName());
        QVERIFY(common.size() > 20000);
        QByteArray text;
        QVERIFY(WordLists::readList("All", &text, nullptr));
        int total = 0;
        QStringList rare;
        for (const QByteArray &raw : WordLists::splitLines(text)) {
            // Length here is the byte size of the raw line.
            if (raw.size() < 4 || raw.size() > 8)
                continue;
            ++total;
            if (!common.contains(QString::fromUtf8(raw)))
                rare.append(QString::fromUtf8(raw));
        }
        QVERIFY(total > 20000);
        // rare * 50 <= total keeps rare words at 2 % or fewer: with 25000 words in range, 500 may
        // be rare. The message shows the first ten.
        QVERIFY2(rare.size() * 50 <= total,
                 qPrintable(QStringLiteral("%1 of %2 rarer, such as %3")
                                .arg(rare.size()).arg(total).arg(rare.mid(0, 10).join(QLatin1Char(' ')))));
    }

    void levelListsHoldCommonWords()
    {
        // rare words of the full dictionaries are no hidden words of a school list
        for (const char *stem : {"JSS", "BECE", "SSS", "WAEC", "NECO", "JAMB", "secondarySchool"}) {
            QByteArray text;
            QVERIFY(WordLists::readList(QLatin1String(stem), &text, nullptr));
            const QSet<QString> words = WordLists::parseDictionary(text);
            for (const char *rare : {"ZORCH", "NIMBI", "RHEAS", "BIMBO", "SQUAW"})
                QVERIFY2(!words.contains(QLatin1String(rare)), qPrintable(QLatin1String(stem) + " " + rare));
        }
        QByteArray jss;
        QVERIFY(WordLists::readList("JSS", &jss, nullptr));
        const int n = int(WordLists::parseDictionary(jss).size());
        // The JSS list must hold more than 6000 and fewer than 8500 entries.
        QVERIFY2(n > 6000 && n < 8500, qPrintable(QString::number(n)));
    }
};

// Runs on QCoreApplication with no GUI. The .moc include is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_GUILESS_MAIN(TstBeeWords)
#include "tst_beewords.moc"
