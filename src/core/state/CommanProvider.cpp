/*
 * Keeps one process-wide instance, made on first use, that QML gets through create, with
 * CppOwnership so the engine never deletes it.
 */
#include "CommanProvider.h"

#include <QQmlEngine>

namespace {
CommanProvider *s_commanProvider = nullptr;
}

CommanProvider::CommanProvider(QObject *parent) : QObject(parent) {}

CommanProvider *CommanProvider::instance()
{
    if (!s_commanProvider)
        s_commanProvider = new CommanProvider(nullptr);
    return s_commanProvider;
}

// This replaces the pointer without deleting the previous instance; with null, the next instance()
// makes a fresh one.
void CommanProvider::setInstance(CommanProvider *instance)
{
    s_commanProvider = instance;
}

CommanProvider *CommanProvider::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
