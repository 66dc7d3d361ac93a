#pragma once

#include <QString>

// The feature rooms (practice, accounts, contests, spelling) are not linked into the
// app: each room's library is loaded when one of its screens is first asked for, so
// that start-up maps and binds only what the splash and the hubs need. Loading a
// room registers its QML module and its resources; a room already in the process
// (linked into a test or the screen tour) is left as it is.
namespace RoomLoader {
// Loads the room library `target` (e.g. "quillmere_practice") from the folder of the
// app's libraries, else from the library path. True once it is in the process.
bool load(const QString &target);
} // namespace RoomLoader
