#pragma once

#include <QMargins>
#include <optional>

class QColor;
class QWindow;

// The window manager's decoration of a window on X11, asked ahead of its mapping
// (the extended window manager hints' frame-extents request). Elsewhere, or without
// a window manager that answers, nothing is known.
namespace X11Frame {
// Whether the application runs on X11.
bool available();
// Asks the window manager to tell the decoration it would draw around the window (a
// created window, mapped or not). False when the request could not be sent.
bool requestExtents(QWindow *window);
// The decoration the window manager told for the window, once it has answered.
std::optional<QMargins> extents(QWindow *window);
// The colour the X server paints in the window (a created window, mapped or not)
// wherever the program has drawn nothing yet: as it is mapped, grows or is exposed. Qt
// gives its windows no background, which leaves black (or what was on the screen
// there) until the program's first frame. False when it could not be set.
bool setBackground(QWindow *window, const QColor &colour);
} // namespace X11Frame
