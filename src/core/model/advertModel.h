#pragma once

#include "Record.h"

// One advert of the list "advertResult" ("advert").
namespace advertModel {

struct AdvertResult : rec::Record<AdvertResult>
{
    rec::Int id;
    rec::Text title;
    rec::Text images; // the picture's file name
    rec::Text createdAt;
    rec::Text updatedAt;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.integer("id", s.id);
        v.label("title", s.title);
        v.text("images", s.images);
        v.text("created_at", s.createdAt);
        v.text("updated_at", s.updatedAt);
    }
};

} // namespace advertModel

using advertModel::AdvertResult;
