#include "Limits.h"
#include "Ops.h"

namespace ops {

std::optional<Reply> contestGame(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    if (r.isGet)
        return std::nullopt;
    if (r.is("question_by_contest")) {
        const auto category = num(body, "category_id");
        if (!category)
            return Reply::json(Json{{"status", 400}, {"message", "category_id is required"}, {"questionresult", Json::array()}});
        Json contest = body.value("contest_id", Json(nullptr));
        if (auto id = num(body, "contest_id"))
            contest = *id;
        return Reply::json(Json{{"status", 200}, {"message", "Questions"}, {"questionresult", d.questionsFor(contest, *category)}});
    }
    if (r.is("save_contest_question_report") || r.is("update_contest_question_report")) {
        for (const char *key : {"question_json", "analysis_json"})
            if (qsizetype(str(body, key).size()) > kMaxReportTextBytes)
                return tooLongReply(key, kMaxReportTextBytes, 413);
        if (const char *key = tooLong(body, {"user_id", "contest_id", "total_questions", "questions_attended",
                                             "correct_answers", "time"}, kMaxNameChars))
            return tooLongReply(key, kMaxNameChars);
        const std::string user = str(body, "user_id"), contest = str(body, "contest_id");
        // A new report must leave the reports within their totals.
        qint64 stored = 0;
        bool replaces = false;
        for (const auto &old : d.reports) {
            const bool same = old["user_id"] == user && old["contest_id"] == contest;
            replaces = replaces || same;
            if (!same)
                stored += qint64(old.value("question_json", "").size() + old.value("analysis_json", "").size());
        }
        if ((!replaces && d.reports.size() >= size_t(kMaxReports))
            || stored + qint64(str(body, "question_json").size() + str(body, "analysis_json").size())
                > kMaxReportStoreBytes)
            return storeFullReply();
        // So must the contest's scoreboard, which every player's leaderboard reply carries.
        const auto contestNumber = num(body, "contest_id");
        Json board;
        if (contestNumber) {
            board = d.boardWith(*contestNumber, d.playLine(*contestNumber, user, Json(str(body, "correct_answers")),
                                                           body.value("time", Json(0)), str(body, "analysis_json")));
            if (board.size() > size_t(kMaxContestPlayers)
                || leaderBoardBytes(board, *contestNumber) > kMaxLeaderBoardBytes)
                return storeFullReply();
        }
        Json row = {{"id", qint64(600 + d.reports.size() + 1)},
                    {"user_id", user},
                    {"contest_id", contest},
                    {"total_questions", str(body, "total_questions")},
                    {"questions_attended", str(body, "questions_attended")},
                    {"correct_answers", str(body, "correct_answers")},
                    {"score", str(body, "correct_answers")},
                    {"time", str(body, "time")},
                    {"ratio_average", "0"},
                    {"question_json", str(body, "question_json")},
                    {"analysis_json", str(body, "analysis_json")},
                    {"date", "2024-02-01"},
                    {"is_unlock", "1"},
                    {"status", "1"},
                    {"created_at", "2024-02-01 10:00:00"},
                    {"updated_at", "2024-02-01 10:00:00"}};
        // The report marks the contest played and puts the student on its scoreboard.
        if (contestNumber) {
            d.contestPlayed[*contestNumber].insert(user);
            d.scoreboards[*contestNumber] = std::move(board);
        }
        for (auto &old : d.reports)
            if (old["user_id"] == user && old["contest_id"] == contest) {
                row["id"] = old["id"];
                old = row;
                return Reply::json(envelope(200, "Report saved"));
            }
        d.reports.push_back(row);
        return Reply::json(envelope(200, "Report saved"));
    }
    if (r.is("get_contest_question_report")) {
        const std::string user = str(body, "userId"), contest = str(body, "contestId");
        Json rows = Json::array();
        for (const auto &rep : d.reports)
            if (rep.value("user_id", "") == user && rep.value("contest_id", "") == contest)
                rows.push_back(rep);
        return Reply::json(Json{{"status", 200}, {"message", "Report"}, {"results", rows}});
    }
    return std::nullopt;
}

} // namespace ops
