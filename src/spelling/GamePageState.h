#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "EventBus.h"

class BeeTimer;

// The game page's own rules: it turns the board's end of a game ("ValidationEnds")
// into the result the checker shows ("Result"). A found word is celebrated with two
// seconds of confetti first; a new game or leaving the page during those seconds
// stops and resets the confetti and reports nothing.
class GamePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool confettiRunning READ confettiRunning NOTIFY confettiChanged)
    Q_PROPERTY(int confettiRun READ confettiRun NOTIFY confettiChanged)
    // The length of the burst before a win is reported (2 s; screen tests shorten it).
    Q_PROPERTY(int confettiMs READ confettiMs WRITE setConfettiMs NOTIFY confettiChanged)

public:
    static constexpr int kConfettiMs = 2000;

    explicit GamePageState(QObject *parent = nullptr);
    ~GamePageState() override;

    void setTimer(BeeTimer *timer) { m_timer = timer; }

    bool confettiRunning() const { return m_confettiTimer != 0; }
    // Counts the bursts: the view restarts its animation from 0 on each new one.
    int confettiRun() const { return m_run; }
    int confettiMs() const { return m_confettiMs; }
    void setConfettiMs(int ms)
    {
        m_confettiMs = qMax(1, ms);
        Q_EMIT confettiChanged();
    }

    // Start-up: "ValidationEnds" on the bus.
    Q_INVOKABLE void start();
    // Disposal: the confetti stops and the registration goes.
    Q_INVOKABLE void dispose();
    // The new-game button: stops the confetti, then "NewGame".
    Q_INVOKABLE void newGame();
    // The theme button: "ToggleTheme".
    Q_INVOKABLE void toggleTheme();

Q_SIGNALS:
    void confettiChanged();

private:
    void onGameEnd(const QVariant &payload);
    void stopConfetti();
    BeeTimer *timer();

    int m_confettiTimer = 0;
    int m_run = 0;
    int m_confettiMs = kConfettiMs;
    bool m_started = false;
    BeeTimer *m_timer = nullptr;
    std::unique_ptr<BeeTimer> m_ownTimer;
    EventBus::Token m_endToken = 0;
};
