/*
 * Runs a one-shot delay, 2000 ms unless set otherwise. When the delay ends it raises
 * closeRequested only once, and only while the guarded dialog is still open.
 */
#include "SelfCloseGuard.h"

SelfCloseGuard::SelfCloseGuard(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
}

void SelfCloseGuard::setInterval(int ms)
{
    if (ms == m_timer.interval())
        return;
    m_timer.setInterval(ms);
    Q_EMIT intervalChanged();
}

void SelfCloseGuard::arm()
{
    // m_armed is never cleared, so showing the dialog again does not restart the delay.
    if (m_armed)
        return;
    m_armed = true;
    m_open = true;
    m_timer.start();
    Q_EMIT stateChanged();
}

void SelfCloseGuard::dialogClosed()
{
    if (!m_open)
        return;
    m_open = false;
    m_timer.stop();
    Q_EMIT stateChanged();
}

bool SelfCloseGuard::fire()
{
    // Stopping first lets a direct call cancel the pending timeout, so the request cannot be
    // raised twice.
    m_timer.stop();
    if (!m_armed || !m_open || m_fired)
        return false;
    m_fired = true;
    m_open = false;
    Q_EMIT stateChanged();
    Q_EMIT closeRequested();
    return true;
}
