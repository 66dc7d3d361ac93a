/*
 * Answers the contest list, join, leaderboard and winner operations sent by POST, and finds the
 * contest a body names for the other handlers. Contests are held in ServiceData lists keyed by
 * list type. Joins and plays are sets of student id texts per contest id, and scoreboards are
 * arrays of lines per contest id. A leaderboard reply ranks the board's lines and turns each line
 * into a "result" row and a "player" row. leaderBoardBytes measures those same rows, so a save can
 * refuse a board whose reply would grow past its bound.
 */
#include "Limits.h"
#include "Ops.h"
#include "ServiceStore.h"

#include <algorithm>

#include <QDateTime>

namespace ops {

namespace {
// A loose number (a JSON number or a text of digits) for ranking; 0 otherwise.
double number(const Json &v)
{
    // Texts that do not parse as a number, null and any other kind of value all rank as 0.
    if (v.is_number())
        return v.get<double>();
    if (v.is_string()) {
        bool ok = false;
        const double d = QString::fromStdString(v.get<std::string>()).toDouble(&ok);
        return ok ? d : 0;
    }
    return 0;
}

std::string text(const Json &v)
{
    if (v.is_string())
        return v.get<std::string>();
    // Integers become their decimal text, null becomes empty, and anything else becomes its JSON
    // dump.
    if (v.is_number_integer())
        return std::to_string(v.get<qint64>());
    if (v.is_null())
        return {};
    return v.dump();
}

Json *findContest(ServiceData &d, qint64 id)
{
    // Every list type is searched and the first contest with the id is returned; a contest with no
    // id counts as id 0.
    for (auto &[type, list] : d.contests.items())
        for (auto &c : list)
            if (c.value("id", qint64(0)) == id)
                return &c;
    return nullptr;
}

bool has(const std::map<qint64, std::set<std::string>> &m, qint64 contest, const std::string &user)
{
    auto it = m.find(contest);
    return it != m.end() && it->second.count(user) > 0;
}

// The lines of a scoreboard, best first: by score, then by the shorter time.
std::vector<Json> ranked(const Json &lines)
{
    std::vector<Json> sorted;
    if (lines.is_array())
        sorted.assign(lines.begin(), lines.end());
    // The sort is stable, so lines with equal score and time keep the board's order. For example,
    // "5" at time 30, 5 at 20 and "7" at 50 rank as "7", then 5 at 20, then "5" at 30.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json &a, const Json &b) {
        const double sa = number(a.value("score", Json())), sb = number(b.value("score", Json()));
        if (sa != sb)
            return sa > sb;
        return number(a.value("time", Json())) < number(b.value("time", Json()));
    });
    return sorted;
}

// A line's "result" row at its rank.
Json resultRow(const Json &l, qint64 contestId, qint64 rank)
{
    const std::string uid = text(l.value("user_id", Json()));
    bool ok = false;
    // A user id whose text parses as an integer is sent as a JSON number; any other is sent as its
    // text.
    const qint64 numericUser = QString::fromStdString(uid).toLongLong(&ok);
    return Json{{"rank", rank},
                {"id", 900 + rank},
                {"contest_id", contestId},
                {"score", text(l.value("score", Json()))},
                {"time", l.value("time", Json())},
                {"user_id", ok ? Json(numericUser) : Json(uid)},
                {"fullname", l.value("fullname", Json())},
                {"schoolName", l.value("schoolName", Json())},
                {"profile_img", ""},
                {"user_total_score", l.value("score", Json())}};
}

// A line's "player" row, with the analysis that the result screen shows.
Json playerRow(const Json &l, qint64 contestId)
{
    return Json{{"contest_id", contestId},
                {"score", l.value("score", Json())},
                {"time", l.value("time", Json())},
                {"fullname", l.value("fullname", Json())},
                {"schoolName", l.value("schoolName", Json())},
                {"analysis_json", l.value("analysis_json", Json())}};
}

// The contest's scoreboard for one student: "result" (every line, ranked), "user"
// (the student's own line, when they played) and "player" (every line, ranked).
Json leaderBoard(const ServiceData &d, qint64 contestId, const std::string &userId)
{
    Json lines = Json::array();
    if (auto it = d.scoreboards.find(contestId); it != d.scoreboards.end())
        lines = it->second;
    Json result = Json::array(), user = Json::array(), player = Json::array();
    qint64 rank = 0;
    // Ranks start at 1 and follow the sorted order. The "user" list holds the student's own result
    // row, and is empty when they have no line.
    for (const Json &l : ranked(lines)) {
        const Json row = resultRow(l, contestId, ++rank);
        result.push_back(row);
        if (text(l.value("user_id", Json())) == userId)
            user.push_back(row);
        player.push_back(playerRow(l, contestId));
    }
    return Json{{"status", 200}, {"message", "Leaderboard"}, {"result", result}, {"user", user}, {"player", player}};
}
} // namespace

Json *contestOf(ServiceData &d, const Json &body, const char *key)
{
    if (!body.is_object() || !body.contains(key))
        return nullptr;
    // An id that ServiceData::idValue does not take also gives nullptr.
    const auto id = ServiceData::idValue(body[key]);
    return id ? findContest(d, *id) : nullptr;
}

qint64 leaderBoardBytes(const Json &lines, qint64 contestId)
{
    // Each line is one "result" and one "player" row, each followed by a comma; a rank
    // is written at the board's largest, so that no rank makes the reply longer.
    const qint64 rank = lines.is_array() ? qint64(lines.size()) : 0;
    qint64 bytes = 0;
    if (lines.is_array())
        for (const Json &l : lines)
            bytes += qint64(resultRow(l, contestId, rank).dump().size() + playerRow(l, contestId).dump().size()) + 2;
    return bytes;
}

std::optional<Reply> contests(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    if (r.isGet)
        return std::nullopt;
    if (r.is("getContest")) {
        const std::string type = str(body, "list_type");
        if (!d.contests.contains(type))
            return refusal(400, "Unknown list type", "result");
        const auto *student = studentOf(r, "user_id");
        if (!student)
            return unknownStudent("result");
        const std::string user = idText(*student);
        // placeContests runs with the current time before the list is copied, so the reply sees
        // its result.
        d.placeContests(QDateTime::currentDateTime());
        // This is a copy: the is_buy and is_played flags set below belong to this student's reply
        // only and are not kept in d.contests.
        Json rows = d.contests[type];
        for (Json &c : rows) {
            const qint64 id = c.value("id", qint64(0));
            c["is_buy"] = has(d.contestJoined, id, user) ? 1 : 0;
            c["is_played"] = has(d.contestPlayed, id, user) ? 1 : 0;
        }
        return Reply::json(Json{{"status", 200}, {"message", "Contests"}, {"result", rows}});
    }
    if (r.is("joinContest")) {
        const Json *contest = contestOf(d, body, "contest_id");
        if (!contest)
            return unknownContest();
        const auto *student = studentOf(r, "user_id");
        if (!student)
            return unknownStudent();
        const qint64 id = contest->value("id", qint64(0));
        const std::string user = idText(*student);
        // Only registered students join: a contest's players are bounded by them.
        std::set<std::string> &joined = d.contestJoined[id];
        // A student who has already joined passes even at the bound, so joining twice is answered
        // with success and changes nothing.
        if (!joined.count(user) && joined.size() >= size_t(kMaxContestPlayers))
            return storeFullReply();
        // Only a new join is written to the store, and the set changes only after that write
        // succeeds.
        if (d.store && !joined.count(user) && !d.store->putJoin(id, user))
            return notSaved();
        joined.insert(user);
        return Reply::json(envelope(200, "You have joined the contest"));
    }
    if (r.is("getContestLeaderBoard")) {
        const Json *contest = contestOf(d, body, "contest_id");
        if (!contest)
            return unknownContest("result");
        const auto *student = studentOf(r, "user_id");
        if (!student)
            return unknownStudent("result");
        return Reply::json(leaderBoard(d, contest->value("id", qint64(0)), idText(*student)));
    }
    if (r.is("get_winner_by_contest")) {
        const Json *contest = contestOf(d, body, "contest_id");
        if (!contest)
            return unknownContest("result");
        Json rows = Json::array();
        // A contest with no recorded winners gets an empty list, not a refusal.
        if (auto it = d.contestWinners.find(contest->value("id", qint64(0))); it != d.contestWinners.end())
            rows = it->second;
        return Reply::json(Json{{"status", 200}, {"message", "Winners"}, {"result", rows}});
    }
    return std::nullopt;
}

} // namespace ops
