#pragma once

#include <QLoggingCategory>

// The debug log of the account screens and their pickers: off unless turned on
// (QT_LOGGING_RULES="quillmere.accounts.debug=true"); warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcAccounts)
