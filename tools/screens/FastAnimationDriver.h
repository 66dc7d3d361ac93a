#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

// Runs the tour's animations (and the QML timers, which tick with them) `speed` times
// faster than the clock on the wall, so that a screen's transitions end sooner and its
// picture is taken at the same end state. Installed by the tour alone, never by the app.
class FastAnimationDriver : public QAnimationDriver
{
public:
    explicit FastAnimationDriver(int speed, QObject *parent = nullptr);

    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;

private:
    const int m_speed;
    QElapsedTimer m_clock;
    QTimer m_ticks;
};
