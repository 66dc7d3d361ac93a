#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The process-wide unread-notification counter. Starts at -1; the app root raises it
// once when the start-up check for an opening message completes and once for each
// foreground message it shows; the phone hub's bell sets it to 0.
class UnreadCounter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Notifications)
    QML_SINGLETON
    Q_PROPERTY(int totalNotifications READ totalNotifications WRITE setTotalNotifications NOTIFY totalNotificationsChanged)

public:
    static UnreadCounter *instance();
    static UnreadCounter *create(QQmlEngine *, QJSEngine *);

    int totalNotifications() const { return m_value; }
    void setTotalNotifications(int value);
    Q_INVOKABLE void raise() { setTotalNotifications(m_value + 1); }
    Q_INVOKABLE void reset() { setTotalNotifications(0); }

signals:
    void totalNotificationsChanged();

private:
    explicit UnreadCounter(QObject *parent = nullptr) : QObject(parent) {}
    int m_value = -1;
};
