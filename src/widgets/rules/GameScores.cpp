/*
 * Turns a dialog's kind into the score value to store, and sends it to a replaceable ScoreStore
 * keyed by the parsed subject id and the box's user_id. updateScore builds the row and skips the
 * store when the id is not a number. It reports every attempt through scoreWritten and the
 * optional done callback. The QML overload wraps a JS function into the C++ one.
 */
#include "GameScores.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>

#include "ScoreDatabase.h"
#include "box/Box.h"

namespace ScoreRules {

QVariant valueFor(Writer writer, int prize, int score, bool reset)
{
    switch (writer) {
    case Writer::PhoneCheque: return score;
    case Writer::WindowsCheque:
    case Writer::WindowsTakeMoney: return prize;
    // An invalid QVariant here tells the caller to write nothing; with reset true the value is 0.
    case Writer::PhoneWrong: return reset ? QVariant(0) : QVariant();
    case Writer::WindowsWrong: return 0;
    case Writer::Ladder: return QString::number(score);
    }
    return {};
}

bool parseSubjectId(const QString &text, qlonglong *id)
{
    bool ok = false;
    // Surrounding blanks are trimmed, so " 42 " parses to 42, while "4a" or an empty text fails.
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (ok && id)
        *id = v;
    return ok;
}

} // namespace ScoreRules

namespace {
ScoreStore *s_store = nullptr;
}

GameScores::GameScores(QObject *parent) : QObject(parent) {}

GameScores *GameScores::instance()
{
    // Created on the first call with no parent; create() marks it C++-owned so the QML engine does
    // not delete it.
    static GameScores *g = new GameScores(nullptr);
    return g;
}

GameScores *GameScores::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void GameScores::setStore(ScoreStore *store)
{
    s_store = store;
}

ScoreStore *GameScores::store()
{
    return s_store ? s_store : ScoreDatabase::defaultStore();
}

void GameScores::updateScore(const QString &subjectId, const QVariant &value,
                             std::function<void(bool)> done)
{
    qlonglong id = 0;
    QVariantMap row;
    row.insert(QStringLiteral("Millionairescore"), value);
    const Box *box = Box::score();
    const QVariant userId = box ? box->get(QStringLiteral("user_id")) : QVariant();
    // A non-numeric id still reports a failure, with a row that holds only the score.
    if (!ScoreRules::parseSubjectId(subjectId, &id)) {
        qWarning() << "Score write skipped: the subject id" << subjectId << "is not a number";
        Q_EMIT scoreWritten(row, userId, false);
        if (done)
            done(false);
        return;
    }
    row.insert(QStringLiteral("_id"), id);
    // The store may answer after this object is gone; the guard then skips the signal but done is
    // still called.
    QPointer<GameScores> self(this);
    store()->updateMillionaire(row, userId, [self, row, userId, done](bool ok, const QString &error) {
        if (!ok)
            qWarning() << "Score write failed:" << error;
        if (self)
            Q_EMIT self->scoreWritten(row, userId, ok);
        if (done)
            done(ok);
    });
}

void GameScores::updateScore(const QString &subjectId, const QVariant &value, const QJSValue &done)
{
    QJSValue callback = done;
    updateScore(subjectId, value, std::function<void(bool)>([callback](bool ok) mutable {
                    if (callback.isCallable())
                        callback.call({QJSValue(ok)});
                }));
}

QVariant GameScores::valueFor(int writer, int prize, int score, bool reset) const
{
    // Relies on GameScores::Writer listing the same six values in the same order as
    // ScoreRules::Writer.
    return ScoreRules::valueFor(static_cast<ScoreRules::Writer>(writer), prize, score, reset);
}
