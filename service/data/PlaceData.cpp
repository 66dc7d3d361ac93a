#include "ServiceData.h"

using Json = nlohmann::ordered_json;

// States, their LGAs and their schools.
void ServiceData::addPlaces(ServiceData &d)
{
    d.states = Json::array({Json{{"StateRegion", "Lagos"}, {"id", 25}},
                            Json{{"StateRegion", "Oyo"}, {"id", 31}},
                            Json{{"StateRegion", "Federal Capital Territory"}, {"id", 15}},
                            Json{{"StateRegion", "Rivers"}, {"id", 33}},
                            Json{{"StateRegion", "Kano"}, {"id", 20}}});
    auto lga = [](qint64 id, const char *name, qint64 state) {
        return Json{{"id", id},          {"lgaDistrict", name},  {"statesregiontbls_id", state},
                    {"country_id", 160}, {"created_at", nullptr}, {"updated_at", nullptr}};
    };
    d.cities[25] = Json::array({lga(310, "Ikeja", 25), lga(311, "Surulere", 25)});
    d.cities[31] = Json::array({lga(401, "Ibadan North", 31)});
    d.cities[15] = Json::array({lga(120, "Municipal Area Council", 15), lga(121, "Bwari", 15)});
    d.cities[33] = Json::array({lga(501, "Port Harcourt", 33), lga(502, "Obio/Akpor", 33)});
    d.cities[20] = Json::array({lga(601, "Kano Municipal", 20), lga(602, "Nassarawa", 20)});
    auto school = [](qint64 id, const char *name) { return Json{{"CentreName", name}, {"id", id}}; };
    d.centres[{25, 310}] = Json::array({school(5001, "Ikeja Grammar School"), school(5002, "Government College Ikeja")});
    d.centres[{25, 311}] = Json::array({school(5003, "Surulere High School")});
    d.centres[{31, 401}] = Json::array({school(5101, "Government College Ibadan")});
    d.centres[{25, 310}].push_back(school(5004, "Lagos State Model College Meiran"));
    d.centres[{31, 401}].push_back(school(5102, "Queens School Ibadan"));
    d.centres[{15, 120}] = Json::array({school(5201, "Federal Government College Garki")});
    d.centres[{15, 121}] = Json::array({school(5202, "Government Secondary School Bwari")});
    d.centres[{33, 501}] = Json::array({school(5301, "Government Girls Secondary School Port Harcourt"),
                                        school(5302, "Community Secondary School Borokiri")});
    d.centres[{33, 502}] = Json::array({school(5303, "Comprehensive Secondary School Rumuokwuta")});
    d.centres[{20, 601}] = Json::array({school(5401, "Government Secondary School Kano")});
    d.centres[{20, 602}] = Json::array({school(5402, "Rumfa College Kano")});

}
