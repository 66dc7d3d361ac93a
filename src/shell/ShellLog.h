#pragma once

#include <QLoggingCategory>

// The debug log of the hubs and their pages: off unless turned on
// (QT_LOGGING_RULES="quillmere.shell.debug=true"); warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
