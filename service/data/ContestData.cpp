#include "ServiceData.h"

using Json = nlohmann::ordered_json;

namespace {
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

// The contest lists, the leaderboard and the winners.
void ServiceData::addContests(ServiceData &d)
{
    d.contests["upcoming"] = Json::array({contest(11, "Mathematics Challenge", "2031-05-01 09:00:00",
                                                  "2031-05-01 18:00:00", "1", "0")});
    d.contests["live"] = Json::array({contest(12, "Weekly Quiz Contest", "2024-01-01 09:00:00",
                                              "2035-12-31 18:00:00", "1", "0")});
    d.contests["ended"] = Json::array({contest(13, "New Year Contest", "2024-01-01 09:00:00",
                                               "2024-01-02 18:00:00", "2", "1")});

    auto line = [](qint64 rank, qint64 userId, const char *name, const char *school, const char *score) {
        return Json{{"rank", rank},           {"id", 900 + rank},        {"contest_id", 13},
                    {"score", score},         {"time", 240 + rank * 10}, {"user_id", userId},
                    {"fullname", name},       {"schoolName", school},    {"profile_img", ""},
                    {"user_total_score", 1000 - rank * 50}};
    };
    d.leaderboard["result"] = Json::array({line(1, 102, "Bola Ade", "Government College Ibadan", "48"),
                                           line(2, 101, "Ada Obi", "Ikeja Grammar School", "45"),
                                           line(3, 103, "Chidi Eze", "Surulere High School", "40")});
    d.leaderboard["user"] = Json::array({line(2, 101, "Ada Obi", "Ikeja Grammar School", "45")});
    d.leaderboard["player"] = Json::array({Json{{"contest_id", 13}, {"score", 45}, {"time", 260},
                                                {"fullname", "Ada Obi"}, {"schoolName", "Ikeja Grammar School"},
                                                {"analysis_json", R"([{"id":"3","subject":"MATHEMATICS","score":"9","time":50}])"}}});
    auto winner = [](qint64 rank, qint64 userId, const char *name, qint64 price, const char *score) {
        return Json{{"id", 800 + rank},   {"user_id", userId},  {"contest_id", 13},   {"rank", rank},
                    {"price", price},     {"score", score},     {"time", 250},        {"percentage", "90"},
                    {"created_at", "2024-01-02 19:00:00"}, {"updated_at", "2024-01-02 19:00:00"},
                    {"fullname", name}};
    };
    d.winners = Json::array({winner(1, 102, "Bola Ade", 25000, "48"), winner(2, 101, "Ada Obi", 15000, "45"),
                             winner(3, 103, "Chidi Eze", 10000, "40")});

}
