#pragma once

// Test doubles of the contest game's sources: a hand-driven clock, a scripted random
// source, sound players that record what they were asked, and a report sink that
// holds each request until the test answers it.

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <random>

#include "ContestReport.h"
#include "GameSources.h"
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
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)).addMSecs(m_now); }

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

// Scripted draws first, then a seeded generator.
class ScriptedRandom : public RandomSource
{
public:
    int bounded(int n) override
    {
        if (!script.isEmpty())
            return qBound(0, script.takeFirst(), qMax(0, n - 1));
        return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_gen);
    }
    QList<int> script;

private:
    std::mt19937 m_gen{11};
};

class FakeSoundPlayer : public SoundPlayer
{
public:
    void play(const QString &asset) override
    {
        playing = true;
        log.append(QStringLiteral("play ") + asset);
    }
    void stop() override
    {
        playing = false;
        log.append(QStringLiteral("stop"));
    }
    bool isPlaying() const override { return playing; }
    void setLooping(bool l) override { looping = l; }
    void release() override { playing = false; released = true; }
    bool playing = false;
    bool looping = false;
    bool released = false;
    QStringList log;
};

class FakeSoundBank : public SoundBank
{
public:
    SoundPlayer *player(SoundRole role) override { return &players[int(role)]; }
    FakeSoundPlayer &of(SoundRole role) { return players[int(role)]; }
    FakeSoundPlayer players[4];
};

// Holds every request; answer(i, ok) replies to the i-th one (auto: replies at once).
class HoldingSink : public ContestReportSink
{
public:
    struct Call
    {
        bool placeholder = false;
        ContestReport::Update values;
        Done done;
        bool answered = false;
    };
    void savePlaceholder(const QString &contestId, const QString &userId, Done done) override
    {
        Call c;
        c.placeholder = true;
        c.values.contestId = contestId;
        c.values.userId = userId;
        c.done = std::move(done);
        add(c);
    }
    void update(const ContestReport::Update &u, Done done) override
    {
        Call c;
        c.values = u;
        c.done = std::move(done);
        add(c);
    }
    void answer(int i, bool ok, const QString &message = QStringLiteral("Report saved"))
    {
        Call &c = calls[i];
        if (c.answered)
            return;
        c.answered = true;
        // The reply may send the next request (and grow the list): call a copy.
        const Done done = c.done;
        done(ok, message);
    }
    int updates() const
    {
        int n = 0;
        for (const Call &c : calls)
            n += c.placeholder ? 0 : 1;
        return n;
    }
    const ContestReport::Update &last() const { return calls.last().values; }

    bool autoAnswer = true;
    bool autoOk = true;
    QList<Call> calls;

private:
    void add(Call &c)
    {
        calls.append(c);
        if (autoAnswer)
            answer(int(calls.size()) - 1, autoOk, autoOk ? QStringLiteral("Report saved") : QStringLiteral("Failed to load album"));
    }
};
