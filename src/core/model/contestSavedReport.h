/*
 * Describes the "get_contest_question_report" reply: ContestSavedReport carries the status, the
 * message and an optional "results" list, and the fields template binds each row, a Results
 * record, to its keys. Only "id" is read as an integer and every other member is text, so code
 * that sums or compares scores or counts must convert them first.
 */
#pragma once

#include "Record.h"

// Reply of "get_contest_question_report": the saved contest reports.
namespace contestSavedReport {

// One saved report. Every count is a text on the wire; "question_json" and
// "analysis_json" hold JSON texts of QuestionJson and AnalysisJson lists.
struct Results : rec::Record<Results>
{
    rec::Int id;
    rec::Text userId;
    rec::Text contestId;
    rec::Text totalQuestions;
    rec::Text questionsAttended;
    rec::Text correctAnswers;
    rec::Text score;
    rec::Text time;
    rec::Text ratioAverage;
    rec::Text questionJson;
    rec::Text analysisJson;
    rec::Text date;
    rec::Text isUnlock;
    rec::Text status;
    rec::Text createdAt;
    rec::Text updatedAt;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.text("user_id", s.userId);
        v.text("contest_id", s.contestId);
        v.text("total_questions", s.totalQuestions);
        v.text("questions_attended", s.questionsAttended);
        v.text("correct_answers", s.correctAnswers);
        v.text("score", s.score);
        v.text("time", s.time);
        v.text("ratio_average", s.ratioAverage);
        // These two texts carry their lists still JSON-encoded, so they need a second decode
        // before their items can be used.
        v.text("question_json", s.questionJson);
        v.text("analysis_json", s.analysisJson);
        v.text("date", s.date);
        v.text("is_unlock", s.isUnlock);
        v.text("status", s.status);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
    }
};

struct ContestSavedReport : rec::Record<ContestSavedReport>
{
    rec::Int status;
    rec::Text message;
    rec::List<Results> results; // optional

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("status", s.status);
        v.label("message", s.message);
        // Optional: a reply with no "results" key still decodes, and rec::kMaxSavedReports caps
        // how many rows it may hold.
        v.rows("results", s.results, rec::Need::Optional, rec::kMaxSavedReports);
    }
};

} // namespace contestSavedReport

using contestSavedReport::ContestSavedReport;
