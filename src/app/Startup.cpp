#include "Startup.h"

#include <QQmlEngine>

void Startup::prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}
