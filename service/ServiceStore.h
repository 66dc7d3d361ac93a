#pragma once

#include <memory>
#include <string>

#include <QString>

#include <nlohmann/json.hpp>

#include "ServiceData.h"

struct sqlite3;

// Where the local service keeps what it learns, so that a restart forgets nothing:
// the accounts (their passwords hashed), device tokens, profiles and uploaded
// pictures, the contests joined and played with their scoreboard lines and reports,
// the notifications removed from a student's list and the feedback. One SQLite file,
// "service.db", in a data folder of the service's own, in WAL mode with every commit
// synced: a write is answered only once it is on disk, so that a kill loses nothing
// that was answered as saved. What is not learned (places, adverts, contests and their
// questions, winners, notifications) comes from the demo data at every start.
class ServiceStore
{
public:
    using Json = nlohmann::ordered_json;

    ~ServiceStore();
    ServiceStore(const ServiceStore &) = delete;
    ServiceStore &operator=(const ServiceStore &) = delete;

    static constexpr const char *kFileName = "service.db";
    // The store's kind and layout, in the file's header (application_id, user_version).
    static constexpr int kApplicationId = 0x514d4c53;
    static constexpr int kVersion = 1;

    // Opens the store in `folder` (made when missing) and loads what it holds into
    // `data`, whose demo data fills a new store. A file that cannot be read as this
    // store (torn, not SQLite, another program's or another version's) is moved aside,
    // kept as "service.db.unreadable-<time>", and a new store is made; `message` then
    // says so. Null, with `message` saying why, when the folder cannot hold a store or
    // the file cannot be opened for a reason that is not its content (another program
    // holds it, no room, no permission): such a file is left as it is.
    static std::shared_ptr<ServiceStore> open(const QString &folder, ServiceData &data, QString *message);

    QString path() const { return m_path; }

    // Each write is one transaction, synced before it returns; false when it failed,
    // and then nothing of it is kept.
    bool putStudent(const ServiceData::Account &account);
    bool putJoin(qint64 contestId, const std::string &userId);
    // A contest report: the report row, the contest played and the student's line on
    // its scoreboard.
    bool putPlay(qint64 contestId, const std::string &userId, const Json &report, const Json &line);
    bool putReadMark(const std::string &userId, qint64 notificationId);
    // A comment; the sender's oldest beyond `keep` go.
    bool putFeedback(const std::string &userId, const std::string &comment, int keep);
    // An uploaded picture with the account that shows it; `replaced` (when not empty)
    // is the student's earlier upload, which goes.
    bool putPicture(const ServiceData::Account &account, const QString &file, const ServiceData::Picture &picture,
                    const QString &replaced, int uploads);

private:
    ServiceStore() = default;
    bool exec(const char *sql);
    bool createSchema();
    bool writeAll(const ServiceData &data);
    bool readAll(ServiceData &data, QString *why, bool *unreadable);
    bool begin();
    bool commit();
    void rollback();
    bool upsertStudent(const ServiceData::Account &account);

    sqlite3 *m_db = nullptr;
    QString m_path;
};
