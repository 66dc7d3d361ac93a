#include "TestFixtures.h"

#include <QQmlEngine>

#include "Startup.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"

#include <QCoreApplication>
#include <QTemporaryDir>

void TestFixtures::freshScoreBox()
{
    Box::closeAll();
    Box::openInMemory(QStringLiteral("score"));
}

void TestFixtures::tempDatabase()
{
    static QTemporaryDir dir;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Parented to the application so its worker stops before the folder goes.
    DatabaseHelper::setInstance(new DatabaseHelper(dir.path(), QCoreApplication::instance()));
}

void TestFixtures::prepareQmlEngine(QQmlEngine *engine)
{
    Startup::prepareEngine(*engine);
}
