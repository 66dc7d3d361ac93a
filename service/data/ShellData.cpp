#include "ServiceData.h"

using Json = nlohmann::ordered_json;

// Adverts with their pictures, and notifications.
void ServiceData::addShell(ServiceData &d)
{
    d.adverts = Json::array({Json{{"id", 1}, {"title", "Practice every day"}, {"images", "advert1.png"},
                                  {"created_at", "2024-01-10 09:00:00"}, {"updated_at", "2024-01-10 09:00:00"}},
                             Json{{"id", 2}, {"title", "Join the live contest"}, {"images", "advert2.png"},
                                  {"created_at", "2024-01-11 09:00:00"}, {"updated_at", "2024-01-11 09:00:00"}}});
    d.advertImages[QStringLiteral("advert1.png")] = makePng(640, 320, 1);
    d.advertImages[QStringLiteral("advert2.png")] = makePng(640, 320, 2);

    d.notifications = Json::array(
        {Json{{"id", 7003}, {"app_id", "quillmere"}, {"included_segments", "All"}, {"data", "{}"},
              {"headings", "Inter-school spelling bee: registration for the state finals closes this Friday at noon"},
              {"contents", "Students of every class can register for the state finals of the inter-school "
                           "spelling bee until Friday at 12 noon. Practise with the word lists of your class "
                           "in the Spelling Bee before the finals, and ask your teacher for the venue."},
              {"big_picture", ""}, {"created_at", "2024-01-12 08:30:00"}, {"updated_at", "2024-01-12 08:30:00"}},
         Json{{"id", 7001}, {"app_id", "quillmere"}, {"included_segments", "All"}, {"data", "{}"},
              {"headings", "Welcome"}, {"contents", "Welcome to Quillmere. Try the live contest!"},
              {"big_picture", ""}, {"created_at", "2024-01-10 10:00:00"}, {"updated_at", "2024-01-10 10:00:00"}},
         Json{{"id", 7002}, {"app_id", "quillmere"}, {"included_segments", "All"}, {"data", "{}"},
              {"headings", "Contest results"}, {"contents", "The New Year Contest winners are out."},
              {"big_picture", ""}, {"created_at", "2024-01-03 10:00:00"}, {"updated_at", "2024-01-03 10:00:00"}}});

}
