/*
 * Turns screen names into QML file URLs and forwards each navigation verb as a signal for the root
 * stack view, which reports back what it shows through report. Names registered at run time win
 * over the build's table of room screens. A table hit whose file is not yet among the resources
 * makes RoomLoader load its room first. Depth and current name come only from those reports, and
 * notification lists asked for over the splash are counted and pushed once a report shows another
 * screen.
 */
#include "Navigator.h"

#include <QDebug>
#include <QFile>
#include <QQmlEngine>

#include "RoomLoader.h"

namespace {
struct ScreenEntry
{
    const char *name;   // the QML file's name without ".qml"
    const char *module; // its module's folder below :/qt/qml, "Quillmere/Accounts"
    const char *room;   // the room library that holds it, "quillmere_accounts"
};

// Every room's QML files, written by the build when it is configured.
constexpr ScreenEntry kScreens[] = {
#include "quillmere_screens.inc"
};
} // namespace

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator *Navigator::instance()
{
    static Navigator *n = new Navigator;
    return n;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QUrl Navigator::urlOf(const QString &name) const
{
    const auto registered = m_screens.constFind(name);
    if (registered != m_screens.constEnd())
        return *registered;
    // Linear scan; if two rooms hold a file of the same name, the first one in the table wins.
    for (const ScreenEntry &entry : kScreens) {
        if (name != QLatin1String(entry.name))
            continue;
        const QString path = QStringLiteral(":/qt/qml/%1/%2.qml").arg(QLatin1String(entry.module), name);
        // A room not yet in the process is loaded now, before its screen is created.
        if (!QFile::exists(path) && (!RoomLoader::load(QLatin1String(entry.room)) || !QFile::exists(path)))
            return {};
        // The checks above use the ":/" resource path; prefixing "qrc" turns ":/qt/qml/..." into
        // the URL "qrc:/qt/qml/..." that the engine loads.
        return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

void Navigator::registerScreen(const QString &name, const QUrl &url)
{
    m_screens.insert(name, url);
}

static QString routeScreen(const QString &route)
{
    if (route == QLatin1String("/"))
        return QStringLiteral("Splash");
    if (route == QLatin1String("/notificationScreen"))
        return QStringLiteral("NotificationsScreen");
    return {};
}

void Navigator::push(const QString &name, const QVariantMap &properties)
{
    const QUrl url = urlOf(name);
    // An unknown name only warns; no signal goes out and the stack stays as it is.
    if (url.isEmpty()) {
        qWarning() << "Navigator: no screen named" << name;
        return;
    }
    Q_EMIT pushRequested(url, properties, name);
}

void Navigator::replaceAll(const QString &name, const QVariantMap &properties)
{
    const QUrl url = urlOf(name);
    if (url.isEmpty()) {
        qWarning() << "Navigator: no screen named" << name;
        return;
    }
    Q_EMIT replaceAllRequested(url, properties, name);
}

void Navigator::replaceTop(const QString &name, const QVariantMap &properties, bool withTransition)
{
    const QUrl url = urlOf(name);
    if (url.isEmpty()) {
        qWarning() << "Navigator: no screen named" << name;
        return;
    }
    Q_EMIT replaceTopRequested(url, properties, name, withTransition);
}

void Navigator::pop()
{
    Q_EMIT popRequested();
}

void Navigator::pushNamed(const QString &route)
{
    const QString name = routeScreen(route);
    if (name.isEmpty()) {
        qWarning() << "Navigator: unknown route" << route;
        return;
    }
    // Each request is counted, so two requests made over the splash push two lists later.
    if (name == QLatin1String("NotificationsScreen") && m_current == QLatin1String("Splash")) {
        ++m_heldNotificationLists; // pushed once the splash has routed
        return;
    }
    push(name);
}

void Navigator::report(int depth, const QString &currentName)
{
    // Both properties share depthChanged, so a repeated report emits nothing.
    if (depth == m_depth && currentName == m_current)
        return;
    m_depth = depth;
    m_current = currentName;
    Q_EMIT depthChanged();
    if (m_heldNotificationLists > 0 && !m_current.isEmpty() && m_current != QLatin1String("Splash")) {
        // Cleared before queuing, so another report arriving before the queued call runs does not
        // push the lists again.
        const int held = m_heldNotificationLists;
        m_heldNotificationLists = 0;
        // Queued: the stack is still inside the replacement that reported this.
        QMetaObject::invokeMethod(
            this,
            [this, held] {
                for (int i = 0; i < held; ++i)
                    push(QStringLiteral("NotificationsScreen"));
            },
            Qt::QueuedConnection);
    }
}
