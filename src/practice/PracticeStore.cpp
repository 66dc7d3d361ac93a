/*
 * Backs PracticeStore with the application's DatabaseHelper. Starting a subject inserts its score
 * row and, when the insert does not report a new row, claims the existing row for the user.
 * History rows are inserted and then updated by row id. database() hands out one function-local
 * static instance, so all callers share it.
 */
#include "PracticeStore.h"

#include <QDebug>

#include "db/DatabaseHelper.h"

namespace {

class DatabasePracticeStore : public PracticeStore
{
public:
    void startSubject(int subjectId, const QString &subject, const QVariant &userId,
                      std::function<void()> done) override
    {
        DatabaseHelper *db = DatabaseHelper::instance();
        // The columns of the score row: the student, the subject's id as "_id", and its name.
        const QVariantMap row{{QStringLiteral("user_id"), userId},
                              {QStringLiteral("_id"), subjectId},
                              {QStringLiteral("subject"), subject}};
        db->insert(row, QString::fromLatin1(PracticeTables::scores),
                   [db, subjectId, userId, done](const DbResult &r) {
                       // Only a positive value counts as a new row; zero or a failure goes on to
                       // the claim.
                       if (r.value > 0) {
                           if (done)
                               done();
                           return;
                       }
                       // The subject has its row already: it keeps its scores and is
                       // handed to this student, whose scores then reach it.
                       db->claimSubjectScoreRow(subjectId, userId, [done](const DbResult &) {
                           if (done)
                               done();
                       });
                   });
    }

    void insertHistory(const QVariantMap &row, std::function<void(qint64)> done) override
    {
        DatabaseHelper::instance()->insert(row, QString::fromLatin1(PracticeTables::history),
                                           [done](const DbResult &r) {
                                               // The insert's value is passed on as the new row id.
                                               if (done)
                                                   done(r.value);
                                           });
    }

    void updateHistory(qint64 rowId, const QVariantMap &row) override
    {
        // The update's result is not reported to anyone.
        DatabaseHelper::instance()->updateHistoryRow(rowId, row, {});
    }
};

} // namespace

PracticeStore *PracticeStore::database()
{
    // Built on the first call and kept until the program ends.
    static DatabasePracticeStore store;
    return &store;
}
