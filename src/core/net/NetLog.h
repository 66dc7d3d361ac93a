#pragma once

#include <QLoggingCategory>

// The logging categories of the service clients and of the state objects over them.
// Their debug lines (requests, replies, why a reply was refused) are off unless turned
// on, for instance QT_LOGGING_RULES="quillmere.net.*.debug=true;quillmere.state.debug=true";
// warnings always show. What they write has its secrets replaced and its personal
// fields (names, e-mail, phone, address, schools ...) masked, and a reply that is not
// JSON is not written at all: HTTPHandler::redactedText and redactedRawText.
//
//   quillmere.net.http   the account and reference client (HTTPHandler, AppNetwork)
//   quillmere.net.api    the typed client (ApiService)
//   quillmere.state      what the shared state objects keep of the replies
//   quillmere.net.picture  pictures not fetched or not readable (adverts, profile pictures)
//   quillmere.core.records list elements past their bound, dropped while a reply is read
//   quillmere.core.box   the box's recovery from a corrupted or half-compacted file
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcState)
Q_DECLARE_LOGGING_CATEGORY(lcPicture)
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
Q_DECLARE_LOGGING_CATEGORY(lcBox)
