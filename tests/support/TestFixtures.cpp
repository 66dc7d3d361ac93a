#include "TestFixtures.h"

#include <QQmlEngine>

#include "Startup.h"
#include "box/Box.h"

void TestFixtures::freshScoreBox()
{
    Box::closeAll();
    Box::openInMemory(QStringLiteral("score"));
}

void TestFixtures::prepareQmlEngine(QQmlEngine *engine)
{
    Startup::prepareEngine(*engine);
}
