/*
 * Answers the contest game operations sent by POST: the questions of one category of a contest,
 * saving or updating a student's report of a played contest, and reading that report back. A save
 * checks the body's shape and lengths, then the contest and the student. It then builds the
 * student's scoreboard line and the board with that line, and refuses when the board would pass
 * its bounds. It writes to the store when there is one, and only then changes the reports, played
 * sets and scoreboards held in ServiceData. Reports are keyed by the student's and the contest's
 * stored ids as decimal texts.
 */
#include "Limits.h"
#include "Ops.h"
#include "ServiceStore.h"

namespace ops {

namespace {
// True for a non-negative JSON integer or a non-empty text of ASCII digits only: "12" and 12 pass,
// while "-1", "1.5", "" and 1.5 do not.
bool digits(const Json &v)
{
    if (v.is_number_integer())
        return v.get<qint64>() >= 0;
    if (!v.is_string())
        return false;
    const std::string t = v.get<std::string>();
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// What is wrong with the shape of a report body, or nothing: the ids as integers or
// texts, the counts and the time as whole numbers (or their decimal texts), the two
// JSON texts as texts; every key present.
std::optional<std::string> badReport(const Json &body)
{
    // Every key's presence is checked before any type, so the first missing key is named even when
    // another key has a wrong type.
    for (const char *key : {"contest_id", "user_id", "questions_attended", "total_questions", "correct_answers",
                            "question_json", "analysis_json", "time"})
        if (!body.contains(key))
            return std::string("The report has no \"") + key + "\"";
    for (const char *key : {"contest_id", "user_id"})
        if (!body[key].is_number_integer() && !body[key].is_string())
            return std::string("\"") + key + "\" must be an id";
    for (const char *key : {"questions_attended", "total_questions", "correct_answers", "time"})
        if (!digits(body[key]))
            return std::string("\"") + key + "\" must be a whole number";
    for (const char *key : {"question_json", "analysis_json"})
        if (!body[key].is_string())
            return std::string("\"") + key + "\" must be a text";
    return std::nullopt;
}
} // namespace

std::optional<Reply> contestGame(Request &r)
{
    ServiceData &d = r.data;
    const Json &body = r.body;
    // GET requests are left to the other handlers; nothing here answers them.
    if (r.isGet)
        return std::nullopt;
    if (r.is("question_by_contest")) {
        // num takes a JSON integer or a decimal text, so "3" and 3 name the same category.
        const auto category = num(body, "category_id");
        if (!category)
            return refusal(400, "category_id is required", "questionresult");
        const Json *known = contestOf(d, body, "contest_id");
        if (!known)
            return unknownContest("questionresult");
        // Questions are looked up by the id the contest holds, not by the value the body sent.
        const Json contest = known->value("id", Json(nullptr));
        return Reply::json(Json{{"status", 200}, {"message", "Questions"}, {"questionresult", d.questionsFor(contest, *category)}});
    }
    if (r.is("save_contest_question_report") || r.is("update_contest_question_report")) {
        if (const auto bad = badReport(body))
            return Reply::json(Json{{"status", 400}, {"message", *bad}}, 400);
        // Report texts are bounded in bytes and refused with 413; the other fields are bounded in
        // characters and refused with 400. Both checks come before any lookup, so an oversize body
        // is refused whatever it names.
        for (const char *key : {"question_json", "analysis_json"})
            if (qsizetype(str(body, key).size()) > kMaxReportTextBytes)
                return tooLongReply(key, kMaxReportTextBytes, 413);
        if (const char *key = tooLong(body, {"user_id", "contest_id", "total_questions", "questions_attended",
                                             "correct_answers", "time"}, kMaxNameChars))
            return tooLongReply(key, kMaxNameChars);
        const Json *known = contestOf(d, body, "contest_id");
        if (!known)
            return unknownContest();
        const auto *student = studentOf(r, "user_id");
        if (!student)
            return unknownStudent();
        // Named by the service's own ids, a student has one report per contest: what
        // one student sends fills only their own share.
        const qint64 contestNumber = known->value("id", qint64(0));
        const std::string user = idText(*student), contest = std::to_string(contestNumber);
        // A time sent as text holds only digits, as badReport checked. Keeping its first 18 digits
        // keeps the value inside qint64 for std::stoll, so "1234" becomes 1234.
        const Json time = body["time"].is_string() ? Json(std::stoll(body["time"].get<std::string>().substr(0, 18)))
                                                   : body["time"];
        // The contest's scoreboard, which every player's leaderboard reply carries, stays
        // readable.
        const Json line = d.playLine(contestNumber, user, Json(str(body, "correct_answers")), time,
                                     str(body, "analysis_json"));
        Json board = d.boardWith(contestNumber, line);
        // The bounds are checked on the board as it would be after the save, before anything is
        // written, so a refusal with 507 keeps nothing.
        if (board.size() > size_t(kMaxContestPlayers) || leaderBoardBytes(board, contestNumber) > kMaxLeaderBoardBytes)
            return storeFullReply();
        // A new report's id is 600 plus the count of reports plus one; for example, it is 603 when
        // two reports are kept. An update keeps the old id instead.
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
        Json *old = nullptr;
        for (auto &rep : d.reports)
            if (rep.value("user_id", "") == user && rep.value("contest_id", "") == contest)
                old = &rep;
        if (old)
            row["id"] = (*old)["id"];
        // The store is written first. When that write fails, the reply is 500 and the in-memory
        // reports, played sets and scoreboard stay as they were.
        if (d.store && !d.store->putPlay(contestNumber, user, row, line))
            return notSaved();
        // The report marks the contest played and puts the student on its scoreboard.
        d.contestPlayed[contestNumber].insert(user);
        d.scoreboards[contestNumber] = std::move(board);
        if (old)
            *old = row;
        else
            d.reports.push_back(row);
        return Reply::json(envelope(200, "Report saved"));
    }
    if (r.is("get_contest_question_report")) {
        // This operation names its contest and student under camel-case keys, unlike the save.
        const Json *known = contestOf(d, body, "contestId");
        if (!known)
            return unknownContest("results");
        const auto *student = studentOf(r, "userId");
        if (!student)
            return unknownStudent("results");
        const std::string user = idText(*student), contest = std::to_string(known->value("id", qint64(0)));
        // Stays an empty array when the student has no report for the contest.
        Json rows = Json::array();
        for (const auto &rep : d.reports)
            if (rep.value("user_id", "") == user && rep.value("contest_id", "") == contest)
                rows.push_back(rep);
        return Reply::json(Json{{"status", 200}, {"message", "Report"}, {"results", rows}});
    }
    return std::nullopt;
}

} // namespace ops
