#pragma once

#include <QLoggingCategory>

// The logging categories of the service clients and of the state objects over them.
// Their debug lines (requests, replies, why a reply was refused) are off unless turned
// on, for instance QT_LOGGING_RULES="quillmere.net.*.debug=true;quillmere.state.debug=true";
// warnings always show. What they write has its secrets replaced and its personal
// fields (names, e-mail, phone) masked: HTTPHandler::redactedText and redactedRawText.
//
//   quillmere.net.http   the account and reference client (HTTPHandler, AppNetwork)
//   quillmere.net.api    the typed client (ApiService)
//   quillmere.state      what the shared state objects keep of the replies
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcState)
