#pragma once

#include <map>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

// What the local service knows: accounts, places, adverts, contests with their
// questions, reports, leaderboard, winners and notifications. The records have the
// keys and kinds of the service's replies.
struct ServiceData
{
    using Json = nlohmann::ordered_json;

    struct Account
    {
        Json record;          // the "loginResult"/"userResult" record
        std::string password; // kept in the clear: demo data only
        Json deviceToken;     // last token sent by "updateDeviceToken"
        Json profile;         // extra profile fields
    };

    std::vector<Account> students;
    std::string teacherUsername;
    std::string teacherPassword;

    Json states = Json::array();
    std::map<qint64, Json> cities;                        // state id -> LGA rows
    std::map<std::pair<qint64, qint64>, Json> centres;    // (state, LGA) -> school rows
    Json adverts = Json::array();
    std::map<QString, QByteArray> advertImages;           // file name -> PNG bytes
    Json contests = Json::object();                       // "upcoming"/"live"/"ended" -> rows
    Json notifications = Json::array();
    Json leaderboard = Json::object();                    // "result", "user", "player"
    Json winners = Json::array();
    std::vector<Json> reports;                            // saved contest reports ("results" rows)
    std::vector<std::string> feedback;                    // comments received

    // The demo student who can sign in ("DEMO" / "demo1234").
    static constexpr const char *demoUsername = "DEMO";
    static constexpr const char *demoPassword = "demo1234";
    static constexpr qint64 demoUserId = 101;

    static ServiceData demo();
    // The demo data of each area (data/*.cpp), in the order demo() calls them.
    static void addAccounts(ServiceData &d);
    static void addPlaces(ServiceData &d);
    static void addShell(ServiceData &d);
    static void addContests(ServiceData &d);
    static void addContestGame(ServiceData &d);

    Account *findByUsername(const std::string &username);
    Account *findById(qint64 id);
    Account *findByEmail(const std::string &email);
    // The "profile" row of an account.
    Json profileRow(const Account &account) const;
    // The questions of a contest and subject (five generated ones per subject).
    Json questionsFor(const Json &contestId, qint64 categoryId) const;
    // A simple picture, width x height, in PNG.
    static QByteArray makePng(int width, int height, unsigned seed);
};
