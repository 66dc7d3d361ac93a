#pragma once

#include "Record.h"

// The offline question bank, asset ":/assets/question.json" (rows under "questionresult").
namespace questionModel {

// One practice question. "options" is required; every element must be a text.
struct Questionresult : rec::Record<Questionresult>
{
    rec::Any id;
    rec::Any categoryId; // the subject id
    rec::Any contestId;
    rec::Any levelId;    // the class level id
    rec::Any languageId;
    rec::Any questionLevelMasterId;
    rec::Text image;
    rec::Text question;  // an HTML fragment
    rec::Any questionType;
    rec::Any optione;
    rec::Text note;      // the explanation of the answer
    rec::Text createdAt;
    rec::Text updatedAt;
    rec::Text rightAns;  // position of the right option, as decimal text
    rec::Texts options;
    rec::Text created;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("id", s.id);
        v.any("category_id", s.categoryId);
        v.any("contest_id", s.contestId);
        v.any("level_id", s.levelId);
        v.any("language_id", s.languageId);
        v.any("question_level_master_id", s.questionLevelMasterId);
        v.text("image", s.image);
        v.text("question", s.question);
        v.any("question_type", s.questionType);
        v.any("optione", s.optione);
        v.text("note", s.note);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
        v.text("right_ans", s.rightAns);
        v.texts("options", s.options, rec::Need::Required);
        v.text("created", s.created);
    }
};

inline constexpr const char *kAssetPath = ":/assets/question.json";
inline constexpr const char *kListKey = "questionresult";

// The bank from its JSON text; one failing question fails the whole bank.
std::optional<QList<Questionresult>> readBank(const QByteArray &text, QString *error = nullptr);
// The bank from a file (default: the shipped asset).
std::optional<QList<Questionresult>> loadBank(const QString &path = QString::fromLatin1(kAssetPath),
                                             QString *error = nullptr);

} // namespace questionModel
