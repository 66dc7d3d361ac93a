#include "ScoreDatabase.h"

#include <QTimer>

namespace {

// Until the local database is linked in, a write reports that it could not be made.
class DatabaseStore final : public ScoreStore
{
public:
    void updateMillionaire(const QVariantMap &, const QVariant &, Done done) override
    {
        QTimer::singleShot(0, [done] { done(false, QStringLiteral("the local database is not available")); });
    }
};

} // namespace

ScoreStore *ScoreDatabase::defaultStore()
{
    static DatabaseStore store;
    return &store;
}
