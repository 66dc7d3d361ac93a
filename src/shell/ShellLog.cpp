/*
 * Defines the shell category with info as its default level, so its debug messages stay off until
 * a logging rule enables them.
 */
#include "ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "quillmere.shell", QtInfoMsg)
