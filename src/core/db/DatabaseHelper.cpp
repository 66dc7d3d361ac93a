/*
 * Runs the app's SQLite work for C++ and QML on a dedicated thread. Each public operation wraps
 * its statement in a job, and post queues that job to the DatabaseWorker. The worker opens the
 * database on first use, creates the fixed schema, runs the job and queues the result back to the
 * helper's thread. There the callback stored under the call's number runs, after tableChanged is
 * emitted for a successful write. Table and column names come only from tables() and are checked
 * before being quoted into SQL, while values travel as bound arguments.
 */
#include "DatabaseHelper.h"

#include <QDeadlineTimer>

#include "Platform.h"
#include "Sqlite.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QLocale>
#include <QQmlEngine>
#include <QStandardPaths>

#include <sqlite3.h>

namespace {

// The shared helper returned by instance(); the destructor of the helper it points to clears it.
DatabaseHelper *s_database = nullptr;

// A table's name, its CREATE statement and the column names rows may use; checkNames and
// columnNames read columns.
struct TableDef
{
    const char *name;
    const char *create;
    QStringList columns;
};

// The five tables, in creation order, exactly as declared.
const QList<TableDef> &tables()
{
    // Built once on first call; the list order is the order in which ensureOpen creates the
    // tables.
    static const QList<TableDef> defs = {
        {"subjectScoreTablename",
         "CREATE TABLE IF NOT EXISTS subjectScoreTablename (_id PRIMARY KEY, user_id int null, "
         "subject varchar(255) not null, Millionairescore int null, Famescore int null)",
         {"_id", "user_id", "subject", "Millionairescore", "Famescore"}},
        {"subjectOfflineHistoryScoreTablename",
         "CREATE TABLE IF NOT EXISTS subjectOfflineHistoryScoreTablename (_id PRIMARY KEY, "
         "user_id int not null, subject varchar(255) not null, Millionairescore int null, "
         "Famescore int null, gameType varchar(255) not null, timePlayed varchar(255) null)",
         {"_id", "user_id", "subject", "Millionairescore", "Famescore", "gameType", "timePlayed"}},
        {"subjectsTable",
         "CREATE TABLE IF NOT EXISTS subjectsTable (_id int null, user_id int null, "
         "subject varchar(255) not null)",
         {"_id", "user_id", "subject"}},
        {"levelsTable",
         "CREATE TABLE IF NOT EXISTS levelsTable (_id PRIMARY KEY, name varchar(255) not null, "
         "level_order int null, score int null, win_question_count int null, total_question int null, "
         "status varchar(255) null, created_at varchar(255) null, updated_at varchar(255) null)",
         {"_id", "name", "level_order", "score", "win_question_count", "total_question", "status",
          "created_at", "updated_at"}},
        {"studentRegTablename",
         "CREATE TABLE IF NOT EXISTS studentRegTablename (_id PRIMARY KEY, fullname varchar(255) not null, "
         "username varchar(255) not null, email varchar(255) not null, mobileNumber varchar(255) not null, "
         "profileImg varchar(255) null, type int null, levelId int null, schoolState varchar(255) null, "
         "schoolLGA varchar(255) null, schoolName varchar(255) null, instagramUrl varchar(255) null, "
         "facebookUrl varchar(255) null, twitterUrl varchar(255) null, biodata varchar(255) null, "
         "address varchar(255) null, referenceCode varchar(255) null, parentReferenceCode varchar(255) null, "
         "praticeQuizScore int null, totalScore int null, totalPoints int null, deviceToken varchar(255) null, "
         "status varchar(255) null, isUpdated int null, cDate varchar(255) null, created_at varchar(255) null, "
         "updated_at varchar(255) null)",
         {"_id", "fullname", "username", "email", "mobileNumber", "profileImg", "type", "levelId",
          "schoolState", "schoolLGA", "schoolName", "instagramUrl", "facebookUrl", "twitterUrl", "biodata",
          "address", "referenceCode", "parentReferenceCode", "praticeQuizScore", "totalScore", "totalPoints",
          "deviceToken", "status", "isUpdated", "cDate", "created_at", "updated_at"}},
    };
    return defs;
}

const TableDef *findTable(const QString &name)
{
    // Linear search by exact, case-sensitive name; returns nullptr for any name outside the five.
    for (const TableDef &t : tables())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

QString quoted(const QString &identifier)
{
    // Wraps the identifier in double quotes without escaping, so only names checked against
    // tables() are passed in.
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

DbResult dbFailure(const QString &error)
{
    // A result carrying only the error text, with no rows and the default value.
    DbResult r;
    r.error = error;
    return r;
}

} // namespace

// Owns the connection; lives on the database thread and runs one job at a time.
class DatabaseWorker : public QObject
{
public:
    // The connection is not opened here; ensureOpen opens it on the worker's thread when the first
    // job runs.
    explicit DatabaseWorker(QString path) : m_path(std::move(path)) {}

    // Opens the database on first use: the folder is created when missing (owner
    // only), and the schema when the file is new (user_version 0).
    bool ensureOpen(QString *error)
    {
        // Once open, later calls cost nothing; a failed open leaves the connection closed, so the
        // next job tries again.
        if (m_db.isOpen())
            return true;
        const QFileInfo info(m_path);
        QDir dir = info.absoluteDir();
        if (!dir.exists()) {
            // mkpath also creates every missing parent, but only the last folder gets the
            // owner-only mode.
            if (!QDir().mkpath(dir.absolutePath())) {
                *error = QStringLiteral("cannot create the folder %1").arg(dir.absolutePath());
                return false;
            }
            QFile::setPermissions(dir.absolutePath(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // The file is the student's own: made owner-only before SQLite opens it (its
        // journal takes the same mode), and tightened when an earlier version left it open.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QFile file(m_path);
        if (!file.exists()) {
            // NewOnly fails when the file has appeared in the meantime; that case is accepted,
            // since the file then exists.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly) && !file.exists()) {
                *error = QStringLiteral("cannot create the database: %1").arg(file.errorString());
                return false;
            }
            file.close();
        } else if (file.permissions() & ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) {
            // Reached when any permission bit beyond reading and writing by the owner or user is
            // set; all such bits are removed.
            file.setPermissions(ownerOnly);
        }
        if (!m_db.open(m_path)) {
            *error = QStringLiteral("cannot open the database: %1").arg(m_db.errorMessage());
            return false;
        }
        sqlite::Statement version = m_db.prepare(QStringLiteral("PRAGMA user_version"));
        qint64 current = -1;
        if (version.step())
            current = version.row().value(QStringLiteral("user_version")).toLongLong();
        if (current < 0) {
            *error = QStringLiteral("cannot read the database: %1").arg(m_db.errorMessage());
            m_db.close();
            return false;
        }
        // A user_version of 0 means the schema was never created. The tables and the new version
        // go in one transaction, so the version is set only when the tables are, and a later open
        // with a nonzero version skips this block.
        if (current == 0) {
            bool ok = m_db.exec(QStringLiteral("BEGIN"));
            for (const TableDef &t : tables())
                ok = ok && m_db.exec(QString::fromLatin1(t.create));
            ok = ok && m_db.exec(QStringLiteral("PRAGMA user_version = %1").arg(DatabaseHelper::schemaVersion));
            ok = ok && m_db.exec(QStringLiteral("COMMIT"));
            if (!ok) {
                *error = QStringLiteral("cannot create the tables: %1").arg(m_db.errorMessage());
                // On failure the connection is closed again, so the next job repeats the whole
                // open.
                m_db.exec(QStringLiteral("ROLLBACK"));
                m_db.close();
                return false;
            }
        }
        return true;
    }

    // Runs a statement with bound arguments; rows for queries, changes/row id after.
    DbResult run(const QString &sql, const QVariantList &args, bool wantRows)
    {
        QString error;
        // Each call checks the connection first; a failed open becomes the job's error.
        if (!ensureOpen(&error))
            return dbFailure(error);
        return runOpen(sql, args, wantRows);
    }

    DbResult runOpen(const QString &sql, const QVariantList &args, bool wantRows)
    {
        // SQLite numbers placeholders from 1, so args.at(0) binds to the first "?".
        sqlite::Statement st = m_db.prepare(sql);
        if (!st.isValid())
            return dbFailure(m_db.errorMessage());
        for (int i = 0; i < args.size(); ++i)
            if (!st.bind(i + 1, args.at(i)))
                return dbFailure(m_db.errorMessage());
        DbResult r;
        // Steps to the end even when rows are not wanted, so a write runs to completion; done()
        // then tells a finished statement from one that stopped on an error.
        while (st.step())
            if (wantRows)
                r.rows.append(st.row());
        if (!st.done())
            return dbFailure(m_db.errorMessage());
        // For a write, value is the number of rows changed; for a query it is 0 and the rows carry
        // the result.
        r.value = wantRows ? 0 : m_db.changes();
        return r;
    }

    sqlite::Connection &db() { return m_db; }

private:
    QString m_path;
    sqlite::Connection m_db;
};

namespace {

// Checks the table and the row map's columns against the fixed list.
QString checkNames(const QString &table, const QVariantMap &row)
{
    // Every key of the map must be a declared column of the table; an empty map passes.
    const TableDef *t = findTable(table);
    if (!t)
        return QStringLiteral("unknown table \"%1\"").arg(table);
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (!t->columns.contains(it.key()))
            return QStringLiteral("unknown column \"%1\" of \"%2\"").arg(it.key(), table);
    return {};
}

// INSERT of a checked row map; value = the new row id, 0 on failure. A failure other
// than the primary-key conflict of a second start of the same subject is logged.
DbResult insertRow(DatabaseWorker &w, const QVariantMap &row, const QString &table)
{
    DbResult r;
    const QString bad = checkNames(table, row);
    if (!bad.isEmpty()) {
        qWarning().noquote() << "DatabaseHelper insert refused:" << bad;
        r.error = bad;
        return r;
    }
    QString sql;
    QVariantList args;
    // An empty map inserts a row of defaults, since no column list can be built.
    if (row.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table));
    } else {
        QStringList cols, marks;
        // QVariantMap iterates its keys in sorted order, and cols and args are filled in the same
        // pass, so each "?" lines up with its value.
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            cols << quoted(it.key());
            marks << QStringLiteral("?");
            args << it.value();
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(table), cols.join(u", "), marks.join(u", "));
    }
    QString openError;
    // ensureOpen and runOpen are called directly, not through run, so an open failure gets its own
    // log line and the extended error code read below belongs to this statement.
    if (!w.ensureOpen(&openError)) {
        qWarning().noquote() << "DatabaseHelper insert into" << table << "failed:" << openError;
        r.error = openError;
        return r;
    }
    DbResult done = w.runOpen(sql, args, false);
    if (!done.ok()) {
        // A primary-key conflict is still returned to the caller, but it is not logged.
        if (w.db().extendedErrorCode() != SQLITE_CONSTRAINT_PRIMARYKEY)
            qWarning().noquote() << "DatabaseHelper insert into" << table << "failed:" << done.error;
        r.error = done.error;
        return r;
    }
    // The rowid of the new row, which updateHistoryRow uses to address it later.
    r.value = w.db().lastInsertRowId();
    return r;
}

DbResult updateRow(DatabaseWorker &w, const QString &table, const QVariantMap &row, const QString &where,
                   const QVariantList &whereArgs)
{
    const QString bad = checkNames(table, row);
    if (!bad.isEmpty())
        return dbFailure(bad);
    // An UPDATE needs at least one SET clause, so an empty map fails before reaching SQLite.
    if (row.isEmpty())
        return dbFailure(QStringLiteral("nothing to update"));
    QStringList sets;
    QVariantList args;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        sets << quoted(it.key()) + QStringLiteral(" = ?");
        args << it.value();
    }
    // The SET values bind first and the where arguments after them, matching the order of the "?"
    // marks: row {Famescore: 5} with "_id = ? and user_id = ?" gives args [5, id, userId].
    args += whereArgs;
    return w.run(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoted(table), sets.join(u", "), where), args, false);
}

} // namespace

// ---- the helper -----------------------------------------------------------------

DatabaseHelper::DatabaseHelper(const QString &folder, QObject *parent)
    : QObject(parent),
      m_path(QDir(folder).filePath(folderName() + QLatin1Char('/') + fileName()))
{
    // The worker has no parent, which moveToThread requires, and it is moved before the thread
    // starts, so its first job already runs there.
    m_thread.setObjectName(QStringLiteral("database"));
    m_worker = new DatabaseWorker(m_path);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

DatabaseHelper::~DatabaseHelper()
{
    // Let the statements already queued (writes started without waiting) finish.
    QThread *thread = &m_thread;
    // The quit is queued behind the jobs already posted to the worker, so it runs only after they
    // finish.
    QMetaObject::invokeMethod(m_worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    // While the application object itself is going away, a posted event may never
    // be delivered: do not wait for ever then.
    if (!m_thread.wait(QDeadlineTimer(2000))) {
        // If the queued quit has not stopped the thread within two seconds, quit is called
        // directly and the second wait has no limit.
        m_thread.quit();
        m_thread.wait();
    }
    // Deleted only after its thread has stopped, so no job is still using it.
    delete m_worker;
    if (s_database == this)
        s_database = nullptr;
}

DatabaseHelper *DatabaseHelper::instance()
{
    // Created lazily in defaultFolder() on first use; nothing here deletes it.
    if (!s_database)
        s_database = new DatabaseHelper(defaultFolder());
    return s_database;
}

void DatabaseHelper::setInstance(DatabaseHelper *instance)
{
    // Replaces the shared helper without deleting the previous one.
    s_database = instance;
}

DatabaseHelper *DatabaseHelper::create(QQmlEngine *engine, QJSEngine *)
{
    // QML gets the same shared helper as C++. CppOwnership keeps the QML engine from deleting it,
    // and the engine stored here is the one jsCallback uses to convert rows.
    DatabaseHelper *helper = instance();
    helper->m_engine = engine;
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

QString DatabaseHelper::defaultFolder()
{
    Platform *p = Platform::instance();
    // Mobile platforms use the Documents folder and Windows uses the temporary folder.
    if (p->isAndroid() || p->isIos())
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (p->osName() == QLatin1String("windows"))
        return QDir::tempPath();
    // Linux and other desktops: the per-user data folder, not the shared /tmp.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QStringList DatabaseHelper::tableNames()
{
    QStringList out;
    for (const TableDef &t : tables())
        out << QString::fromLatin1(t.name);
    return out;
}

QStringList DatabaseHelper::columnNames(const QString &table)
{
    const TableDef *t = findTable(table);
    return t ? t->columns : QStringList();
}

QString DatabaseHelper::formatTimePlayed(const QDateTime &time)
{
    // The date part does not depend on the locale, and the time is forced to US English so the
    // suffix reads AM or PM under any system locale: 14:05 becomes "2:05 PM".
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    return time.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
           + en.toString(time, QStringLiteral("h:mm AP"));
}

QString DatabaseHelper::timePlayedNow() const
{
    return formatTimePlayed(QDateTime::currentDateTime());
}

void DatabaseHelper::post(std::function<DbResult(DatabaseWorker &)> job, Callback cb, const QString &writtenTable)
{
    // The callback never leaves this (the UI) thread: a script callback holds values of
    // the script engine, which no other thread may copy or free (a copy made on the
    // database thread raced the engine's own allocations and corrupted its heap). The
    // worker gets the job only and hands its result back under the call's number.
    const quint64 call = ++m_lastCall;
    // With no callback nothing is stored, but the job still runs and tableChanged is still
    // emitted.
    if (cb)
        m_callbacks.emplace(call, std::move(cb));
    DatabaseWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker, job = std::move(job), call, writtenTable]() {
            // Runs on the database thread; replies are queued back in the order the jobs ran,
            // which is the order they were posted.
            DbResult result = job(*worker);
            // Back on the helper's (UI) thread.
            QMetaObject::invokeMethod(
                this,
                [this, call, result = std::move(result), writtenTable]() {
                    // take removes the entry, so each callback runs once and the map does not
                    // grow; an empty Callback comes back when none was stored.
                    const Callback done = m_callbacks.take(call);
                    // Only a successful write announces its table, and it does so before the
                    // callback runs.
                    if (result.ok() && !writtenTable.isEmpty())
                        Q_EMIT tableChanged(writtenTable);
                    if (done)
                        done(result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// ---- operations ---------------------------------------------------------------

void DatabaseHelper::queryAll(const QString &table, Callback cb)
{
    // An unknown table is still reported through post, so the callback stays asynchronous and
    // arrives after those of earlier calls.
    if (!findTable(table)) {
        const QString error = QStringLiteral("unknown table \"%1\"").arg(table);
        post([error](DatabaseWorker &) { return dbFailure(error); }, std::move(cb));
        return;
    }
    post([table](DatabaseWorker &w) { return w.run(QStringLiteral("SELECT * FROM %1").arg(quoted(table)), {}, true); },
         std::move(cb));
}

void DatabaseHelper::querySubjectBtUser(const QString &table, const QVariant &userId, Callback cb)
{
    const TableDef *t = findTable(table);
    // Only tables with a user_id column qualify, so levelsTable and studentRegTablename are
    // refused.
    if (!t || !t->columns.contains(QStringLiteral("user_id"))) {
        const QString error = QStringLiteral("unknown table \"%1\" or no \"user_id\"").arg(table);
        post([error](DatabaseWorker &) { return dbFailure(error); }, std::move(cb));
        return;
    }
    post(
        [table, userId](DatabaseWorker &w) {
            return w.run(QStringLiteral("SELECT * FROM %1 WHERE user_id = ?").arg(quoted(table)), {userId}, true);
        },
        std::move(cb));
}

void DatabaseHelper::insert(const QVariantMap &row, const QString &table, Callback cb)
{
    // The table name is also passed as the written table, so a successful insert emits
    // tableChanged for it.
    post([row, table](DatabaseWorker &w) { return insertRow(w, row, table); }, std::move(cb), table);
}

void DatabaseHelper::updatequeryOneMillionaire(const QVariantMap &row, const QVariant &userId, Callback cb)
{
    // The row's own _id selects the row to update, and every entry of the map, _id included, is
    // also a SET value.
    const QVariant id = row.value(QStringLiteral("_id"));
    post(
        [row, userId, id](DatabaseWorker &w) {
            return updateRow(w, QStringLiteral("subjectScoreTablename"), row,
                             QStringLiteral("_id = ? and user_id = ?"), {id, userId});
        },
        std::move(cb), QStringLiteral("subjectScoreTablename"));
}

void DatabaseHelper::updatequeryOneMillionaireOffline(const QVariantMap &row, const QVariant &userId,
                                                      const QString &subject, Callback cb)
{
    post(
        [row, userId, subject](DatabaseWorker &w) {
            // Rows whose Millionairescore is 0 are left out, and so are rows where it is NULL,
            // because NULL != 0 is not true in SQL.
            return updateRow(w, QStringLiteral("subjectOfflineHistoryScoreTablename"), row,
                             QStringLiteral("Millionairescore != ? and user_id = ? and subject = ?"),
                             {0, userId, subject});
        },
        std::move(cb), QStringLiteral("subjectOfflineHistoryScoreTablename"));
}

void DatabaseHelper::updateHistoryRow(qint64 rowId, const QVariantMap &row, Callback cb)
{
    post(
        [row, rowId](DatabaseWorker &w) {
            // rowid is SQLite's own row number; the _id columns here are not declared INTEGER
            // PRIMARY KEY, so rowid is separate from _id.
            return updateRow(w, QStringLiteral("subjectOfflineHistoryScoreTablename"), row,
                             QStringLiteral("rowid = ?"), {rowId});
        },
        std::move(cb), QStringLiteral("subjectOfflineHistoryScoreTablename"));
}

void DatabaseHelper::claimSubjectScoreRow(const QVariant &subjectId, const QVariant &userId, Callback cb)
{
    post(
        [subjectId, userId](DatabaseWorker &w) {
            // Sets user_id on the row with the given _id, whatever its current owner.
            return updateRow(w, QStringLiteral("subjectScoreTablename"),
                             {{QStringLiteral("user_id"), userId}}, QStringLiteral("_id = ?"), {subjectId});
        },
        std::move(cb), QStringLiteral("subjectScoreTablename"));
}

void DatabaseHelper::queryOnBySubject(const QString &subjectId, Callback cb)
{
    bool ok = false;
    // Surrounding spaces are ignored and only base 10 is accepted: " 42 " gives 42, while "4a"
    // fails before any job touches the database.
    const qlonglong id = subjectId.trimmed().toLongLong(&ok, 10);
    if (!ok) {
        const QString error = QStringLiteral("\"%1\" is not a decimal integer").arg(subjectId);
        post([error](DatabaseWorker &) { return dbFailure(error); }, std::move(cb));
        return;
    }
    post(
        [id](DatabaseWorker &w) {
            // Selects by _id, not by subject name; the result holds at most the rows sharing that
            // _id.
            return w.run(QStringLiteral("SELECT subject, Famescore, Millionairescore FROM subjectScoreTablename "
                                        "WHERE _id = ?"),
                         {QVariant::fromValue(id)}, true);
        },
        std::move(cb));
}

void DatabaseHelper::queryOneFame(Callback cb)
{
    post([](DatabaseWorker &w) { return w.run(QStringLiteral("SELECT subject, Famescore FROM subjectScoreTablename"), {}, true); },
         std::move(cb));
}

void DatabaseHelper::queryOneMillionaire(Callback cb)
{
    post([](DatabaseWorker &w) {
        return w.run(QStringLiteral("SELECT subject, Millionairescore FROM subjectScoreTablename"), {}, true);
    }, std::move(cb));
}

void DatabaseHelper::deleteSubjectByUserId(const QVariant &userId, Callback cb)
{
    post([userId](DatabaseWorker &w) {
        // value is the number of rows deleted.
        return w.run(QStringLiteral("DELETE FROM subjectsTable WHERE user_id = ?"), {userId}, false);
    }, std::move(cb), QStringLiteral("subjectsTable"));
}

void DatabaseHelper::deleteAllMessage(Callback cb)
{
    post([](DatabaseWorker &w) {
        // Deletes the whole history of every user.
        return w.run(QStringLiteral("DELETE FROM subjectOfflineHistoryScoreTablename"), {}, false);
    }, std::move(cb), QStringLiteral("subjectOfflineHistoryScoreTablename"));
}

void DatabaseHelper::deleteHistoryByUserId(const QVariant &userId, Callback cb)
{
    post([userId](DatabaseWorker &w) {
        return w.run(QStringLiteral("DELETE FROM subjectOfflineHistoryScoreTablename WHERE user_id = ?"), {userId},
                     false);
    }, std::move(cb), QStringLiteral("subjectOfflineHistoryScoreTablename"));
}

void DatabaseHelper::replaceSubjects(const QVariant &userId, const QVariantList &rows, Callback cb)
{
    post(
        [userId, rows](DatabaseWorker &w) {
            const QString table = QStringLiteral("subjectsTable");
            // All rows are checked before the database is touched, so one bad column refuses the
            // whole list; a non-map element converts to an empty map and passes.
            for (const QVariant &v : rows) {
                const QString bad = checkNames(table, v.toMap());
                if (!bad.isEmpty())
                    return dbFailure(bad);
            }
            QString error;
            if (!w.ensureOpen(&error))
                return dbFailure(error);
            // IMMEDIATE takes the write lock at the start, so the delete and the inserts are
            // applied together or not at all.
            if (!w.db().exec(QStringLiteral("BEGIN IMMEDIATE")))
                return dbFailure(w.db().errorMessage());
            DbResult r = w.runOpen(QStringLiteral("DELETE FROM subjectsTable WHERE user_id = ?"), {userId}, false);
            qint64 inserted = 0;
            // The loop stops at the first failed statement, and r then holds its error.
            for (qsizetype i = 0; r.ok() && i < rows.size(); ++i) {
                QVariantMap row = rows.at(i).toMap();
                // The given userId replaces any user_id a row carries.
                row.insert(QStringLiteral("user_id"), userId);
                QStringList cols, marks;
                QVariantList args;
                for (auto it = row.cbegin(); it != row.cend(); ++it) {
                    cols << quoted(it.key());
                    marks << QStringLiteral("?");
                    args << it.value();
                }
                r = w.runOpen(QStringLiteral("INSERT INTO subjectsTable (%1) VALUES (%2)")
                                  .arg(cols.join(u", "), marks.join(u", ")),
                              args, false);
                if (r.ok())
                    ++inserted;
            }
            // A failed statement or a failed COMMIT both lead to a rollback; the error reported is
            // the statement's when one failed, and otherwise SQLite's message for the COMMIT.
            if (!r.ok() || !w.db().exec(QStringLiteral("COMMIT"))) {
                const QString why = r.ok() ? w.db().errorMessage() : r.error;
                w.db().exec(QStringLiteral("ROLLBACK"));
                return dbFailure(why);
            }
            DbResult done;
            // value is the number of rows inserted: three rows give 3, and an empty list only
            // deletes the user's rows and gives 0.
            done.value = inserted;
            return done;
        },
        std::move(cb), QStringLiteral("subjectsTable"));
}

// ---- QML faces ----------------------------------------------------------------

DatabaseHelper::Callback DatabaseHelper::jsCallback(const QJSValue &callback, Shape shape)
{
    // A value that is not callable, such as undefined or null, gives an empty Callback, so post
    // stores nothing.
    if (!callback.isCallable())
        return {};
    // The engine is held by a QPointer: once it is gone, a rows result reaches the script as an
    // undefined value.
    QPointer<QJSEngine> engine = m_engine ? m_engine.data() : qjsEngine(this);
    return [callback, shape, engine](const DbResult &r) {
        QJSValue fn = callback;
        QJSValue value;
        // The Value shape passes value as a number and the Rows shape converts the row list; the
        // error text is always the second argument.
        if (shape == Shape::Value)
            value = QJSValue(double(r.value));
        else if (engine)
            value = engine->toScriptValue(r.rows);
        fn.call({value, QJSValue(r.error)});
    };
}

void DatabaseHelper::queryAll(const QString &table, const QJSValue &callback)
{
    // Queries answer the script with rows, while writes and deletes below answer with the number
    // in value.
    queryAll(table, jsCallback(callback, Shape::Rows));
}

void DatabaseHelper::querySubjectBtUser(const QString &table, const QVariant &userId, const QJSValue &callback)
{
    querySubjectBtUser(table, userId, jsCallback(callback, Shape::Rows));
}

void DatabaseHelper::insert(const QVariantMap &row, const QString &table, const QJSValue &callback)
{
    // The script receives the new row's rowid, or the default value with an error text.
    insert(row, table, jsCallback(callback, Shape::Value));
}

void DatabaseHelper::updatequeryOneMillionaire(const QVariantMap &row, const QVariant &userId,
                                               const QJSValue &callback)
{
    updatequeryOneMillionaire(row, userId, jsCallback(callback, Shape::Value));
}

void DatabaseHelper::updatequeryOneMillionaireOffline(const QVariantMap &row, const QVariant &userId,
                                                      const QString &subject, const QJSValue &callback)
{
    updatequeryOneMillionaireOffline(row, userId, subject, jsCallback(callback, Shape::Value));
}

void DatabaseHelper::queryOnBySubject(const QString &subjectId, const QJSValue &callback)
{
    queryOnBySubject(subjectId, jsCallback(callback, Shape::Rows));
}

void DatabaseHelper::queryOneFame(const QJSValue &callback)
{
    queryOneFame(jsCallback(callback, Shape::Rows));
}

void DatabaseHelper::queryOneMillionaire(const QJSValue &callback)
{
    queryOneMillionaire(jsCallback(callback, Shape::Rows));
}

void DatabaseHelper::deleteSubjectByUserId(const QVariant &userId, const QJSValue &callback)
{
    deleteSubjectByUserId(userId, jsCallback(callback, Shape::Value));
}

void DatabaseHelper::deleteAllMessage(const QJSValue &callback)
{
    deleteAllMessage(jsCallback(callback, Shape::Value));
}

void DatabaseHelper::deleteHistoryByUserId(const QVariant &userId, const QJSValue &callback)
{
    deleteHistoryByUserId(userId, jsCallback(callback, Shape::Value));
}

void DatabaseHelper::replaceSubjects(const QVariant &userId, const QVariantList &rows, const QJSValue &callback)
{
    // The script receives the number of rows inserted, or an error text when nothing was changed.
    replaceSubjects(userId, rows, jsCallback(callback, Shape::Value));
}
