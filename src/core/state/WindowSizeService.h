#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Shared state object provided by the app root to every screen.
class WindowSizeService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WindowSizeService(QObject *parent = nullptr);
    // The instance the app made; a test may install its own first.
    static WindowSizeService *instance();
    static void setInstance(WindowSizeService *instance);
    static WindowSizeService *create(QQmlEngine *, QJSEngine *);
};
