#pragma once

#include <QString>

// The folder that holds the app's own libraries (the platform library, the rooms and
// the media module are built and installed side by side), for what loads one of them
// at its first use.
QString libraryFolder();
