#pragma once

// A small RAII face of the SQLite C interface: a connection and prepared statements
// with bound arguments. Used only on the database worker thread.

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

class Connection;

class Statement
{
public:
    Statement() = default;
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    bool isValid() const { return m_stmt != nullptr; }

    // Binds the value to the 1-based parameter: null/invalid -> NULL, integers and
    // booleans and integral reals -> INTEGER, other reals -> REAL, QByteArray -> BLOB,
    // anything else as its text.
    bool bind(int index, const QVariant &value);

    // One step: true while a row is available; done() tells whether the statement
    // finished without error once step() answered false.
    bool step();
    bool done() const { return m_done; }
    int resultCode() const { return m_rc; }

    // The current row as column name -> value (INTEGER as qlonglong, REAL as double,
    // TEXT as QString, BLOB as QByteArray, NULL as a null QVariant).
    QVariantMap row() const;

private:
    friend class Connection;
    Statement(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    sqlite3_stmt *m_stmt = nullptr;
    bool m_done = false;
    int m_rc = 0;
};

class Connection
{
public:
    Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    // Opens (creating when missing) the database file.
    bool open(const QString &path);
    bool isOpen() const { return m_db != nullptr; }
    void close();

    // Prepares one statement; an invalid Statement on failure (see errorMessage()).
    Statement prepare(const QString &sql);
    // Runs statements without arguments (schema, transactions).
    bool exec(const QString &sql);

    qint64 lastInsertRowId() const;
    qint64 changes() const;
    // The extended result code and text of the last failure on this connection.
    int extendedErrorCode() const;
    QString errorMessage() const;

private:
    sqlite3 *m_db = nullptr;
    QString m_openError;
};

} // namespace sqlite
