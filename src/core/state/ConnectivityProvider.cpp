#include "ConnectivityProvider.h"

#include <QQmlEngine>

namespace {
ConnectivityProvider *s_instance = nullptr;
}

ConnectivityProvider::ConnectivityProvider(QObject *parent) : QObject(parent) {}

ConnectivityProvider *ConnectivityProvider::instance()
{
    if (!s_instance)
        s_instance = new ConnectivityProvider;
    return s_instance;
}

void ConnectivityProvider::setInstance(ConnectivityProvider *instance)
{
    s_instance = instance;
}

ConnectivityProvider *ConnectivityProvider::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
