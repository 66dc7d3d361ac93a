#pragma once

#include "Record.h"

// Items of a contest report, JSON-encoded as lists into its "question_json" and
// "analysis_json" texts. Encoded only.
namespace questionjson {

// One answered question.
struct QuestionJson : rec::Record<QuestionJson>
{
    rec::Text id;         // the question id as decimal text
    rec::Text userAnswer; // the answer the student chose

    QuestionJson() = default;
    QuestionJson(QString id_, QString userAnswer_) : id(std::move(id_)), userAnswer(std::move(userAnswer_)) {}

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.text("id", s.id);
        v.text("user_answer", s.userAnswer);
    }
};

// One finished subject.
struct AnalysisJson : rec::Record<AnalysisJson>
{
    rec::Text id;
    rec::Any subject;
    rec::Text score; // a decimal number
    rec::Int time;   // seconds

    AnalysisJson() = default;
    AnalysisJson(QString id_, rec::Any subject_, QString score_, qint64 time_)
        : id(std::move(id_)), subject(std::move(subject_)), score(std::move(score_)), time(time_) {}

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.text("id", s.id);
        v.any("subject", s.subject);
        v.text("score", s.score);
        v.integer("time", s.time);
    }
};

// The JSON text of a list of items, as the report carries it.
QByteArray listText(const QList<QuestionJson> &items);
QByteArray listText(const QList<AnalysisJson> &items);

} // namespace questionjson

using questionjson::AnalysisJson;
using questionjson::QuestionJson;
