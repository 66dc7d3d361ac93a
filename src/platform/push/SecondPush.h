#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// The second push service: application id, log level, the permission prompt and the
// handlers for an opened notification and a clicked in-app message. Delivered
// in-process (see PushMessaging.h): a platform binding or a test calls deliver*.
class SecondPush : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariantMap &)>;

    static SecondPush *instance();

    void setLogLevel(int console, int visual) { m_console = console; m_visual = visual; }
    void setAppId(const QString &id) { m_appId = id; }
    QString appId() const { return m_appId; }
    int consoleLogLevel() const { return m_console; }
    int visualLogLevel() const { return m_visual; }

    // Asks for notification permission; the answer arrives through the callback.
    void promptUserForPushNotificationPermission(bool fallbackToSettings,
                                                 std::function<void(bool)> answer);
    bool permissionRequested() const { return m_prompted; }

    void setNotificationOpenedHandler(Handler h) { m_opened = std::move(h); }
    void setInAppMessageClickedHandler(Handler h) { m_clicked = std::move(h); }

    // In-process delivery.
    void answerPermission(bool accepted);
    void deliverOpenedNotification(const QVariantMap &n) { if (m_opened) m_opened(n); }
    void deliverInAppMessageClick(const QVariantMap &m) { if (m_clicked) m_clicked(m); }

    void resetForTests();

private:
    explicit SecondPush(QObject *parent = nullptr) : QObject(parent) {}
    QString m_appId;
    int m_console = 0, m_visual = 0;
    bool m_prompted = false;
    std::function<void(bool)> m_answer;
    Handler m_opened, m_clicked;
};
