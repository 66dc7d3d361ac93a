/*
 * Holds one process-wide count shared by C++ and QML and announces each change; setting the value
 * it already has emits nothing.
 */
#include "UnreadCounter.h"

#include <QQmlEngine>

UnreadCounter *UnreadCounter::instance()
{
    static UnreadCounter *c = new UnreadCounter;
    return c;
}

UnreadCounter *UnreadCounter::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void UnreadCounter::setTotalNotifications(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT totalNotificationsChanged();
}
