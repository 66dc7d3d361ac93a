#pragma once

// Test doubles of the practice games' sources: a hand-driven clock, a seeded random
// source, sound players that record what they were asked, and a store in memory.

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <random>

#include "PracticeSources.h"
#include "PracticeStore.h"
#include "Sound.h"

class ManualTime : public TimeSource
{
public:
    int after(int ms, std::function<void()> fn) override
    {
        const int id = ++m_next;
        m_pending.insert(id, {m_now + ms, std::move(fn)});
        return id;
    }
    void cancel(int id) override { m_pending.remove(id); }
    QDateTime now() const override { return m_clock.addMSecs(m_now); }

    // Runs every timer that falls due within ms, in order of due time.
    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        for (;;) {
            int best = 0;
            qint64 due = 0;
            for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
                if (it->due <= end && (best == 0 || it->due < due)) {
                    best = it.key();
                    due = it->due;
                }
            if (!best)
                break;
            auto fn = m_pending.take(best).fn;
            m_now = due;
            fn();
        }
        m_now = end;
    }
    int pendingCount() const { return int(m_pending.size()); }

    QDateTime m_clock = QDateTime(QDate(2023, 5, 4), QTime(15, 7));

private:
    struct Pending
    {
        qint64 due;
        std::function<void()> fn;
    };
    QMap<int, Pending> m_pending;
    qint64 m_now = 0;
    int m_next = 0;
};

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

class FakeSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &asset) override
    {
        playing = true;
        lastAsset = asset;
        log.append(QStringLiteral("play ") + asset);
    }
    void stop() override
    {
        playing = false;
        log.append(QStringLiteral("stop"));
    }
    bool isPlaying() const override { return playing; }
    void setLooping(bool l) override { looping = l; }
    void release() override
    {
        playing = false;
        released = true;
    }
    bool playing = false;
    bool looping = false;
    bool released = false;
    QString lastAsset;
    QStringList log;
};

class FakeSoundBank : public SoundBank
{
public:
    SoundPlayer *player(SoundRole role) override { return &players[int(role)]; }
    FakeSoundPlayer &of(SoundRole role) { return players[int(role)]; }
    FakeSoundPlayer players[4];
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
