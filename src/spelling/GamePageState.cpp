/*
 * Turns "ValidationEnds" into "Result" once start has registered: a false payload is passed on at
 * once, while a true one starts a timed confetti burst and reports true only when that timer
 * fires. Stopping the confetti cancels the pending timer, so a win interrupted by a new game or
 * disposal is never reported.
 */
#include "GamePageState.h"

#include "BeeSources.h"

GamePageState::GamePageState(QObject *parent) : QObject(parent) {}

GamePageState::~GamePageState()
{
    dispose();
}

BeeTimer *GamePageState::timer()
{
    // A timer given through setTimer is used as is; otherwise one is made on first need and owned
    // here.
    if (!m_timer) {
        m_ownTimer = std::make_unique<QtBeeTimer>();
        m_timer = m_ownTimer.get();
    }
    return m_timer;
}

void GamePageState::start()
{
    if (m_started)
        return;
    m_started = true;
    m_endToken = EventBus::mainBus()->onBus(QStringLiteral("ValidationEnds"),
                                            [this](const QVariant &v) { onGameEnd(v); });
}

void GamePageState::dispose()
{
    stopConfetti();
    if (!m_started)
        return;
    m_started = false;
    EventBus::mainBus()->offBus(m_endToken, QStringLiteral("ValidationEnds"));
    m_endToken = 0;
}

void GamePageState::stopConfetti()
{
    if (!m_confettiTimer)
        return;
    if (m_timer)
        m_timer->cancel(m_confettiTimer);
    m_confettiTimer = 0;
    Q_EMIT confettiChanged();
}

void GamePageState::onGameEnd(const QVariant &payload)
{
    if (!payload.toBool()) {
        EventBus::mainBus()->emit(false, QStringLiteral("Result"));
        return;
    }
    // A second win during a burst cancels the first timer, so only one "Result" follows.
    stopConfetti();
    ++m_run;
    m_confettiTimer = timer()->after(m_confettiMs, [this]() {
        m_confettiTimer = 0;
        Q_EMIT confettiChanged(); // back to rest
        EventBus::mainBus()->emit(true, QStringLiteral("Result"));
    });
    Q_EMIT confettiChanged();
}

void GamePageState::newGame()
{
    stopConfetti();
    EventBus::mainBus()->emit(QVariantList {}, QStringLiteral("NewGame"));
}

void GamePageState::toggleTheme()
{
    EventBus::mainBus()->emit(QVariantList {}, QStringLiteral("ToggleTheme"));
}
