#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "Startup.h"

// Loads the app's root as main() does and finds its window and navigation stack.
// Returns false when the root does not load or has no stack.
inline bool loadRoot(std::unique_ptr<QQmlApplicationEngine> &engine, QQuickWindow *&window,
                     QQuickItem *&stack)
{
    engine = std::make_unique<QQmlApplicationEngine>();
    Startup::prepareEngine(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/App/Main.qml")));
    if (engine->rootObjects().isEmpty())
        return false;
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    stack = window ? window->findChild<QQuickItem *>(QStringLiteral("rootStack")) : nullptr;
    return stack != nullptr;
}
