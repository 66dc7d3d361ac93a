/*
 * Builds the account side of ServiceData: the two sign-in students and the teacher with hashed
 * passwords and pictures, id lookup from JSON values that may be numbers or digit strings, the
 * next free student id, and the full profile row the service answers for an account. addAccounts
 * fills a ServiceData that newStudentId, findByIdValue and profileRow then read; findByIdValue
 * parses through idValue before handing the number to findById.
 */
#include "ServiceData.h"

#include <algorithm>

#include "PasswordHash.h"

using Json = nlohmann::ordered_json;

namespace {
// Every student record gets the same fixed type 1, status "1" (a string, not a number) and
// creation time; only the arguments vary.
Json student(qint64 id, const char *username, const char *fullname, const char *email,
             const char *mobile, qint64 level)
{
    return Json{{"id", id},           {"fullname", fullname},   {"username", username},
                {"email", email},     {"mobile_number", mobile}, {"level_id", level},
                {"type", 1},          {"status", "1"},          {"created_at", "2024-01-05 10:00:00"}};
}

} // namespace

qint64 ServiceData::newStudentId() const
{
    // Starting from highestDemoId keeps new ids above it even when no student holds it; an account
    // without "id" counts as 0, so with ids 101 and 102 and a lower highestDemoId the next id is
    // 103.
    qint64 highest = highestDemoId;
    for (const auto &a : students)
        highest = std::max(highest, a.record.value("id", qint64(0)));
    return highest + 1;
}

std::optional<qint64> ServiceData::idValue(const Json &value)
{
    // Integers are taken as they are; strings only when they are 1 to 18 ASCII digits, so stoll
    // cannot overflow and "25" gives 25 while "", "-3", " 7" or "2a" give nullopt, as do floats,
    // null and objects.
    if (value.is_number_integer())
        return value.get<qint64>();
    if (!value.is_string())
        return std::nullopt;
    const std::string text = value.get<std::string>();
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

ServiceData::Account *ServiceData::findByIdValue(const Json &value)
{
    const auto id = idValue(value);
    // A value idValue rejects gives nullptr without any lookup.
    return id ? findById(*id) : nullptr;
}

// The students who can sign in and the teacher.
void ServiceData::addAccounts(ServiceData &d)
{
    ServiceData::Account demo;
    demo.record = student(demoUserId, demoUsername, "Ada Walker", "demo@quillmere.test", "08000000001", 10);
    // The demo's passwords are hashed once a run, as every password the service keeps.
    static const std::string demoHash = passwordhash::make(demoPassword);
    static const std::string bolaHash = passwordhash::make("bola1234");
    static const std::string teacherHash = passwordhash::make("teach1234");
    demo.passwordHash = demoHash;
    // The demo student's picture, served by the local service (the profile gives its full address).
    demo.profile = Json{{"profile_img", "demo_101.png"}, {"biodata", "SSS 1 student"}, {"address", "Ikeja, Lagos"},
                        {"schoolName", "Ikeja Grammar School"}, {"total_score", 340}, {"total_points", 1200}, {"pratice_quiz_score", 85}};
    d.students.push_back(demo);
    // The picture is keyed by the same file name the profile's "profile_img" carries, so that name
    // finds it in profileImages.
    d.profileImages[QStringLiteral("demo_101.png")] = demoPicture(QStringLiteral("demo_101.png"));
    ServiceData::Account second;
    second.record = student(102, "BOLA", "Bola Ade", "bola@quillmere.test", "08000000002", 12);
    second.passwordHash = bolaHash;
    second.profile = Json{{"profile_img", "demo_102.png"}, {"biodata", "SSS 3 student"}, {"address", "Yaba, Lagos"},
                          {"schoolName", "Government College Ibadan"}, {"total_score", 120}, {"total_points", 450}, {"pratice_quiz_score", 40}};
    d.students.push_back(second);
    d.profileImages[QStringLiteral("demo_102.png")] = demoPicture(QStringLiteral("demo_102.png"));
    d.teacherUsername = "TEACHER";
    d.teacherPasswordHash = teacherHash;
}

Json ServiceData::profileRow(const Account &a) const
{
    const Json &r = a.record;
    // Every account answers a whole row, whatever its profile holds; no row carries
    // its password, in the clear or hashed.
    static const Json noProfile = Json::object();
    // A profile that is not an object reads as empty, so its text fields answer null and its
    // scores 0.
    const Json &profile = a.profile.is_object() ? a.profile : noProfile;
    // A missing or null field gives JSON null, a string passes unchanged, and any other value
    // becomes its JSON text, so a number 340 comes out as "340".
    auto text = [&](const char *key, const Json &from) -> Json {
        auto it = from.find(key);
        if (it == from.end() || it->is_null())
            return nullptr;
        return it->is_string() ? *it : Json(it->dump());
    };
    // An account without "id" answers id 0 and reference code "QM0"; id 101 gives "QM101". A
    // device token is shown only when it is a string.
    return Json{{"id", r.value("id", qint64(0))},
                {"fullname", text("fullname", r)},
                {"username", text("username", r)},
                {"email", text("email", r)},
                {"mobile_number", text("mobile_number", r)},
                {"profile_img", text("profile_img", profile)},
                {"type", 1},
                {"instagram_url", nullptr},
                {"facebook_url", nullptr},
                {"twitter_url", nullptr},
                {"biodata", text("biodata", profile)},
                {"address", text("address", profile)},
                {"reference_code", "QM" + std::to_string(r.value("id", qint64(0)))},
                {"parent_reference_code", nullptr},
                {"pratice_quiz_score", profile.value("pratice_quiz_score", Json(0))},
                {"total_score", profile.value("total_score", Json(0))},
                {"total_points", profile.value("total_points", Json(0))},
                {"device_token", a.deviceToken.is_string() ? a.deviceToken : Json(nullptr)},
                {"status", "1"},
                {"is_updated", 0},
                {"level_id", r.value("level_id", Json(nullptr))},
                {"c_date", "2024-01-05"},
                {"created_at", "2024-01-05 10:00:00"},
                {"updated_at", "2024-01-05 10:00:00"}};
}

