/*
 * ManualTime keeps a virtual millisecond count that starts at zero and moves only when a test
 * calls advance(). after() files each callback under an increasing id, cancel() drops it, and
 * advance() runs the due ones, so nothing fires on its own. now() adds the count to the fixed
 * m_clock date. FakeSoundBank owns four FakeSoundPlayer objects indexed by role, so each player()
 * call for a role hands out the same recorder that the test then reads through of().
 */
#pragma once

// Test doubles that the games of several rooms share: a hand-driven clock for the
// games' TimeSource, and sound players and banks that record what they were asked.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <functional>

#include "GameSources.h"
#include "Sound.h"

class ManualTime : public TimeSource
{
public:
    int after(int ms, std::function<void()> fn) override
    {
        // Ids start at 1, so 0 is free to mean "none" in advance().
        const int id = ++m_next;
        m_pending[id] = Pending{m_now + ms, std::move(fn)};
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
            // The map iterates in key order and only a strictly earlier due time replaces the
            // pick, so timers with equal due times run in the order they were scheduled.
            for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
                if (it->due <= end && (best == 0 || it->due < due)) {
                    best = it.key();
                    due = it->due;
                }
            if (!best)
                break;
            // The timer leaves the map before its callback runs, so the callback may schedule or
            // cancel others; a new one due by `end` still runs in this advance. Example:
            // after(100,a) and after(50,b) at 0, then advance(120): b runs at 50, a at 100, the
            // clock ends at 120.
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
    // int(role) must be 0 to 3, since the array holds four players.
    SoundPlayer *player(SoundRole role) override { return &players[int(role)]; }
    FakeSoundPlayer &of(SoundRole role) { return players[int(role)]; }
    FakeSoundPlayer players[4];
};
