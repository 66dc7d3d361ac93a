/*
 * Keeps the hub's three contest lists filled from the service and remembers them per student
 * across hub instances. Construction reads the student id from the "score" box and fills each list
 * from the process-wide memory; reload then asks the service for all three lists. A reply is
 * accepted only if its token is still its list's latest; it replaces the raw rows, turns them into
 * cards against the clock and is stored under the student and list type. A join runs one at a
 * time, and a status of 200 reloads every list.
 */
#include "ContestHubState.h"

#include <QDebug>
#include <QHash>

#include "ContestReplies.h"
#include "ContestRules.h"
#include "box/Box.h"
#include "net/ApiService.h"
#include "ContestsLog.h"

using Json = nlohmann::ordered_json;

namespace {
// The lists of the last visit, per student and list type.
QHash<QString, QHash<QString, QList<Json>>> &rememberedLists()
{
    // Function-local static, so it is shared by every hub in the process and keyed first by
    // student id, then by list type. It lasts until forgetRememberedLists clears it.
    static QHash<QString, QHash<QString, QList<Json>>> lists;
    return lists;
}

QString boxUserId()
{
    // A missing box, a missing key and a null value all become the text "null". A student without
    // an id therefore still has a key for remembered lists and requests.
    Box *box = Box::score();
    if (!box || !box->contains(QStringLiteral("user_id")))
        return QStringLiteral("null");
    const QVariant v = box->get(QStringLiteral("user_id"));
    if (v.isNull())
        return QStringLiteral("null");
    return v.toString();
}
} // namespace

// ---- ContestList ------------------------------------------------------------------

ContestList::ContestList(const QString &listType, QObject *parent) : QObject(parent), m_type(listType) {}

QVariantMap ContestList::card(const Json &row, const QDateTime &now) const
{
    return ContestReplies::card(row, m_type, now);
}

void ContestList::setRows(const QList<Json> &raw, const QDateTime &now)
{
    m_raw = raw;
    // Loaded is set even when the reply has no rows, so an empty list reads as loaded rather than
    // still pending.
    m_loaded = true;
    // The raw rows are kept beside the cards, so labels can be computed again for a new time
    // without another request.
    relabel(now);
}

void ContestList::relabel(const QDateTime &now)
{
    QVariantList rows;
    rows.reserve(m_raw.size());
    for (const Json &r : m_raw)
        rows.append(card(r, now));
    m_rows = rows;
}

// ---- ContestHubState --------------------------------------------------------------

ContestHubState::ContestHubState(QObject *parent)
    : QObject(parent), m_upcoming(new ContestList(QStringLiteral("upcoming"), this)),
      m_live(new ContestList(QStringLiteral("live"), this)), m_ended(new ContestList(QStringLiteral("ended"), this)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    // The id has to be read before restoring, because remembered lists are looked up under it.
    readUserId();
    for (ContestList *l : {m_upcoming, m_live, m_ended})
        restore(l);
}

ContestHubState::~ContestHubState() = default;

void ContestHubState::setClock(Clock clock)
{
    // An empty clock falls back to the current time. Calling an empty std::function would throw
    // std::bad_function_call.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
    relabel();
}

ContestList *ContestHubState::list(const QString &type) const
{
    if (type == QLatin1String("upcoming"))
        return m_upcoming;
    if (type == QLatin1String("live"))
        return m_live;
    if (type == QLatin1String("ended"))
        return m_ended;
    return nullptr;
}

void ContestHubState::readUserId()
{
    const QString id = boxUserId();
    if (id != m_userId) {
        m_userId = id;
        Q_EMIT userIdChanged();
    }
}

void ContestHubState::remember(const ContestList *l) const
{
    // Raw rows are stored, not cards, so a later hub computes its countdowns against its own
    // clock.
    rememberedLists()[m_userId][l->m_type] = l->m_raw;
}

void ContestHubState::restore(ContestList *l) const
{
    const auto user = rememberedLists().constFind(m_userId);
    if (user == rememberedLists().constEnd())
        return;
    const auto rows = user->constFind(l->m_type);
    if (rows == user->constEnd())
        return;
    l->setRows(*rows, m_clock());
}

void ContestHubState::forgetRememberedLists()
{
    rememberedLists().clear();
}

void ContestHubState::reload()
{
    // The id is read again, so requests go out for whoever is in the box now; userIdChanged is
    // emitted only when the id differs.
    readUserId();
    for (ContestList *l : {m_upcoming, m_live, m_ended})
        request(l);
}

void ContestHubState::reloadList(const QString &listType)
{
    if (ContestList *l = list(listType))
        request(l);
}

void ContestHubState::relabel()
{
    // Only upcoming cards carry time-dependent labels (see ContestReplies::card), so the live and
    // ended lists are left as they are.
    m_upcoming->relabel(m_clock());
    Q_EMIT m_upcoming->changed();
}

void ContestHubState::request(ContestList *l)
{
    // Two quick reloads give tokens 1 and 2. If the reply to 1 arrives after 2 was sent, it is
    // dropped, and loading stays true until reply 2 comes.
    const quint64 token = ++l->m_token;
    l->m_loading = true;
    Q_EMIT l->changed();
    (new ApiService(this))->getContest(l->m_type, m_userId, [this, l, token](const ApiResult<ContentModel> &r) {
        if (token != l->m_token)
            return; // an answer to an older request of this list
        l->m_loading = false;
        if (!r.ok()) {
            // On failure the rows are left untouched, so the list keeps showing what it had, with
            // the reason beside it.
            l->m_error = r.error;
        } else {
            qCDebug(lcContests) << r.value->status.dump().c_str();
            l->m_error.clear();
            l->setRows(ContestReplies::listRows(*r.value), m_clock());
            remember(l);
        }
        Q_EMIT l->changed();
    });
}

bool ContestHubState::join(const QVariantMap &row)
{
    const QString idText = ContestRules::scalarText(row.value(QStringLiteral("idText")));
    // The row's id is read as text, so an id sent as a number or a string both work. An empty one
    // refuses the join before anything is sent.
    if (m_joining || idText.isEmpty())
        return false;
    m_joining = true;
    Q_EMIT joiningChanged();
    const quint64 token = ++m_joinToken;
    const QString coin = ContestRules::scalarText(row.value(QStringLiteral("coin")));
    (new ApiService(this))->joinContest(idText, m_userId, coin, [this, token](const ApiResult<SuccessModel> &r) {
        if (token != m_joinToken)
            return;
        m_joining = false;
        Q_EMIT joiningChanged();
        if (!r.ok()) {
            Q_EMIT joinFailed(QStringLiteral("Could not join the contest. ") + r.error);
            return;
        }
        qCDebug(lcContests) << (r.value->status ? *r.value->status : -1);
        const QString message = r.value->message.value_or(QString());
        // The status must be exactly 200. A missing status compares unequal to optional(200) and
        // counts as a refusal; the service's message is shown when it has one.
        if (r.value->status != std::optional<qint64>(200)) {
            Q_EMIT joinFailed(message.isEmpty() ? QStringLiteral("Could not join the contest. Please try again.")
                                                : message);
            return;
        }
        // Reloading first bumps each list's token, so list replies asked for before the join are
        // dropped and handlers of joinSucceeded already see loading lists.
        reload();
        Q_EMIT joinSucceeded(message);
    });
    return true;
}
