#pragma once

#include <QLoggingCategory>

// The debug log of the platform facilities: shares, notifications, the picture picker, the reachability probe, sound: off unless turned on
// (QT_LOGGING_RULES="quillmere.platform.debug=true"); warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
