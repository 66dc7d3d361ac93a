#include "GeneralSettings.h"

#include <QQmlEngine>

namespace {
GeneralSettings *s_instance = nullptr;
}

GeneralSettings::GeneralSettings(QObject *parent) : QObject(parent) {}

GeneralSettings *GeneralSettings::instance()
{
    if (!s_instance)
        s_instance = new GeneralSettings;
    return s_instance;
}

void GeneralSettings::setInstance(GeneralSettings *instance)
{
    s_instance = instance;
}

GeneralSettings *GeneralSettings::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
