/*
 * Serves advert images and the advert list, takes feedback comments, and lists and marks a
 * student's notifications. Every change is first saved through the optional store and then applied
 * to the in-memory ServiceData, so a refused save leaves memory unchanged. Requests the handler
 * does not recognise get an empty answer.
 */
#include "Limits.h"
#include "Ops.h"

#include "TestService.h"

namespace ops {

std::optional<Reply> shell(Request &r)
{
    ServiceData &d = r.data;
    if (r.is("images")) {
        const QString file = r.args.value(0);
        auto it = d.advertImages.find(file);
        // A non-GET request and an unknown file name get the same plain-text 404.
        if (!r.isGet || it == d.advertImages.end())
            return Reply{404, "Not found", "text/plain"};
        return Reply{200, it->second.bytes, it->second.contentType};
    }
    if (r.is("advert")) {
        if (!r.isGet)
            return methodNotAllowed();
        return Reply::json(Json{{"status", 200}, {"message", "Adverts"}, {"advertResult", d.adverts}});
    }
    if (r.is("contact")) {
        if (r.isGet)
            return methodNotAllowed();
        // A comment may come from no one signed in ("user_id" null); one that names a
        // student names one the service knows.
        const Json sender = r.body.value("user_id", Json(nullptr));
        // studentOf is asked only when a sender is given, so an anonymous comment needs no
        // account.
        const ServiceData::Account *student = sender.is_null() ? nullptr : studentOf(r, "user_id");
        if (!sender.is_null() && !student)
            return unknownStudent();
        if (const char *key = notText(r.body, {"type", "comment"}))
            return notTextReply(key);
        if (str(r.body, "comment").empty())
            return Reply::json(envelope(422, "The comment is required"));
        if (fieldChars(r.body, "comment") > kMaxCommentChars)
            return tooLongReply("comment", kMaxCommentChars);
        // Every anonymous comment carries the empty id, so together they share one sender's quota.
        const std::string userId = student ? idText(*student) : std::string();
        const std::string comment = str(r.body, "comment");
        // The store is given the per-sender cap, so it can trim to the same rule as memory.
        if (d.store && !d.store->putFeedback(userId, comment, kMaxFeedbackPerSender))
            return notSaved();
        d.feedback.push_back(ServiceData::Feedback{userId, comment});
        // Each sender's latest comments are kept: one sender's many push out only their own.
        qsizetype own = 0;
        for (const auto &f : d.feedback)
            own += f.userId == userId ? 1 : 0;
        // New comments are appended, so the walk from the front removes this sender's earliest
        // ones first, until exactly the cap remains. Other senders' entries are stepped over
        // untouched.
        for (auto it = d.feedback.begin(); own > kMaxFeedbackPerSender && it != d.feedback.end();)
            if (it->userId == userId) {
                it = d.feedback.erase(it);
                --own;
            } else {
                ++it;
            }
        return Reply::json(envelope(200, "Thank you for your feedback"));
    }
    // Only a non-GET request is handled; a GET falls through to the empty answer.
    if (r.is("get_notification") && !r.isGet) {
        const auto *student = studentOf(r, "user_id");
        if (!student)
            return unknownStudent("result");
        return Reply::json(Json{{"status", 200}, {"message", "Notifications"},
                                {"result", d.notificationsOf(idText(*student))}});
    }
    if (r.is("read_notification") && !r.isGet) {
        // A notification read is off that student's list from then on. A student can
        // mark only the notifications there are: their share is bounded by them.
        const auto *student = studentOf(r, "user_id");
        if (!student)
            return unknownStudent();
        // If the id is missing or not a number, known() finds nothing and the reply is a 404.
        const auto id = num(r.body, "notification_id");
        const auto known = [&] {
            for (const Json &n : d.notifications)
                if (id && n.value("id", qint64(0)) == *id)
                    return true;
            return false;
        };
        if (!known())
            return Reply::json(envelope(404, "Notification not found"));
        const std::string user = idText(*student);
        if (d.store && !d.store->putReadMark(user, *id))
            return notSaved();
        // The read marks form a set per student, so marking the same notification twice keeps one
        // entry.
        d.notificationsRemoved[user].insert(*id);
        return Reply::json(envelope(200, "Notification marked as read"));
    }
    return std::nullopt;
}

} // namespace ops
