#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Shared state object provided by the app root to every screen.
class CommanProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CommanProvider(QObject *parent); // no default: QML must use create()
    // The instance the app made; a test may install its own first.
    static CommanProvider *instance();
    static void setInstance(CommanProvider *instance);
    static CommanProvider *create(QQmlEngine *, QJSEngine *);
};
