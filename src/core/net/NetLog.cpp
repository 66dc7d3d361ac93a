/*
 * Defines the six logging categories that the network, state, record and box code write to.
 */
#include "NetLog.h"

// QtInfoMsg lets info lines and above show by default; qCDebug lines stay off until a logging rule
// enables them.
Q_LOGGING_CATEGORY(lcHttp, "quillmere.net.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApi, "quillmere.net.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcState, "quillmere.state", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPicture, "quillmere.net.picture", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecords, "quillmere.core.records", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBox, "quillmere.core.box", QtInfoMsg)
