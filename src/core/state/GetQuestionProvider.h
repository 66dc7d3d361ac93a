#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Shared state object provided by the app root to every screen.
class GetQuestionProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GetQuestionProvider(QObject *parent = nullptr);
    // The instance the app made; a test may install its own first.
    static GetQuestionProvider *instance();
    static void setInstance(GetQuestionProvider *instance);
    static GetQuestionProvider *create(QQmlEngine *, QJSEngine *);
};
