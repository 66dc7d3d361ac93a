/*
 * Test doubles for the spelling game's injected clock, random source and speech engine.
 * FakeBeeTimer keeps waits keyed by id and runs them only inside advance(), in due-time order,
 * moving now() to each due time before the callback runs, so a callback may schedule or cancel
 * further waits that the same advance can still reach. ScriptedRandom replays a fixed list of
 * picks, and FakeSpeech logs each call as a text line tests compare whole.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "BeeSources.h"
#include "Speech.h"

// A clock that only moves when the test says so.
class FakeBeeTimer : public BeeTimer
{
public:
    int after(int ms, std::function<void()> fn) override
    {
        // Ids start at 1 and are never reused, so cancelling an id that already ran or was
        // cancelled erases nothing.
        const int id = ++m_next;
        m_pending[id] = {m_now + ms, std::move(fn)};
        return id;
    }
    void cancel(int id) override { m_pending.erase(id); }

    // Runs every wait that falls due within ms, in time order.
    void advance(int ms)
    {
        const qint64 end = m_now + ms;
        for (;;) {
            auto next = m_pending.end();
            // The earliest due wait is searched afresh on each pass because fn() may add or erase
            // entries; with equal due times the strict < keeps the lowest id, the one scheduled
            // first.
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
                if (it->second.due <= end && (next == m_pending.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_pending.end())
                break;
            m_now = next->second.due;
            // The callback is moved out and erased before it runs, so it can cancel its own id
            // harmlessly, and a zero-delay wait it schedules is due at m_now and runs in this same
            // advance.
            auto fn = std::move(next->second.fn);
            m_pending.erase(next);
            fn();
        }
        // Example: from 0 with waits due at 950 and 1900, advance(1000) runs the first with now
        // 950, leaves the second, and ends at now 1000.
        m_now = end;
    }
    int pendingCount() const { return int(m_pending.size()); }
    qint64 now() const { return m_now; }

private:
    struct Wait {
        qint64 due;
        std::function<void()> fn;
    };
    std::map<int, Wait> m_pending;
    qint64 m_now = 0;
    int m_next = 0;
};

// Draws a known sequence of positions.
class ScriptedRandom : public BeeRandom
{
public:
    explicit ScriptedRandom(QList<int> picks = {}) : m_picks(std::move(picks)) {}
    int bounded(int n) override
    {
        lastBound = n;
        const int v = m_picks.isEmpty() ? 0 : m_picks.takeFirst();
        // Once the script is used up every draw is 0; e.g. picks {7} with n 5 gives 2, and any n
        // below 1 gives 0.
        return n < 1 ? 0 : v % n;
    }
    double unit() override { return 0.5; }
    int lastBound = -1;

private:
    QList<int> m_picks;
};

// Records every call in order, in Qt's scale as the board hands them over.
class FakeSpeech : public SpeechEngine
{
public:
    // Each entry is the call's name and value, e.g. "rate -0.6", so a test compares the whole
    // sequence in order.
    void setLocale(const QString &l) override { calls << QStringLiteral("locale ") + l; }
    void setRate(double r) override { calls << QStringLiteral("rate %1").arg(r); }
    void setVolume(double v) override { calls << QStringLiteral("volume %1").arg(v); }
    void setPitch(double p) override { calls << QStringLiteral("pitch %1").arg(p); }
    void say(const QString &t) override { calls << QStringLiteral("say ") + t; }
    QStringList calls;
};
