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
        if (str(r.body, "comment").empty())
            return Reply::json(envelope(422, "The comment is required"));
        if (fieldChars(r.body, "comment") > kMaxCommentChars)
            return tooLongReply("comment", kMaxCommentChars);
        d.feedback.push_back(str(r.body, "comment"));
        if (d.feedback.size() > size_t(kMaxFeedback))
            d.feedback.erase(d.feedback.begin());
        return Reply::json(envelope(200, "Thank you for your feedback"));
    }
    if (r.is("get_notification") && !r.isGet)
        return Reply::json(Json{{"status", 200}, {"message", "Notifications"},
                                {"result", d.notificationsOf(str(r.body, "user_id"))}});
    if (r.is("read_notification") && !r.isGet) {
        // A notification read is off that student's list for the rest of the run.
        const std::string user = str(r.body, "user_id");
        const auto id = num(r.body, "notification_id");
        const auto known = [&] {
            for (const Json &n : d.notifications)
                if (id && n.value("id", qint64(0)) == *id)
                    return true;
            return false;
        };
        if (user.empty() || !known())
            return Reply::json(envelope(404, "Notification not found"));
        if (qsizetype(QString::fromStdString(user).size()) > kMaxNameChars)
            return tooLongReply("user_id", kMaxNameChars);
        if (!d.notificationsRemoved.count(user) && d.notificationsRemoved.size() >= size_t(kMaxNotificationReaders))
            return storeFullReply();
        d.notificationsRemoved[user].insert(*id);
        return Reply::json(envelope(200, "Notification marked as read"));
    }
    return std::nullopt;
}

} // namespace ops
