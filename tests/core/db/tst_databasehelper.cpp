/*
 * Checks DatabaseHelper, which carries out each database operation away from the caller and hands
 * a DbResult to the caller's callback on the UI thread. wait starts one operation, runs the event
 * loop for up to five seconds and stops the whole run if no answer comes or it comes on another
 * thread; insert and all wrap it for the common cases. readRaw opens the database file itself with
 * sqlite3, read-only, to check the schema and stored types without going through the helper. init
 * gives each test a new helper on the temporary folder, and cleanup destroys it before removing
 * the database folder, so each test starts with empty tables. ThreadBoundCallback counts every
 * copy, move, end and call made away from the thread that created it.
 */
#include <QSignalSpy>
#include <QTest>

#include <QJSEngine>

#include <algorithm>
#include <atomic>
#include <memory>

#include <sqlite3.h>

#include "db/DatabaseHelper.h"

namespace {

// Runs one operation and waits for its result on this (the UI) thread.
DbResult wait(const std::function<void(DatabaseHelper::Callback)> &start)
{
    // An empty optional means "no answer yet", which any DbResult, even a failed one, replaces.
    std::optional<DbResult> result;
    bool onUiThread = false;
    // The lambda captures locals by reference; wait does not return until the result is set or the
    // run is stopped, so the captures never outlive the frame.
    start([&](const DbResult &r) {
        // Recorded at delivery time, so the check covers the thread that actually called back.
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        result = r;
    });
    // qWaitFor keeps processing events, which is what lets a result queued to this thread arrive.
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 5000))
        qFatal("database operation did not answer");
    if (!onUiThread)
        qFatal("result delivered off the UI thread");
    return *result;
}

QVariantMap row(std::initializer_list<std::pair<QString, QVariant>> pairs)
{
    QVariantMap m;
    for (const auto &p : pairs)
        m.insert(p.first, p.second);
    return m;
}

// Reads straight from the file, beside the helper.
QList<QStringList> readRaw(const QString &path, const char *sql)
{
    QList<QStringList> out;
    sqlite3 *db = nullptr;
    // sqlite3_open_v2 can hand back a handle even when opening fails, so it is closed on that path
    // too.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList r;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                r << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            out << r;
        }
    }
    // Both sqlite3 calls accept a null handle, so this path also covers a failed prepare.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// A callback that counts what is done to it away from the thread that made it (a copy,
// a move, its end) and its calls. A script callback allows none of the first: its
// values belong to the script engine's thread.
struct ThreadBoundCallback
{
    // Shared by every copy through the shared pointer, so the counts survive copies that the
    // helper makes and drops elsewhere.
    struct Tally
    {
        // Fixed when the first callback creates its tally, so all copies are judged against that
        // thread.
        QThread *home = QThread::currentThread();
        // Atomic because the notes can come from the database thread while the test thread reads
        // them.
        std::atomic<int> away{0};
        std::atomic<int> calls{0};
    };
    std::shared_ptr<Tally> tally = std::make_shared<Tally>();

    ThreadBoundCallback() = default;
    ThreadBoundCallback(const ThreadBoundCallback &other) : tally(other.tally) { note(); }
    // The move copies the shared pointer instead of moving it, so the moved-from object still has
    // a tally for its own destructor's note.
    ThreadBoundCallback(ThreadBoundCallback &&other) noexcept : tally(other.tally) { note(); }
    ThreadBoundCallback &operator=(const ThreadBoundCallback &) = delete;
    // Ending a copy is counted as well, since freeing script values off their thread is part of
    // what the test rules out.
    ~ThreadBoundCallback() { note(); }

    void note() const
    {
        if (QThread::currentThread() != tally->home)
            ++tally->away;
    }
    void operator()(const DbResult &) const
    {
        // A call made away from home counts both as a call and as away.
        note();
        ++tally->calls;
    }
};

} // namespace

class TestDatabaseHelper : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DatabaseHelper> m_db;

    DatabaseHelper &db() { return *m_db; }

    qint64 insert(const QVariantMap &r, const QString &table)
    {
        // For inserts the value is what the tests compare: above zero on success, zero when the
        // row was not stored.
        return wait([&](auto cb) { db().insert(r, table, cb); }).value;
    }
    QVariantList all(const QString &table)
    {
        const DbResult r = wait([&](auto cb) { db().queryAll(table, cb); });
        // Stops the run at once, so a failed query cannot pass as an empty table in later
        // comparisons.
        if (!r.ok())
            qFatal("queryAll failed");
        return r.rows;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_db = std::make_unique<DatabaseHelper>(m_dir.path());
    }

    void cleanup()
    {
        // The helper is ended before its folder is removed, and its end lets queued writes finish,
        // so nothing writes into the folder afterwards.
        m_db.reset();
        QDir(m_dir.path() + "/QuillmereGame").removeRecursively();
    }

    void freshInstallCreatesFolderAndSchema()
    {
        QVERIFY(all("subjectsTable").isEmpty());
        const QString folder = m_dir.path() + "/QuillmereGame";
        QCOMPARE(db().databasePath(), folder + "/studentsdb281.db");
        QVERIFY(QFile::exists(db().databasePath()));
        // The database file must give group and others neither read nor write.
        QCOMPARE(QFileInfo(db().databasePath()).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                                                 | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        // Ordering by rowid gives the tables in the order they were created, which is compared
        // against tableNames.
        const auto tables = readRaw(db().databasePath(), "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
        QCOMPARE(tables.size(), 5);
        QStringList names;
        for (const auto &t : tables)
            names << t.at(0);
        QCOMPARE(names, DatabaseHelper::tableNames());
        QCOMPARE(names, (QStringList{"subjectScoreTablename", "subjectOfflineHistoryScoreTablename", "subjectsTable",
                                     "levelsTable", "studentRegTablename"}));
        // Pins the exact SQL; in this table _id is declared with no type, only PRIMARY KEY.
        QCOMPARE(tables.at(0).at(1), QString("CREATE TABLE subjectScoreTablename (_id PRIMARY KEY, user_id int null, "
                                             "subject varchar(255) not null, Millionairescore int null, Famescore int null)"));
        QCOMPARE(tables.at(2).at(1), QString("CREATE TABLE subjectsTable (_id int null, user_id int null, "
                                             "subject varchar(255) not null)"));
        for (const QString &t : names) {
            const auto cols = readRaw(db().databasePath(), qPrintable(QString("SELECT name FROM pragma_table_info('%1')").arg(t)));
            QStringList colNames;
            for (const auto &c : cols)
                colNames << c.at(0);
            // Each table's columns, in declared order, must equal the helper's own column list for
            // that table.
            QCOMPARE(colNames, DatabaseHelper::columnNames(t));
        }
        QCOMPARE(DatabaseHelper::columnNames("studentRegTablename").size(), 27);
        // The schema version is stored as 1 in the file.
        QCOMPARE(readRaw(db().databasePath(), "PRAGMA user_version"), (QList<QStringList>{{"1"}}));
    }

    void reopenKeepsRows()
    {
        QVERIFY(insert(row({{"_id", 3}, {"user_id", 1}, {"subject", "MATHEMATICS"}}), "subjectScoreTablename") > 0);
        // A new helper on the same folder must find the stored row and must not recreate the
        // table.
        m_db = std::make_unique<DatabaseHelper>(m_dir.path());
        QCOMPARE(all("subjectScoreTablename").size(), 1);
    }

    void secondStartOfASubjectAnswersZero()
    {
        const QVariantMap r = row({{"_id", 3}, {"user_id", 1}, {"subject", "MATHEMATICS"}});
        QVERIFY(insert(r, "subjectScoreTablename") > 0);
        // The expected conflict is quiet.
        QTest::failOnWarning(QRegularExpression("DatabaseHelper"));
        // Reuses _id 3 for another student: the primary key refuses it, the answer is 0, and the
        // first row stays as it was.
        QCOMPARE(insert(row({{"_id", 3}, {"user_id", 2}, {"subject", "MATHEMATICS"}}), "subjectScoreTablename"), 0);
        const QVariantList rows = all("subjectScoreTablename");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).toMap().value("user_id").toInt(), 1);
        QVERIFY(rows.at(0).toMap().value("Famescore").isNull());
    }

    void otherInsertFailuresAreLogged()
    {
        // Leaving out the not-null subject is a real error: it is logged with the reason and
        // reported as failed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DatabaseHelper insert into subjectsTable failed:.*NOT NULL"));
        const DbResult r = wait([&](auto cb) { db().insert(row({{"_id", 3}}), "subjectsTable", cb); });
        QCOMPARE(r.value, 0);
        QVERIFY(!r.ok());
    }

    void namesOutsideTheFiveTablesAreRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("rowMap");
        QTest::newRow("system table") << "sqlite_master" << row({{"name", "x"}});
        QTest::newRow("injected table") << "subjectsTable; DROP TABLE subjectsTable" << row({{"subject", "x"}});
        QTest::newRow("injected column") << "subjectsTable" << row({{"subject\") VALUES ('x'); --", "x"}});
        // Famescore is a column of the score table, not of subjectsTable, so this name is refused
        // as unknown.
        QTest::newRow("unknown column") << "subjectsTable" << row({{"Famescore", 1}, {"subject", "x"}});
    }

    void namesOutsideTheFiveTablesAreRefused()
    {
        QFETCH(QString, table);
        QFETCH(QVariantMap, rowMap);
        // Every refusal logs a warning containing "refused" before any SQL is built.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        const DbResult r = wait([&](auto cb) { db().insert(rowMap, table, cb); });
        QCOMPARE(r.value, 0);
        QVERIFY(r.error.contains("unknown"));
        // For subjectsTable only a column was bad, and the table itself is valid, so querying it
        // is skipped.
        if (table != "subjectsTable")
            QVERIFY(!wait([&](auto cb) { db().queryAll(table, cb); }).ok());
        // Nothing was inserted and no table was dropped by the injected text.
        QVERIFY(all("subjectsTable").isEmpty());
        QCOMPARE(DatabaseHelper::tableNames().size(), 5);
    }

    void updatesRefuseUnknownColumns()
    {
        insert(row({{"_id", 3}, {"user_id", 1}, {"subject", "M"}}), "subjectScoreTablename");
        // A map key shaped like part of a SET clause must be refused, not spliced into the
        // statement.
        const QVariantMap injected = row({{"_id", 3}, {"Famescore = 99, subject", "x"}});
        QVERIFY(!wait([&](auto cb) { db().updatequeryOneMillionaire(injected, 1, cb); }).ok());
        QVERIFY(!wait([&](auto cb) { db().updatequeryOneMillionaireOffline(row({{"gameType; --", 1}}), 1, "M", cb); }).ok());
        // An update with no columns at all is refused too.
        QVERIFY(!wait([&](auto cb) { db().updatequeryOneMillionaire(QVariantMap(), 1, cb); }).ok());
        // Famescore is still null, so none of the refused updates reached the row.
        QVERIFY(all("subjectScoreTablename").at(0).toMap().value("Famescore").isNull());
    }

    void querySubjectBtUserNeedsAUserColumn()
    {
        // The test expects this query to be refused for levelsTable.
        QVERIFY(!wait([&](auto cb) { db().querySubjectBtUser("levelsTable", 1, cb); }).ok());
        insert(row({{"_id", 3}, {"user_id", 7}, {"subject", " MATHEMATICS"}}), "subjectsTable");
        insert(row({{"_id", 4}, {"user_id", 8}, {"subject", " ENGLISH"}}), "subjectsTable");
        // A user id from the box may be a text.
        const DbResult r = wait([&](auto cb) { db().querySubjectBtUser("subjectsTable", "7", cb); });
        QVERIFY(r.ok());
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows.at(0).toMap().value("subject").toString(), QString(" MATHEMATICS"));
    }

    void scoreUpdatesMatchTheFirstStudentOnly()
    {
        insert(row({{"_id", 5}, {"user_id", 1}, {"subject", "PHYSICS"}}), "subjectScoreTablename");
        // Repeats _id 5, which the primary key refuses, so only student 1's row exists.
        insert(row({{"_id", 5}, {"user_id", 2}, {"subject", "PHYSICS"}}), "subjectScoreTablename");
        auto update = [&](const QVariantMap &r, const QVariant &user) {
            const DbResult res = wait([&](auto cb) { db().updatequeryOneMillionaire(r, user, cb); });
            return res.ok() ? res.value : -1;
        };
        // Student 2 has no row with _id 5, so nothing is updated and the answer is 0.
        QCOMPARE(update(row({{"_id", 5}, {"Millionairescore", 7}}), 2), 0);
        QCOMPARE(update(row({{"_id", 5}, {"Millionairescore", "12"}}), 1), 1); // the prize ladder sends text
        // The update is keyed on _id, so a map without it matches no row.
        QCOMPARE(update(row({{"Famescore", 3}}), 1), 0);                        // no "_id": no row
        QCOMPARE(update(row({{"_id", 5}, {"Famescore", 9}}), 1), 1);
        const QVariantMap stored = all("subjectScoreTablename").at(0).toMap();
        // The text "12" was stored as an integer, as the stored type shows.
        QCOMPARE(stored.value("Millionairescore").metaType().id(), QMetaType::LongLong);
        QCOMPARE(stored.value("Millionairescore").toInt(), 12);
        QCOMPARE(stored.value("Famescore").toInt(), 9);
        QCOMPARE(stored.value("user_id").toInt(), 1);
    }

    void historyUpdateLeavesZeroScoresAlone()
    {
        // History rows are inserted without an _id; each game is a row of its own.
        auto game = [&](int user, const char *subject, int score) {
            return insert(row({{"subject", subject}, {"Millionairescore", score}, {"gameType", "Mill."},
                               {"user_id", user}, {"timePlayed", "2023-05-04 3:07 PM"}}),
                          "subjectOfflineHistoryScoreTablename");
        };
        QVERIFY(game(1, "MATHEMATICS", 0) > 0);
        QVERIFY(game(1, "MATHEMATICS", 5) > 0);
        QVERIFY(game(1, "MATHEMATICS", 8) > 0);
        QVERIFY(game(2, "MATHEMATICS", 5) > 0);
        QVERIFY(game(1, "PHYSICS", 5) > 0);
        const DbResult r = wait([&](auto cb) {
            db().updatequeryOneMillionaireOffline(row({{"Millionairescore", 10}, {"timePlayed", "later"}}), 1,
                                                  "MATHEMATICS", cb);
        });
        QVERIFY(r.ok());
        // Student 1 has three MATHEMATICS games, scored 0, 5 and 8; the 0 is left alone, so 2 rows
        // change. Student 2's game and the PHYSICS game are untouched, giving 0, 10, 10, 5, 5 in
        // insertion order.
        QCOMPARE(r.value, 2);
        QList<int> scores;
        for (const QVariant &v : all("subjectOfflineHistoryScoreTablename")) {
            scores << v.toMap().value("Millionairescore").toInt();
            // No history row gets an _id, even after the update.
            QVERIFY(v.toMap().value("_id").isNull());
        }
        QCOMPARE(scores, (QList<int>{0, 10, 10, 5, 5}));
    }

    void queryOnBySubject_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<int>("rows"); // -1: fails
        QTest::newRow("12") << "12" << 1;
        QTest::newRow("13") << "13" << 0;
        // Any argument that is not a plain integer fails rather than matching rows.
        QTest::newRow("text") << "twelve" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("injection") << "12 OR 1=1" << -1;
    }

    void queryOnBySubject()
    {
        QFETCH(QString, arg);
        QFETCH(int, rows);
        // A number from QML arrives as a real: it is stored as the integer.
        insert(row({{"_id", 12.0}, {"user_id", 1}, {"subject", "CHEMISTRY"}, {"Famescore", 4}}), "subjectScoreTablename");
        insert(row({{"_id", 14}, {"user_id", 1}, {"subject", "BIOLOGY"}}), "subjectScoreTablename");
        // Both ids are stored with integer type, which is why the argument "12" finds the row
        // inserted as 12.0.
        QCOMPARE(readRaw(db().databasePath(), "SELECT typeof(_id) FROM subjectScoreTablename"),
                 (QList<QStringList>{{"integer"}, {"integer"}}));
        const DbResult r = wait([&](auto cb) { db().queryOnBySubject(arg, cb); });
        QCOMPARE(r.ok() ? int(r.rows.size()) : -1, rows);
        if (rows == 1) {
            const QVariantMap m = r.rows.at(0).toMap();
            // Only three columns come back; QVariantMap keeps its keys sorted, so the order is
            // alphabetical.
            QCOMPARE(m.keys(), (QStringList{"Famescore", "Millionairescore", "subject"}));
            QCOMPARE(m.value("subject").toString(), QString("CHEMISTRY"));
        }
    }

    void fameAndMillionaireColumns()
    {
        insert(row({{"_id", 1}, {"user_id", 1}, {"subject", "A"}, {"Famescore", 2}, {"Millionairescore", 3}}),
               "subjectScoreTablename");
        const DbResult fame = wait([&](auto cb) { db().queryOneFame(cb); });
        // Each of the two queries returns just its own score column and the subject.
        QCOMPARE(fame.rows.at(0).toMap().keys(), (QStringList{"Famescore", "subject"}));
        const DbResult mill = wait([&](auto cb) { db().queryOneMillionaire(cb); });
        QCOMPARE(mill.rows.at(0).toMap().keys(), (QStringList{"Millionairescore", "subject"}));
        QCOMPARE(mill.rows.at(0).toMap().value("Millionairescore").toInt(), 3);
    }

    void deletes()
    {
        for (int user : {1, 1, 2})
            insert(row({{"subject", "M"}, {"Millionairescore", 1}, {"gameType", "Mill."}, {"user_id", user}}),
                   "subjectOfflineHistoryScoreTablename");
        insert(row({{"_id", 3}, {"user_id", 1}, {"subject", " M"}}), "subjectsTable");
        insert(row({{"_id", 3}, {"user_id", 2}, {"subject", " M"}}), "subjectsTable");

        QSignalSpy changed(&db(), &DatabaseHelper::tableChanged);
        QCOMPARE(wait([&](auto cb) { db().deleteAllMessage(cb); }).value, 3); // every student's history
        QVERIFY(all("subjectOfflineHistoryScoreTablename").isEmpty());
        // Removes only student 1's subject row; student 2's row stays.
        QCOMPARE(wait([&](auto cb) { db().deleteSubjectByUserId(1, cb); }).value, 1);
        QCOMPARE(all("subjectsTable").size(), 1);
        // One tableChanged per delete; the queries in between emit none.
        QCOMPARE(changed.count(), 2);
    }

    // The teacher view's "Clear score" removes the signed-in student's history only:
    // the other students' games on the device stay.
    void historyDeleteOfOneStudent_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("two games of student 1") << 1 << 2 << QList<int>{2};
        QTest::newRow("one game of student 2") << 2 << 1 << QList<int>{1, 1};
        QTest::newRow("a student without games") << 3 << 0 << QList<int>{1, 1, 2};
    }
    void historyDeleteOfOneStudent()
    {
        QFETCH(int, user);
        QFETCH(int, deleted);
        QFETCH(QList<int>, left);
        for (int u : {1, 1, 2})
            insert(row({{"subject", "M"}, {"Millionairescore", 1}, {"gameType", "Mill."}, {"user_id", u}}),
                   "subjectOfflineHistoryScoreTablename");
        // The answer is the number of rows removed, 0 for a student without games.
        QCOMPARE(wait([&](auto cb) { db().deleteHistoryByUserId(user, cb); }).value, deleted);
        QList<int> users;
        for (const QVariant &r : all("subjectOfflineHistoryScoreTablename"))
            users << r.toMap().value("user_id").toInt();
        // Sorted because the order of the remaining rows is not part of what is checked.
        std::sort(users.begin(), users.end());
        QCOMPARE(users, left);
    }

    void replaceSubjectsIsAllOrNothing()
    {
        insert(row({{"_id", 3}, {"user_id", 1}, {"subject", " MATHEMATICS"}}), "subjectsTable");
        insert(row({{"_id", 9}, {"user_id", 2}, {"subject", " ART"}}), "subjectsTable");

        // The second row lacks its (not null) subject: nothing changes.
        const QVariantList bad{row({{"_id", 4}, {"subject", " ENGLISH"}}), row({{"_id", 5}})};
        QVERIFY(!wait([&](auto cb) { db().replaceSubjects(1, bad, cb); }).ok());
        // The failed replacement left student 1's single old subject in place.
        QCOMPARE(wait([&](auto cb) { db().querySubjectBtUser("subjectsTable", 1, cb); }).rows.size(), 1);

        const QVariantList good{row({{"_id", 4}, {"subject", " ENGLISH"}}), row({{"_id", 5}, {"subject", " PHYSICS"}})};
        const DbResult r = wait([&](auto cb) { db().replaceSubjects(1, good, cb); });
        QVERIFY(r.ok());
        // The answer counts the rows written by the replacement.
        QCOMPARE(r.value, 2);
        const QVariantList mine = wait([&](auto cb) { db().querySubjectBtUser("subjectsTable", 1, cb); }).rows;
        QCOMPARE(mine.size(), 2);
        QCOMPARE(mine.at(1).toMap().value("subject").toString(), QString(" PHYSICS"));
        QCOMPARE(all("subjectsTable").size(), 3); // the other student's row stays
    }

    void writesStartedWithoutWaitingRunInOrder()
    {
        for (int i = 1; i <= 20; ++i)
            db().insert(row({{"_id", i}, {"user_id", 1}, {"subject", "S"}}), "subjectScoreTablename", DatabaseHelper::Callback());
        // This delete only touches subjectsTable, so the score table keeps 20 rows; the query
        // queued after them sees all 20 inserts.
        db().deleteSubjectByUserId(1, DatabaseHelper::Callback());
        QCOMPARE(all("subjectScoreTablename").size(), 20);
        // Destroying the helper lets queued writes finish.
        for (int i = 21; i <= 30; ++i)
            db().insert(row({{"_id", i}, {"user_id", 1}, {"subject", "S"}}), "subjectScoreTablename", DatabaseHelper::Callback());
        // The new helper reads 30 rows, so none of the ten inserts queued on the old helper was
        // lost.
        m_db = std::make_unique<DatabaseHelper>(m_dir.path());
        QCOMPARE(all("subjectScoreTablename").size(), 30);
    }

    // Every callback is copied, called and let go of on the helper's thread only, also
    // by the operations the helper refuses: a script callback copied on the database
    // thread raced the script engine's own allocations (a crash under load).
    void callbacksStayOnTheHelpersThread_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("query") << "query";
        QTest::newRow("write") << "write";
        QTest::newRow("delete") << "delete";
        QTest::newRow("refused table") << "refused";
    }
    void callbacksStayOnTheHelpersThread()
    {
        QFETCH(QString, operation);
        ThreadBoundCallback callback;
        // A copy of the shared tally stays readable after the helper has dropped all its copies of
        // the callback.
        const auto tally = callback.tally;
        if (operation == "query")
            db().queryAll("subjectsTable", callback);
        else if (operation == "write")
            db().insert(row({{"_id", 3}, {"user_id", 1}, {"subject", " M"}}), "subjectsTable", callback);
        else if (operation == "delete")
            db().deleteSubjectByUserId(1, callback);
        else
            db().queryAll("noSuchTable", callback);
        // Exactly one call, and the test waits up to five seconds for it.
        QTRY_COMPARE_WITH_TIMEOUT(tally->calls.load(), 1, 5000);
        // The helper's end waits for its thread: nothing of the call is left there after it.
        m_db.reset();
        QCOMPARE(tally->calls.load(), 1);
        // No copy, move, end or call of the callback happened on any thread but the test's own.
        QCOMPARE(tally->away.load(), 0);
    }

    void callableFromScript()
    {
        QJSEngine engine;
        // The engine must not delete the helper, which m_db still owns and frees itself.
        QJSEngine::setObjectOwnership(m_db.get(), QJSEngine::CppOwnership);
        engine.globalObject().setProperty("db", engine.newQObject(m_db.get()));
        engine.evaluate(R"(
            var id = -1, rows = null, err = null;
            db.insert({"_id": 3, "user_id": 1, "subject": "MATHEMATICS"}, "subjectScoreTablename",
                      function(value, error) { id = value; });
            db.queryAll("subjectScoreTablename", function(value, error) { rows = value; err = error; });
        )");
        // Waits for the query's callback; the insert was started first, so its id is already set
        // by then.
        QTRY_VERIFY(engine.globalObject().property("rows").isArray());
        // The first row in the empty table gets id 1.
        QCOMPARE(engine.globalObject().property("id").toInt(), 1);
        QCOMPARE(engine.globalObject().property("err").toString(), QString());
        QCOMPARE(engine.evaluate("rows[0]._id").toInt(), 3);
        QCOMPARE(engine.evaluate("rows[0].subject").toString(), QString("MATHEMATICS"));
        // A score never set reaches the script as null, not as 0 or undefined.
        QVERIFY(engine.evaluate("rows[0].Famescore === null").toBool());
    }

    void timePlayedFormat()
    {
        // 15:07 becomes 3:07 PM, with no leading zero on the hour.
        QCOMPARE(DatabaseHelper::formatTimePlayed(QDateTime(QDate(2023, 5, 4), QTime(15, 7))),
                 QString("2023-05-04 3:07 PM"));
        // The zero hour is shown as 12 with AM.
        QCOMPARE(DatabaseHelper::formatTimePlayed(QDateTime(QDate(2023, 12, 31), QTime(0, 5))),
                 QString("2023-12-31 12:05 AM"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseHelper)
#include "tst_databasehelper.moc"
