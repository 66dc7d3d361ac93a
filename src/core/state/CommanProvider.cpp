#include "CommanProvider.h"

#include <QQmlEngine>

namespace {
CommanProvider *s_instance = nullptr;
}

CommanProvider::CommanProvider(QObject *parent) : QObject(parent) {}

CommanProvider *CommanProvider::instance()
{
    if (!s_instance)
        s_instance = new CommanProvider(nullptr);
    return s_instance;
}

void CommanProvider::setInstance(CommanProvider *instance)
{
    s_instance = instance;
}

CommanProvider *CommanProvider::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
