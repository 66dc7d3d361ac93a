#include "FastAnimationDriver.h"

FastAnimationDriver::FastAnimationDriver(int speed, QObject *parent)
    : QAnimationDriver(parent), m_speed(qMax(1, speed))
{
    // A frame's worth of time on the wall between ticks: the animations advance by
    // `speed` frames' worth at each.
    m_ticks.setInterval(16);
    m_ticks.setTimerType(Qt::PreciseTimer);
    connect(&m_ticks, &QTimer::timeout, this, &QAnimationDriver::advance);
}

qint64 FastAnimationDriver::elapsed() const
{
    // The animation system counts from the start of this run of the driver.
    return m_clock.isValid() ? m_clock.elapsed() * m_speed : 0;
}

void FastAnimationDriver::start()
{
    m_clock.start();
    QAnimationDriver::start();
    m_ticks.start();
}

void FastAnimationDriver::stop()
{
    m_ticks.stop();
    QAnimationDriver::stop();
    m_clock.invalidate();
}
