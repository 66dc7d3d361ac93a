#pragma once

#include "Record.h"

// Reply of "question_by_contest": the questions of a contest.
namespace contestQuestionModels {

// One contest question. "options" is required; every element must be a text. A
// question, explanation ("note") or option longer than any real one fails it.
struct Questionresult : rec::Record<Questionresult>
{
    rec::Int id;
    rec::Any categoryId;
    rec::Any contestId;
    rec::Any levelId;
    rec::Any languageId;
    rec::Any questionLevelMasterId;
    rec::Text image;
    rec::Text question;
    rec::Any questionType;
    rec::Any optione;
    rec::Text note;
    rec::Text createdAt;
    rec::Text updatedAt;
    rec::Text rightAns; // position of the right option, as decimal text
    rec::Texts options;
    rec::Text created;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.any("category_id", s.categoryId);
        v.any("contest_id", s.contestId);
        v.any("level_id", s.levelId);
        v.any("language_id", s.languageId);
        v.any("question_level_master_id", s.questionLevelMasterId);
        v.text("image", s.image);
        v.text("question", s.question, rec::kMaxQuestionChars);
        v.any("question_type", s.questionType);
        v.any("optione", s.optione);
        v.text("note", s.note, rec::kMaxQuestionChars);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
        v.text("right_ans", s.rightAns);
        v.texts("options", s.options, rec::Need::Required, rec::kMaxOptions, rec::kMaxOptionChars);
        v.text("created", s.created);
    }
};

struct ContestQuestionModel : rec::Record<ContestQuestionModel>
{
    rec::Int status;
    rec::Text message;
    rec::List<Questionresult> questionresult; // optional

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("status", s.status);
        v.label("message", s.message);
        v.rows("questionresult", s.questionresult, rec::Need::Optional, rec::kMaxQuestions);
    }
};

} // namespace contestQuestionModels

using contestQuestionModels::ContestQuestionModel;
