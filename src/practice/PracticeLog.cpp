/*
 * Defines the practice category with info as its default level, so its debug messages stay off
 * until a logging rule enables them.
 */
#include "PracticeLog.h"

Q_LOGGING_CATEGORY(lcPractice, "quillmere.practice", QtInfoMsg)
