/*
 * Wraps the SQLite C interface for the database worker thread. Connection owns one open handle and
 * compiles statements; Statement owns one prepared statement, binds QVariant arguments, steps
 * through results and turns each result row into a column-name map. A caller prepares, binds each
 * parameter, then calls step() until it answers false, reading row() after every true answer and
 * done() at the end. The last SQLite result code of a statement, from either bind or step, stays
 * readable through resultCode().
 */
#include "Sqlite.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

namespace sqlite {

// The source is left with a null handle, so only one of the two destructors finalizes the
// statement.
Statement::Statement(Statement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_done(other.m_done), m_rc(other.m_rc)
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        // The statement held before the move is finalized first, or its handle would be lost when
        // replaced.
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_done = other.m_done;
        m_rc = other.m_rc;
    }
    return *this;
}

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

bool Statement::bind(int index, const QVariant &value)
{
    if (!m_stmt)
        return false;
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong u = value.toULongLong();
            // A value above the largest qint64 cannot be an INTEGER, so it goes in as REAL; 2^64-1
            // becomes about 1.8e19 and loses its low digits.
            if (u <= qulonglong(std::numeric_limits<qint64>::max()))
                rc = sqlite3_bind_int64(m_stmt, index, qint64(u));
            else
                rc = sqlite3_bind_double(m_stmt, index, double(u));
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            // Numbers from QML arrive as reals: a whole number is bound as an integer.
            const double d = value.toDouble();
            // Only finite whole values below 9.0e15, where a double still holds every whole number
            // exactly, become integers: 3.0 binds as 3, while 2.5, 1e16 and NaN bind as REAL.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
                rc = sqlite3_bind_int64(m_stmt, index, qint64(d));
            else
                rc = sqlite3_bind_double(m_stmt, index, d);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is destroyed
            // when this case ends.
            rc = sqlite3_bind_blob64(m_stmt, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Strings, dates and any other type go in as the UTF-8 of their toString() form.
            const QByteArray t = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
    }
    // The bind result is kept so that resultCode() can report why a bind answered false.
    m_rc = rc;
    return rc == SQLITE_OK;
}

bool Statement::step()
{
    if (!m_stmt) {
        m_done = false;
        return false;
    }
    m_rc = sqlite3_step(m_stmt);
    if (m_rc == SQLITE_ROW)
        return true;
    // Only SQLITE_DONE counts as finished; an error answers false with done() false and the code
    // in resultCode().
    m_done = (m_rc == SQLITE_DONE);
    return false;
}

QVariantMap Statement::row() const
{
    QVariantMap out;
    if (!m_stmt)
        return out;
    const int n = sqlite3_column_count(m_stmt);
    for (int i = 0; i < n; ++i) {
        // Rows are keyed by column name, so two columns with the same name keep only the later
        // value, and the map orders keys by name, not by column position.
        const QString name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        QVariant v;
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER:
            v = QVariant::fromValue<qlonglong>(sqlite3_column_int64(m_stmt, i));
            break;
        case SQLITE_FLOAT:
            v = sqlite3_column_double(m_stmt, i);
            break;
        case SQLITE_TEXT:
            // The text is fetched before its byte count, so the count measures the UTF-8 form just
            // produced.
            v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                  sqlite3_column_bytes(m_stmt, i));
            break;
        case SQLITE_BLOB: {
            const void *p = sqlite3_column_blob(m_stmt, i);
            v = QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(m_stmt, i));
            break;
        }
        default:
            v = QVariant::fromValue(nullptr);
            break;
        }
        out.insert(name, v);
    }
    return out;
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Connection::open(const QString &path)
{
    // A second call returns true without checking that the path is the one already open.
    if (m_db)
        return true;
    sqlite3_initialize();
    sqlite3 *db = nullptr;
    // NOMUTEX drops SQLite's own locking on this connection, which relies on it being used from
    // one thread.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still hand back a handle carrying the message; it is read, then
        // closed, and without a handle the generic text for the code is used.
        m_openError = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db)
            sqlite3_close_v2(db);
        return false;
    }
    // Extended codes let callers tell failures apart, such as a constraint conflict from a plain
    // error.
    sqlite3_extended_result_codes(db, 1);
    // A locked database is retried for up to 2000 ms before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    m_db = db;
    m_openError.clear();
    return true;
}

Statement Connection::prepare(const QString &sql)
{
    if (!m_db)
        return {};
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement in the text is compiled; any text after it is ignored.
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        if (stmt)
            sqlite3_finalize(stmt);
        return {};
    }
    return Statement(stmt);
}

bool Connection::exec(const QString &sql)
{
    if (!m_db)
        return false;
    // sqlite3_exec runs every statement in the text in turn and stops at the first failure, whose
    // text errorMessage() then returns.
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

qint64 Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

qint64 Connection::changes() const
{
    return m_db ? sqlite3_changes64(m_db) : 0;
}

int Connection::extendedErrorCode() const
{
    // With no open handle, the code reports SQLITE_CANTOPEN.
    return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
}

QString Connection::errorMessage() const
{
    if (!m_db)
        return m_openError.isEmpty() ? QStringLiteral("database not open") : m_openError;
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

} // namespace sqlite
