#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include "model/contentmodel.h"
#include "model/contestQuestionModels.h"
#include "model/contestSavedReport.h"
#include "model/contestleadermodel.h"
#include "model/notificationmodel.h"
#include "model/profilemodel.h"
#include "model/successmodel.h"
#include "model/winnermodel.h"

class QNetworkAccessManager;
class QNetworkReply;

// The answer of a typed operation: the record, or an error text.
template <typename T>
struct ApiResult
{
    std::optional<T> value;
    QString error;
    bool ok() const { return value.has_value(); }
};

// The typed client of contests, reports, leaderboards, winners, notifications and the
// profile. Make a new ApiService for every call; it has its own transport. Every
// operation POSTs a JSON body (the profile update a multipart form) and answers on the
// UI thread with the decoded record, or an error text when the HTTP status is not 200
// ("Failed to load album"; "Failed to load data" for readNotification), the transport
// failed, or the reply did not decode. `profile` answers no profile on any failure.
//
// Values marked "unchanged" are QVariants sent as given (text or number).
class ApiService : public QObject
{
    Q_OBJECT

public:
    using Json = nlohmann::ordered_json;
    template <typename T>
    using Callback = std::function<void(const ApiResult<T> &result)>;

    // What a student reads of a failed request: no reply (or none in time: the
    // time-out's own text), an HTTP status of failure, a reply that could not be read or
    // was refused.
    static QString unreachableMessage();
    static QString statusMessage();
    static QString unreadableMessage();

    // `context`: when given and destroyed before a reply, the callback is dropped.
    // The service deletes itself after answering when it has no parent.
    explicit ApiService(QObject *context = nullptr, QObject *parent = nullptr);
    ~ApiService() override;

    void getContest(const QString &listType, const QVariant &userId, Callback<ContentModel> done);
    void questionByContest(const QVariant &contestId, qint64 categoryId, const QVariant &levelId,
                           Callback<ContestQuestionModel> done);
    void saveContestQuestionReport(const QVariant &contestId, const QVariant &userId,
                                   const QString &questionJson, const QString &analysisJson,
                                   Callback<SuccessModel> done);
    void updateContestQuestionReport(const QVariant &contestId, const QString &questionsAttended,
                                     const QString &totalQuestions, const QString &correctAnswers,
                                     const QVariant &userId, const QString &questionJson,
                                     const QString &analysisJson, qint64 timeSeconds,
                                     Callback<SuccessModel> done);
    void contestGetSavedReport(const QVariant &userId, const QVariant &contestId,
                               Callback<ContestSavedReport> done);
    void contestleaderBoard(const QVariant &userId, const QVariant &contestId,
                            Callback<ContestLeaderModel> done);
    void winnerbycontest(const QVariant &contestId, Callback<WinnerModel> done);
    void joinContest(const QVariant &contestId, const QVariant &userId, const QVariant &coin,
                     Callback<SuccessModel> done);
    void notification(const QVariant &userId, Callback<NotificationModel> done);
    void readNotification(const QVariant &userId, const QVariant &notificationId,
                          Callback<SuccessModel> done);
    // Answers the profile, or std::nullopt on any failure.
    void profile(const QVariant &userId, std::function<void(const std::optional<ProfileModel> &)> done);
    // Multipart form; an empty `pictureFile` sends "profile_img" as an empty text field.
    // On success with the reply's "status" 200 writes the first "result" record, when
    // there is one, into the box "score" ("user_id" excepted: the session keeps its
    // id); a reply without one is still a success. A record whose "id" or "user_id"
    // names another student than the signed-in one (the box's "user_id", else `userId`)
    // is refused: logged, nothing written, and the request fails as an unreadable reply.
    // A record that names no student by either key writes "fullname", "level_id" and
    // "mobile_number" only: the session's "username" and "email" stay.
    void updateProfile(const QVariant &userId, const QString &fullName, const QString &mobileNumber,
                       const QVariant &levelId, const QString &pictureFile,
                       Callback<SuccessModel> done);

private:
    struct Raw
    {
        bool ok = false;   // HTTP status exactly 200 and a JSON body
        QString error;     // otherwise the error text
        Json body;         // the decoded body
        QByteArray text;   // the body text as received
    };
    using RawCallback = std::function<void(const Raw &)>;

    void postJson(const QString &path, const Json &body, const QString &notOkError, RawCallback done);
    void finish(QNetworkReply *reply, const QString &notOkError, RawCallback done);
    QString url(const QString &path) const;

    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QObject> m_context;
    bool m_hasContext = false;
    int m_pending = 0;
};
