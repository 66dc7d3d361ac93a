#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// Local notifications: initialise with the launcher icon and a tap handler, the
// Android notification channel, show a notification, report a tap. On this build the
// shown notifications are kept in a list (and logged); a tap is handed in by the
// platform binding or a test through deliverTap.
struct NotificationChannel
{
    QString id;
    QString name;
    QString description;
    int importance = 3; // 0..5, 4 = high
    bool showBadge = true;
    bool playSound = true;
    bool enableVibration = true;
    bool enableLights = true;
};

struct ShownNotification
{
    int id = 0;
    QString title;
    QString body;
    QString channelId;
    QString channelName;
    QString smallIcon;
    QString importance; // "max"
    QString priority;   // "high"
    quint32 accentColor = 0;
    QString payload;
};

class LocalNotifications : public QObject
{
    Q_OBJECT

public:
    using TapHandler = std::function<void(const QString &payload, bool hasPayload)>;

    // The one process-wide instance, made on first use.
    static LocalNotifications *instance();

    void initialize(const QString &launcherIcon, TapHandler onTap);
    QString launcherIcon() const { return m_icon; }

    // The Android channel facility; absent except on Android.
    bool hasAndroidImplementation() const;
    void createNotificationChannel(const NotificationChannel &channel);
    QList<NotificationChannel> channels() const { return m_channels; }

    void show(const ShownNotification &n);
    QList<ShownNotification> shown() const { return m_shown; }

    void deliverTap(const QString &payload, bool hasPayload = true);
    void resetForTests();

private:
    explicit LocalNotifications(QObject *parent = nullptr) : QObject(parent) {}
    QString m_icon;
    TapHandler m_onTap;
    QList<NotificationChannel> m_channels;
    QList<ShownNotification> m_shown;
};
