/*
 * Sets up process-wide test state: a fresh score box, a database in a temporary folder, its
 * release, and engine preparation shared with the app.
 */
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
    // Static, so the folder outlives every test; later calls return at once.
    static QTemporaryDir dir;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    DatabaseHelper::setInstance(new DatabaseHelper(dir.path()));
}

void TestFixtures::releaseDatabase()
{
    // Stops the worker while the application still delivers events, before the
    // temporary folder goes.
    if (DatabaseHelper *db = DatabaseHelper::instance()) {
        // Cleared before deletion, so the instance never points at a deleted helper.
        DatabaseHelper::setInstance(nullptr);
        delete db;
    }
}

void TestFixtures::prepareQmlEngine(QQmlEngine *engine)
{
    Startup::prepareEngine(*engine);
}
