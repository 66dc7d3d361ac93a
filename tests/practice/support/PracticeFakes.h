#pragma once

// Test doubles of the practice games' sources: a seeded random source and a store in
// memory; the clock and the sounds are the shared game fakes.

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <random>

#include "PracticeSources.h"
#include "PracticeStore.h"
#include "support/GameFakes.h"

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(unsigned seed = 7) : m_gen(seed) {}
    int bounded(int n) override
    {
        if (!m_script.isEmpty())
            return qBound(0, m_script.takeFirst(), qMax(0, n - 1));
        return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_gen);
    }
    // Draws answered before the seeded ones.
    QList<int> m_script;

private:
    std::mt19937 m_gen;
};

// The two practice tables, in memory.
class MemoryStore : public PracticeStore
{
public:
    void startSubject(int subjectId, const QString &subject, const QVariant &userId,
                      std::function<void()> done) override
    {
        QVariantMap &row = scores[subjectId];
        if (row.isEmpty())
            row = {{"_id", subjectId}, {"subject", subject}};
        row.insert("user_id", userId);
        if (done)
            done();
    }
    void insertHistory(const QVariantMap &row, std::function<void(qint64)> done) override
    {
        const qint64 id = ++m_nextId;
        history.insert(id, row);
        if (deferInserts)
            pendingDone.append([done, id] { done(id); });
        else if (done)
            done(id);
    }
    void updateHistory(qint64 rowId, const QVariantMap &row) override
    {
        if (!history.contains(rowId))
            return;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            history[rowId].insert(it.key(), it.value());
    }
    QMap<int, QVariantMap> scores;
    QMap<qint64, QVariantMap> history;
    bool deferInserts = false;
    QList<std::function<void()>> pendingDone;

private:
    qint64 m_nextId = 0;
};
