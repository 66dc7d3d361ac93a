#include "Ops.h"

namespace ops {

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
        return Reply::json(Json{{"status", 200}, {"message", "Contests"}, {"result", d.contests[type]}});
    }
    if (r.is("joinContest")) {
        const std::string id = str(body, "contest_id");
        for (auto &[type, list] : d.contests.items())
            for (auto &c : list)
                if (std::to_string(c.value("id", qint64(0))) == id) {
                    c["is_buy"] = 1;
                    return Reply::json(envelope(200, "You have joined the contest"));
                }
        return Reply::json(envelope(404, "Contest not found"));
    }
    if (r.is("getContestLeaderBoard")) {
        Json j = {{"status", 200}, {"message", "Leaderboard"}};
        for (const char *k : {"result", "user", "player"})
            j[k] = d.leaderboard.value(k, Json::array());
        return Reply::json(j);
    }
    if (r.is("get_winner_by_contest"))
        return Reply::json(Json{{"status", 200}, {"message", "Winners"}, {"result", d.winners}});
    return std::nullopt;
}

} // namespace ops
