/*
 * Tests the subject choice state against a catalogue read from a JSON asset in a temporary folder,
 * and a database helper in a fresh folder for each test. init writes the asset, installs a new
 * catalogue and database helper as the global instances, and stores user 101 in an in-memory score
 * box. Each test builds a SelectSubjectsState, loads the chips with getCategoryData, toggles
 * entries of the form "id: NAME" with tapChip, and may call registerSubjects. It then checks the
 * toasts, signals, navigation requests and stored rows. cleanup closes open toasts and clears each
 * global before destroying the object it pointed to.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Platform.h"
#include "SubjectCatalogue.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "subjects/SelectSubjectsState.h"
#include "util/Navigator.h"
#include "util/Utility.h"

namespace {
// Levels in both forms, one outside 0 to 4, and a name with a colon inside.
const char *const kSubjects = R"({"categoryResult":[
 {"id":3,"name":"MATHEMATICS","level":0},
 {"id":4,"name":"ENGLISH LANGUAGE","level":"0"},
 {"id":18,"name":"BASIC SCIENCE","level":2},
 {"id":10,"name":"PHYSICS","level":1},
 {"id":30,"name":"AGRICULTURE","level":4},
 {"id":31,"name":"HOME ECONOMICS","level":"3"},
 {"id":32,"name":"FRENCH","level":5},
 {"id":33,"name":"HISTORY: NIGERIA","level":"1"}
]})";

// Takes the "id" of each chip map as a 64-bit integer, keeping the chips' order, so the result can
// be compared with a list of expected ids; a chip without an id gives 0.
QList<qint64> idsOf(const QVariantList &chips)
{
    QList<qint64> ids;
    for (const QVariant &c : chips)
        ids << c.toMap().value(QStringLiteral("id")).toLongLong();
    return ids;
}
} // namespace

// The subject choice: chips of the class, the choice, and the save of five rows.
class TstSelectSubjects : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_assetPath;
    std::unique_ptr<SubjectCatalogue> m_catalogue;
    std::unique_ptr<DatabaseHelper> m_db;
    std::unique_ptr<QTemporaryDir> m_dbDir;

    // Truncate matters when a shorter text replaces a longer one: without it, the retry test's
    // short non-JSON text would leave the tail of the earlier asset in the file.
    void writeAsset(const QByteArray &text)
    {
        QFile f(m_assetPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // QVERIFY returns from the function it is in, which only compiles in a function returning
    // void, so the wait sits in a lambda that is called at once; on timeout the failure is
    // recorded and rows comes back empty.
    QVariantList ownRows(const QVariant &userId)
    {
        QVariantList rows;
        bool done = false;
        m_db->querySubjectBtUser(QStringLiteral("subjectsTable"), userId, [&](const DbResult &r) {
            rows = r.rows;
            done = true;
        });
        [&] { QVERIFY(QTest::qWaitFor([&] { return done; }, 5000)); }();
        return rows;
    }

    // This helper returns void, so QVERIFY can be used directly, both inside the callback for the
    // insert's result and for the wait.
    void insertRow(const QVariantMap &row)
    {
        bool done = false;
        m_db->insert(row, QStringLiteral("subjectsTable"), [&](const DbResult &r) {
            QVERIFY(r.ok());
            done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
    }

    // Closing every open toast by its id makes each test's toast count start at zero.
    static void closeToasts()
    {
        for (const QVariant &t : Utility::instance()->openToasts())
            Utility::instance()->closeToast(t.toMap().value(QStringLiteral("id")).toInt());
    }

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    // Both hub names are registered so the navigator can resolve the screen that the save moves to
    // in either layout.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_assetPath = m_dir.filePath(QStringLiteral("subject.json"));
        for (const char *name : {"Home", "DesktopDasboardApp"})
            Navigator::instance()->registerScreen(QString::fromLatin1(name),
                                                  QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name))));
    }

    // Box::closeAll runs before the new box is opened, so a level_id stored by the previous data
    // row is gone; the "none stored" row depends on that.
    void init()
    {
        writeAsset(kSubjects);
        m_catalogue = std::make_unique<SubjectCatalogue>(m_assetPath);
        SubjectCatalogue::setInstance(m_catalogue.get());
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"))->put(QStringLiteral("user_id"), 101);
        m_dbDir = std::make_unique<QTemporaryDir>();
        m_db = std::make_unique<DatabaseHelper>(m_dbDir->path());
        DatabaseHelper::setInstance(m_db.get());
    }

    void cleanup()
    {
        closeToasts();
        DatabaseHelper::setInstance(nullptr);
        m_db.reset();
        m_dbDir.reset();
        SubjectCatalogue::setInstance(nullptr);
        m_catalogue.reset();
    }

    // Each level is given either as a number or as text, and both forms expect the same chips, in
    // the asset's order. Levels 7 and 9 expect the subjects of levels 0, 2 and 4 (3, 4, 18, 30);
    // 10 and 12 expect those of 0 and 1 (3, 4, 10, 33); 16 expects those of 0, 4 and 3. Levels 13
    // to 15, 99 and no level expect all eight, including 32, whose level 5 is outside 0 to 4.
    void chipsOfTheClass_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QList<qint64>>("ids");
        const QList<qint64> jss{3, 4, 18, 30}, sss{3, 4, 10, 33}, becd{3, 4, 30, 31},
                all{3, 4, 18, 10, 30, 31, 32, 33};
        QTest::newRow("JSS 1") << QVariant(7) << jss;
        QTest::newRow("JSS 3 as text") << QVariant("9") << jss;
        QTest::newRow("SSS 1") << QVariant(10) << sss;
        QTest::newRow("SSS 1 as text") << QVariant("10") << sss;
        QTest::newRow("SSS 3") << QVariant(12) << sss;
        QTest::newRow("16") << QVariant(16) << becd;
        QTest::newRow("16 as text") << QVariant("16") << becd;
        QTest::newRow("NECO") << QVariant(13) << all;
        QTest::newRow("JAMB") << QVariant(14) << all;
        QTest::newRow("WAEC as text") << QVariant("15") << all;
        QTest::newRow("another number") << QVariant(99) << all;
        QTest::newRow("none stored") << QVariant() << all;
    }
    void chipsOfTheClass()
    {
        QFETCH(QVariant, level);
        QFETCH(QList<qint64>, ids);
        if (level.isValid())
            Box::score()->put(QStringLiteral("level_id"), level);
        SelectSubjectsState s;
        QVERIFY(s.subjects().isEmpty()); // nothing before the asset is read
        // Mathematics and English are chosen from the start, before any asset is read.
        QCOMPARE(s.chosenSubjects(), (QStringList{"3: MATHEMATICS", "4: ENGLISH LANGUAGE"}));
        s.getCategoryData();
        QVERIFY(s.loaded());
        QCOMPARE(s.loadError(), QString());
        QCOMPARE(idsOf(s.subjects()), ids);
        QCOMPARE(s.subjects().first().toMap().value(QStringLiteral("entry")).toString(),
                 QStringLiteral("3: MATHEMATICS"));
    }

    void fewerThanFiveIsRefused_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::newRow("the two preselected") << QStringList{};
        // Each row ends below five: no taps leave 2, and two taps make 4. The last row reaches 5
        // with three taps, then tapping "3: MATHEMATICS" unchooses it and leaves 4.
        QTest::newRow("four") << QStringList{"10: PHYSICS", "33: HISTORY: NIGERIA"};
        QTest::newRow("five less one") << QStringList{"10: PHYSICS", "18: BASIC SCIENCE", "30: AGRICULTURE",
                                                      "3: MATHEMATICS"};
    }
    void fewerThanFiveIsRefused()
    {
        QFETCH(QStringList, taps);
        SelectSubjectsState s;
        s.setNavigate(false);
        s.getCategoryData();
        for (const QString &t : taps)
            s.tapChip(t);
        // The refusal is synchronous: registerSubjects returns false, no save starts and one Error
        // toast is shown. After a short wait, no saved signal and no row for user 101 have
        // appeared.
        QSignalSpy saved(&s, &SelectSubjectsState::saved);
        QVERIFY(!s.registerSubjects());
        QVERIFY(!s.isSaving());
        const QVariantList toasts = Utility::instance()->openToasts();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Error"));
        QCOMPARE(toasts.first().toMap().value(QStringLiteral("message")).toString(),
                 QStringLiteral("Subjects must be five"));
        QTest::qWait(50);
        QVERIFY(saved.isEmpty());
        QVERIFY(ownRows(101).isEmpty());
    }

    // From the two preselected entries, three taps reach five and emit chosenChanged three times.
    // A tap on a new entry while five are chosen is ignored without a signal. Tapping a chosen
    // entry removes it, and a new entry then goes to the end of the list.
    void chipRuleKeepsAtMostFive()
    {
        SelectSubjectsState s;
        s.getCategoryData();
        QSignalSpy changed(&s, &SelectSubjectsState::chosenChanged);
        for (const char *e : {"10: PHYSICS", "18: BASIC SCIENCE", "30: AGRICULTURE"})
            s.tapChip(QString::fromLatin1(e));
        QCOMPARE(s.chosenSubjects().size(), 5);
        s.tapChip(QStringLiteral("32: FRENCH")); // full: nothing, no notification
        QCOMPARE(changed.size(), 3);
        QVERIFY(!s.isChosen(QStringLiteral("32: FRENCH")));
        s.tapChip(QStringLiteral("4: ENGLISH LANGUAGE"));
        QVERIFY(!s.isChosen(QStringLiteral("4: ENGLISH LANGUAGE")));
        s.tapChip(QStringLiteral("32: FRENCH"));
        QCOMPARE(s.chosenSubjects().last(), QStringLiteral("32: FRENCH"));
    }

    void savesFiveRowsAndGoesToTheHub_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("hub");
        QTest::newRow("windows") << true << "DesktopDasboardApp";
        QTest::newRow("phone") << false << "Home";
    }
    void savesFiveRowsAndGoesToTheHub()
    {
        QFETCH(bool, windows);
        QFETCH(QString, hub);
        Platform::instance()->setWindowsLayout(windows);
        // Another student's row stays; this student's earlier row is replaced.
        insertRow({{"user_id", 202}, {"_id", 5}, {"subject", " CIVIC EDUCATION"}});
        // This earlier row of user 101 holds FRENCH, which is not among the five chosen, so a
        // count of exactly five rows shows that it was replaced.
        insertRow({{"user_id", 101}, {"_id", 32}, {"subject", " FRENCH"}});

        SelectSubjectsState s;
        s.getCategoryData();
        // Trace: the first tap on "3: MATHEMATICS" removes the preselected entry and leaves
        // English. Three taps add Physics, History and Basic Science, and the last tap adds
        // Mathematics back at the end, giving the order below.
        for (const char *e : {"3: MATHEMATICS", "10: PHYSICS", "33: HISTORY: NIGERIA", "18: BASIC SCIENCE",
                              "3: MATHEMATICS"})
            s.tapChip(QString::fromLatin1(e));
        const QStringList order{"4: ENGLISH LANGUAGE", "10: PHYSICS", "33: HISTORY: NIGERIA", "18: BASIC SCIENCE",
                                "3: MATHEMATICS"};
        QCOMPARE(s.chosenSubjects(), order);

        QSignalSpy saved(&s, &SelectSubjectsState::saved);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceTopRequested);
        // registerSubjects returns true at once, and isSaving stays true until the database
        // answers. The saved signal carries the hub name, and the navigator gets one replaceTop
        // request whose third argument is that same name.
        QVERIFY(s.registerSubjects());
        QVERIFY(s.isSaving());
        QVERIFY(saved.wait(5000));
        QCOMPARE(saved.first().first().toString(), hub);
        QCOMPARE(nav.size(), 1);
        QCOMPARE(nav.first().at(2).toString(), hub);
        // The Windows hub's frameless window replaces the titled one at once, with no
        // transition between pages of two window shapes.
        QCOMPARE(nav.first().at(3).toBool(), !windows);

        const QVariantList rows = ownRows(101);
        QCOMPARE(rows.size(), 5);
        // Each stored subject is the name after the id with its leading blank kept, for example "
        // ENGLISH LANGUAGE" for "4: ENGLISH LANGUAGE", and the rows follow the chosen order.
        QCOMPARE(rows.first().toMap().value(QStringLiteral("subject")).toString(), QStringLiteral(" ENGLISH LANGUAGE"));
        QCOMPARE(rows.first().toMap().value(QStringLiteral("user_id")).toLongLong(), 101);
        // Read back as entries: the same, except a name with a colon keeps only its end.
        QCOMPARE(SubjectCatalogue::rowsToEntries(rows),
                 (QStringList{"4: ENGLISH LANGUAGE", "10: PHYSICS", "33: NIGERIA", "18: BASIC SCIENCE",
                              "3: MATHEMATICS"}));
        QCOMPARE(ownRows(202).size(), 1);
    }

    void failedSaveStaysAndLosesNothing()
    {
        // A database that cannot be opened: its folder is taken by a file.
        QTemporaryDir broken;
        // DatabaseHelper::folderName gives the folder the helper wants under its path; a plain
        // file with that name stops the folder from being made.
        QFile blocker(broken.filePath(DatabaseHelper::folderName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DatabaseHelper badDb(broken.path());
        DatabaseHelper::setInstance(&badDb);

        SelectSubjectsState s;
        s.getCategoryData();
        for (const char *e : {"10: PHYSICS", "18: BASIC SCIENCE", "30: AGRICULTURE"})
            s.tapChip(QString::fromLatin1(e));
        QSignalSpy failed(&s, &SelectSubjectsState::saveFailed);
        QSignalSpy nav(Navigator::instance(), &Navigator::replaceTopRequested);
        QVERIFY(s.registerSubjects());
        QVERIFY(failed.wait(5000));
        // The global goes back to the fixture's helper before badDb, a local, is destroyed at the
        // end of this function.
        DatabaseHelper::setInstance(m_db.get());
        // After the failure there is no navigation, the five chosen entries are kept for another
        // attempt, and one toast shows the failure message.
        QVERIFY(!s.isSaving());
        QVERIFY(nav.isEmpty());
        QCOMPARE(s.chosenSubjects().size(), 5);
        const QVariantList toasts = Utility::instance()->openToasts();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().toMap().value(QStringLiteral("message")).toString(),
                 SelectSubjectsState::saveFailedMessage());
    }

    void undecodableAssetIsReportedAndCanBeRetried()
    {
        // With no level_id in the box, the later successful load shows all eight subjects.
        writeAsset("<html>not json</html>");
        SelectSubjectsState s;
        s.getCategoryData();
        QVERIFY(!s.loaded());
        QCOMPARE(s.loadError(), SelectSubjectsState::loadFailedMessage());
        QVERIFY(s.subjects().isEmpty());
        QVERIFY(!s.registerSubjects()); // only the two preselected exist

        // The same state object loads again once the asset is valid, and this clears the earlier
        // error.
        writeAsset(kSubjects);
        s.getCategoryData();
        QVERIFY(s.loaded());
        QCOMPARE(s.loadError(), QString());
        QCOMPARE(s.subjects().size(), 8);
    }
};

QTEST_GUILESS_MAIN(TstSelectSubjects)
#include "tst_selectsubjects.moc"
