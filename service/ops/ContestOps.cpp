#include "Limits.h"
#include "Ops.h"

#include <algorithm>

namespace ops {

namespace {
// A loose number (a JSON number or a text of digits) for ranking; 0 otherwise.
double number(const Json &v)
{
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
    if (v.is_number_integer())
        return std::to_string(v.get<qint64>());
    if (v.is_null())
        return {};
    return v.dump();
}

Json *findContest(ServiceData &d, qint64 id)
{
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

// The contest's scoreboard for one student: "result" (every line, ranked), "user"
// (the student's own line, when they played) and "player" (every line, ranked).
Json leaderBoard(const ServiceData &d, qint64 contestId, const std::string &userId)
{
    Json lines = Json::array();
    if (auto it = d.scoreboards.find(contestId); it != d.scoreboards.end() && it->second.is_array())
        lines = it->second;
    std::vector<Json> sorted(lines.begin(), lines.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json &a, const Json &b) {
        const double sa = number(a.value("score", Json())), sb = number(b.value("score", Json()));
        if (sa != sb)
            return sa > sb;
        return number(a.value("time", Json())) < number(b.value("time", Json()));
    });
    Json result = Json::array(), user = Json::array(), player = Json::array();
    qint64 rank = 0;
    for (const Json &l : sorted) {
        ++rank;
        const std::string uid = text(l.value("user_id", Json()));
        bool ok = false;
        const qint64 numericUser = QString::fromStdString(uid).toLongLong(&ok);
        const Json row = {{"rank", rank},
                          {"id", 900 + rank},
                          {"contest_id", contestId},
                          {"score", text(l.value("score", Json()))},
                          {"time", l.value("time", Json())},
                          {"user_id", ok ? Json(numericUser) : Json(uid)},
                          {"fullname", l.value("fullname", Json())},
                          {"schoolName", l.value("schoolName", Json())},
                          {"profile_img", ""},
                          {"user_total_score", l.value("score", Json())}};
        result.push_back(row);
        if (uid == userId)
            user.push_back(row);
        player.push_back(Json{{"contest_id", contestId},
                              {"score", l.value("score", Json())},
                              {"time", l.value("time", Json())},
                              {"fullname", l.value("fullname", Json())},
                              {"schoolName", l.value("schoolName", Json())},
                              {"analysis_json", l.value("analysis_json", Json())}});
    }
    return Json{{"status", 200}, {"message", "Leaderboard"}, {"result", result}, {"user", user}, {"player", player}};
}
} // namespace

std::optional<Reply> contests(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    if (r.isGet)
        return std::nullopt;
    if (r.is("getContest")) {
        const std::string type = str(body, "list_type");
        if (!d.contests.contains(type))
            return Reply::json(Json{{"status", 400}, {"message", "Unknown list type"}, {"result", Json::array()}});
        const std::string user = str(body, "user_id");
        Json rows = d.contests[type];
        for (Json &c : rows) {
            const qint64 id = c.value("id", qint64(0));
            c["is_buy"] = has(d.contestJoined, id, user) ? 1 : 0;
            c["is_played"] = has(d.contestPlayed, id, user) ? 1 : 0;
        }
        return Reply::json(Json{{"status", 200}, {"message", "Contests"}, {"result", rows}});
    }
    if (r.is("joinContest")) {
        const auto id = num(body, "contest_id");
        const std::string user = str(body, "user_id");
        if (!id || !findContest(d, *id))
            return Reply::json(envelope(404, "Contest not found"));
        if (user.empty() || user == "null")
            return Reply::json(envelope(400, "user_id is required"));
        if (qsizetype(user.size()) > kMaxNameChars)
            return tooLongReply("user_id", kMaxNameChars);
        d.contestJoined[*id].insert(user);
        return Reply::json(envelope(200, "You have joined the contest"));
    }
    if (r.is("getContestLeaderBoard")) {
        const auto id = num(body, "contest_id");
        return Reply::json(leaderBoard(d, id.value_or(0), str(body, "user_id")));
    }
    if (r.is("get_winner_by_contest")) {
        const auto id = num(body, "contest_id");
        Json rows = Json::array();
        if (id)
            if (auto it = d.contestWinners.find(*id); it != d.contestWinners.end())
                rows = it->second;
        return Reply::json(Json{{"status", 200}, {"message", "Winners"}, {"result", rows}});
    }
    return std::nullopt;
}

} // namespace ops
