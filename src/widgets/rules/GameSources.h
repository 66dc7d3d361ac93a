#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <memory>

class QTimer;
class SoundBank;

// Time for the games: one-shot timers and the local clock. The games run
// every wait (the countdown's seconds, the waits before result dialogs) through it,
// so a test drives a whole game with a clock of its own.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Calls fn once after ms milliseconds; answers an id for cancel (never 0).
    virtual int after(int ms, std::function<void()> fn) = 0;
    virtual void cancel(int id) = 0;
    virtual QDateTime now() const = 0;
};

// Chance for the games.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform draw from 0 to n - 1 (0 when n < 1).
    virtual int bounded(int n) = 0;

    // Fisher-Yates over bounded().
    template <typename List> void shuffle(List &list)
    {
        for (int i = int(list.size()) - 1; i > 0; --i) {
            const int j = bounded(i + 1);
            if (j != i)
                std::swap(list[i], list[j]);
        }
    }
};

// The real clock: QTimer one-shots on the UI thread.
class QtTimeSource : public TimeSource
{
public:
    ~QtTimeSource() override;
    int after(int ms, std::function<void()> fn) override;
    void cancel(int id) override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    QHash<int, QTimer *> m_timers;
    int m_next = 0;
};

// Every draw comes from a freshly seeded generator, as the games require.
class FreshRandomSource : public RandomSource
{
public:
    int bounded(int n) override;
};

// The sources a game runs on: tests hand in their own; whatever is missing when the
// game starts is made here (Qt timers, fresh random draws, the real sound players)
// and owned for the game's lifetime.
class DefaultGameSources
{
public:
    DefaultGameSources();
    ~DefaultGameSources();
    void fill(TimeSource *&time, RandomSource *&random, SoundBank *&sounds);

private:
    std::unique_ptr<TimeSource> m_time;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<SoundBank> m_sounds;
};
