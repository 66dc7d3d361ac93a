#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Shared state object provided by the app root to every screen.
class ConnectivityProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ConnectivityProvider(QObject *parent = nullptr);
    // The instance the app made; a test may install its own first.
    static ConnectivityProvider *instance();
    static void setInstance(ConnectivityProvider *instance);
    static ConnectivityProvider *create(QQmlEngine *, QJSEngine *);
};
