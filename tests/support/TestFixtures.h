#pragma once

#include <QString>

class QQmlEngine;

namespace TestFixtures {
// Opens an in-memory box "score" (a fresh one per call) for tests.
void freshScoreBox();
// What every QML test engine gets: the rooms' import path and the fixtures.
void prepareQmlEngine(QQmlEngine *engine);
}
