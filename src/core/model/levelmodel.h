/*
 * Describes one class level of the class-level asset and the two functions that read it:
 * readClassLevels decodes JSON text and loadClassLevels reads a file. The file path defaults to
 * kAssetPath, which is also the default class-level path of SubjectCatalogue.
 */
#pragma once

#include "Record.h"

// The class-level list, asset ":/assets/classLevel.json" (rows under "result").
namespace levelmodel {

// One class level.
struct Result : rec::Record<Result>
{
    // These ids are the class level values that SubjectCatalogue maps to subject lists and labels.
    rec::Int id; // the class level id
    rec::Text name;
    rec::Any levelOrder;
    rec::Int score;
    rec::Int winQuestionCount;
    rec::Int totalQuestion;
    rec::Text status;
    rec::Text createdAt;
    rec::Text updatedAt;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.text("name", s.name);
        v.any("level_order", s.levelOrder);
        v.integer("score", s.score);
        v.integer("win_question_count", s.winQuestionCount);
        v.integer("total_question", s.totalQuestion);
        v.text("status", s.status);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
    }
};

inline constexpr const char *kAssetPath = ":/assets/classLevel.json";
inline constexpr const char *kListKey = "result";

// The error pointer defaults to null, so a caller need not ask for the reason of a failure.
std::optional<QList<Result>> readClassLevels(const QByteArray &text, QString *error = nullptr);
std::optional<QList<Result>> loadClassLevels(const QString &path = QString::fromLatin1(kAssetPath),
                                            QString *error = nullptr);

} // namespace levelmodel
