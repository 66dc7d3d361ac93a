/*
 * Builds and updates the contest side of ServiceData: the three dated contest lists, who joined
 * and who played each contest, the scoreboards, and the winners of contest 13. recordPlay marks a
 * player and rebuilds one scoreboard through playLine and boardWith; placeContests regroups all
 * contests by comparing their dates with a given moment. Dates are written by at() and read back
 * by dateOf() in one format, which is what lets placeContests compare them.
 */
#include "ServiceData.h"

#include <QDateTime>

#include <algorithm>

using Json = nlohmann::ordered_json;

// The contests of the demo data, dated from the moment the service starts:
//   upcoming 11 (starts in 5 minutes), 15 (in a day and 3 hours; the demo student has
//   joined it) and 14 (in 3 days);
//   live 12 (ServiceData::liveContestId), open now; the demo student has joined it and
//   not played it yet. Its questions come from questionsFor() (data/ContestGameData.cpp),
//   keep this id when changing either file. A saved report calls recordPlay(), which
//   turns "is_played" on and puts the student on the contest's scoreboard;
//   ended 13, with its winners and the demo student on its scoreboard.
// Every contest has a scoreboard of its own (empty for the upcoming ones). The lists
// follow the clock: placeContests() moves a contest to "live" at its start and to
// "ended" at its end, so that a long run shows each contest where its times put it.

namespace {
// at() writes and dateOf() parses with this one format; if the two differ, dateOf returns invalid
// dates and placeContests can no longer place contests by time.
const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Local time; a negative offset gives a past moment, so -3600 is an hour ago.
QString at(qint64 secondsFromNow)
{
    return QDateTime::currentDateTime().addSecs(secondsFromNow).toString(dateFormat);
}

QDateTime dateOf(const Json &row, const char *key)
{
    // A missing key reads as "" and parses to an invalid QDateTime, which placeContests treats as
    // no date.
    return QDateTime::fromString(QString::fromStdString(row.value(key, "")), dateFormat);
}

// startIn and endIn are seconds from now; winners fills both no_of_user_prize and no_of_rank, and
// prize_json is a string holding JSON text rather than an array.
Json contest(qint64 id, const char *name, qint64 startIn, qint64 endIn, const char *status, qint64 winners,
             const char *price)
{
    return Json{{"id", id},
                {"name", name},
                {"start_date", at(startIn).toStdString()},
                {"end_date", at(endIn).toStdString()},
                {"type", 1},
                {"level_id", 10},
                {"image", "contest.png"},
                {"price", price},
                {"no_of_user", 120},
                {"no_of_user_prize", winners},
                {"no_of_rank", winners},
                {"total_prize", 50000},
                {"prize_json", R"([{"rank":1,"prize":25000},{"rank":2,"prize":15000},{"rank":3,"prize":10000}])"},
                {"status", status},
                {"created_at", "2024-01-01 08:00:00"},
                {"updated_at", "2024-01-01 08:00:00"},
                {"is_buy", 0},
                {"is_played", 0}};
}

// A per-subject analysis as the game writes it: compact, keys id, subject, score, time.
std::string analysis(std::initializer_list<std::tuple<int, const char *, int, int>> subjects)
{
    // Ids and scores are written as strings and time as a number, so {305, " MATHEMATICS", 5, 41}
    // becomes {"id":"305","subject":" MATHEMATICS","score":"5","time":41}.
    Json list = Json::array();
    for (const auto &[id, subject, score, time] : subjects)
        list.push_back(Json{{"id", std::to_string(id)}, {"subject", subject}, {"score", std::to_string(score)},
                            {"time", time}});
    return list.dump();
}

Json line(const char *userId, const char *name, const char *school, qint64 score, qint64 time,
          const std::string &analysisJson)
{
    // Same shape as the lines playLine makes: user_id a string, score and time numbers, the
    // analysis kept as JSON text.
    return Json{{"user_id", userId}, {"fullname", name},    {"schoolName", school},
                {"score", score},    {"time", time},        {"analysis_json", analysisJson}};
}
} // namespace

void ServiceData::addContests(ServiceData &d)
{
    // Contest 11 starts 300 s from now and ends 300 + 10800 s from now, so it turns live after
    // five minutes.
    constexpr qint64 minute = 60, hour = 3600, day = 86400;
    d.contests["upcoming"] = Json::array(
            {contest(11, "Mathematics Challenge", 5 * minute, 5 * minute + 3 * hour, "1", 3, "0"),
             contest(15, "English Language Bee", day + 3 * hour, day + 6 * hour, "1", 5, "0"),
             contest(14, "Science Quiz Cup", 3 * day + 2 * hour, 3 * day + 8 * hour, "1", 10, "100")});
    // The live contest started an hour ago and ends two days from now, so placeContests keeps it
    // live through a run of that length.
    d.contests["live"] =
            Json::array({contest(liveContestId, "Weekly Quiz Contest", -hour, 2 * day, "1", 3, "0")});
    d.contests["ended"] = Json::array({contest(13, "New Year Contest", -10 * day, -9 * day, "2", 3, "0")});

    // Joined and played sets and scoreboard lines hold user ids as decimal strings, so the demo id
    // is used as text throughout.
    const std::string demo = std::to_string(demoUserId);
    d.contestJoined[15] = {demo};
    d.contestJoined[liveContestId] = {demo, "102", "103", "104", "105"};
    d.contestJoined[13] = {demo, "102", "103", "104", "105", "106"};

    // Upcoming contests get empty arrays so that each contest has a scoreboard entry rather than
    // none.
    for (qint64 id : {11, 14, 15})
        d.scoreboards[id] = Json::array();

    d.scoreboards[liveContestId] = Json::array(
            {line("102", "Bola Ade", "Government College Ibadan", 19, 212,
                  analysis({{305, " MATHEMATICS", 5, 41}, {405, " ENGLISH LANGUAGE", 4, 44}, {1005, " PHYSICS", 4, 39},
                            {1105, " CHEMISTRY", 3, 48}, {1205, " BIOLOGY", 3, 40}})),
             line("103", "Chidi Eze", "Surulere High School", 17, 236,
                  analysis({{305, " MATHEMATICS", 4, 52}, {405, " ENGLISH LANGUAGE", 4, 45}, {1005, " PHYSICS", 3, 47},
                            {1105, " CHEMISTRY", 3, 50}, {1205, " BIOLOGY", 3, 42}})),
             line("104", "Fatima Bello", "Queen's College Yaba", 14, 198,
                  analysis({{305, " MATHEMATICS", 3, 38}, {405, " ENGLISH LANGUAGE", 5, 36}, {1005, " PHYSICS", 2, 44}})),
             line("105", "Emeka Nwosu", "King's College Lagos", 9, 281,
                  analysis({{305, " MATHEMATICS", 2, 60}, {405, " ENGLISH LANGUAGE", 3, 58}}))});
    // The demo student joined but is not in this set, so the live contest stays unplayed for them
    // until recordPlay adds them.
    for (const char *id : {"102", "103", "104", "105"})
        d.contestPlayed[liveContestId].insert(id);

    // The last line's analysis is the dump of a JSON string, so it holds a quoted text rather than
    // the compact list the other lines carry.
    d.scoreboards[13] = Json::array(
            {line("102", "Bola Ade", "Government College Ibadan", 23, 250,
                  analysis({{305, " MATHEMATICS", 5, 45}, {405, " ENGLISH LANGUAGE", 5, 48}, {1005, " PHYSICS", 5, 52},
                            {1105, " CHEMISTRY", 4, 55}, {1205, " BIOLOGY", 4, 50}})),
             line(demo.c_str(), "Ada Walker", "Ikeja Grammar School", 21, 260,
                  analysis({{305, " MATHEMATICS", 4, 37}, {405, " ENGLISH LANGUAGE", 5, 50}, {1005, " PHYSICS", 4, 58},
                            {1105, " CHEMISTRY", 4, 60}, {1205, " BIOLOGY", 4, 55}})),
             line("103", "Chidi Eze", "Surulere High School", 20, 270,
                  analysis({{305, " MATHEMATICS", 4, 60}, {405, " ENGLISH LANGUAGE", 4, 51}, {1005, " PHYSICS", 4, 53},
                            {1105, " CHEMISTRY", 4, 50}, {1205, " BIOLOGY", 4, 56}})),
             line("104", "Fatima Bello", "Queen's College Yaba", 16, 300,
                  analysis({{305, " MATHEMATICS", 3, 60}, {405, " ENGLISH LANGUAGE", 4, 60}, {1005, " PHYSICS", 3, 60},
                            {1105, " CHEMISTRY", 3, 60}, {1205, " BIOLOGY", 3, 60}})),
             line("105", "Emeka Nwosu", "King's College Lagos", 12, 290,
                  analysis({{305, " MATHEMATICS", 3, 58}, {405, " ENGLISH LANGUAGE", 3, 60}, {1005, " PHYSICS", 2, 57},
                            {1105, " CHEMISTRY", 2, 55}, {1205, " BIOLOGY", 2, 60}})),
             // Started the contest and never finished it: only the placeholder report.
             line("106", "Tunde Bakare", "Lagos State Model College", 0, 2, Json("{analysisJson}").dump())});
    // Every id here counts as having played contest 13, including 106 whose line is only the
    // placeholder.
    for (const char *id : {"101", "102", "103", "104", "105", "106"})
        d.contestPlayed[13].insert(id);

    // Winner rows get id 800 + rank, so rank 2 is 802, and carry their score as text, unlike the
    // numeric scores on the scoreboard lines.
    auto winner = [](qint64 rank, qint64 userId, const char *name, qint64 price, const char *score, qint64 time) {
        return Json{{"id", 800 + rank},   {"user_id", userId},  {"contest_id", 13},   {"rank", rank},
                    {"price", price},     {"score", score},     {"time", time},       {"percentage", "90"},
                    {"created_at", "2024-01-02 19:00:00"}, {"updated_at", "2024-01-02 19:00:00"},
                    {"fullname", name}};
    };
    // Ranks, scores and times match the first three lines of contest 13's scoreboard.
    d.contestWinners[13] = Json::array({winner(1, 102, "Bola Ade", 25000, "23", 250),
                                        winner(2, demoUserId, "Ada Walker", 15000, "21", 260),
                                        winner(3, 103, "Chidi Eze", 10000, "20", 270)});
}

void ServiceData::recordPlay(qint64 contestId, const std::string &userId, const Json &score, const Json &time,
                             const std::string &analysisJson)
{
    // Inserting into a set ignores a repeat, so a second play leaves one entry, and boardWith
    // replaces that player's earlier line.
    contestPlayed[contestId].insert(userId);
    scoreboards[contestId] = boardWith(contestId, playLine(contestId, userId, score, time, analysisJson));
}

Json ServiceData::playLine(qint64 contestId, const std::string &userId, const Json &score, const Json &time,
                           const std::string &analysisJson) const
{
    // The name and school of the account; a line of an earlier play keeps its school
    // for a player the service has no school for.
    std::string name = "Student " + userId;
    // A user id that is not numeric, or that no account has, keeps the name "Student <id>", so
    // "999" gives "Student 999".
    std::string school;
    bool ok = false;
    // ok stays false for a non-numeric id, and the loop then matches no account.
    const qint64 id = QString::fromStdString(userId).toLongLong(&ok);
    for (const Account &a : students)
        if (ok && a.record.value("id", qint64(-1)) == id) {
            name = a.record.value("fullname", name);
            if (a.profile.is_object() && a.profile.value("schoolName", Json()).is_string())
                school = a.profile.value("schoolName", "");
            break;
        }
    // An earlier line is consulted only while school is still empty, so the account's school wins
    // and otherwise the first earlier line with a string school is used.
    if (auto board = scoreboards.find(contestId); board != scoreboards.end() && board->second.is_array())
        for (const Json &l : board->second)
            if (school.empty() && l.value("user_id", "") == userId && l.value("schoolName", Json()).is_string())
                school = l.value("schoolName", "");
    return Json{{"user_id", userId}, {"fullname", name},    {"schoolName", school},
                {"score", score},    {"time", time},        {"analysis_json", analysisJson}};
}

Json ServiceData::boardWith(qint64 contestId, const Json &line) const
{
    // The board is copied without any line of this user and the new line appended last, so a
    // replay moves the player to the end; lines are not ordered by score, and a missing or
    // non-array board yields a one-line board.
    Json kept = Json::array();
    const std::string userId = line.value("user_id", "");
    if (auto board = scoreboards.find(contestId); board != scoreboards.end() && board->second.is_array())
        for (const Json &l : board->second)
            if (l.value("user_id", "") != userId)
                kept.push_back(l);
    kept.push_back(line);
    return kept;
}

void ServiceData::placeContests(const QDateTime &now)
{
    // Only lists that exist and are arrays are gathered, and contains() is checked first so that
    // reading one never adds an empty list.
    std::vector<Json> all;
    for (const char *list : {"upcoming", "live", "ended"})
        if (contests.contains(list) && contests[list].is_array())
            for (const Json &row : contests[list])
                all.push_back(row);
    // A stable sort by start date puts each list earliest first, and rows with equal starts keep
    // their order as upcoming, live, ended.
    std::stable_sort(all.begin(), all.end(),
                     [](const Json &a, const Json &b) { return dateOf(a, "start_date") < dateOf(b, "start_date"); });
    Json upcoming = Json::array(), live = Json::array(), ended = Json::array();
    for (Json &row : all) {
        const QDateTime start = dateOf(row, "start_date"), end = dateOf(row, "end_date");
        // The end is tested first, so a contest whose end has passed is ended whatever its start;
        // a moment equal to the end counts as ended and one equal to the start as live. With no
        // valid end a started contest stays live, and with neither date valid it stays upcoming.
        if (end.isValid() && end <= now) {
            row["status"] = "2";
            ended.push_back(row);
        } else if (start.isValid() && start <= now) {
            row["status"] = "1";
            live.push_back(row);
        } else {
            row["status"] = "1";
            upcoming.push_back(row);
        }
    }
    // All three lists are replaced whole, each row's status rewritten to "2" for ended and "1"
    // otherwise.
    contests["upcoming"] = upcoming;
    contests["live"] = live;
    contests["ended"] = ended;
}
