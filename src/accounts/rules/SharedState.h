#pragma once

#include <QObject>
#include <QQmlEngine>

#include "state/GetQuestionProvider.h"
#include "util/Utility.h"

// The shared state objects as the screens see them. A controller made by a QML screen
// takes the object of that screen's engine, so that it talks to the same instance as
// the screen's bindings (with Qt 6.4 a default-constructible singleton type is
// constructed by the engine itself rather than taken from its create()); without an
// engine (C++ tests) it takes the process-wide instance.
namespace SharedState {

template<class T>
T *of(const QObject *context, const char *typeName, T *fallback)
{
    if (QQmlEngine *engine = context ? qmlEngine(context) : nullptr) {
        const int id = qmlTypeId("Quillmere.Core", 1, 0, typeName);
        if (id >= 0) {
            if (T *shared = engine->singletonInstance<T *>(id))
                return shared;
        }
    }
    return fallback;
}

inline GetQuestionProvider *provider(const QObject *context)
{
    return of<GetQuestionProvider>(context, "GetQuestionProvider", GetQuestionProvider::instance());
}

inline Utility *utility(const QObject *context)
{
    return of<Utility>(context, "Utility", Utility::instance());
}

} // namespace SharedState
