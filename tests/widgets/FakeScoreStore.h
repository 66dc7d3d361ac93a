#pragma once

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include "rules/GameScores.h"

// Records every score write; answers on the next turn of the event loop, like the
// database does. failNext makes the next write fail.
class FakeScoreStore : public QObject, public ScoreStore
{
    Q_OBJECT
    Q_PROPERTY(QVariantList writes READ writes NOTIFY changed)
    Q_PROPERTY(bool failNext MEMBER m_failNext NOTIFY changed)

public:
    QVariantList writes() const { return m_writes; }
    Q_INVOKABLE void clear()
    {
        m_writes.clear();
        m_failNext = false;
        Q_EMIT changed();
    }

    void updateMillionaire(const QVariantMap &row, const QVariant &userId, Done done) override
    {
        const bool fail = m_failNext;
        m_failNext = false;
        QVariantMap w = row;
        w.insert(QStringLiteral("userId"), userId);
        w.insert(QStringLiteral("ok"), !fail);
        QTimer::singleShot(0, this, [this, w, fail, done] {
            m_writes << w;
            Q_EMIT changed();
            done(!fail, fail ? QStringLiteral("disk full") : QString());
        });
    }

Q_SIGNALS:
    void changed();

private:
    QVariantList m_writes;
    bool m_failNext = false;
};
