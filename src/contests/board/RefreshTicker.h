#pragma once

#include <QObject>
#include <QTimer>

// What drives a periodic refresh: the live scoreboard's 15-second timer. Tests hand in
// a ticker they fire themselves.
class RefreshTicker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void tick();
};

// The ticker of the running app: a repeating QTimer.
class TimerTicker : public RefreshTicker
{
    Q_OBJECT

public:
    explicit TimerTicker(QObject *parent = nullptr) : RefreshTicker(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, &RefreshTicker::tick);
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
