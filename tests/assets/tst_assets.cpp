// The shipped content: every asset decodes with its records, every subject the
// practice grid can show has enough questions for every class, and the word
// lists, pictures, sounds and fonts are there in the form the screens read.
#include "model/SubjectCatalogue.h"
#include "model/categorymodel.h"
#include "model/levelmodel.h"
#include "model/questionModel.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using questionModel::Questionresult;

namespace {

const QSet<int> kHtmlSubjects {3, 10, 13, 17, 18, 25};
// The classes a student can hold: the class-level asset's 7-15 and class 16.
const QList<int> kClasses {7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kMinPerPair = 30;
constexpr int kSubjectsToChoose = 5;
// English holds the spelling questions, whose options differ only in letters or spacing.
const QSet<int> kSpellingSubjects {4};

// What an option says whatever the order of its "or"-joined parts, its spacing
// and its case: "x = 2 or x = 1" and "X=1 or x=2" give the same key.
QString optionKey(const QString &option)
{
    static const QRegularExpression orJoin(QStringLiteral("\\s+or\\s+"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList parts = option.trimmed().toLower().split(orJoin);
    for (QString &p : parts)
        p.remove(space);
    parts.sort();
    return parts.join(QLatin1String(" or "));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// "category_id" / "level_id" as the practice grid compares them: the value
// itself or its decimal text.
bool anyEquals(const rec::Json &v, qint64 n)
{
    if (v.is_number_integer())
        return v.get<qint64>() == n;
    if (v.is_string())
        return v.get<std::string>() == std::to_string(n);
    return false;
}

QString anyText(const rec::Json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    return QString::fromStdString(v.dump());
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

    QList<Questionresult> m_bank;
    QList<CategoryResult> m_subjects;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        auto bank = questionModel::loadBank(QString::fromLatin1(questionModel::kAssetPath), &error);
        QVERIFY2(bank.has_value(), qPrintable("question bank does not decode: " + error));
        m_bank = *bank;
        auto subjects = categorymodel::loadSubjects(QString::fromLatin1(categorymodel::kAssetPath), &error);
        QVERIFY2(subjects.has_value(), qPrintable("subjects do not decode: " + error));
        m_subjects = *subjects;
    }

    void optionKeyMatchesEquivalentOptions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("parts swapped") << "x = 1 or x = 2" << "x = 2 or x = 1" << true;
        QTest::newRow("spacing") << "x=1 or x = 2" << "x = 1  or  x=2" << true;
        QTest::newRow("case") << "Lagos or Abuja" << "abuja OR lagos" << true;
        QTest::newRow("other roots") << "x = 1 or x = 2" << "x = -1 or x = -2" << false;
        QTest::newRow("spacing inside a word") << "colour" << "col our" << true;
        QTest::newRow("or inside words") << "tailor made" << "made tailor" << false;
        QTest::newRow("three parts") << "a or b or c" << "c or a or b" << true;
    }
    void optionKeyMatchesEquivalentOptions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(optionKey(a) == optionKey(b), same);
    }

    // The bank's texts are real questions: each lies well within what a contest
    // question of the service may hold (a longer one is refused there).
    void bankTextsFitTheQuestionBounds()
    {
        for (const auto &q : m_bank) {
            QVERIFY(q.question.value_or(QString()).size() * 4 <= rec::kMaxQuestionChars);
            QVERIFY(q.note.value_or(QString()).size() * 4 <= rec::kMaxQuestionChars);
            for (const QString &o : q.options.value_or(QStringList()))
                QVERIFY(o.size() * 4 <= rec::kMaxOptionChars);
        }
    }

    // No question offers two options that say the same thing (outside spelling,
    // where "any one" and "anyone" are different answers).
    void optionsSayDifferentThings()
    {
        for (const auto &q : m_bank) {
            qint64 subject = 0;
            for (const auto &s : m_subjects)
                if (anyEquals(q.categoryId, *s.id))
                    subject = *s.id;
            if (kSpellingSubjects.contains(int(subject)) || !q.options)
                continue;
            QHash<QString, QString> seen;
            for (int i = 1; i < q.options->size(); ++i) {
                const QString o = q.options->at(i);
                const QString key = optionKey(o);
                QVERIFY2(!seen.contains(key),
                         qPrintable(QStringLiteral("question %1 (%2): \"%3\" and \"%4\" say the same")
                                        .arg(anyText(q.id), q.question.value_or(QString()), seen.value(key), o)));
                seen.insert(key, o);
            }
        }
    }

    // Every class can save its five subjects: the subject choice needs at least
    // five chips, whether the class is stored as a number or as a text.
    void everyClassSeesFiveSubjects_data()
    {
        QTest::addColumn<QVariant>("storedClass");
        for (int c : kClasses) {
            QTest::newRow(qPrintable(QStringLiteral("class %1").arg(c))) << QVariant(c);
            QTest::newRow(qPrintable(QStringLiteral("class \"%1\"").arg(c))) << QVariant(QString::number(c));
        }
    }
    void everyClassSeesFiveSubjects()
    {
        QFETCH(QVariant, storedClass);
        SubjectCatalogue catalogue(QString::fromLatin1(categorymodel::kAssetPath));
        const QStringList entries = catalogue.entriesForClass(storedClass);
        QVERIFY2(entries.size() >= kSubjectsToChoose,
                 qPrintable(QStringLiteral("class %1 sees %2").arg(storedClass.toString(), entries.join(u','))));
    }

    void subjects()
    {
        QVERIFY(m_subjects.size() >= 18);
        QSet<qint64> ids;
        QHash<qint64, QString> names;
        for (const auto &s : m_subjects) {
            QVERIFY(s.id.has_value());
            QVERIFY2(!ids.contains(*s.id), qPrintable(QStringLiteral("duplicate subject id %1").arg(*s.id)));
            ids.insert(*s.id);
            QVERIFY(s.name && !s.name->trimmed().isEmpty());
            QVERIFY2(!s.name->contains(u':'), qPrintable(*s.name));
            QVERIFY2(s.level.is_number_integer() || s.level.is_string(), qPrintable(*s.name));
            names.insert(*s.id, *s.name);
        }
        QCOMPARE(names.value(3), QStringLiteral("MATHEMATICS"));
        QCOMPARE(names.value(4), QStringLiteral("ENGLISH LANGUAGE"));
        // mathematics and English are seen by every class
        for (int c : kClasses) {
            QStringList entries = SubjectCatalogue(QString::fromLatin1(categorymodel::kAssetPath)).entriesForClass(c);
            QVERIFY(entries.contains(QStringLiteral("3: MATHEMATICS")));
            QVERIFY(entries.contains(QStringLiteral("4: ENGLISH LANGUAGE")));
        }
    }

    void classLevels()
    {
        QString error;
        auto levels = levelmodel::loadClassLevels(QString::fromLatin1(levelmodel::kAssetPath), &error);
        QVERIFY2(levels.has_value(), qPrintable(error));
        QList<qint64> ids;
        for (const auto &l : *levels) {
            QVERIFY(l.id.has_value());
            QVERIFY(l.name && !l.name->isEmpty());
            QCOMPARE(*l.name, SubjectCatalogue::classLevelLabel(int(*l.id)));
            ids << *l.id;
        }
        QCOMPARE(ids, (QList<qint64> {7, 8, 9, 10, 11, 12, 13, 14, 15}));
    }

    // Every question can be played: four distinct options at 1-4, a right answer
    // that points at one of them, an explanation, a known subject and class.
    void questionsArePlayable()
    {
        QVERIFY(m_bank.size() >= 3000);
        QSet<qint64> subjectIds;
        for (const auto &s : m_subjects)
            subjectIds.insert(*s.id);
        const QRegularExpression tag(QStringLiteral("<(?!/?(sup|sub|b|i|u|br|img)\\b)"));
        const QRegularExpression markup(QStringLiteral("<|&[#a-zA-Z0-9]+;"));
        QHash<QString, int> positions;
        for (const auto &q : m_bank) {
            const QString where = QStringLiteral("question %1 (%2)").arg(anyText(q.id), q.question.value_or(QString()));
            QVERIFY2(q.question && !q.question->trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(q.note && !q.note->trimmed().isEmpty(), qPrintable(where + ": no note"));
            QVERIFY2(q.options && q.options->size() == 5, qPrintable(where + ": not 5 option slots"));
            QVERIFY2(q.options->at(0).isEmpty(), qPrintable(where + ": position 0 not empty"));
            QSet<QString> seen;
            for (int i = 1; i <= 4; ++i) {
                const QString o = q.options->at(i).trimmed();
                QVERIFY2(!o.isEmpty(), qPrintable(where + ": empty option"));
                QVERIFY2(o.compare(QLatin1String("remove"), Qt::CaseInsensitive) != 0
                             && o.compare(QLatin1String("null"), Qt::CaseInsensitive) != 0,
                         qPrintable(where + ": option " + o));
                QVERIFY2(!seen.contains(o), qPrintable(where + ": repeated option " + o));
                seen.insert(o);
            }
            QVERIFY2(q.rightAns && QStringList({"1", "2", "3", "4"}).contains(*q.rightAns), qPrintable(where));
            positions[*q.rightAns] += 1;

            bool known = false;
            qint64 subject = 0;
            for (qint64 id : subjectIds)
                if (anyEquals(q.categoryId, id)) { known = true; subject = id; }
            QVERIFY2(known, qPrintable(where + ": unknown subject " + anyText(q.categoryId)));
            bool classKnown = false;
            for (int c : kClasses)
                classKnown = classKnown || anyEquals(q.levelId, c);
            QVERIFY2(classKnown, qPrintable(where + ": unknown class " + anyText(q.levelId)));

            QStringList texts {*q.question, *q.note};
            texts << q.options->mid(1);
            for (const QString &t : texts) {
                if (kHtmlSubjects.contains(int(subject)))
                    QVERIFY2(!tag.match(t).hasMatch(), qPrintable(where + ": stray '<' in " + t));
                else
                    QVERIFY2(!markup.match(t).hasMatch(), qPrintable(where + ": markup in a plain subject: " + t));
            }
        }
        // the right answer is spread evenly over the four places
        for (const QString &p : {"1", "2", "3", "4"}) {
            const double share = double(positions.value(p)) / m_bank.size();
            QVERIFY2(share > 0.22 && share < 0.28, qPrintable(QStringLiteral("right answer %1 in %2 of the bank").arg(p).arg(share)));
        }
    }

    // What the subject grid shows for a class, each subject keeps enough
    // questions by the grid's own filter; the class stored as a number or a text.
    void everyGridPairHasQuestions_data()
    {
        QTest::addColumn<QVariant>("storedClass");
        for (int c : kClasses) {
            QTest::newRow(qPrintable(QStringLiteral("class %1").arg(c))) << QVariant(c);
            QTest::newRow(qPrintable(QStringLiteral("class \"%1\"").arg(c))) << QVariant(QString::number(c));
        }
    }
    void everyGridPairHasQuestions()
    {
        QFETCH(QVariant, storedClass);
        SubjectCatalogue catalogue(QString::fromLatin1(categorymodel::kAssetPath));
        const auto shown = catalogue.subjectsFor(storedClass);
        QVERIFY(!shown.isEmpty());
        const QString storedText = storedClass.toString();
        for (const auto &s : shown) {
            int n = 0;
            for (const auto &q : m_bank) {
                if (!anyEquals(q.categoryId, *s.id))
                    continue;
                // equal to the stored value, or to the stored value turned into text
                const bool sameValue = storedClass.typeId() == QMetaType::Int
                    ? q.levelId.is_number_integer() && q.levelId.get<qint64>() == storedClass.toInt()
                    : q.levelId.is_string() && q.levelId.get<std::string>() == storedText.toStdString();
                const bool sameText = q.levelId.is_string() && q.levelId.get<std::string>() == storedText.toStdString();
                const bool classMatch = sameValue || sameText;
                n += classMatch ? 1 : 0;
            }
            QVERIFY2(n >= kMinPerPair, qPrintable(QStringLiteral("%1 for class %2: %3 questions").arg(*s.name, storedText).arg(n)));
        }
    }

    void picturesNamedByTextsExist()
    {
        const QRegularExpression src(QStringLiteral("src\\s*=\\s*[\"']([^\"']+)[\"']"));
        for (const auto &q : m_bank) {
            QStringList texts {q.question.value_or(QString()), q.note.value_or(QString()), q.image.value_or(QString())};
            texts << q.options.value_or(QStringList());
            for (const QString &t : texts) {
                auto it = src.globalMatch(t);
                while (it.hasNext()) {
                    const QString path = it.next().captured(1);
                    QVERIFY2(QFile::exists(QLatin1String(":/") + path), qPrintable(path));
                }
            }
        }
        for (const auto &s : m_subjects)
            if (s.image && !s.image->isEmpty())
                QVERIFY2(QFile::exists(QLatin1String(":/") + *s.image), qPrintable(*s.image));
    }

    // Every shipped word list: one lower-case word of letters a-z a line, every word a
    // valid guess (in the dictionary), no American-only spelling, every game length.
    void wordLists_data()
    {
        QTest::addColumn<QString>("stem");
        for (const char *s : {"All", "secondarySchool", "JSS", "SSS", "JAMB", "NECO", "WAEC", "BECE"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void wordLists()
    {
        QFETCH(QString, stem);
        static QSet<QString> dictionary;
        if (dictionary.isEmpty())
            for (const QByteArray &l : readAll(QStringLiteral(":/assets/bee/All.txt")).split('\n'))
                if (!l.isEmpty())
                    dictionary.insert(QString::fromLatin1(l).toUpper());
        const QByteArray text = readAll(QStringLiteral(":/assets/bee/%1.txt").arg(stem));
        QVERIFY(text.size() > 1000);
        QVERIFY2(!text.startsWith("\xEF\xBB\xBF"), "byte order mark");
        QVERIFY2(!text.contains('\r'), "CR line ends");
        const QRegularExpression word(QStringLiteral("^[a-z]+$"));
        const QRegularExpression vowel(QStringLiteral("[aeiouy]"));
        const QRegularExpression roman(QStringLiteral("^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$"));
        const QSet<QString> numeralWords {"mix", "dim", "mid", "civic", "mild", "lid", "did", "dill", "mill", "ill", "vim"};
        // a spoken hidden word has one spelling: the British one, never the American
        const QSet<QString> americanOnly {"color", "honor", "favor", "center", "theater", "labor"};
        QSet<QString> lengths;
        for (const QByteArray &raw : text.split('\n')) {
            if (raw.isEmpty())
                continue;
            const QString w = QString::fromUtf8(raw);
            QVERIFY2(word.match(w).hasMatch(), qPrintable(stem + ": " + w));
            QVERIFY2(w.size() >= 2 && vowel.match(w).hasMatch(), qPrintable(stem + ": " + w));
            QVERIFY2(!roman.match(w).hasMatch() || numeralWords.contains(w), qPrintable(stem + ": " + w));
            QVERIFY2(!americanOnly.contains(w), qPrintable(stem + ": American spelling " + w));
            QVERIFY2(dictionary.contains(w.toUpper()), qPrintable(stem + ": not in the dictionary: " + w));
            lengths.insert(QString::number(w.size()));
        }
        // the spelling game offers the word lengths 4 to 8 with every list
        for (const char *n : {"4", "5", "6", "7", "8"})
            QVERIFY2(lengths.contains(QLatin1String(n)), qPrintable(stem + " has no word of length " + n));
    }

    void soundsAndPictures()
    {
        for (const char *s : {"MainTheme", "timer", "timerFame", "TimesUp", "correct", "wrong"})
            QVERIFY2(readAll(QStringLiteral(":/assets/audio/%1.mp3").arg(QLatin1String(s))).size() > 1000, s);
        for (int i : {1678653028, 1678653059, 1678653076, 1678653096, 1678653110, 1678653124, 1678653141, 1678653156})
            QVERIFY(QFile::exists(QStringLiteral(":/assets/advert/%1.jpg").arg(i)));
        for (const char *p : {"login_bg.png", "login_bg_white.png", "logoDesign.png", "ic_trophy.png", "close.png",
                              "mainQuestion.png", "options.png", "cheque.jpg", "svg/game.svg"})
            QVERIFY2(QFile::exists(QStringLiteral(":/assets/images/") + QLatin1String(p)), p);
    }

    // The answer-row pictures of the Windows Millionaire game mark one place only:
    // "options_right_*" the first (left half), "options_left_*" the second. A wrong
    // picture leaves the other place transparent, so that the underlay's correct
    // picture shows the right answer there instead of painting the row red.
    void answerRowPicturesMarkOnePlace_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("marked");      // "red", "green" or "hover" at the marked place
        QTest::addColumn<bool>("markedOnLeft");
        QTest::addColumn<QString>("other");       // "clear" or "plain" at the other place
        QTest::newRow("first wrong") << "options_right_wrong" << "red" << true << "clear";
        QTest::newRow("second wrong") << "options_left_wrong" << "red" << false << "clear";
        QTest::newRow("first correct") << "options_right_correct" << "green" << true << "plain";
        QTest::newRow("second correct") << "options_left_correct" << "green" << false << "plain";
        QTest::newRow("first hover") << "options_right_hover" << "hover" << true << "plain";
        QTest::newRow("second hover") << "options_left_hover" << "hover" << false << "plain";
    }
    void answerRowPicturesMarkOnePlace()
    {
        QFETCH(QString, picture);
        QFETCH(QString, marked);
        QFETCH(bool, markedOnLeft);
        QFETCH(QString, other);
        const QImage image(QStringLiteral(":/assets/images/%1.png").arg(picture));
        QVERIFY(!image.isNull());
        const QImage plain(QStringLiteral(":/assets/images/options.png"));
        const int y = image.height() / 2 - 8;   // off the centre line
        const QColor mark = image.pixelColor(markedOnLeft ? image.width() / 4 : 3 * image.width() / 4, y);
        const QColor rest = image.pixelColor(markedOnLeft ? 3 * image.width() / 4 : image.width() / 4, y);
        QCOMPARE(mark.alpha(), 255);
        if (marked == QLatin1String("red"))
            QVERIFY2(mark.red() > mark.green() + 80, qPrintable(mark.name()));
        else if (marked == QLatin1String("green"))
            QVERIFY2(mark.green() > mark.red() + 80, qPrintable(mark.name()));
        else
            QVERIFY2(mark != plain.pixelColor(plain.width() / 4, y), qPrintable(mark.name()));
        if (other == QLatin1String("clear"))
            QCOMPARE(rest.alpha(), 0);
        else
            QCOMPARE(rest, plain.pixelColor(plain.width() / 4, y));
    }

    void fontsHaveTheirFamilies()
    {
        QSet<QString> families;
        for (const char *f : {"Inter-Regular.otf", "Poppins-Regular.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1String(f));
            QVERIFY2(id >= 0, f);
            for (const QString &fam : QFontDatabase::applicationFontFamilies(id))
                families.insert(fam);
        }
        for (const char *fam : {"Inter", "Poppins"})
            QVERIFY2(families.contains(QLatin1String(fam)), fam);
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
