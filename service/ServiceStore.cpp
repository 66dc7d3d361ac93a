/*
 * Keeps the service's learned state in one SQLite file and loads it back into a ServiceData.
 * open() reads the file's header and runs quick_check. An empty file gets the schema and the demo
 * data in a single transaction. A file with the right header is read table by table through
 * readAll. A file whose content cannot be read is renamed aside, and a new store is made in its
 * place. Statement wraps one prepared statement with a sticky success flag, so a chain of binds
 * ending in run() or next() reports the first failure. Each put method groups its statements under
 * BEGIN IMMEDIATE and rolls back on any failure.
 */
#include "ServiceStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

using Json = nlohmann::ordered_json;

namespace {
// One prepared statement with bound arguments, finalized when it goes.
class Statement
{
public:
    // When preparing fails, whatever handle was produced is finalized and nulled, so ok() is false
    // and every later bind, run and next does nothing and reports failure.
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // True only while the statement exists and every bind so far has succeeded.
    bool ok() const { return m_stmt != nullptr && m_ok; }
    Statement &bind(qint64 v)
    {
        // The index is incremented before use because SQLite numbers parameters from 1. Once one
        // bind fails, the short-circuit skips all later binds.
        m_ok = m_ok && m_stmt && sqlite3_bind_int64(m_stmt, ++m_at, v) == SQLITE_OK;
        return *this;
    }
    Statement &bind(const std::string &text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries such as a dump() result may
        // be destroyed before the step runs.
        m_ok = m_ok && m_stmt
            && sqlite3_bind_text64(m_stmt, ++m_at, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
        return *this;
    }
    Statement &bind(const QByteArray &blob)
    {
        m_ok = m_ok && m_stmt
            && sqlite3_bind_blob64(m_stmt, ++m_at, blob.constData(), sqlite3_uint64(blob.size()), SQLITE_TRANSIENT)
                == SQLITE_OK;
        return *this;
    }
    // Runs a statement that yields no rows.
    bool run()
    {
        // Succeeds only if a single step finishes the statement; a statement that yields a row
        // counts as a failure here.
        return ok() && sqlite3_step(m_stmt) == SQLITE_DONE;
    }
    // The next row; false at the end or on an error (failed() tells which).
    bool next()
    {
        if (!ok())
            return false;
        // Any code other than ROW or DONE clears m_ok, so failed() afterwards tells an error apart
        // from the normal end of the rows.
        const int rc = sqlite3_step(m_stmt);
        m_ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
        return rc == SQLITE_ROW;
    }
    bool failed() const { return !ok(); }
    // The column readers are meaningful only after next() has returned true.
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    std::string text(int column) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        // A NULL column gives an empty string. The length comes from sqlite3_column_bytes, so
        // embedded zero bytes are kept.
        return p ? std::string(p, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string();
    }
    QByteArray blob(int column) const
    {
        const void *p = sqlite3_column_blob(m_stmt, column);
        return QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(m_stmt, column));
    }

private:
    // m_at is the index of the last bound parameter, and m_ok stays false once any step has
    // failed.
    sqlite3_stmt *m_stmt = nullptr;
    int m_at = 0;
    bool m_ok = true;
};

// A JSON text as the store holds it, or nothing when it is not JSON.
bool parsed(const std::string &text, Json &out)
{
    // With exceptions turned off, malformed text yields a discarded value instead of throwing.
    // Texts such as "null" or "3" still parse, so callers that need an object check for one
    // themselves.
    out = Json::parse(text, nullptr, false);
    return !out.is_discarded();
}

// The UNIQUE pairs allow one scoreboard line and one report per user and contest; putPlay's ON
// CONFLICT clause depends on the reports constraint. The seq keys keep insertion order for reading
// back.
const char *const kSchema = R"(
CREATE TABLE students(id INTEGER PRIMARY KEY, record TEXT NOT NULL, password_hash TEXT NOT NULL,
                      device_token TEXT NOT NULL, profile TEXT NOT NULL);
CREATE TABLE joined(contest_id INTEGER NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY(contest_id, user_id));
CREATE TABLE played(contest_id INTEGER NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY(contest_id, user_id));
CREATE TABLE board_lines(seq INTEGER PRIMARY KEY, contest_id INTEGER NOT NULL, user_id TEXT NOT NULL,
                         line TEXT NOT NULL, UNIQUE(contest_id, user_id));
CREATE TABLE reports(seq INTEGER PRIMARY KEY, user_id TEXT NOT NULL, contest_id TEXT NOT NULL, row TEXT NOT NULL,
                     UNIQUE(user_id, contest_id));
CREATE TABLE read_marks(user_id TEXT NOT NULL, notification_id INTEGER NOT NULL,
                        PRIMARY KEY(user_id, notification_id));
CREATE TABLE feedback(seq INTEGER PRIMARY KEY, user_id TEXT NOT NULL, comment TEXT NOT NULL);
CREATE TABLE pictures(file TEXT PRIMARY KEY, content_type TEXT NOT NULL, bytes BLOB NOT NULL);
CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

// Gives the line's "user_id" only when it is a string, so {"user_id": 7} or a line that is not an
// object yields "".
std::string boardUser(const Json &line)
{
    return line.is_object() && line.value("user_id", Json()).is_string() ? line.value("user_id", "") : std::string();
}
} // namespace

ServiceStore::~ServiceStore()
{
    // sqlite3_open_v2 can leave a handle even when it fails, and that handle is released here as
    // well.
    if (m_db)
        sqlite3_close_v2(m_db);
}

bool ServiceStore::exec(const char *sql)
{
    // Runs every statement in the text, separated by semicolons. Callers read sqlite3_errmsg for
    // the reason when it returns false.
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool ServiceStore::begin()
{
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so later writes
    // in the transaction do not fail while upgrading a lock.
    return exec("BEGIN IMMEDIATE");
}

bool ServiceStore::commit()
{
    if (exec("COMMIT"))
        return true;
    // A failed COMMIT can leave the transaction open, so it is rolled back and nothing of it is
    // kept.
    rollback();
    return false;
}

void ServiceStore::rollback()
{
    exec("ROLLBACK");
}

std::shared_ptr<ServiceStore> ServiceStore::open(const QString &folder, ServiceData &data, QString *message)
{
    QString note;
    // Sets `message`, when one is given, and returns a null store.
    const auto fail = [&](const QString &why) {
        if (message)
            *message = why;
        return std::shared_ptr<ServiceStore>();
    };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make the data folder %1").arg(folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(kFileName));

    // Opens the file and tells whether it is this store, in this layout, whole. A
    // failure that says nothing of the file (busy, no room, no permission) leaves
    // `unreadable` false: such a file is not moved aside.
    bool unreadable = false;
    // Each attempt builds a fresh ServiceStore, so a retry never reuses the connection of a failed
    // one.
    const auto tryOpen = [&](std::shared_ptr<ServiceStore> &store, QString *why) -> bool {
        unreadable = false;
        const auto sqliteFailure = [&] {
            // Extended result codes are on, so the low byte is masked off to compare primary
            // codes.
            const int code = sqlite3_errcode(store->m_db) & 0xff;
            unreadable = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT
                || code == SQLITE_ERROR || code == SQLITE_MISMATCH;
            *why = QString::fromUtf8(sqlite3_errmsg(store->m_db));
            return false;
        };
        store.reset(new ServiceStore);
        store->m_path = path;
        // NOMUTEX opens the connection without its own mutex, so it must not be used from two
        // threads at once.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &store->m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            *why = QString::fromUtf8(sqlite3_errmsg(store->m_db));
            return false;
        }
        sqlite3_extended_result_codes(store->m_db, 1);
        // Another connection's lock is waited on for up to five seconds before an operation fails
        // as busy.
        sqlite3_busy_timeout(store->m_db, 5000);
        qint64 application = -1, version = -1, tables = -1;
        std::string check;
        {
            Statement a(store->m_db, "PRAGMA application_id");
            Statement v(store->m_db, "PRAGMA user_version");
            Statement t(store->m_db, "SELECT count(*) FROM sqlite_master");
            // quick_check's first row is "ok" for a sound file and otherwise names the first
            // problem found.
            Statement q(store->m_db, "PRAGMA quick_check");
            if (a.next())
                application = a.integer(0);
            if (v.next())
                version = v.integer(0);
            if (t.next())
                tables = t.integer(0);
            if (q.next())
                check = q.text(0);
        }
        // Any value not read means SQLite itself failed, and sqliteFailure decides from the error
        // code whether the content is to blame.
        if (application < 0 || version < 0 || tables < 0 || check.empty())
            return sqliteFailure();
        // A zero header with no tables is a new file, made by SQLITE_OPEN_CREATE or left empty
        // before.
        if (application == 0 && version == 0 && tables == 0) {
            // A new (empty) file: this service's layout.
            // The layout and the demo data in one transaction: a store is whole or not there.
            if (!store->exec("PRAGMA journal_mode=WAL") || !store->exec("PRAGMA synchronous=FULL") || !store->begin()) {
                *why = QString::fromUtf8(sqlite3_errmsg(store->m_db));
                return false;
            }
            if (!store->createSchema() || !store->writeAll(data)) {
                *why = QString::fromUtf8(sqlite3_errmsg(store->m_db));
                store->rollback();
                return false;
            }
            if (!store->commit()) {
                *why = QString::fromUtf8(sqlite3_errmsg(store->m_db));
                return false;
            }
            return true;
        }
        // From here on the file has a header or tables, so any mismatch is about its content.
        unreadable = true;
        if (application != kApplicationId) {
            *why = QStringLiteral("it is not a store of this service");
            return false;
        }
        if (version != kVersion) {
            *why = QStringLiteral("it was made by another version of this service (layout %1, this one reads %2)")
                       .arg(version)
                       .arg(kVersion);
            return false;
        }
        if (check != "ok") {
            *why = QStringLiteral("it is damaged (%1)").arg(QString::fromStdString(check));
            return false;
        }
        // The header is sound. readAll sets `unreadable` again through its pointer if a row fails.
        unreadable = false;
        if (!store->exec("PRAGMA journal_mode=WAL") || !store->exec("PRAGMA synchronous=FULL"))
            return sqliteFailure();
        // readAll clears and refills parts of `data` as it goes, so a failure can leave it half
        // replaced.
        return store->readAll(data, why, &unreadable);
    };

    std::shared_ptr<ServiceStore> store;
    QString why;
    if (tryOpen(store, &why))
        return store;
    // The failed connection is closed before its files are renamed.
    store.reset();
    if (!unreadable)
        return fail(QStringLiteral("cannot open the store %1 (%2)").arg(path, why));
    // Kept beside the new store, never deleted: its owner may still want what it holds.
    const QString kept = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // The main file and its WAL and shared-memory companions move together, so the kept copy stays
    // whole and the new store cannot pick up an old WAL.
    for (const QString suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, kept + suffix))
            return fail(QStringLiteral("the store %1 cannot be read (%2), and it cannot be moved aside").arg(path, why));
    }
    note = QStringLiteral("the store %1 cannot be read (%2); it is kept as %3 and a new store is started")
               .arg(path, why, kept);
    // The demo data that the failed read may have begun to replace.
    data = ServiceData::demo();
    QString again;
    // The path is now free, so this attempt finds an empty file and writes the demo data into it.
    if (!tryOpen(store, &again))
        return fail(QStringLiteral("cannot make a new store %1 (%2)").arg(path, again));
    // On this path `message` carries the note about the kept file, even though the open succeeded.
    if (message)
        *message = note;
    return store;
}

bool ServiceStore::createSchema()
{
    // application_id and user_version are written in the same transaction as the tables, so a file
    // with this header always has the full layout.
    const std::string header = "PRAGMA application_id=" + std::to_string(kApplicationId)
        + "; PRAGMA user_version=" + std::to_string(kVersion) + ";";
    return exec(kSchema) && exec(header.c_str());
}

bool ServiceStore::upsertStudent(const ServiceData::Account &a)
{
    // The row key is the record's "id" (0 when absent). A second write for the same id replaces
    // all four columns.
    return Statement(m_db, "INSERT INTO students(id, record, password_hash, device_token, profile) "
                           "VALUES(?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET record = excluded.record, "
                           "password_hash = excluded.password_hash, device_token = excluded.device_token, "
                           "profile = excluded.profile")
        .bind(a.record.value("id", qint64(0)))
        .bind(a.record.dump())
        .bind(a.passwordHash)
        .bind(a.deviceToken.dump())
        .bind(a.profile.dump())
        .run();
}

bool ServiceStore::writeAll(const ServiceData &d)
{
    // Once one insert fails, the short-circuit stops all further statements and the caller rolls
    // back the whole transaction.
    bool ok = true;
    for (const auto &a : d.students)
        ok = ok && upsertStudent(a);
    for (const auto &[contest, users] : d.contestJoined)
        for (const std::string &user : users)
            ok = ok && Statement(m_db, "INSERT INTO joined VALUES(?, ?)").bind(contest).bind(user).run();
    for (const auto &[contest, users] : d.contestPlayed)
        for (const std::string &user : users)
            ok = ok && Statement(m_db, "INSERT INTO played VALUES(?, ?)").bind(contest).bind(user).run();
    // Scoreboards that are not arrays are skipped, and each line is stored with the user taken by
    // boardUser.
    for (const auto &[contest, lines] : d.scoreboards)
        if (lines.is_array())
            for (const Json &line : lines)
                ok = ok
                    && Statement(m_db, "INSERT INTO board_lines(contest_id, user_id, line) VALUES(?, ?, ?)")
                           .bind(contest)
                           .bind(boardUser(line))
                           .bind(line.dump())
                           .run();
    for (const Json &report : d.reports)
        ok = ok
            && Statement(m_db, "INSERT INTO reports(user_id, contest_id, row) VALUES(?, ?, ?)")
                   .bind(report.value("user_id", ""))
                   .bind(report.value("contest_id", ""))
                   .bind(report.dump())
                   .run();
    for (const auto &[user, ids] : d.notificationsRemoved)
        for (qint64 id : ids)
            ok = ok && Statement(m_db, "INSERT INTO read_marks VALUES(?, ?)").bind(user).bind(id).run();
    for (const auto &f : d.feedback)
        ok = ok && Statement(m_db, "INSERT INTO feedback(user_id, comment) VALUES(?, ?)").bind(f.userId).bind(f.comment).run();
    // Only picture names that ServiceData::isUpload accepts are stored.
    for (const auto &[file, picture] : d.profileImages)
        if (ServiceData::isUpload(file))
            ok = ok
                && Statement(m_db, "INSERT INTO pictures VALUES(?, ?, ?)")
                       .bind(file.toStdString())
                       .bind(picture.contentType.toStdString())
                       .bind(picture.bytes)
                       .run();
    // Plain INSERT: writeAll runs only on a new store, where no meta row exists yet.
    return ok && Statement(m_db, "INSERT INTO meta VALUES('profile_uploads', ?)").bind(qint64(d.profileUploads)).run();
}

bool ServiceStore::readAll(ServiceData &d, QString *why, bool *unreadable)
{
    // OK, ROW or DONE mean SQLite worked but a row's text was not the expected JSON. Both that
    // case and content errors blame the file; busy or I/O errors leave it as it is.
    const auto broken = [&](const char *table) {
        const int code = sqlite3_errcode(m_db) & 0xff;
        // A row that is no record, or a read that the file's content failed.
        *unreadable = code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE || code == SQLITE_NOTADB
            || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_MISMATCH || code == SQLITE_FORMAT;
        *why = QStringLiteral("a row of \"%1\" cannot be read (%2)")
                   .arg(QLatin1String(table), QString::fromUtf8(sqlite3_errmsg(m_db)));
        return false;
    };
    // An account needs an object record, while its device token and profile may be any JSON. The
    // password hash is taken as stored.
    d.students.clear();
    {
        Statement s(m_db, "SELECT record, password_hash, device_token, profile FROM students ORDER BY id");
        while (s.next()) {
            ServiceData::Account a;
            if (!parsed(s.text(0), a.record) || !a.record.is_object() || !parsed(s.text(2), a.deviceToken)
                || !parsed(s.text(3), a.profile))
                return broken("students");
            a.passwordHash = s.text(1);
            d.students.push_back(std::move(a));
        }
        if (s.failed())
            return broken("students");
    }
    // table is a const char*, so it is compared as a std::string to choose the query. The user set
    // drops duplicates.
    for (auto [table, players] : {std::pair{"joined", &d.contestJoined}, std::pair{"played", &d.contestPlayed}}) {
        players->clear();
        Statement s(m_db, table == std::string("joined") ? "SELECT contest_id, user_id FROM joined"
                                                         : "SELECT contest_id, user_id FROM played");
        while (s.next())
            (*players)[s.integer(0)].insert(s.text(1));
        if (s.failed())
            return broken(table);
    }
    // Contests already in the map, such as those from the demo data, keep their key but lose their
    // lines. A contest with no stored lines then shows an empty board.
    for (auto &[contest, lines] : d.scoreboards)
        lines = Json::array();
    {
        // Ordered by seq, so a line that putPlay re-inserted comes last on its board. Rows for
        // contests not yet in the map add new boards.
        Statement s(m_db, "SELECT contest_id, line FROM board_lines ORDER BY seq");
        while (s.next()) {
            Json line;
            if (!parsed(s.text(1), line))
                return broken("board_lines");
            Json &board = d.scoreboards[s.integer(0)];
            if (!board.is_array())
                board = Json::array();
            board.push_back(std::move(line));
        }
        if (s.failed())
            return broken("board_lines");
    }
    d.reports.clear();
    {
        Statement s(m_db, "SELECT row FROM reports ORDER BY seq");
        while (s.next()) {
            Json row;
            if (!parsed(s.text(0), row) || !row.is_object())
                return broken("reports");
            d.reports.push_back(std::move(row));
        }
        if (s.failed())
            return broken("reports");
    }
    d.notificationsRemoved.clear();
    {
        Statement s(m_db, "SELECT user_id, notification_id FROM read_marks");
        while (s.next())
            d.notificationsRemoved[s.text(0)].insert(s.integer(1));
        if (s.failed())
            return broken("read_marks");
    }
    d.feedback.clear();
    {
        Statement s(m_db, "SELECT user_id, comment FROM feedback ORDER BY seq");
        while (s.next())
            d.feedback.push_back(ServiceData::Feedback{s.text(0), s.text(1)});
        if (s.failed())
            return broken("feedback");
    }
    {
        Statement s(m_db, "SELECT file, content_type, bytes FROM pictures");
        while (s.next())
            d.profileImages[QString::fromStdString(s.text(0))] =
                ServiceData::Picture{s.blob(2), QByteArray::fromStdString(s.text(1))};
        if (s.failed())
            return broken("pictures");
    }
    {
        Statement s(m_db, "SELECT value FROM meta WHERE key = 'profile_uploads'");
        // With no profile_uploads row, the count already in `data` is kept.
        if (s.next())
            d.profileUploads = int(s.integer(0));
        if (s.failed())
            return broken("meta");
    }
    return true;
}

bool ServiceStore::putStudent(const ServiceData::Account &account)
{
    // One upsert in its own transaction, rolled back when the upsert fails.
    if (!begin())
        return false;
    if (!upsertStudent(account)) {
        rollback();
        return false;
    }
    return commit();
}

bool ServiceStore::putJoin(qint64 contestId, const std::string &userId)
{
    // OR IGNORE turns a repeated join into a successful no-op. The single statement commits on its
    // own.
    return Statement(m_db, "INSERT OR IGNORE INTO joined VALUES(?, ?)").bind(contestId).bind(userId).run();
}

bool ServiceStore::putPlay(qint64 contestId, const std::string &userId, const Json &report, const Json &line)
{
    if (!begin())
        return false;
    const bool ok =
        Statement(m_db, "INSERT INTO reports(user_id, contest_id, row) VALUES(?, ?, ?) "
                        "ON CONFLICT(user_id, contest_id) DO UPDATE SET row = excluded.row")
            .bind(report.value("user_id", ""))
            .bind(report.value("contest_id", ""))
            .bind(report.dump())
            .run()
        && Statement(m_db, "INSERT OR IGNORE INTO played VALUES(?, ?)").bind(contestId).bind(userId).run()
        // The line goes to the end of the board, as a new play does.
        && Statement(m_db, "DELETE FROM board_lines WHERE contest_id = ? AND user_id = ?").bind(contestId).bind(userId).run()
        && Statement(m_db, "INSERT INTO board_lines(contest_id, user_id, line) VALUES(?, ?, ?)")
               .bind(contestId)
               .bind(userId)
               .bind(line.dump())
               .run();
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

bool ServiceStore::putReadMark(const std::string &userId, qint64 notificationId)
{
    // A notification already marked for the user is ignored and still reports success.
    return Statement(m_db, "INSERT OR IGNORE INTO read_marks VALUES(?, ?)").bind(userId).bind(notificationId).run();
}

bool ServiceStore::putFeedback(const std::string &userId, const std::string &comment, int keep)
{
    if (!begin())
        return false;
    // After the insert, all but the user's newest `keep` rows go. For example, seqs 1 to 4 with
    // keep 3 delete seq 1, and keep 0 deletes every row including the new one. A negative LIMIT
    // means no limit in SQLite, so nothing is deleted.
    const bool ok = Statement(m_db, "INSERT INTO feedback(user_id, comment) VALUES(?, ?)").bind(userId).bind(comment).run()
        && Statement(m_db, "DELETE FROM feedback WHERE user_id = ? AND seq NOT IN "
                           "(SELECT seq FROM feedback WHERE user_id = ? ORDER BY seq DESC LIMIT ?)")
               .bind(userId)
               .bind(userId)
               .bind(qint64(keep))
               .run();
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

bool ServiceStore::putPicture(const ServiceData::Account &account, const QString &file,
                              const ServiceData::Picture &picture, const QString &replaced, int uploads)
{
    if (!begin())
        return false;
    // The earlier upload is deleted first. OR REPLACE then overwrites any picture of the same
    // name, and the upload count and the account are saved in the same transaction.
    const bool ok = (replaced.isEmpty()
                     || Statement(m_db, "DELETE FROM pictures WHERE file = ?").bind(replaced.toStdString()).run())
        && Statement(m_db, "INSERT OR REPLACE INTO pictures VALUES(?, ?, ?)")
               .bind(file.toStdString())
               .bind(picture.contentType.toStdString())
               .bind(picture.bytes)
               .run()
        && Statement(m_db, "INSERT OR REPLACE INTO meta VALUES('profile_uploads', ?)").bind(qint64(uploads)).run()
        && upsertStudent(account);
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}
