#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// What the practice games keep in the local database: the subject's score row at
// game start and one history row per Millionaire game. Calls answer on the UI thread.
class PracticeStore
{
public:
    virtual ~PracticeStore() = default;

    // Makes sure "subjectScoreTablename" has the subject's row ("_id", "user_id",
    // "subject"). A row that exists keeps its scores; when it belongs to another
    // student it is handed to this one, so that this student's scores are stored.
    virtual void startSubject(int subjectId, const QString &subject, const QVariant &userId,
                              std::function<void()> done) = 0;

    // Inserts one row into "subjectOfflineHistoryScoreTablename"; done gets the new
    // row id, 0 when the insert failed.
    virtual void insertHistory(const QVariantMap &row, std::function<void(qint64)> done) = 0;

    // Rewrites the columns of row into the history row with that row id only.
    virtual void updateHistory(qint64 rowId, const QVariantMap &row) = 0;

    // The store over the application's database.
    static PracticeStore *database();
};

namespace PracticeTables {
inline constexpr char scores[] = "subjectScoreTablename";
inline constexpr char history[] = "subjectOfflineHistoryScoreTablename";
}
