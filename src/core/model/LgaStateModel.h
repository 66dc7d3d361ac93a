/*
 * Describes one entry of the service's LGA list as a record: fields() pairs each JSON key with its
 * member, handing lgaDistrict to the visitor's label() and every other key to any(), so one key
 * list serves whatever visitor a caller passes.
 */
#pragma once

#include "Record.h"

// One LGA of the list "cities" ("fetch-cities").
namespace LgaStateModel {

struct SchoolLgaModel : rec::Record<SchoolLgaModel>
{
    rec::Any id;
    rec::Text lgaDistrict;
    rec::Any statesregiontblsId;
    rec::Any countryId;
    rec::Any createdAt;
    rec::Any updatedAt;

    template<class Self, class V>
    static void fields(Self &s, V &v)
    {
        v.any("id", s.id);
        v.label("lgaDistrict", s.lgaDistrict);
        v.any("statesregiontbls_id", s.statesregiontblsId);
        v.any("country_id", s.countryId);
        v.any("created_at", s.createdAt);
        v.any("updated_at", s.updatedAt);
    }
};

} // namespace LgaStateModel

using LgaStateModel::SchoolLgaModel;
