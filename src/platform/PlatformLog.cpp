/*
 * Defines the platform log category; below info level it stays silent.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "quillmere.platform", QtInfoMsg)
