#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

// Where the result dialogs put the Millionaire score of a subject: the row of the
// subject and player in "subjectScoreTablename". The default store goes through
// DatabaseHelper; tests install their own.
class ScoreStore
{
public:
    using Done = std::function<void(bool ok, const QString &error)>;
    virtual ~ScoreStore() = default;
    // Sets every column of row (which holds "_id") where _id and user_id match.
    virtual void updateMillionaire(const QVariantMap &row, const QVariant &userId, Done done) = 0;
};

// Which dialog writes what.
namespace ScoreRules {
enum class Writer {
    PhoneCheque,      // the number of right answers
    WindowsCheque,    // the prize in naira (right answer on Windows)
    WindowsTakeMoney, // the prize in naira
    PhoneWrong,       // 0, only when reset is asked for
    WindowsWrong,     // 0, always
    Ladder,           // the right answers as decimal text, once per ladder shown
};
// The value to write, or an invalid QVariant when the dialog writes nothing.
QVariant valueFor(Writer writer, int prize, int score, bool reset = true);
// "_id" of the row: the subject id text parsed as a decimal integer.
bool parseSubjectId(const QString &text, qlonglong *id);
}

// QML face: GameScores.updateScore(subjectId, value, done) and the rule above.
// A write that fails is logged and reported to done(false); it never blocks a dialog.
class GameScores : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Writer { PhoneCheque, WindowsCheque, WindowsTakeMoney, PhoneWrong, WindowsWrong, Ladder };
    Q_ENUM(Writer)

    static GameScores *instance();
    static GameScores *create(QQmlEngine *, QJSEngine *);
    // The store used for every write (not owned); nullptr restores the database store.
    static void setStore(ScoreStore *store);
    static ScoreStore *store();

    // Writes {"_id": subject id, "Millionairescore": value} for the stored "user_id".
    // done (optional) is called with true or false once the write has finished.
    Q_INVOKABLE void updateScore(const QString &subjectId, const QVariant &value,
                                 const QJSValue &done = QJSValue());
    // The same from C++.
    void updateScore(const QString &subjectId, const QVariant &value, std::function<void(bool)> done);

    Q_INVOKABLE QVariant valueFor(int writer, int prize, int score, bool reset = true) const;

Q_SIGNALS:
    // Every attempted write, after it finished.
    void scoreWritten(const QVariantMap &row, const QVariant &userId, bool ok);

private:
    explicit GameScores(QObject *parent); // no default: QML must use create()
};
