/*
 * Defines the app log category; messages below info level stay off by default.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "quillmere.app", QtInfoMsg)
