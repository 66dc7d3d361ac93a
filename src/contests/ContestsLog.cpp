/*
 * Defines the contest log category; its debug messages are off by default.
 */
#include "ContestsLog.h"

Q_LOGGING_CATEGORY(lcContests, "quillmere.contests", QtInfoMsg)
