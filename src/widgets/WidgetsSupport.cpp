/*
 * QML helpers for the shared views: finding the item that dialogs are laid over, and turning an
 * asset path into a qrc URL when that resource exists.
 */
#include "WidgetsSupport.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

WidgetsSupport::WidgetsSupport(QObject *parent) : QObject(parent) {}

WidgetsSupport *WidgetsSupport::create(QQmlEngine *, QJSEngine *)
{
    return new WidgetsSupport(nullptr);
}

QQuickItem *WidgetsSupport::hostFor(QQuickItem *item) const
{
    if (!item)
        return nullptr;
    if (QQuickWindow *w = item->window())
        return w->contentItem();
    // Outside a window the topmost ancestor is used; it is the item itself only when the item has
    // no parent item.
    QQuickItem *top = item;
    while (top->parentItem())
        top = top->parentItem();
    return top;
}

QString WidgetsSupport::assetUrl(const QString &assetPath) const
{
    QString rel = assetPath;
    // Example: "qrc:/assets/images/x.png" and "assets/images/x.png" both become "images/x.png".
    // Any path containing ".." is refused.
    if (rel.startsWith(QLatin1String("qrc:/assets/")))
        rel = rel.mid(12);
    else if (rel.startsWith(QLatin1String("assets/")))
        rel = rel.mid(7);
    if (rel.isEmpty() || rel.contains(QLatin1String("..")))
        return {};
    const QString path = QStringLiteral(":/assets/") + rel;
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}
