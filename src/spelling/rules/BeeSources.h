#pragma once

#include <QHash>
#include <functional>
#include <memory>

class QTimer;

// Time for the spelling bee: one-shot waits (the reveal's 950 ms a tile, the two
// seconds of confetti). A test hands in a clock of its own and runs a whole game
// without waiting.
class BeeTimer
{
public:
    virtual ~BeeTimer() = default;
    // Calls fn once after ms milliseconds; answers an id for cancel (never 0).
    virtual int after(int ms, std::function<void()> fn) = 0;
    // Cancelling an id that has fired or is unknown does nothing.
    virtual void cancel(int id) = 0;
};

// QTimer one-shots on the UI thread; pending ones die with the object.
class QtBeeTimer : public BeeTimer
{
public:
    ~QtBeeTimer() override;
    int after(int ms, std::function<void()> fn) override;
    void cancel(int id) override;

private:
    QHash<int, QTimer *> m_timers;
    int m_next = 0;
};

// Chance for the spelling bee (the next hidden word, confetti).
class BeeRandom
{
public:
    virtual ~BeeRandom() = default;
    // A uniform integer from 0 to n - 1 (0 when n < 1).
    virtual int bounded(int n) = 0;
    // A uniform real in [0, 1).
    virtual double unit() = 0;
};

// Every call draws from a generator freshly seeded from the system's entropy source:
// a default-built engine would give every run the same sequence.
class EntropyRandom : public BeeRandom
{
public:
    int bounded(int n) override;
    double unit() override;
};

// One generator seeded once from entropy, for a run of draws that must not repeat
// one another (the colours of fifty confetti pieces drawn in one go). It owns its
// generator alone: it can be neither copied nor moved.
class SeededRandom : public BeeRandom
{
public:
    SeededRandom();                       // seeded from entropy
    explicit SeededRandom(unsigned seed); // a known sequence, for tests
    ~SeededRandom() override;
    SeededRandom(const SeededRandom &) = delete;
    SeededRandom &operator=(const SeededRandom &) = delete;
    int bounded(int n) override;
    double unit() override;

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};
