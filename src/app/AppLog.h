#pragma once

#include <QLoggingCategory>

// The debug log of start-up and the push handling of the root: off unless turned on
// (QT_LOGGING_RULES="quillmere.app.debug=true"); warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
