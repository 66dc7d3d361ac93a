#pragma once

#include <QLoggingCategory>

// The debug log of the Millionaire and Fame games, the levels and the performance analysis: off unless turned on
// (QT_LOGGING_RULES="quillmere.practice.debug=true"); warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcPractice)
