#include "ServiceData.h"

#include <algorithm>

using Json = nlohmann::ordered_json;

namespace {
Json student(qint64 id, const char *username, const char *fullname, const char *email,
             const char *mobile, qint64 level)
{
    return Json{{"id", id},           {"fullname", fullname},   {"username", username},
                {"email", email},     {"mobile_number", mobile}, {"level_id", level},
                {"type", 1},          {"status", "1"},          {"created_at", "2024-01-05 10:00:00"}};
}

// A student id as a record holds it: an integer or its decimal text; 0 for anything else.
qint64 idIn(const Json &v)
{
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string()) {
        bool ok = false;
        const qint64 id = QString::fromStdString(v.get<std::string>()).toLongLong(&ok);
        return ok ? id : 0;
    }
    return 0;
}

qint64 idIn(const std::string &text)
{
    return idIn(Json(text));
}

} // namespace

qint64 ServiceData::newStudentId() const
{
    // Above every id that any record names: the accounts, the contest players, the
    // scoreboard lines, the winners and the saved reports.
    qint64 highest = demoUserId;
    const auto see = [&](qint64 id) { highest = std::max(highest, id); };
    for (const auto &a : students)
        see(idIn(a.record.value("id", Json(nullptr))));
    for (const auto *players : {&contestJoined, &contestPlayed})
        for (const auto &[contest, ids] : *players)
            for (const std::string &id : ids)
                see(idIn(id));
    for (const auto *lists : {&scoreboards, &contestWinners})
        for (const auto &[contest, rows] : *lists)
            if (rows.is_array())
                for (const Json &row : rows)
                    if (row.is_object())
                        see(idIn(row.value("user_id", Json(nullptr))));
    for (const Json &report : reports)
        if (report.is_object())
            see(idIn(report.value("user_id", Json(nullptr))));
    return highest + 1;
}

// The students who can sign in and the teacher.
void ServiceData::addAccounts(ServiceData &d)
{
    ServiceData::Account demo;
    demo.record = student(demoUserId, demoUsername, "Ada Walker", "demo@quillmere.test", "08000000001", 10);
    demo.password = demoPassword;
    // The demo student's picture, served by the local service (the profile gives its full address).
    demo.profile = Json{{"profile_img", "demo_101.png"}, {"biodata", "SSS 1 student"}, {"address", "Ikeja, Lagos"},
                        {"schoolName", "Ikeja Grammar School"}, {"total_score", 340}, {"total_points", 1200}, {"pratice_quiz_score", 85}};
    d.students.push_back(demo);
    d.profileImages[QStringLiteral("demo_101.png")] = demoPicture(QStringLiteral("demo_101.png"));
    ServiceData::Account second;
    second.record = student(102, "BOLA", "Bola Ade", "bola@quillmere.test", "08000000002", 12);
    second.password = "bola1234";
    second.profile = Json{{"profile_img", "demo_102.png"}, {"biodata", "SSS 3 student"}, {"address", "Yaba, Lagos"},
                          {"schoolName", "Government College Ibadan"}, {"total_score", 120}, {"total_points", 450}, {"pratice_quiz_score", 40}};
    d.students.push_back(second);
    d.profileImages[QStringLiteral("demo_102.png")] = demoPicture(QStringLiteral("demo_102.png"));
    d.teacherUsername = "TEACHER";
    d.teacherPassword = "teach1234";

}

Json ServiceData::profileRow(const Account &a) const
{
    const Json &r = a.record;
    // Every account answers a whole row, whatever its profile holds; no row carries
    // its password, in the clear or hashed.
    static const Json noProfile = Json::object();
    const Json &profile = a.profile.is_object() ? a.profile : noProfile;
    auto text = [&](const char *key, const Json &from) -> Json {
        auto it = from.find(key);
        if (it == from.end() || it->is_null())
            return nullptr;
        return it->is_string() ? *it : Json(it->dump());
    };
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

