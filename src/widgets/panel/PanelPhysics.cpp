/*
 * Drives a sliding panel's position between closed (0) and open (1). Drags move it directly,
 * release() picks a fling or a snap, and fling() starts a critically damped spring that advance()
 * steps, either from the 16 ms frame timer or from a test's own calls. setPositionRaw() is the one
 * place the position changes, so positionChanged and sheetHeightChanged always go out together.
 * PanelController holds a guarded pointer to one panel and forwards open and close to it.
 */
#include "PanelPhysics.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>

QString SlideDirection::text(Value v)
{
    return QStringLiteral("SlideDirection.") + QLatin1String(QMetaEnum::fromType<Value>().valueToKey(v));
}

QString PanelState::text(Value v)
{
    return QStringLiteral("PanelState.") + QLatin1String(QMetaEnum::fromType<Value>().valueToKey(v));
}

PanelPhysics::PanelPhysics(QObject *parent) : QObject(parent)
{
    m_frame.setInterval(16);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &PanelPhysics::onFrame);
}

void PanelPhysics::setPositionRaw(double p)
{
    p = std::clamp(p, 0.0, 1.0);
    if (p == m_position)
        return;
    m_position = p;
    Q_EMIT positionChanged();
    Q_EMIT sheetHeightChanged();
}

void PanelPhysics::setPosition(double p)
{
    stop();
    setPositionRaw(p);
}

void PanelPhysics::setMinHeight(double h)
{
    if (h == m_min)
        return;
    m_min = h;
    Q_EMIT geometryChanged();
    Q_EMIT sheetHeightChanged();
}

void PanelPhysics::setMaxHeight(double h)
{
    if (h == m_max)
        return;
    m_max = h;
    Q_EMIT geometryChanged();
    Q_EMIT sheetHeightChanged();
}

void PanelPhysics::setScrollingEnabled(bool on)
{
    if (on == m_scrolling)
        return;
    m_scrolling = on;
    Q_EMIT scrollingEnabledChanged();
}

void PanelPhysics::setFrameDriven(bool on)
{
    if (on == m_frameDriven)
        return;
    m_frameDriven = on;
    if (!on)
        m_frame.stop();
    else if (m_animating)
        m_frame.start();
    Q_EMIT frameDrivenChanged();
}

void PanelPhysics::dragBy(double dy, bool hasScrollView, double scrollOffset)
{
    // With no travel between the two heights there is nothing to drag.
    if (!m_scrolling && range() > 0)
        setPosition(m_position - dy / range());
    // Fully open with the content scrolled to its top: moving up hands the gesture to the scroll
    // view, and moving down takes it back for the panel.
    if (m_position == 1.0 && hasScrollView && scrollOffset <= 0)
        setScrollingEnabled(dy < 0);
}

int PanelPhysics::release(double velocityY)
{
    if (m_animating)
        return Ignored;
    if (m_position == 1.0 && m_scrolling)
        return Ignored;
    if (std::abs(velocityY) >= kFlingThreshold) {
        // Equal heights: fling toward the end the finger pointed at, at unit speed.
        const double v = range() > 0 ? -velocityY / range() : (velocityY > 0 ? -1.0 : 1.0);
        fling(v);
        return Fling;
    }
    const double toClose = m_position;
    const double toOpen = 1.0 - m_position;
    // A slow release goes to the nearer end, and exactly halfway closes.
    if (toClose <= toOpen) {
        fling(-1.0);
        return SnapClose;
    }
    fling(1.0);
    return SnapOpen;
}

void PanelPhysics::fling(double velocity)
{
    m_target = velocity > 0 ? 1.0 : 0.0;
    // The form x(t) = target + (c1 + c2 t) e^(-w t) gives x(0) = position and x'(0) = c2 - w c1 =
    // velocity.
    const double w = std::sqrt(kStiffness);
    m_c1 = m_position - m_target;
    m_c2 = velocity + w * m_c1;
    m_t = 0.0;
    // A fling during a fling only replaces the spring, and animatingChanged goes out once.
    if (!m_animating) {
        m_animating = true;
        Q_EMIT animatingChanged();
    }
    if (m_frameDriven) {
        m_clock.start();
        m_frame.start();
    }
}

void PanelPhysics::stop()
{
    m_frame.stop();
    if (m_animating) {
        m_animating = false;
        Q_EMIT animatingChanged();
    }
}

void PanelPhysics::advance(double dt)
{
    if (!m_animating || dt <= 0)
        return;
    m_t += dt;
    const double w = std::sqrt(kStiffness);
    const double e = std::exp(-w * m_t);
    const double x = m_target + (m_c1 + m_c2 * m_t) * e;
    const double v = (m_c2 - w * (m_c1 + m_c2 * m_t)) * e;
    // The target is always an end, so crossing it counts as arrival; otherwise the motion ends
    // once it is within 0.001 and slower than 0.01 per second.
    const bool reachedEnd = (m_target == 1.0 && x >= 1.0) || (m_target == 0.0 && x <= 0.0);
    if (reachedEnd || (std::abs(x - m_target) < 1e-3 && std::abs(v) < 1e-2)) {
        setPositionRaw(m_target);
        stop();
        Q_EMIT flingFinished();
        return;
    }
    setPositionRaw(x);
}

void PanelPhysics::onFrame()
{
    const double dt = m_clock.restart() / 1000.0;
    // A late frame advances the spring by at most 0.1 s, so a stall does not make the panel jump.
    advance(std::min(dt, 0.1));
}

void PanelPhysics::backdropTapped()
{
    close();
}

void PanelPhysics::backdropDragEnded(double velocityY)
{
    if (velocityY > 0)
        close();
}

PanelController::PanelController(QObject *parent) : QObject(parent) {}

void PanelController::attach(PanelPhysics *panel)
{
    if (m_panel == panel)
        return;
    // Drops every connection from the old panel to this controller, including the destroyed hook.
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    // Lets bindings on isAttached and panelPosition read again when the panel is destroyed.
    if (panel)
        connect(panel, &QObject::destroyed, this, &PanelController::attachedChanged);
    Q_EMIT attachedChanged();
}

bool PanelController::open()
{
    if (!m_panel)
        return false;
    m_panel->open();
    return true;
}

bool PanelController::close()
{
    if (!m_panel)
        return false;
    m_panel->close();
    return true;
}
