#pragma once

#include "Record.h"

// The subject list, asset ":/assets/subject.json" (rows under "categoryResult").
namespace categorymodel {

// One subject.
struct CategoryResult : rec::Record<CategoryResult>
{
    rec::Int id;   // the subject id
    rec::Text name;
    rec::Any level; // which class levels see the subject (integer or its decimal text)
    rec::Text image;
    rec::Text status;
    rec::Text createdAt;
    rec::Text updatedAt;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.text("name", s.name);
        v.any("level", s.level);
        v.text("image", s.image);
        v.text("status", s.status);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
    }
};

inline constexpr const char *kAssetPath = ":/assets/subject.json";
inline constexpr const char *kListKey = "categoryResult";

std::optional<QList<CategoryResult>> readSubjects(const QByteArray &text, QString *error = nullptr);
std::optional<QList<CategoryResult>> loadSubjects(const QString &path = QString::fromLatin1(kAssetPath),
                                                 QString *error = nullptr);

} // namespace categorymodel

using categorymodel::CategoryResult;
