#pragma once

#include <QString>

class QQmlEngine;

namespace Startup {
// Sets the import path that finds every room's QML module.
void prepareEngine(QQmlEngine &engine);
}
