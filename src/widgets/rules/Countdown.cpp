/*
 * Counts whole seconds by asking the TimeSource for one 1000 ms wait at a time. m_timer holds the
 * pending wait's id (0 for none), and schedule() arms a wait only while counting, not held, and
 * with a clock set.
 */
#include "Countdown.h"

#include "GameSources.h"

Countdown::Countdown(int seconds) : m_length(seconds), m_remaining(seconds) {}

Countdown::~Countdown()
{
    cancel();
}

void Countdown::reset(int seconds)
{
    cancel();
    m_counting = false;
    m_length = m_remaining = seconds;
}

void Countdown::start()
{
    cancel();
    m_remaining = m_length;
    m_counting = true;
    if (m_started)
        m_started();
    schedule();
}

void Countdown::pause()
{
    cancel();
    m_counting = false;
}

void Countdown::resume()
{
    if (m_remaining <= 0)
        return;
    m_counting = true;
    schedule();
}

void Countdown::setHeld(bool held)
{
    m_held = held;
    if (held)
        cancel();
    else
        schedule();
}

void Countdown::schedule()
{
    if (m_timer || !m_counting || m_held || !m_time)
        return;
    m_timer = m_time->after(1000, [this] {
        // Cleared first, so tick() can arm the next second.
        m_timer = 0;
        tick();
    });
}

void Countdown::cancel()
{
    if (m_timer && m_time)
        m_time->cancel(m_timer);
    m_timer = 0;
}

void Countdown::tick()
{
    m_remaining -= 1;
    if (m_remaining <= 0) {
        m_remaining = 0;
        m_counting = false;
        if (m_finished)
            m_finished();
        return;
    }
    // Armed before the ticked callback, so a callback that pauses cancels it.
    schedule();
    if (m_ticked)
        m_ticked();
}
