#pragma once

#include <QObject>
#include <QQuickWindow>

#include <functional>

namespace AccountFlow {

// Runs `then` once, after `window` has drawn its next frame (so that a snack bar shown
// just before is on screen when the route changes), or on the next turn of the event
// loop when there is no shown window. Nothing runs once `context` has gone.
void afterNextFrame(QObject *context, QQuickWindow *window, std::function<void()> then);

} // namespace AccountFlow
