#include "GetQuestionProvider.h"

#include <QQmlEngine>

namespace {
GetQuestionProvider *s_instance = nullptr;
}

GetQuestionProvider::GetQuestionProvider(QObject *parent) : QObject(parent) {}

GetQuestionProvider *GetQuestionProvider::instance()
{
    if (!s_instance)
        s_instance = new GetQuestionProvider;
    return s_instance;
}

void GetQuestionProvider::setInstance(GetQuestionProvider *instance)
{
    s_instance = instance;
}

GetQuestionProvider *GetQuestionProvider::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}
