/*
 * Tests the subject catalogue, which is filled from JSON text or from a file read on first use and
 * sorts subjects into junior, senior and BECD lists by each subject's level. For a class id in any
 * QVariant form, it picks one of those lists and a label. It also turns subjects into "id: name"
 * entries and entries into rows and back. A broken asset clears whatever an earlier load held and
 * leaves an error text, and class levels come from a second asset path.
 */
#include <QSignalSpy>
#include <QTest>

#include "model/SubjectCatalogue.h"

namespace {

// One subject per kind of "level" value; the id tells which.
const QByteArray kSubjects = R"({"categoryResult":[
  {"id":3,"name":"MATHEMATICS","level":0},
  {"id":4,"name":"ENGLISH LANGUAGE","level":"0"},
  {"id":21,"name":"PHYSICS","level":1},
  {"id":22,"name":"BASIC SCIENCE","level":"2"},
  {"id":23,"name":"VERBAL REASONING","level":"3"},
  {"id":24,"name":"CIVIC EDUCATION","level":4},
  {"id":25,"name":"FIVE","level":"5"},
  {"id":26,"name":"EMPTY","level":""},
  {"id":27,"name":"ABSENT"},
  {"id":28,"name":"SEVEN","level":7},
  {"id":29,"name":"REAL","level":2.0}
]})";

// Gives subject ids in list order, so each comparison checks both membership and order; it
// dereferences every id, and each subject of kSubjects has a numeric one.
QList<int> ids(const QList<CategoryResult> &subjects)
{
    QList<int> out;
    for (const auto &s : subjects)
        out << int(*s.id);
    return out;
}

const QList<int> kAll{3, 4, 21, 22, 23, 24, 25, 26, 27, 28, 29};
const QList<int> kJss{3, 4, 22, 24};
const QList<int> kSss{3, 4, 21};
const QList<int> kBecd{3, 4, 23, 24};

} // namespace

class TestSubjectCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void listsByLevelRule()
    {
        SubjectCatalogue c(QStringLiteral(":/nothing.json"));
        QSignalSpy changed(&c, &SubjectCatalogue::changed);
        // One successful load emits changed exactly once.
        QVERIFY(c.loadFromText(kSubjects));
        QCOMPARE(changed.count(), 1);
        QVERIFY(c.loaded());
        QCOMPARE(ids(c.allSubjects()), kAll);
        QCOMPARE(ids(c.jssSubjects()), kJss);
        QCOMPARE(ids(c.sssSubjects()), kSss);
        QCOMPARE(ids(c.becdSubjects()), kBecd);
    }

    void classPicksList_data()
    {
        QTest::addColumn<QVariant>("classId");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("label");

        // Classes 7 to 9 are junior, 10 to 12 senior, 13 to 15 get the full list under their exam
        // labels, and 16 is BECD. An id counts as int, long, numeric text or a whole real; 9.5,
        // non-numeric or empty text, no value and 6 all fall back to the full list labelled
        // "BECD".
        QTest::newRow("7") << QVariant(7) << kJss << "JSS 1";
        QTest::newRow("\"9\"") << QVariant("9") << kJss << "JSS 3";
        QTest::newRow("10") << QVariant(10) << kSss << "SSS 1";
        QTest::newRow("\"10\"") << QVariant("10") << kSss << "SSS 1";
        QTest::newRow("12 real from qml") << QVariant(12.0) << kSss << "SSS 3";
        QTest::newRow("13") << QVariant(13) << kAll << "NECO";
        QTest::newRow("14") << QVariant(qlonglong(14)) << kAll << "JAMB";
        QTest::newRow("\"15\"") << QVariant("15") << kAll << "WAEC";
        QTest::newRow("16") << QVariant(16) << kBecd << "BECD";
        QTest::newRow("\"16\"") << QVariant("16") << kBecd << "BECD";
        QTest::newRow("6") << QVariant(6) << kAll << "BECD";
        QTest::newRow("none stored") << QVariant() << kAll << "BECD";
        QTest::newRow("empty text") << QVariant("") << kAll << "BECD";
        QTest::newRow("not a number") << QVariant("JSS") << kAll << "BECD";
        QTest::newRow("9.5") << QVariant(9.5) << kAll << "BECD";
    }

    void classPicksList()
    {
        QFETCH(QVariant, classId);
        QFETCH(QList<int>, expected);
        QFETCH(QString, label);
        SubjectCatalogue c(QString::fromLatin1(categorymodel::kAssetPath));
        QVERIFY(c.loadFromText(kSubjects));
        QCOMPARE(ids(c.subjectsFor(classId)), expected);
        QCOMPARE(SubjectCatalogue::classLevelLabel(classId), label);
        // subjectsForClass yields as many subjects as subjectsFor for every row.
        QCOMPARE(c.subjectsForClass(classId).size(), expected.size());
    }

    void brokenAssetLeavesListsEmpty_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("list missing") << QByteArray(R"({"result":[]})");
        QTest::newRow("not a list") << QByteArray(R"({"categoryResult":{}})");
        // A single entry with a text id is enough to reject the whole asset.
        QTest::newRow("text id") << QByteArray(R"({"categoryResult":[{"id":3,"name":"A"},{"id":"4","name":"B"}]})");
        QTest::newRow("number name") << QByteArray(R"({"categoryResult":[{"id":3,"name":5}]})");
    }

    void brokenAssetLeavesListsEmpty()
    {
        QFETCH(QByteArray, text);
        SubjectCatalogue c(QString::fromLatin1(categorymodel::kAssetPath));
        // The good load comes first, so a failed load is shown to empty lists that were already
        // filled.
        QVERIFY(c.loadFromText(kSubjects));
        QVERIFY(!c.loadFromText(text));
        QVERIFY(!c.loaded());
        QVERIFY(!c.loadError().isEmpty());
        QVERIFY(c.allSubjects().isEmpty());
        QVERIFY(c.jssSubjects().isEmpty());
        QVERIFY(c.subjectsFor(16).isEmpty());
    }

    void loadsFileOnFirstUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("subject.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kSubjects);
        f.close();
        SubjectCatalogue c(path);
        // No load call here: this first query reads the file given to the constructor.
        QCOMPARE(c.entriesForClass(10), (QStringList{"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "21: PHYSICS"}));

        SubjectCatalogue missing(dir.filePath("none.json"));
        QVERIFY(missing.allSubjects().isEmpty());
        QVERIFY(!missing.loadError().isEmpty());
    }

    void entryCodec_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QVariant>("id");      // invalid: no row
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("back");     // rowToEntry of the row

        QTest::newRow("maths") << "3: MATHEMATICS" << QVariant(3) << " MATHEMATICS" << "3: MATHEMATICS";
        // The id is taken before the first colon and the subject after the last one, with its
        // leading blank kept; rowToEntry joins them with a bare colon, so "12: HISTORY: OLD" comes
        // back as "12: OLD".
        QTest::newRow("two colons") << "12: HISTORY: OLD" << QVariant(12) << " OLD" << "12: OLD";
        QTest::newRow("no blank") << "5:ART" << QVariant(5) << "ART" << "5:ART";
        QTest::newRow("no colon") << "MATHEMATICS" << QVariant() << "" << "";
        QTest::newRow("no id") << "X: MATHEMATICS" << QVariant() << "" << "";
    }

    void entryCodec()
    {
        QFETCH(QString, entry);
        QFETCH(QVariant, id);
        QFETCH(QString, subject);
        QFETCH(QString, back);
        const QVariantMap row = SubjectCatalogue::entryToRow(entry, 42);
        if (!id.isValid()) {
            QVERIFY(row.isEmpty());
            // An entry that gives no row is left out of entriesToRows.
            QVERIFY(SubjectCatalogue::entriesToRows({entry}, 42).isEmpty());
            return;
        }
        // The id is stored as a 64-bit integer.
        QCOMPARE(row.value("_id").metaType().id(), QMetaType::LongLong);
        QCOMPARE(row.value("_id").toLongLong(), id.toLongLong());
        QCOMPARE(row.value("subject").toString(), subject);
        QCOMPARE(row.value("user_id").toInt(), 42);
        QCOMPARE(SubjectCatalogue::rowToEntry(row), back);
    }

    void entriesOfSubjects()
    {
        SubjectCatalogue c(QString::fromLatin1(categorymodel::kAssetPath));
        QVERIFY(c.loadFromText(kSubjects));
        QCOMPARE(SubjectCatalogue::entryFor(c.allSubjects().first()), QString("3: MATHEMATICS"));
        // A whole real id such as 4.0 is written without a fraction.
        QCOMPARE(SubjectCatalogue::entryFor(QVariant(4.0), "ENGLISH LANGUAGE"), QString("4: ENGLISH LANGUAGE"));
        const QStringList pre = SubjectCatalogue::preselectedEntries();
        QCOMPARE(pre, (QStringList{"3: MATHEMATICS", "4: ENGLISH LANGUAGE"}));
        QCOMPARE(SubjectCatalogue::rowsToEntries(SubjectCatalogue::entriesToRows(pre, 1)), pre);
    }

    void classLevelsFromAsset()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("classLevel.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"result":[{"id":7,"name":"JSS 1"},{"id":16,"name":"BECD"}]})");
        f.close();
        // Passes an empty subject path and only a class-level asset; the levels keep the asset's
        // order, as maps of id and name.
        SubjectCatalogue c(QString(), path);
        const QVariantList levels = c.classLevels();
        QCOMPARE(levels.size(), 2);
        QCOMPARE(levels.at(1).toMap().value("name").toString(), QString("BECD"));
        QCOMPARE(levels.at(0).toMap().value("id").toInt(), 7);

        SubjectCatalogue broken(QString(), dir.filePath("none.json"));
        QVERIFY(broken.classLevels().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSubjectCatalogue)
#include "tst_subjectcatalogue.moc"
