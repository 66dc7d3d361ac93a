/*
 * Adapts the database helper's Millionaire update to the ScoreStore interface, turning its result
 * into the ok flag and error text. One such store is kept for the whole run and built on first
 * use.
 */
#include "ScoreDatabase.h"

#include "db/DatabaseHelper.h"

namespace {

// DatabaseHelper.updatequeryOneMillionaire; the result arrives on the UI thread.
class DatabaseStore final : public ScoreStore
{
public:
    void updateMillionaire(const QVariantMap &row, const QVariant &userId, Done done) override
    {
        DatabaseHelper::instance()->updatequeryOneMillionaire(row, userId, [done](const DbResult &r) {
            done(r.ok(), r.error);
        });
    }
};

} // namespace

ScoreStore *ScoreDatabase::defaultStore()
{
    static DatabaseStore store;
    return &store;
}
