#pragma once

#include <QLoggingCategory>

// The debug log of the contest hub, scoreboards, game and report: off unless turned on
// (QT_LOGGING_RULES="quillmere.contests.debug=true"); warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcContests)
