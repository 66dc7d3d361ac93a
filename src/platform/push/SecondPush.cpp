/*
 * Keeps the second push service's settings and callbacks in one process-wide instance; a
 * permission prompt stores its answer callback, which answerPermission later calls at most once.
 */
#include "SecondPush.h"

SecondPush *SecondPush::instance()
{
    static SecondPush *s = new SecondPush;
    return s;
}

void SecondPush::promptUserForPushNotificationPermission(bool fallbackToSettings,
                                                         std::function<void(bool)> answer)
{
    Q_UNUSED(fallbackToSettings);
    m_prompted = true;
    m_answer = std::move(answer);
}

void SecondPush::answerPermission(bool accepted)
{
    // The slot is emptied before the call, so a repeated answer finds no callback.
    if (auto a = std::exchange(m_answer, nullptr))
        a(accepted);
}

void SecondPush::resetForTests()
{
    m_appId.clear();
    m_console = m_visual = 0;
    m_prompted = false;
    m_answer = nullptr;
    m_opened = nullptr;
    m_clicked = nullptr;
}
