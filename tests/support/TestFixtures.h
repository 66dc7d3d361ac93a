#pragma once

#include <QString>

class QQmlEngine;

namespace TestFixtures {
// Opens an in-memory box "score" (a fresh one per call) for tests.
void freshScoreBox();
// Installs a local database in a temporary folder of its own as DatabaseHelper::instance()
// (once per process), so no test writes to the user's data folder.
void tempDatabase();
// What every QML test engine gets: the rooms' import path and the fixtures.
void prepareQmlEngine(QQmlEngine *engine);
// Ends the test database (call before the application goes).
void releaseDatabase();
}
