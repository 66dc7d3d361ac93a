#pragma once

#include "Record.h"

// One school of the list "centre" ("fetch-centre").
namespace CentreModel {

struct SchoolCentreModel : rec::Record<SchoolCentreModel>
{
    rec::Text centreName;
    rec::Int id;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.label("CentreName", s.centreName);
        v.integer("id", s.id);
    }
};

} // namespace CentreModel

using CentreModel::SchoolCentreModel;
