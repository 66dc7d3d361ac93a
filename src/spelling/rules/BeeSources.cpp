/*
 * Qt-timer and standard-library versions of the bee's clock and chance interfaces: QtBeeTimer
 * keeps one single-shot QTimer per id in a hash, EntropyRandom seeds a new engine for each draw,
 * and SeededRandom keeps one engine for all its draws.
 */
#include "BeeSources.h"

#include <QTimer>
#include <random>

QtBeeTimer::~QtBeeTimer()
{
    for (QTimer *t : std::as_const(m_timers))
        delete t;
}

int QtBeeTimer::after(int ms, std::function<void()> fn)
{
    // Ids count up from 1, so none is 0.
    const int id = ++m_next;
    auto *t = new QTimer;
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, t, [this, id, fn = std::move(fn)]() {
        // The entry is removed before fn runs, so cancel(id) from inside fn does nothing; the
        // timer is deleted later because it is still emitting its timeout.
        QTimer *self = m_timers.take(id);
        if (self)
            self->deleteLater();
        fn();
    });
    m_timers.insert(id, t);
    t->start(ms);
    return id;
}

void QtBeeTimer::cancel(int id)
{
    // take answers null for an id that has fired or was never handed out.
    if (QTimer *t = m_timers.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

int EntropyRandom::bounded(int n)
{
    if (n < 1)
        return 0;
    std::random_device device;
    std::mt19937 engine(device());
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

double EntropyRandom::unit()
{
    std::random_device device;
    std::mt19937 engine(device());
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

struct SeededRandom::Engine {
    std::mt19937 gen;
};

SeededRandom::SeededRandom() : m_engine(std::make_unique<Engine>())
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    m_engine->gen.seed(seq);
}

SeededRandom::SeededRandom(unsigned seed) : m_engine(std::make_unique<Engine>(Engine{std::mt19937(seed)})) {}

// Defined here, where Engine is complete, because unique_ptr must see the whole type to destroy
// it.
SeededRandom::~SeededRandom() = default;

int SeededRandom::bounded(int n)
{
    if (n < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine->gen);
}

double SeededRandom::unit()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine->gen);
}
