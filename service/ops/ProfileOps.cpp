#include "Ops.h"

#include <QHash>

#include "TestService.h"

namespace ops {

std::optional<Reply> profile(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    if (r.is("teacherLogin")) {
        if (r.isGet)
            return methodNotAllowed();
        if (str(body, "username") == d.teacherUsername && str(body, "password") == d.teacherPassword)
            return Reply::json(Json{{"status", 200}, {"message", "Login successful"},
                                    {"result", Json::array({Json{{"id", 1}, {"username", d.teacherUsername},
                                                                 {"token", "teacher-session-token"}}})}});
        return Reply::json(envelope(401, "Invalid username or password"));
    }
    if (r.isGet)
        return std::nullopt;
    if (r.is("profile")) {
        auto id = num(body, "user_id");
        auto *a = id ? d.findById(*id) : nullptr;
        if (!a)
            return Reply::json(Json{{"status", 404}, {"message", "User not found"}, {"result", Json::array()}});
        return Reply::json(Json{{"status", 200}, {"message", "Profile"}, {"result", Json::array({d.profileRow(*a)})}});
    }
    if (r.is("update_profile")) {
        QHash<QByteArray, RecordedRequest::Part> fields;
        for (const auto &p : r.raw.multipart())
            fields.insert(p.name, p);
        bool ok = false;
        const qint64 id = QString::fromUtf8(fields.value("user_id").data).toLongLong(&ok);
        auto *a = ok ? d.findById(id) : nullptr;
        if (!a)
            return Reply::json(Json{{"status", 404}, {"message", "User not found"}, {"result", Json::array()}});
        if (fields.contains("fullname"))
            a->record["fullname"] = fields.value("fullname").data.toStdString();
        if (fields.contains("mobile_number"))
            a->record["mobile_number"] = fields.value("mobile_number").data.toStdString();
        const qint64 level = QString::fromUtf8(fields.value("level_id").data).toLongLong(&ok);
        if (ok)
            a->record["level_id"] = level;
        const auto picture = fields.value("profile_img");
        if (picture.isFile && !picture.data.isEmpty())
            a->profile["profile_img"] = "profile_" + std::to_string(id) + ".png";
        return Reply::json(Json{{"status", 200}, {"message", "Profile updated successfully"},
                                {"result", Json::array({d.profileRow(*a)})}});
    }
    return std::nullopt;
}

} // namespace ops
