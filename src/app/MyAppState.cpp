/*
 * A process-wide application state shared with QML. It picks the light or dark theme map at
 * construction. start runs once: it subscribes to theme toggles on the event bus and, off Windows,
 * stores the push token, handles the launching message, sets up local notifications and listens to
 * foreground and app-opening pushes. Each handled push raises the unread counter and bumps a
 * revision so QML can rebuild. stop drops the bus subscription, and resetForTests returns the
 * object to its unstarted state.
 */
#include "MyAppState.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include "Platform.h"
#include "ThemeModel.h"
#include "theme/AppTheme.h"
#include "box/Box.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "util/Navigator.h"
#include "util/UnreadCounter.h"
#include "AppLog.h"

namespace {
const char *notificationRoute = "/notificationScreen";

bool hasAndroidNotification(const QVariantMap &message)
{
    // Only a message with a non-null notification map holding a non-null android entry counts;
    // data-only messages are ignored.
    const QVariant n = message.value(QStringLiteral("notification"));
    if (!n.isValid() || n.isNull())
        return false;
    const QVariant android = n.toMap().value(QStringLiteral("android"));
    return android.isValid() && !android.isNull();
}
} // namespace

MyAppState::MyAppState(QObject *parent)
    : QObject(parent), m_dark(systemPrefersDark()), m_systemDark(m_dark),
      m_light(ThemeModel::buildLight()), m_darkTheme(ThemeModel::buildDark())
{
    // The views that leave their colours to the theme read it from AppTheme.
    AppTheme::instance()->setTheme(theme());
}

MyAppState *MyAppState::instance()
{
    // Created on first use and never deleted; create() hands this same object to every engine.
    static MyAppState *s = new MyAppState;
    return s;
}

MyAppState *MyAppState::create(QQmlEngine *, QJSEngine *)
{
    // C++ ownership keeps a QML engine from deleting the shared instance when the engine is torn
    // down.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

bool MyAppState::systemPrefersDark()
{
    // Qt 6.4 has no colour-scheme hint: a dark window colour means a dark system theme.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QPalette p = QGuiApplication::palette();
    // Example: a window colour of lightness 30 under text of lightness 220 reads as dark.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QVariantMap MyAppState::theme() const
{
    // Chooses by m_systemDark, which only the constructor and resetForTests set.
    return m_systemDark ? m_darkTheme : m_light;
}

void MyAppState::rebuild()
{
    ++m_revision;
    Q_EMIT rebuilt();
}

void MyAppState::start()
{
    // Repeated calls do nothing, so subscriptions and connections are made once.
    if (m_started)
        return;
    m_started = true;

    Box *box = Box::score();
    const bool windows = Platform::instance()->isWindows();

    // The device token, stored whenever it arrives.
    if (!windows) {
        // The lambda keeps the box pointer taken now; an empty token is not stored.
        PushMessaging::instance()->getToken([box](const QString &token) {
            if (box && !token.isEmpty())
                box->put(QStringLiteral("deviceToken"), token);
        });
    }

    m_themeToken = EventBus::mainBus()->onBus(QStringLiteral("ToggleTheme"),
                                              [this](const QVariant &v) { onThemeChange(v); });

    if (windows)
        return; // no push messages, no local notifications, the counter stays as it is

    // The counter and rebuild always run here; navigation happens only for a non-empty message.
    PushMessaging::instance()->getInitialMessage([this](const QVariantMap &message) {
        UnreadCounter::instance()->raise();
        rebuild();
        if (!message.isEmpty())
            Navigator::instance()->pushNamed(QString::fromLatin1(notificationRoute));
    });

    LocalNotifications::instance()->initialize(
        QStringLiteral("@mipmap/ic_launcher"), [](const QString &, bool hasPayload) {
            if (hasPayload)
                Navigator::instance()->pushNamed(QString::fromLatin1(notificationRoute));
        });

    connect(PushMessaging::instance(), &PushMessaging::message, this,
            &MyAppState::onForegroundMessage);
    connect(PushMessaging::instance(), &PushMessaging::messageOpenedApp, this,
            &MyAppState::onOpenedAppMessage);
}

void MyAppState::stop()
{
    // A zero token means no subscription is held, so calling stop before start, or twice, does
    // nothing.
    if (m_themeToken) {
        EventBus::mainBus()->offBus(m_themeToken, QStringLiteral("ToggleTheme"));
        m_themeToken = 0;
    }
}

void MyAppState::onThemeChange(const QVariant &)
{
    // Each bus event flips the flag, whatever its payload.
    m_dark = !m_dark;
    Q_EMIT darkChanged();
    rebuild();
}

void MyAppState::onForegroundMessage(const QVariantMap &message)
{
    qCDebug(lcApp) << "this is notificatuoin value 4";
    if (!hasAndroidNotification(message))
        return;
    const QVariantMap n = message.value(QStringLiteral("notification")).toMap();
    const QVariantMap android = n.value(QStringLiteral("android")).toMap();
    ShownNotification shown;
    const QString title = n.value(QStringLiteral("title")).toString();
    const QString body = n.value(QStringLiteral("body")).toString();
    // Message id, title and body joined by NUL characters are hashed and masked to a non-negative
    // int, so the same message always maps to the same id.
    shown.id = int(qHash(message.value(QStringLiteral("messageId")).toString() + QChar(0) + title
                         + QChar(0) + body)
                   & 0x7fffffff);
    shown.title = title;
    shown.body = body;
    shown.channelId = QStringLiteral("high_importance_channel");
    shown.channelName = QStringLiteral("High Importance Notifications");
    shown.smallIcon = android.value(QStringLiteral("smallIcon")).toString();
    shown.importance = QStringLiteral("max");
    shown.priority = QStringLiteral("high");
    shown.accentColor = 0xFF2196F3; // blue
    // The tap handler set up in start only checks whether a payload is present.
    shown.payload = title;
    LocalNotifications::instance()->show(shown);
    UnreadCounter::instance()->raise();
    rebuild();
}

void MyAppState::onOpenedAppMessage(const QVariantMap &message)
{
    if (hasAndroidNotification(message))
        Navigator::instance()->pushNamed(QString::fromLatin1(notificationRoute));
}

void MyAppState::resetForTests(bool dark)
{
    stop();
    // Drops both push connections so a later start can connect them again without duplicates.
    disconnect(PushMessaging::instance(), nullptr, this, nullptr);
    m_started = false;
    m_dark = dark;
    m_systemDark = dark;
    m_revision = 0;
    UnreadCounter::instance()->setTotalNotifications(-1);
    // The theme is pushed to AppTheme again because m_systemDark may have changed.
    AppTheme::instance()->setTheme(theme());
    Q_EMIT darkChanged();
    Q_EMIT themeChanged();
}
