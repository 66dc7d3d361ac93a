/*
 * Records the program's notification requests on one process-wide instance: the icon and tap
 * handler from initialize, each channel once by its id, and every shown notification in order. A
 * tap reaches the handler only through deliverTap.
 */
#include "LocalNotifications.h"
#include "PlatformLog.h"

#include <QDebug>

LocalNotifications *LocalNotifications::instance()
{
    static LocalNotifications *n = new LocalNotifications;
    return n;
}

void LocalNotifications::initialize(const QString &launcherIcon, TapHandler onTap)
{
    m_icon = launcherIcon;
    m_onTap = std::move(onTap);
}

bool LocalNotifications::hasAndroidImplementation() const
{
#if defined(Q_OS_ANDROID)
    return true;
#else
    return false;
#endif
}

void LocalNotifications::createNotificationChannel(const NotificationChannel &channel)
{
    // A channel whose id is already known is ignored, so the first one's settings stay.
    for (const auto &c : m_channels)
        if (c.id == channel.id)
            return; // created only if it does not exist yet
    m_channels.append(channel);
}

void LocalNotifications::show(const ShownNotification &n)
{
    qCDebug(lcPlatform).noquote() << "notification:" << n.title;
    m_shown.append(n);
}

void LocalNotifications::deliverTap(const QString &payload, bool hasPayload)
{
    // A tap before initialize, or after resetForTests, finds no handler and is dropped.
    if (m_onTap)
        m_onTap(payload, hasPayload);
}

void LocalNotifications::resetForTests()
{
    m_icon.clear();
    m_onTap = nullptr;
    m_channels.clear();
    m_shown.clear();
}
