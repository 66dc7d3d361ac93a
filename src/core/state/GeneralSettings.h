#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Shared state object provided by the app root to every screen.
class GeneralSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GeneralSettings(QObject *parent = nullptr);
    // The instance the app made; a test may install its own first.
    static GeneralSettings *instance();
    static void setInstance(GeneralSettings *instance);
    static GeneralSettings *create(QQmlEngine *, QJSEngine *);
};
