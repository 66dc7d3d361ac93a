/*
 * Provides the real time, chance and sound sources: Qt one-shot timers tracked by id, a freshly
 * seeded draw per call, and a filler that creates only what a game was not given.
 */
#include "GameSources.h"

#include <QTimer>

#include "Sound.h"
#include <random>

QtTimeSource::~QtTimeSource()
{
    // Pending timers die with the source, so their callbacks never run.
    for (QTimer *t : std::as_const(m_timers))
        delete t;
}

int QtTimeSource::after(int ms, std::function<void()> fn)
{
    // Ids start at 1, so 0 never names a timer.
    const int id = ++m_next;
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, fn = std::move(fn)] {
        // The timer leaves the table before fn runs, so cancelling this id from within fn or later
        // does nothing; deleteLater is used because the timer is still emitting.
        if (QTimer *t = m_timers.take(id))
            t->deleteLater();
        fn();
    });
    m_timers.insert(id, timer);
    timer->start();
    return id;
}

void QtTimeSource::cancel(int id)
{
    if (QTimer *t = m_timers.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

int FreshRandomSource::bounded(int n)
{
    if (n < 1)
        return 0;
    std::random_device seed;
    std::mt19937 gen(seed());
    return std::uniform_int_distribution<int>(0, n - 1)(gen);
}

DefaultGameSources::DefaultGameSources() = default;
DefaultGameSources::~DefaultGameSources() = default;

void DefaultGameSources::fill(TimeSource *&time, RandomSource *&random, SoundBank *&sounds)
{
    // Only null pointers are filled; the sources made here live as long as this object.
    if (!time) {
        m_time = std::make_unique<QtTimeSource>();
        time = m_time.get();
    }
    if (!random) {
        m_random = std::make_unique<FreshRandomSource>();
        random = m_random.get();
    }
    if (!sounds) {
        m_sounds = std::make_unique<QtSoundBank>();
        sounds = m_sounds.get();
    }
}
