#pragma once

// What the local service keeps is bounded, so that no client can grow it without
// end: a field past its bound is refused (400; a picture or a report text 413) and
// nothing of the request is kept; past a bound of records, a new record is refused
// with 507. A record is kept only for a student the service registered and a contest
// it holds, and the bounds on records are per student and per contest: one student's
// requests fill only that student's share. Registrations are bounded in all.

#include <initializer_list>

#include <QString>

#include "Ops.h"

namespace ops {

// Names, user names, e-mail addresses, phone numbers, passwords, school and place
// names, ids sent as text: in characters.
constexpr qsizetype kMaxNameChars = 255;
// A feedback comment, in characters; the latest kMaxFeedbackPerSender of each student
// are kept (and of the comments sent by no one signed in, together).
constexpr qsizetype kMaxCommentChars = 5000;
constexpr int kMaxFeedbackPerSender = 100;
// A push token, in characters.
constexpr qsizetype kMaxTokenChars = 4096;
// A profile picture upload, in bytes (a student keeps one, their latest); all
// pictures kept together, in bytes.
constexpr qsizetype kMaxPictureBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxPictureStoreBytes = 64 * 1024 * 1024;
// "question_json" or "analysis_json" of one report, in bytes. A student keeps one
// report per contest, the latest.
constexpr qsizetype kMaxReportTextBytes = 256 * 1024;
// What the lines of one contest's scoreboard make of its leaderboard reply (its
// "result" and "player" rows; the "user" row and the envelope add less than a line),
// well under the 16 MB that the app reads of a reply.
constexpr qint64 kMaxLeaderBoardBytes = 4 * 1024 * 1024;
qint64 leaderBoardBytes(const Json &lines, qint64 contestId);
// Registered students in all.
constexpr int kMaxStudents = 5000;
// Students who joined or played one contest. (A student marks read at most the
// notifications there are.)
constexpr int kMaxContestPlayers = 10000;

// The length of a field as the service keeps it, in characters (0 when absent).
inline qsizetype fieldChars(const Json &body, const char *key)
{
    return QString::fromStdString(str(body, key)).size();
}

// The first of `keys` whose value is longer than `max` characters, or nullptr.
inline const char *tooLong(const Json &body, std::initializer_list<const char *> keys, qsizetype max)
{
    for (const char *key : keys)
        if (fieldChars(body, key) > max)
            return key;
    return nullptr;
}

// The first member of the body whose value is longer than `max` characters, or an
// empty text.
inline std::string tooLongMember(const Json &body, qsizetype max)
{
    if (body.is_object())
        for (auto it = body.begin(); it != body.end(); ++it)
            if (fieldChars(body, it.key().c_str()) > max)
                return it.key();
    return {};
}

// The first of `keys` that the body holds as neither a text nor null, or nullptr.
inline const char *notText(const Json &body, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        if (auto it = body.find(key); it != body.end() && !it->is_string() && !it->is_null())
            return key;
    return nullptr;
}

inline Reply notTextReply(const char *key)
{
    const std::string message = std::string("\"") + key + "\" must be a text";
    return Reply::json(Json{{"status", 400}, {"message", message}}, 400);
}

inline Reply tooLongReply(const std::string &key, qsizetype max, int status = 400)
{
    const std::string message = "\"" + key + "\" is too long (at most " + std::to_string(max)
        + (status == 413 ? " bytes)" : " characters)");
    return Reply::json(Json{{"status", status}, {"message", message}}, status);
}

inline Reply storeFullReply()
{
    return Reply::json(envelope(507, "The service keeps no more of these"), 507);
}

} // namespace ops
