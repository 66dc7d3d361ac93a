/*
 * Handles the account routes: login, updateDeviceToken, registration, forgot_password and
 * password_change. accounts tests the route name in turn and returns the Reply of the first match,
 * or nullopt when the route is none of these. Every route refuses GET. Changes go to the store
 * before memory, so a failed write leaves the in-memory accounts as they were.
 */
#include "Limits.h"
#include "Ops.h"
#include "PasswordHash.h"
#include "ServiceStore.h"

namespace ops {

namespace {
// E-mail addresses compare without regard to case.
bool emailTaken(ServiceData &d, const std::string &email)
{
    // Trimming and lower-casing make addresses that differ only in case or surrounding spaces
    // count as the same address.
    const QString wanted = QString::fromStdString(email).trimmed().toLower();
    // An empty address never counts as taken, so registration without an e-mail passes this check
    // and forgot_password answers 404.
    if (wanted.isEmpty())
        return false;
    for (const auto &a : d.students)
        if (QString::fromStdString(a.record.value("email", "")).trimmed().toLower() == wanted)
            return true;
    return false;
}

// Keeps a changed account: in the store first, then in memory.
bool keep(ServiceData &d, ServiceData::Account &account, const ServiceData::Account &changed)
{
    // With a store, a failed write returns false before the in-memory account changes; without a
    // store, only memory is updated.
    if (d.store && !d.store->putStudent(changed))
        return false;
    account = changed;
    return true;
}
} // namespace

std::optional<Reply> accounts(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    if (r.is("login")) {
        if (r.isGet)
            return methodNotAllowed();
        // Null for an unknown user name; the hash check below still runs, against an empty hash.
        auto *a = d.findByUsername(str(body, "username"));
        // An unknown user name costs a hash check too.
        if (!passwordhash::matches(a ? a->passwordHash : std::string(), str(body, "password")) || !a)
            return Reply::json(Json{{"status", 401}, {"message", "Invalid username or password"}, {"loginResult", Json::array()}});
        // Only the public record is returned, never passwordHash or the device token.
        return Reply::json(Json{{"status", 200}, {"message", "Login successful"}, {"loginResult", Json::array({a->record})}});
    }
    if (r.is("updateDeviceToken")) {
        if (r.isGet)
            return methodNotAllowed();
        auto *a = studentOf(r, "user_id");
        if (!a)
            return unknownStudent();
        // A missing device_token becomes null, which clears the stored token.
        const Json token = body.value("device_token", Json(nullptr));
        // A token that is neither null nor a string is turned away with the same too-long reply as
        // an overlong one.
        if (!(token.is_null() || token.is_string()) || fieldChars(body, "device_token") > kMaxTokenChars)
            return tooLongReply("device_token", kMaxTokenChars);
        // The copy is changed and then kept through keep, so *a stays untouched if the store
        // refuses the write.
        ServiceData::Account changed = *a;
        changed.deviceToken = token;
        if (!keep(d, *a, changed))
            return notSaved();
        return Reply::json(envelope(200, "Device token updated"));
    }
    if (r.is("registration")) {
        if (r.isGet)
            return methodNotAllowed();
        if (const char *key = notText(body, {"email", "password", "first_name", "last_name", "mobile_number",
                                             "fullname", "username", "schoolState", "schoolLGA", "schoolName",
                                             "deviceId", "device_token"}))
            return notTextReply(key);
        // Every member of the body is held to kMaxNameChars, not only the listed text fields.
        if (const std::string key = tooLongMember(body, kMaxNameChars); !key.empty())
            return tooLongReply(key, kMaxNameChars);
        // The cap is checked before any field, so a full store refuses even valid registrations.
        if (d.students.size() >= size_t(kMaxStudents))
            return storeFullReply();
        const std::string username = str(body, "username");
        if (username.empty() || str(body, "password").empty())
            return Reply::json(envelope(422, "Username and password are required"));
        if (d.findByUsername(username))
            return Reply::json(envelope(409, "The username is already taken"));
        if (emailTaken(d, str(body, "email")))
            return Reply::json(envelope(409, "This e-mail address is already registered"));
        // Never an id of the demo records (their contest players, scoreboards, winners).
        const qint64 id = d.newStudentId();
        ServiceData::Account a;
        // level_id is null when the body has no number for it; created_at is the same fixed value
        // for every new account.
        a.record = Json{{"id", id},
                        {"fullname", str(body, "fullname")},
                        {"username", username},
                        {"email", str(body, "email")},
                        {"mobile_number", str(body, "mobile_number")},
                        {"level_id", num(body, "level_id") ? Json(*num(body, "level_id")) : Json(nullptr)},
                        {"type", 1},
                        {"status", "1"},
                        {"created_at", "2024-02-01 10:00:00"}};
        // Only the hash is stored; the plain password is not kept in the account.
        a.passwordHash = passwordhash::make(str(body, "password"));
        a.deviceToken = body.value("device_token", Json(nullptr));
        // A new student starts with an empty profile (its picture, scores and texts).
        // The school the student chose stands beside their name on the scoreboards.
        a.profile = Json{{"profile_img", ""},
                         {"total_score", 0},
                         {"total_points", 0},
                         {"pratice_quiz_score", 0},
                         {"schoolState", str(body, "schoolState")},
                         {"schoolLGA", str(body, "schoolLGA")},
                         {"schoolName", str(body, "schoolName")}};
        // The store must accept the account before it joins d.students, so a failed write leaves
        // no half-registered student.
        if (d.store && !d.store->putStudent(a))
            return notSaved();
        d.students.push_back(a);
        return Reply::json(Json{{"status", 200}, {"message", "Registration successful"}, {"userResult", Json::array({a.record})}});
    }
    if (r.is("forgot_password")) {
        if (r.isGet)
            return methodNotAllowed();
        // Only checks that some account uses the address; no mail is sent and no account changes.
        if (!emailTaken(d, str(body, "email")))
            return Reply::json(envelope(404, "No account uses this e-mail address"));
        return Reply::json(envelope(200, "A password reset link would be sent to your e-mail (this local service sends none)"));
    }
    if (r.is("password_change")) {
        if (r.isGet)
            return methodNotAllowed();
        auto *a = studentOf(r, "user_id");
        if (!a)
            return unknownStudent();
        if (const char *key = notText(body, {"password"}))
            return notTextReply(key);
        if (str(body, "password").empty())
            return Reply::json(envelope(422, "The password is required"));
        if (fieldChars(body, "password") > kMaxNameChars)
            return tooLongReply("password", kMaxNameChars);
        ServiceData::Account changed = *a;
        // The new hash replaces the old one; the old password is not asked for.
        changed.passwordHash = passwordhash::make(str(body, "password"));
        if (!keep(d, *a, changed))
            return notSaved();
        return Reply::json(envelope(200, "Password changed successfully"));
    }
    // None of these routes matched.
    return std::nullopt;
}

} // namespace ops
