/*
 * Fills the demo place lists in three levels: states; the LGAs of each state in cities, keyed by
 * state id; and the schools of each LGA in centres, keyed by the (state id, LGA id) pair. Each
 * level's ids are the keys of the next, so a state or LGA with no entry in the next map has
 * nothing under it.
 */
#include "ServiceData.h"

using Json = nlohmann::ordered_json;

// States, their LGAs and their schools.
void ServiceData::addPlaces(ServiceData &d)
{
    // These ids (25, 31, 15) are the keys used in cities and the first halves of the centres keys.
    d.states = Json::array({Json{{"StateRegion", "Lagos"}, {"id", 25}},
                            Json{{"StateRegion", "Oyo"}, {"id", 31}},
                            Json{{"StateRegion", "Federal Capital Territory"}, {"id", 15}}});
    // statesregiontbls_id repeats the state key, so each record agrees with the cities entry it is
    // stored under; the timestamps are null.
    auto lga = [](qint64 id, const char *name, qint64 state) {
        return Json{{"id", id},          {"lgaDistrict", name},  {"statesregiontbls_id", state},
                    {"country_id", 160}, {"created_at", nullptr}, {"updated_at", nullptr}};
    };
    // The LGA ids set here (310 and 311 for state 25) are the second halves of the centres keys
    // below.
    d.cities[25] = Json::array({lga(310, "Ikeja", 25), lga(311, "Surulere", 25)});
    d.cities[31] = Json::array({lga(401, "Ibadan North", 31)});
    d.cities[15] = Json::array({lga(120, "Municipal Area Council", 15), lga(121, "Bwari", 15)});
    // A school record holds only its name and id.
    auto school = [](qint64 id, const char *name) { return Json{{"CentreName", name}, {"id", id}}; };
    // The key pairs state first and LGA second: {25, 310} holds the schools of LGA 310 in state
    // 25.
    d.centres[{25, 310}] = Json::array({school(5001, "Ikeja Grammar School"), school(5002, "Government College Ikeja")});
    d.centres[{25, 311}] = Json::array({school(5003, "Surulere High School")});
    d.centres[{31, 401}] = Json::array({school(5101, "Government College Ibadan"), school(5102, "Queens School Ibadan")});
    d.centres[{15, 120}] = Json::array({school(5201, "Federal Government College Garki")});
    d.centres[{15, 121}] = Json::array({school(5202, "Government Secondary School Bwari")});
}
