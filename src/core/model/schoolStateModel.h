#pragma once

#include "Record.h"

// One state of the list "states" ("fetch-states").
namespace schoolStateModel {

struct SchoolState : rec::Record<SchoolState>
{
    rec::Text stateRegion;
    rec::Int id;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.label("StateRegion", s.stateRegion);
        v.integer("id", s.id);
    }
};

} // namespace schoolStateModel

using schoolStateModel::SchoolState;
