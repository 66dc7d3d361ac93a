/*
 * Fills the demo adverts and notifications, and keeps a generated picture for each advert, keyed
 * by the file name that the advert's images member gives.
 */
#include "ServiceData.h"

using Json = nlohmann::ordered_json;

// Adverts with their pictures, and notifications.
void ServiceData::addShell(ServiceData &d)
{
    // Each picture carries its advert's own message (tools/images.py draws them).
    d.adverts = Json::array({Json{{"id", 1}, {"title", "Practice every day"}, {"images", "advert1.jpg"},
                                  {"created_at", "2024-01-10 09:00:00"}, {"updated_at", "2024-01-10 09:00:00"}},
                             Json{{"id", 2}, {"title", "Join the live contest"}, {"images", "advert2.jpg"},
                                  {"created_at", "2024-01-11 09:00:00"}, {"updated_at", "2024-01-11 09:00:00"}}});
    // advertImages can only be filled after adverts is set, because each key comes from an
    // advert's images member. Two adverts naming the same file would share one entry.
    for (const Json &advert : d.adverts) {
        const QString file = QString::fromStdString(advert.value("images", ""));
        d.advertImages[file] = demoPicture(file);
    }

    // Listed with the latest created_at first, not in id order. The data member is the JSON text
    // "{}", not an object, and big_picture is empty for every notification.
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
