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
//
// The choice belongs to the spelling bee's pages, which draw in it (`dark`). The
// theme of the rest of the app (`theme`, handed to AppTheme: pages, dialogs, pickers)
// follows the system's setting and does not change with it.
class MyAppState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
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

    // Tests start the state afresh, the system's setting and the choice both `dark`.
    void resetForTests(bool dark = false);

signals:
    void darkChanged();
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
    bool m_systemDark = false;
    int m_revision = 0;
    EventBus::Token m_themeToken = 0;
    QVariantMap m_light, m_darkTheme;
};
