#include "NetLog.h"

Q_LOGGING_CATEGORY(lcHttp, "quillmere.net.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApi, "quillmere.net.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcState, "quillmere.state", QtInfoMsg)
