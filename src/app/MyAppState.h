#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "util/EventBus.h"

class QQmlEngine;
class QJSEngine;

// State of the app root: stores the push token, turns foreground push messages into
// local notifications counted by the unread counter, opens the notification list
// for tapped or opening messages, and keeps the light/dark choice ("ToggleTheme" on
// the main bus flips it; it starts from the system's setting).
class MyAppState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(QVariantMap theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(int revision READ revision NOTIFY rebuilt)

public:
    static MyAppState *instance();
    static MyAppState *create(QQmlEngine *, QJSEngine *);

    // The root's start-up step; runs once, later calls do nothing.
    Q_INVOKABLE void start();
    // The root's disposal step.
    Q_INVOKABLE void stop();

    bool dark() const { return m_dark; }
    QVariantMap theme() const;
    int revision() const { return m_revision; }
    bool started() const { return m_started; }

    static bool systemPrefersDark();

    // Tests start the state afresh.
    void resetForTests(bool dark = false);

signals:
    void themeChanged();
    void rebuilt();

private:
    explicit MyAppState(QObject *parent = nullptr);
    void rebuild();
    void onThemeChange(const QVariant &);
    void onForegroundMessage(const QVariantMap &message);
    void onOpenedAppMessage(const QVariantMap &message);

    bool m_started = false;
    bool m_dark = false;
    int m_revision = 0;
    EventBus::Token m_themeToken = 0;
    QVariantMap m_light, m_darkTheme;
};
