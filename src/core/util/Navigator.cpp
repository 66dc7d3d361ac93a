#include "Navigator.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QQmlEngine>
#include <QDebug>

Navigator::Navigator(QObject *parent) : QObject(parent)
{
    scanResources();
}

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

void Navigator::scanResources()
{
    QDirIterator it(QStringLiteral(":/qt/qml/Quillmere"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).completeBaseName();
        if (!m_screens.contains(name))
            m_screens.insert(name, QUrl(QStringLiteral("qrc") + path));
    }
}

QUrl Navigator::urlOf(const QString &name) const
{
    return m_screens.value(name);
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

void Navigator::replaceTop(const QString &name, const QVariantMap &properties)
{
    const QUrl url = urlOf(name);
    if (url.isEmpty()) {
        qWarning() << "Navigator: no screen named" << name;
        return;
    }
    Q_EMIT replaceTopRequested(url, properties, name);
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
    if (name == QLatin1String("NotificationsScreen") && m_current == QLatin1String("Splash")) {
        ++m_heldNotificationLists; // pushed once the splash has routed
        return;
    }
    push(name);
}

void Navigator::report(int depth, const QString &currentName)
{
    if (depth == m_depth && currentName == m_current)
        return;
    m_depth = depth;
    m_current = currentName;
    Q_EMIT depthChanged();
    if (m_heldNotificationLists > 0 && !m_current.isEmpty() && m_current != QLatin1String("Splash")) {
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
