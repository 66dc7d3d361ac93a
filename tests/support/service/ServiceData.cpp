/*
 * Builds the in-memory data that the test HTTP service answers from, and offers lookups over it.
 * demo() fills one ServiceData with student accounts, a teacher login, a state, area and school
 * hierarchy, adverts with generated PNG bytes, contests in three lists, notifications, leaderboard
 * and winner rows, and one stored report. The find functions return pointers into students so that
 * callers can edit an account in place. profileRow and questionsFor build reply rows from that
 * state each time they are called. All rows use fixed timestamps, and the generated images depend
 * only on size and seed, so replies are the same on every run.
 */
#include "ServiceData.h"

#include <QBuffer>
#include <QImage>

using Json = nlohmann::ordered_json;

namespace {
// Builds an account record with the fields that login and registration replies carry. type and
// status are fixed, and status is text while level_id is a number, the same shapes the service
// uses when it writes new accounts.
Json student(qint64 id, const char *username, const char *fullname, const char *email,
             const char *mobile, qint64 level)
{
    return Json{{"id", id},           {"fullname", fullname},   {"username", username},
                {"email", email},     {"mobile_number", mobile}, {"level_id", level},
                {"type", 1},          {"status", "1"},          {"created_at", "2024-01-05 10:00:00"}};
}

// Builds a contest row in which only id, name, window, status and is_played vary. The prize_json
// ranks add up to total_prize (25000 + 15000 + 10000 = 50000). is_buy starts at 0 until
// joinContest sets it.
Json contest(qint64 id, const char *name, const char *start, const char *end, const char *status,
             const char *played)
{
    return Json{{"id", id},
                {"name", name},
                {"start_date", start},
                {"end_date", end},
                {"type", 1},
                {"level_id", 10},
                {"image", "contest.png"},
                {"price", "0"},
                {"no_of_user", 120},
                {"no_of_user_prize", 3},
                {"no_of_rank", 3},
                {"total_prize", 50000},
                {"prize_json", R"([{"rank":1,"prize":25000},{"rank":2,"prize":15000},{"rank":3,"prize":10000}])"},
                {"status", status},
                {"created_at", "2024-01-01 08:00:00"},
                {"updated_at", "2024-01-01 08:00:00"},
                {"is_buy", 0},
                {"is_played", played}};
}
} // namespace

// Fills a fresh ServiceData with the fixture that tests start from; every value below is built
// anew on each call.
ServiceData ServiceData::demo()
{
    ServiceData d;
    // The demo account uses the credentials from the class constants, plus a profile object whose
    // fields profileRow copies into profile replies.
    Account demo;
    demo.record = student(demoUserId, demoUsername, "Ada Obi", "demo@quillmere.test", "08000000001", 10);
    demo.password = demoPassword;
    demo.profile = Json{{"profile_img", ""}, {"biodata", "SSS 1 student"}, {"address", "Ikeja, Lagos"},
                        {"total_score", 340}, {"total_points", 1200}, {"pratice_quiz_score", 85}};
    d.students.push_back(demo);
    // A second student; its id 102 is also the rank-1 user in the leaderboard and winner rows
    // below.
    Account second;
    second.record = student(102, "BOLA", "Bola Ade", "bola@quillmere.test", "08000000002", 12);
    second.password = "bola1234";
    d.students.push_back(second);
    // Teacher credentials are compared exactly in teacherLogin and are kept apart from the
    // students list.
    d.teacherUsername = "TEACHER";
    d.teacherPassword = "teach1234";

    // States are a flat list. Their ids key the cities map below, so fetch-cities/25 returns the
    // two Lagos areas.
    d.states = Json::array({Json{{"StateRegion", "Lagos"}, {"id", 25}},
                            Json{{"StateRegion", "Oyo"}, {"id", 31}},
                            Json{{"StateRegion", "Federal Capital Territory"}, {"id", 15}}});
    // Each area row names its state in statesregiontbls_id, which repeats the cities key it is
    // filed under.
    auto lga = [](qint64 id, const char *name, qint64 state) {
        return Json{{"id", id},          {"lgaDistrict", name},  {"statesregiontbls_id", state},
                    {"country_id", 160}, {"created_at", nullptr}, {"updated_at", nullptr}};
    };
    d.cities[25] = Json::array({lga(310, "Ikeja", 25), lga(311, "Surulere", 25)});
    d.cities[31] = Json::array({lga(401, "Ibadan North", 31)});
    d.cities[15] = Json::array({lga(120, "Municipal Area Council", 15)});
    // Schools are filed under a (state id, area id) pair. fetch-centre looks up both path
    // arguments together, so 25/310 yields two schools and a pair with nothing filed yields an
    // empty list.
    auto school = [](qint64 id, const char *name) { return Json{{"CentreName", name}, {"id", id}}; };
    d.centres[{25, 310}] = Json::array({school(5001, "Ikeja Grammar School"), school(5002, "Government College Ikeja")});
    d.centres[{25, 311}] = Json::array({school(5003, "Surulere High School")});
    d.centres[{31, 401}] = Json::array({school(5101, "Government College Ibadan")});
    d.centres[{15, 120}] = Json::array({school(5201, "Federal Government College Garki")});

    d.adverts = Json::array({Json{{"id", 1}, {"title", "Practice every day"}, {"images", "advert1.png"},
                                  {"created_at", "2024-01-10 09:00:00"}, {"updated_at", "2024-01-10 09:00:00"}},
                             Json{{"id", 2}, {"title", "Join the live contest"}, {"images", "advert2.png"},
                                  {"created_at", "2024-01-11 09:00:00"}, {"updated_at", "2024-01-11 09:00:00"}}});
    // Image bytes are keyed by the same file names that the advert rows list under "images", and
    // the images route serves them by that name. The different seeds give each picture its own
    // colours.
    d.advertImages[QStringLiteral("advert1.png")] = makePng(640, 320, 1);
    d.advertImages[QStringLiteral("advert2.png")] = makePng(640, 320, 2);

    // These three keys are the list_type values that getContest accepts; any other value gets
    // status 400. joinContest looks for contest ids 11, 12 and 13 across all three lists.
    d.contests["upcoming"] = Json::array({contest(11, "Mathematics Challenge", "2031-05-01 09:00:00",
                                                  "2031-05-01 18:00:00", "1", "0")});
    d.contests["live"] = Json::array({contest(12, "Weekly Quiz Contest", "2024-01-01 09:00:00",
                                              "2035-12-31 18:00:00", "1", "0")});
    // The ended contest has status "2" and is_played "1". Its id 13 is the contest that the
    // leaderboard, winner and report rows refer to.
    d.contests["ended"] = Json::array({contest(13, "New Year Contest", "2024-01-01 09:00:00",
                                               "2024-01-02 18:00:00", "2", "1")});

    d.notifications = Json::array(
        {Json{{"id", 7001}, {"app_id", "quillmere"}, {"included_segments", "All"}, {"data", "{}"},
              {"headings", "Welcome"}, {"contents", "Welcome to Quillmere. Try the live contest!"},
              {"big_picture", ""}, {"created_at", "2024-01-10 10:00:00"}, {"updated_at", "2024-01-10 10:00:00"}},
         Json{{"id", 7002}, {"app_id", "quillmere"}, {"included_segments", "All"}, {"data", "{}"},
              {"headings", "Contest results"}, {"contents", "The New Year Contest winners are out."},
              {"big_picture", ""}, {"created_at", "2024-01-03 10:00:00"}, {"updated_at", "2024-01-03 10:00:00"}}});

    // Leaderboard rows derive several fields from rank. For example, rank 2 gives id 902, time 260
    // and user_total_score 900. Scores are text.
    auto line = [](qint64 rank, qint64 userId, const char *name, const char *school, const char *score) {
        return Json{{"rank", rank},           {"id", 900 + rank},        {"contest_id", 13},
                    {"score", score},         {"time", 240 + rank * 10}, {"user_id", userId},
                    {"fullname", name},       {"schoolName", school},    {"profile_img", ""},
                    {"user_total_score", 1000 - rank * 50}};
    };
    // getContestLeaderBoard returns these three keys unchanged: the full ranking, a one-row "user"
    // list, and a "player" summary whose analysis_json is itself a JSON string.
    d.leaderboard["result"] = Json::array({line(1, 102, "Bola Ade", "Government College Ibadan", "48"),
                                           line(2, 101, "Ada Obi", "Ikeja Grammar School", "45"),
                                           line(3, 103, "Chidi Eze", "Surulere High School", "40")});
    d.leaderboard["user"] = Json::array({line(2, 101, "Ada Obi", "Ikeja Grammar School", "45")});
    d.leaderboard["player"] = Json::array({Json{{"contest_id", 13}, {"score", 45}, {"time", 260},
                                                {"fullname", "Ada Obi"}, {"schoolName", "Ikeja Grammar School"},
                                                {"analysis_json", R"([{"id":"3","subject":"MATHEMATICS","score":"9","time":50}])"}}});
    // Winner ids are 800 + rank, and each prize equals the contest's prize_json entry for that
    // rank.
    auto winner = [](qint64 rank, qint64 userId, const char *name, qint64 price, const char *score) {
        return Json{{"id", 800 + rank},   {"user_id", userId},  {"contest_id", 13},   {"rank", rank},
                    {"price", price},     {"score", score},     {"time", 250},        {"percentage", "90"},
                    {"created_at", "2024-01-02 19:00:00"}, {"updated_at", "2024-01-02 19:00:00"},
                    {"fullname", name}};
    };
    d.winners = Json::array({winner(1, 102, "Bola Ade", 25000, "48"), winner(2, 101, "Ada Obi", 15000, "45"),
                             winner(3, 103, "Chidi Eze", 10000, "40")});

    // A stored report whose user_id and contest_id are text. Report lookups and upserts compare
    // these as text, so a request that sends 101 or "101" matches it either way.
    d.reports.push_back(Json{{"id", 601}, {"user_id", "101"}, {"contest_id", "13"}, {"total_questions", "25"},
                             {"questions_attended", "24"}, {"correct_answers", "20"}, {"score", "45"},
                             {"time", "260"}, {"ratio_average", "0.8"},
                             {"question_json", R"([{"id":"1","user_answer":"2"}])"},
                             {"analysis_json", R"([{"id":"3","subject":"MATHEMATICS","score":"9","time":50}])"},
                             {"date", "2024-01-02"}, {"is_unlock", "1"}, {"status", "1"},
                             {"created_at", "2024-01-02 12:00:00"}, {"updated_at", "2024-01-02 12:00:00"}});
    return d;
}

// The comparison ignores case because both sides are upper-cased, so "bola" finds the account
// stored as BOLA. Returns a pointer into students for in-place edits, or nullptr.
ServiceData::Account *ServiceData::findByUsername(const std::string &username)
{
    const QString wanted = QString::fromStdString(username).toUpper();
    for (auto &a : students)
        if (QString::fromStdString(a.record.value("username", "")).toUpper() == wanted)
            return &a;
    return nullptr;
}

// A record without an id compares as -1.
ServiceData::Account *ServiceData::findById(qint64 id)
{
    for (auto &a : students)
        if (a.record.value("id", qint64(-1)) == id)
            return &a;
    return nullptr;
}

// Compares exactly and is case-sensitive, unlike the username lookup.
ServiceData::Account *ServiceData::findByEmail(const std::string &email)
{
    for (auto &a : students)
        if (a.record.value("email", "") == email)
            return &a;
    return nullptr;
}

// Assembles the row that the profile and update_profile operations return from the account record,
// its profile object and fixed values. The password field is always a constant and never the
// stored password.
Json ServiceData::profileRow(const Account &a) const
{
    const Json &r = a.record;
    // Reads a field as text. A missing or null field gives JSON null, strings pass through
    // unchanged, and anything else is serialised, so a stored number 8000 becomes "8000".
    auto text = [&](const char *key, const Json &from) -> Json {
        auto it = from.find(key);
        if (it == from.end() || it->is_null())
            return nullptr;
        return it->is_string() ? *it : Json(it->dump());
    };
    // reference_code is "QM" followed by the id, so id 102 gives QM102. The score fields default
    // to 0, and device_token appears only when a string was stored.
    return Json{{"id", r.value("id", qint64(0))},
                {"fullname", text("fullname", r)},
                {"username", text("username", r)},
                {"email", text("email", r)},
                {"password", "$2y$10$hashedpasswordhashedpasswordhashedpass"},
                {"mobile_number", text("mobile_number", r)},
                {"profile_img", text("profile_img", a.profile)},
                {"type", 1},
                {"instagram_url", nullptr},
                {"facebook_url", nullptr},
                {"twitter_url", nullptr},
                {"biodata", text("biodata", a.profile)},
                {"address", text("address", a.profile)},
                {"reference_code", "QM" + std::to_string(r.value("id", qint64(0)))},
                {"parent_reference_code", nullptr},
                {"pratice_quiz_score", a.profile.value("pratice_quiz_score", Json(0))},
                {"total_score", a.profile.value("total_score", Json(0))},
                {"total_points", a.profile.value("total_points", Json(0))},
                {"device_token", a.deviceToken.is_string() ? a.deviceToken : Json(nullptr)},
                {"status", "1"},
                {"is_updated", 0},
                {"level_id", r.value("level_id", Json(nullptr))},
                {"c_date", "2024-01-05"},
                {"created_at", "2024-01-05 10:00:00"},
                {"updated_at", "2024-01-05 10:00:00"}};
}

// Always returns five questions. Categories 3 and 4 come from the fixed tables. Any other category
// gets generated text whose right answer is option 2. Question ids are categoryId * 100 +
// position, so category 3 yields ids 301 to 305.
Json ServiceData::questionsFor(const Json &contestId, qint64 categoryId) const
{
    // Each row holds the question text, then four options, then the 1-based number of the right
    // option.
    static const char *const maths[][6] = {
        {"What is 7 x 8?", "54", "56", "64", "48", "2"},
        {"Simplify 3/4 + 1/4.", "1", "1/2", "3/8", "4/3", "1"},
        {"What is the square root of 144?", "14", "10", "12", "16", "3"},
        {"Solve for x: 2x + 6 = 14.", "3", "5", "7", "4", "4"},
        {"How many degrees are in a right angle?", "90", "180", "45", "360", "1"}};
    static const char *const english[][6] = {
        {"Choose the synonym of \"happy\".", "Sad", "Joyful", "Angry", "Tired", "2"},
        {"Which word is a noun?", "Run", "Quickly", "Table", "Blue", "3"},
        {"Pick the correct spelling.", "Recieve", "Receeve", "Receive", "Receve", "3"},
        {"The plural of \"child\" is", "Children", "Childs", "Childes", "Childrens", "1"},
        {"Choose the antonym of \"ancient\".", "Old", "Modern", "Aged", "Past", "2"}};
    Json out = Json::array();
    for (int i = 0; i < 5; ++i) {
        const char *const *q = nullptr;
        std::string text;
        std::vector<std::string> opts;
        std::string right;
        if (categoryId == 3 || categoryId == 4) {
            q = categoryId == 3 ? maths[i] : english[i];
            text = q[0];
            // Index 0 is an empty slot, so right_ans, counted from 1, indexes the option directly:
            // "2" points at opts[2].
            opts = {"", q[1], q[2], q[3], q[4]};
            right = q[5];
        } else {
            text = "Subject " + std::to_string(categoryId) + ", question " + std::to_string(i + 1)
                   + ": which option is marked right?";
            opts = {"", "Option A", "Option B (right)", "Option C", "Option D"};
            right = "2";
        }
        // contest_id echoes whatever the caller passed, and note repeats the number of the right
        // option.
        out.push_back(Json{{"id", categoryId * 100 + i + 1},
                           {"category_id", categoryId},
                           {"contest_id", contestId},
                           {"level_id", 10},
                           {"language_id", 1},
                           {"question_level_master_id", 1},
                           {"image", ""},
                           {"question", text},
                           {"question_type", 1},
                           {"optione", 4},
                           {"note", "The right option is number " + right + "."},
                           {"created_at", "2024-01-01 08:00:00"},
                           {"updated_at", "2024-01-01 08:00:00"},
                           {"right_ans", right},
                           {"options", opts},
                           {"created", "2024-01-01"}});
    }
    return out;
}

// Draws a diagonally striped picture and encodes it as PNG bytes; the same size and seed always
// give the same pixels.
QByteArray ServiceData::makePng(int width, int height, unsigned seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The base colour comes from the seed. Seed 1 gives (110, 130, 130) and seed 2 gives (180,
    // 170, 100).
    const int r0 = 40 + int(seed * 70 % 180), g0 = 90 + int(seed * 40 % 120), b0 = 160 - int(seed * 30 % 100);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Stripes are 40-pixel bands along x + y, shifted 17 pixels per seed step. Stripe
            // pixels add 30 to red; the other pixels add 40 to blue.
            const bool stripe = ((x + y + int(seed) * 17) / 40) % 2 == 0;
            // A horizontal gradient runs from 0 up to 79 across the width. qMin keeps each channel
            // at 255 or below; for example, a red of 180 + 79 + 30 = 289 is clamped to 255.
            const int shade = (x * 80) / width;
            line[x] = qRgb(qMin(255, r0 + shade + (stripe ? 30 : 0)), qMin(255, g0 + shade / 2),
                           qMin(255, b0 + (stripe ? 0 : 40)));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into png, and it must be open for writing before QImage::save can
    // write through it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
