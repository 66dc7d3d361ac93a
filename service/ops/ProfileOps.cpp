/*
 * Serves a student's profile and its updates, plus the teacher sign-in and the stored profile
 * pictures. A profile update arrives as multipart form fields. The text fields are length-checked,
 * and any picture is size-checked and then recognised by pictureKind. All changes are made on a
 * copy of the account. That copy is saved through the optional store first and copied into memory
 * only once the store accepts it, so a refused save leaves memory unchanged. Uploaded pictures
 * live in d.profileImages under names drawn from the shared counter d.profileUploads.
 */
#include "Ops.h"

#include <QHash>

#include "Limits.h"
#include "PasswordHash.h"
#include "Picture.h"
#include "ServiceStore.h"
#include "TestService.h"

namespace ops {

namespace {
// The profile row with its picture as a full address on this service.
Json profileReplyRow(const Request &r, const ServiceData::Account &a)
{
    // A stored name is turned into an address on this service. For example, "profile_7_3.png"
    // becomes baseUrl + "images/profile/profile_7_3.png". An empty name, or one already containing
    // "://", is left as it is.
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
    // Invalid UTF-8 sequences become replacement characters when decoded, so the stored text is
    // always valid UTF-8.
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
        // A non-GET request and an unknown file name get the same plain-text 404.
        if (!r.isGet || it == d.profileImages.end())
            return Reply{404, "Not found", "text/plain"};
        return Reply{200, it->second.bytes, it->second.contentType};
    }
    if (r.is("teacherLogin")) {
        if (r.isGet)
            return methodNotAllowed();
        const bool teacher = str(body, "username") == d.teacherUsername;
        // The hash check runs whatever the user name is; for any other name it runs against an
        // empty hash. Success needs both the match and the teacher name.
        if (passwordhash::matches(teacher ? d.teacherPasswordHash : std::string(), str(body, "password")) && teacher)
            return Reply::json(Json{{"status", 200}, {"message", "Login successful"},
                                    {"result", Json::array({Json{{"id", 1}, {"username", d.teacherUsername},
                                                                 {"token", "teacher-session-token"}}})}});
        return Reply::json(envelope(401, "Invalid username or password"));
    }
    // From here on only non-GET requests are handled; a GET for any other name gets an empty
    // answer.
    if (r.isGet)
        return std::nullopt;
    if (r.is("profile")) {
        auto *a = studentOf(r, "user_id");
        if (!a)
            return unknownStudent("result");
        return Reply::json(Json{{"status", 200}, {"message", "Profile"}, {"result", Json::array({profileReplyRow(r, *a)})}});
    }
    if (r.is("update_profile")) {
        QHash<QByteArray, RecordedRequest::Part> fields;
        // QHash::insert replaces an earlier entry, so when a field name repeats, its last part
        // wins.
        for (const auto &p : r.raw.multipart())
            fields.insert(p.name, p);
        // A missing "user_id" field becomes empty text, which no account is expected to match.
        auto *a = d.findByIdValue(Json(fieldText(fields.value("user_id"))));
        if (!a)
            return unknownStudent("result");
        const qint64 id = a->record.value("id", qint64(0));
        bool ok = false;
        for (const char *key : {"fullname", "mobile_number", "level_id"})
            if (QString::fromUtf8(fields.value(key).data).size() > kMaxNameChars)
                return tooLongReply(key, kMaxNameChars);
        const auto picture = fields.value("profile_img");
        // An empty file part counts as no upload, so the current picture is kept.
        const bool upload = picture.isFile && !picture.data.isEmpty();
        if (upload && picture.data.size() > kMaxPictureBytes)
            return tooLongReply("profile_img", kMaxPictureBytes, 413);
        const std::optional<PictureKind> kind = upload ? pictureKind(picture.data) : std::nullopt;
        if (upload && !kind)
            return Reply::json(envelope(422, "The profile picture must be a PNG, JPEG, GIF, WebP or BMP file"));
        // The changes are made on a copy, kept (in the store, then here) once whole.
        ServiceData::Account changed = *a;
        if (fields.contains("fullname"))
            changed.record["fullname"] = fieldText(fields.value("fullname"));
        if (fields.contains("mobile_number"))
            changed.record["mobile_number"] = fieldText(fields.value("mobile_number"));
        // "level_id" changes only when it parses as a whole number. An absent or non-numeric value
        // keeps the old level, whereas a present but empty "fullname" does clear the name.
        const qint64 level = QString::fromUtf8(fields.value("level_id").data).toLongLong(&ok);
        if (ok)
            changed.record["level_id"] = level;
        if (!upload) {
            // Without a store, only memory changes. With one, a refused save returns notSaved
            // before the account is touched.
            if (d.store && !d.store->putStudent(changed))
                return notSaved();
            *a = changed;
        } else {
            // The student's earlier upload goes; all pictures together stay within their total.
            const QString previous = QString::fromStdString(a->profile.value("profile_img", ""));
            // Only a name of this student's own form counts as theirs to replace. For id 7,
            // "profile_7_2.png" counts, but "profile_70_2.png" does not.
            const bool ownUpload = previous.startsWith(QStringLiteral("profile_%1_").arg(id));
            qint64 stored = 0;
            // The picture being replaced is left out of the total, since it is about to go.
            for (const auto &[name, kept] : d.profileImages)
                if (!(ownUpload && name == previous))
                    stored += kept.bytes.size();
            if (stored + picture.data.size() > kMaxPictureStoreBytes)
                return storeFullReply();
            // A new name for every upload, so that no cached copy of the old one shows.
            const int uploads = d.profileUploads + 1;
            const QString file = QStringLiteral("profile_%1_%2.%3").arg(id).arg(uploads).arg(kind->extension);
            const ServiceData::Picture kept{picture.data, kind->contentType};
            changed.profile["profile_img"] = file.toStdString();
            // The store is told which old name to drop (empty when none) and the new counter
            // value, so it can keep all of these together.
            if (d.store && !d.store->putPicture(changed, file, kept, ownUpload ? previous : QString(), uploads))
                return notSaved();
            // Memory is changed only after the store has accepted: the old picture goes, the new
            // one is added, and the counter advances.
            if (ownUpload)
                d.profileImages.erase(previous);
            d.profileImages[file] = kept;
            d.profileUploads = uploads;
            *a = changed;
        }
        return Reply::json(Json{{"status", 200}, {"message", "Profile updated successfully"},
                                {"result", Json::array({profileReplyRow(r, *a)})}});
    }
    return std::nullopt;
}

} // namespace ops
