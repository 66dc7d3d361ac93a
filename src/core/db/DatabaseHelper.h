#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;
class QDateTime;
class DatabaseWorker;

// The outcome of one database operation, delivered on the UI thread.
struct DbResult
{
    QVariantList rows; // queries: one QVariantMap per row (column name -> value), engine order
    qint64 value = 0;  // insert: the new row id (0 on failure); update/delete: rows changed
    QString error;     // empty on success

    bool ok() const { return error.isEmpty(); }
};

// The one access object of the local SQLite database "studentsdb281.db" (schema
// version 1) in the folder "QuillmereGame".
//
// Every operation is asynchronous: the statement runs on the database's own worker
// thread, in the order the calls were made, and the result comes back on the thread
// that owns the helper (the UI thread) through the callback. Callers may start writes
// without a callback. The database opens on the first operation and stays open.
//
// Table and column names must be those of the five tables; anything else is refused
// with an error. Values are always bound, never spliced into the statement.
//
// From QML: DatabaseHelper.queryAll("subjectsTable", function(rows, error) { ... }).
// The callback receives (value, error): the rows for queries, the row id or the number
// of changed rows for writes; error is "" on success.
class DatabaseHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Callback = std::function<void(const DbResult &)>;

    // A database in `folder` + "/QuillmereGame/studentsdb281.db". Tests pass a
    // QTemporaryDir path; the app uses defaultFolder().
    explicit DatabaseHelper(const QString &folder, QObject *parent = nullptr);
    ~DatabaseHelper() override;

    // The instance the app uses (made on first use with defaultFolder()); a test may
    // install its own first.
    static DatabaseHelper *instance();
    static void setInstance(DatabaseHelper *instance);
    static DatabaseHelper *create(QQmlEngine *engine, QJSEngine *);

    // The folder that holds "QuillmereGame": the temporary folder on Windows, the
    // documents folder on phones, the per-user data folder elsewhere (Linux).
    static QString defaultFolder();
    static QString fileName() { return QStringLiteral("studentsdb281.db"); }
    static QString folderName() { return QStringLiteral("QuillmereGame"); }
    static constexpr int schemaVersion = 1;

    // The five tables, in creation order, and their columns in declaration order.
    static QStringList tableNames();
    static QStringList columnNames(const QString &table);

    QString databasePath() const { return m_path; }

    // "yyyy-MM-dd h:mm AP" in the en_US locale (e.g. "2023-05-04 3:07 PM"), the
    // "timePlayed" of a history row.
    static QString formatTimePlayed(const QDateTime &time);
    Q_INVOKABLE QString timePlayedNow() const;

    // ---- operations (C++) ----------------------------------------------------
    void queryAll(const QString &table, Callback cb);
    void querySubjectBtUser(const QString &table, const QVariant &userId, Callback cb);
    // value: the new row id; 0 when anything fails (a primary-key conflict included).
    void insert(const QVariantMap &row, const QString &table, Callback cb);
    void updatequeryOneMillionaire(const QVariantMap &row, const QVariant &userId, Callback cb);
    void updatequeryOneMillionaireOffline(const QVariantMap &row, const QVariant &userId,
                                          const QString &subject, Callback cb);
    // The practice games: one history row by its row id, and the subject's score row
    // handed to the student who starts a game of it ("user_id" = userId where "_id").
    void updateHistoryRow(qint64 rowId, const QVariantMap &row, Callback cb);
    void claimSubjectScoreRow(const QVariant &subjectId, const QVariant &userId, Callback cb);
    void queryOnBySubject(const QString &subjectId, Callback cb);
    void queryOneFame(Callback cb);
    void queryOneMillionaire(Callback cb);
    void deleteSubjectByUserId(const QVariant &userId, Callback cb);
    void deleteAllMessage(Callback cb);
    // Deletes the rows of "subjectOfflineHistoryScoreTablename" whose "user_id" equals
    // userId (one student's practice history); value: the number of rows deleted.
    void deleteHistoryByUserId(const QVariant &userId, Callback cb);
    // Replaces the student's rows of "subjectsTable" by `rows` (each a row map with
    // "_id", "subject"; "user_id" is set to userId) in one transaction: when any
    // insert fails nothing changes. value: the number of rows inserted.
    void replaceSubjects(const QVariant &userId, const QVariantList &rows, Callback cb);

    // ---- operations (QML; callback(value, error) is optional) ------------------
    Q_INVOKABLE void queryAll(const QString &table, const QJSValue &callback = QJSValue());
    Q_INVOKABLE void querySubjectBtUser(const QString &table, const QVariant &userId,
                                        const QJSValue &callback = QJSValue());
    Q_INVOKABLE void insert(const QVariantMap &row, const QString &table,
                            const QJSValue &callback = QJSValue());
    Q_INVOKABLE void updatequeryOneMillionaire(const QVariantMap &row, const QVariant &userId,
                                               const QJSValue &callback = QJSValue());
    Q_INVOKABLE void updatequeryOneMillionaireOffline(const QVariantMap &row, const QVariant &userId,
                                                      const QString &subject,
                                                      const QJSValue &callback = QJSValue());
    Q_INVOKABLE void queryOnBySubject(const QString &subjectId, const QJSValue &callback = QJSValue());
    Q_INVOKABLE void queryOneFame(const QJSValue &callback = QJSValue());
    Q_INVOKABLE void queryOneMillionaire(const QJSValue &callback = QJSValue());
    Q_INVOKABLE void deleteSubjectByUserId(const QVariant &userId, const QJSValue &callback = QJSValue());
    Q_INVOKABLE void deleteAllMessage(const QJSValue &callback = QJSValue());
    Q_INVOKABLE void deleteHistoryByUserId(const QVariant &userId, const QJSValue &callback = QJSValue());
    Q_INVOKABLE void replaceSubjects(const QVariant &userId, const QVariantList &rows,
                                     const QJSValue &callback = QJSValue());

Q_SIGNALS:
    // After a write that succeeded, on the UI thread.
    void tableChanged(const QString &table);

private:
    enum class Shape { Rows, Value };
    void post(std::function<DbResult(DatabaseWorker &)> job, Callback cb, const QString &writtenTable = {});
    Callback jsCallback(const QJSValue &callback, Shape shape);

    QString m_path;
    QThread m_thread;
    DatabaseWorker *m_worker = nullptr;
    QPointer<QJSEngine> m_engine;
    // The callbacks of the operations still running, by call number; used on the
    // helper's thread only.
    QHash<quint64, Callback> m_callbacks;
    quint64 m_lastCall = 0;
};
