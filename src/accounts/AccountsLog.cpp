/*
 * Messages at info level and above show by default; debug messages stay off.
 */
#include "AccountsLog.h"

Q_LOGGING_CATEGORY(lcAccounts, "quillmere.accounts", QtInfoMsg)
