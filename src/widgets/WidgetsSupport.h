#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
class QQmlEngine;
class QJSEngine;

// Small helpers of the shared views that QML cannot reach by itself.
class WidgetsSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WidgetsSupport(QObject *parent); // no default: QML must use create()
    static WidgetsSupport *create(QQmlEngine *, QJSEngine *);
    // The item dialogs shown from item are laid over: its window's content item
    // (the item itself when it is in no window).
    Q_INVOKABLE QQuickItem *hostFor(QQuickItem *item) const;
    // "qrc:/assets/images/x.png" for "assets/images/x.png" when it exists, else "".
    Q_INVOKABLE QString assetUrl(const QString &assetPath) const;
};
