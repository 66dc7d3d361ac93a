#include "Ops.h"

#include <QHash>

#include "Limits.h"
#include "Picture.h"
#include "TestService.h"

namespace ops {

namespace {
// The profile row with its picture as a full address on this service.
Json profileReplyRow(const Request &r, const ServiceData::Account &a)
{
    Json row = r.data.profileRow(a);
    auto it = row.find("profile_img");
    if (it != row.end() && it->is_string()) {
        const std::string file = it->get<std::string>();
        if (!file.empty() && file.find("://") == std::string::npos)
            *it = (r.baseUrl + QStringLiteral("images/profile/")).toStdString() + file;
    }
    return row;
}

// A form field as UTF-8 text (what is not UTF-8 is replaced, never stored as it came).
std::string fieldText(const RecordedRequest::Part &part)
{
    return QString::fromUtf8(part.data).toStdString();
}
} // namespace

std::optional<Reply> profile(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    if (r.is("profile_images")) {
        const QString file = r.args.value(0);
        auto it = d.profileImages.find(file);
        if (!r.isGet || it == d.profileImages.end())
            return Reply{404, "Not found", "text/plain"};
        return Reply{200, it->second.bytes, it->second.contentType};
    }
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
        return Reply::json(Json{{"status", 200}, {"message", "Profile"}, {"result", Json::array({profileReplyRow(r, *a)})}});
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
        for (const char *key : {"fullname", "mobile_number", "level_id"})
            if (QString::fromUtf8(fields.value(key).data).size() > kMaxNameChars)
                return tooLongReply(key, kMaxNameChars);
        const auto picture = fields.value("profile_img");
        const bool upload = picture.isFile && !picture.data.isEmpty();
        if (upload && picture.data.size() > kMaxPictureBytes)
            return tooLongReply("profile_img", kMaxPictureBytes, 413);
        const std::optional<PictureKind> kind = upload ? pictureKind(picture.data) : std::nullopt;
        if (upload && !kind)
            return Reply::json(envelope(422, "The profile picture must be a PNG, JPEG, GIF, WebP or BMP file"));
        if (fields.contains("fullname"))
            a->record["fullname"] = fieldText(fields.value("fullname"));
        if (fields.contains("mobile_number"))
            a->record["mobile_number"] = fieldText(fields.value("mobile_number"));
        const qint64 level = QString::fromUtf8(fields.value("level_id").data).toLongLong(&ok);
        if (ok)
            a->record["level_id"] = level;
        if (upload) {
            // The student's earlier upload goes; all pictures together stay within their total.
            const QString previous = QString::fromStdString(a->profile.value("profile_img", ""));
            const bool ownUpload = previous.startsWith(QStringLiteral("profile_%1_").arg(id));
            qint64 stored = 0;
            for (const auto &[name, kept] : d.profileImages)
                if (!(ownUpload && name == previous))
                    stored += kept.bytes.size();
            if (stored + picture.data.size() > kMaxPictureStoreBytes)
                return storeFullReply();
            if (ownUpload)
                d.profileImages.erase(previous);
            // A new name for every upload, so that no cached copy of the old one shows.
            const QString file = QStringLiteral("profile_%1_%2.%3").arg(id).arg(++d.profileUploads).arg(kind->extension);
            d.profileImages[file] = ServiceData::Picture{picture.data, kind->contentType};
            a->profile["profile_img"] = file.toStdString();
        }
        return Reply::json(Json{{"status", 200}, {"message", "Profile updated successfully"},
                                {"result", Json::array({profileReplyRow(r, *a)})}});
    }
    return std::nullopt;
}

} // namespace ops
