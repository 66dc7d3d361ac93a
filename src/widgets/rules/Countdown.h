#pragma once

#include <functional>

class TimeSource;

// The games' countdown: whole seconds from its length down to 0, one second at a time
// on the injected clock (TimeSource), so a test runs it with a clock of its own.
//
// start() runs it from full and calls the started callback; resume() lets it count on
// from where it stood without that call; every counted second calls ticked, and the
// second that reaches 0 calls finished instead (the countdown then stands at 0).
// setHeld(true) suspends counting while the application is in the background: a
// countdown that was counting, or was started meanwhile, counts on at setHeld(false).
// The callbacks may start, pause or resume the countdown again.
class Countdown
{
public:
    using Callback = std::function<void()>;

    explicit Countdown(int seconds = 0);
    ~Countdown();
    Countdown(const Countdown &) = delete;
    Countdown &operator=(const Countdown &) = delete;

    // The clock of the counting; needed before the first start or resume.
    void setTimeSource(TimeSource *time) { m_time = time; }
    void onStarted(Callback fn) { m_started = std::move(fn); }
    void onTicked(Callback fn) { m_ticked = std::move(fn); }
    void onFinished(Callback fn) { m_finished = std::move(fn); }

    int length() const { return m_length; }
    int remaining() const { return m_remaining; }
    // A second is being counted.
    bool running() const { return m_timer != 0; }
    // It counts, or would count were it not held.
    bool counting() const { return m_counting; }
    bool held() const { return m_held; }

    // Stands at full `seconds`, not counting; nothing is called.
    void reset(int seconds);
    // Counts from full; calls the started callback.
    void start();
    // Stops counting where it stands.
    void pause();
    // Counts on from where it stands; nothing at 0.
    void resume();
    void setHeld(bool held);

private:
    void schedule();
    void cancel();
    void tick();

    TimeSource *m_time = nullptr;
    Callback m_started;
    Callback m_ticked;
    Callback m_finished;
    int m_length = 0;
    int m_remaining = 0;
    int m_timer = 0;
    bool m_counting = false;
    bool m_held = false;
};
