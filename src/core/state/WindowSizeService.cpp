#include "WindowSizeService.h"

#include <QQmlEngine>

namespace {
WindowSizeService *s_instance = nullptr;
}

WindowSizeService::WindowSizeService(QObject *parent) : QObject(parent) {}

WindowSizeService *WindowSizeService::instance()
{
    if (!s_instance)
        s_instance = new WindowSizeService;
    return s_instance;
}

void WindowSizeService::setInstance(WindowSizeService *instance)
{
    s_instance = instance;
}

WindowSizeService *WindowSizeService::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
