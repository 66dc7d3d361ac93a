#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

class ServiceStore;

// What the local service knows: accounts, places, adverts, contests with their
// questions, reports, leaderboard, winners and notifications. The records have the
// keys and kinds of the service's replies. With a store (ServiceStore), what it learns
// is kept there too, each change written before it is answered; without one (the
// tests' services) it lives as long as the service.
struct ServiceData
{
    using Json = nlohmann::ordered_json;

    struct Account
    {
        Json record;          // the "loginResult"/"userResult" record
        std::string passwordHash; // passwordhash::make(); empty: no sign-in
        Json deviceToken;     // last token sent by "updateDeviceToken"
        Json profile = Json::object(); // extra profile fields
    };

    std::vector<Account> students;
    std::string teacherUsername;
    std::string teacherPasswordHash;

    Json states = Json::array();
    std::map<qint64, Json> cities;                        // state id -> LGA rows
    std::map<std::pair<qint64, qint64>, Json> centres;    // (state, LGA) -> school rows
    // A picture served by the service: its bytes and their content type.
    struct Picture
    {
        QByteArray bytes;
        QByteArray contentType = "image/png";
    };
    Json adverts = Json::array();
    std::map<QString, Picture> advertImages;              // file name -> picture
    Json contests = Json::object();                       // "upcoming"/"live"/"ended" -> rows
    Json notifications = Json::array();                   // every student's list
    std::map<std::string, std::set<qint64>> notificationsRemoved; // user id (text) -> ids off their list
    // Contests (data/ContestData.cpp): per contest id, the students (ids as text) who
    // joined and who played it, its scoreboard lines and its winners.
    std::map<qint64, std::set<std::string>> contestJoined;
    std::map<qint64, std::set<std::string>> contestPlayed;
    std::map<qint64, Json> scoreboards;                   // contest id -> player lines
    std::map<qint64, Json> contestWinners;                // contest id -> winner rows
    std::vector<Json> reports;                            // saved contest reports ("results" rows)
    // Comments received, the latest kMaxFeedbackPerSender of each sender (a student's
    // id as text; empty for a comment sent by no one signed in).
    struct Feedback
    {
        std::string userId;
        std::string comment;
    };
    std::vector<Feedback> feedback;
    // Profile pictures served under /images/profile/<file>: the demo's and the uploads.
    std::map<QString, Picture> profileImages;             // file name -> picture
    int profileUploads = 0;                               // uploads so far (new file names)
    // Whether a profile picture is an upload (not one of the demo's).
    static bool isUpload(const QString &fileName) { return fileName.startsWith(QLatin1String("profile_")); }

    // Where what is learned is kept (shared by the copies of this data), or none.
    std::shared_ptr<ServiceStore> store;

    // The demo student who can sign in ("DEMO" / "demo1234").
    static constexpr const char *demoUsername = "DEMO";
    static constexpr const char *demoPassword = "demo1234";
    static constexpr qint64 demoUserId = 101;
    // The highest student id that the demo data names (its scoreboards' players):
    // registrations start above it.
    static constexpr qint64 highestDemoId = 106;

    // The contest that is open now in the demo data.
    static constexpr qint64 liveContestId = 12;
    // Puts every contest in the list its own times name at `now`: "upcoming" before
    // its start, "live" from its start to its end, "ended" after it (with "status"
    // "2"), each list in the order of the start times.
    void placeContests(const QDateTime &now);
    // The notifications that a student has not removed from their list.
    Json notificationsOf(const std::string &userId) const;
    // A student's finished contest game: marks the contest played for them and puts
    // their line (score and time as the report has them, the "analysis_json" text) on
    // the contest's scoreboard, replacing an earlier line of theirs.
    void recordPlay(qint64 contestId, const std::string &userId, const Json &score, const Json &time,
                    const std::string &analysisJson);
    // The scoreboard line of such a play, and the contest's scoreboard with that line in
    // place of the student's earlier one; neither changes anything.
    Json playLine(qint64 contestId, const std::string &userId, const Json &score, const Json &time,
                  const std::string &analysisJson) const;
    Json boardWith(qint64 contestId, const Json &line) const;

    static ServiceData demo();
    // The demo data of each area (data/*.cpp), in the order demo() calls them.
    static void addAccounts(ServiceData &d);
    static void addPlaces(ServiceData &d);
    static void addShell(ServiceData &d);
    static void addContests(ServiceData &d);
    static void addContestGame(ServiceData &d);

    // The id of the next registration: one above every student registered so far and
    // every id of the demo data. Ids come from the registrations alone, one at a time
    // from 107, within the bound on registrations: they cannot overflow.
    qint64 newStudentId() const;
    Account *findByUsername(const std::string &username);
    Account *findById(qint64 id);
    // The id that a request's value names: a JSON integer, or a text of at most 18
    // decimal digits; nothing for anything else.
    static std::optional<qint64> idValue(const nlohmann::ordered_json &value);
    // The account that a request's value names (idValue); nullptr for anything else and
    // for an id no student has.
    Account *findByIdValue(const nlohmann::ordered_json &value);
    Account *findByEmail(const std::string &email);
    // The "profile" row of an account.
    Json profileRow(const Account &account) const;
    // The questions of a contest and subject: the subject's own (data/ContestGameData.cpp),
    // none for a subject id that the subject list does not hold.
    Json questionsFor(const Json &contestId, qint64 categoryId) const;
    // A simple picture, width x height, in PNG.
    static QByteArray makePng(int width, int height, unsigned seed);
    // A picture of the demo data (service/data/pictures, drawn by tools/images.py).
    static Picture demoPicture(const QString &fileName);
};
