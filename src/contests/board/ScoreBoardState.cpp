/*
 * Fetches one contest's leaderboard for the stored user and keeps its rows, the user's own line
 * and the request flags for QML. start() sends the first request and, for a live board, starts the
 * ticker, whose ticks request again. stop(), a new contest id and each new request raise m_token;
 * a reply whose captured token or contest no longer matches is dropped. m_inFlight holds back
 * ticks and refresh() while a request is outstanding. m_loaded separates the first load from later
 * refreshes.
 */
#include "ScoreBoardState.h"

#include <QDebug>

#include "ContestReplies.h"
#include "RefreshTicker.h"
#include "box/Box.h"
#include "net/ApiService.h"
#include "net/NetLog.h"
#include "ContestsLog.h"

namespace {
QString scoreUserId()
{
    // Gives the text "null" when there is no score box, no "user_id" key or a null stored value.
    // The id is read afresh for each request.
    Box *box = Box::score();
    if (!box || !box->contains(QStringLiteral("user_id")))
        return QStringLiteral("null");
    const QVariant v = box->get(QStringLiteral("user_id"));
    return v.isNull() ? QStringLiteral("null") : v.toString();
}
} // namespace

ScoreBoardState::ScoreBoardState(QObject *parent) : QObject(parent)
{
    // The default ticker is parented to this object, so it lives as long as this object does, even
    // after a test's ticker replaces it.
    m_ownTicker = new TimerTicker(this);
    setTicker(m_ownTicker);
}

ScoreBoardState::~ScoreBoardState()
{
    // Stops the ticker, which may be a test's ticker that outlives this object.
    if (m_ticker)
        m_ticker->stop();
}

void ScoreBoardState::setTicker(RefreshTicker *ticker)
{
    if (m_ticker == ticker)
        return;
    // A running state carries over: the new ticker starts at the same interval only if the old one
    // was active.
    const bool wasActive = m_ticker && m_ticker->isActive();
    if (m_ticker) {
        m_ticker->stop();
        // Removes every connection from the old ticker to this object, so its ticks no longer
        // reach onTick().
        disconnect(m_ticker, nullptr, this, nullptr);
    }
    m_ticker = ticker;
    if (m_ticker) {
        connect(m_ticker, &RefreshTicker::tick, this, &ScoreBoardState::onTick);
        if (wasActive)
            m_ticker->start(refreshIntervalMs);
    }
}

void ScoreBoardState::setContestId(int id)
{
    if (id == m_contestId)
        return;
    m_contestId = id;
    ++m_token; // what was asked for the other contest is no longer wanted
    // Clearing m_inFlight lets the request below go out at once instead of waiting for a reply
    // that will be dropped.
    m_inFlight = false;
    m_loaded = false;
    m_players.clear();
    m_me.clear();
    m_error.clear();
    Q_EMIT contestIdChanged();
    Q_EMIT changed();
    if (m_running)
        request();
}

void ScoreBoardState::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    // Only a running board starts or stops its ticker here; otherwise start() reads m_live later.
    if (m_running && m_ticker) {
        if (m_live)
            m_ticker->start(refreshIntervalMs);
        else
            m_ticker->stop();
    }
    Q_EMIT liveChanged();
}

void ScoreBoardState::start()
{
    if (m_running)
        return;
    m_running = true;
    request();
    if (m_live && m_ticker)
        m_ticker->start(refreshIntervalMs);
}

void ScoreBoardState::stop()
{
    if (m_ticker)
        m_ticker->stop();
    // changed() is emitted only when running or refreshing actually turned false, so stopping an
    // idle board notifies nothing.
    const bool changedState = m_running || m_inFlight;
    m_running = false;
    m_inFlight = false;
    ++m_token;
    if (changedState)
        Q_EMIT changed();
}

void ScoreBoardState::refresh()
{
    // Unlike onTick(), this also sends a request while the board is not running.
    if (!m_inFlight)
        request();
}

void ScoreBoardState::onTick()
{
    if (m_running && !m_inFlight)
        request();
}

void ScoreBoardState::request()
{
    m_userId = scoreUserId();
    qCDebug(lcContests).noquote() << "userID===>" + m_userId;
    // The token and contest are captured so the reply can check that it answers the latest request
    // for the contest on screen. For example, token 4 is sent for contest 6; setContestId(7) then
    // raises m_token to 5, and the reply for token 4 is dropped.
    const quint64 token = ++m_token;
    const int contest = m_contestId;
    m_inFlight = true;
    m_error.clear();
    Q_EMIT changed();
    (new ApiService(this))
            ->contestleaderBoard(m_userId, contest, [this, token, contest](const ApiResult<ContestLeaderModel> &r) {
                if (token != m_token || contest != m_contestId)
                    return;
                m_inFlight = false;
                // On error the previous players and me stay shown and m_loaded is unchanged; only
                // the error text is set.
                if (!r.ok()) {
                    m_error = r.error;
                    Q_EMIT changed();
                    return;
                }
                ContestReplies::Board board = ContestReplies::board(*r.value);
                // The name list is built only when lcState's debug output is enabled, and each
                // non-empty name is replaced by a mask.
                if (r.value->user && !r.value->user->isEmpty() && lcState().isDebugEnabled()) {
                    // One entry per row; the students' names are not the log's to keep.
                    QStringList names;
                    for (const auto &u : *r.value->user)
                        names << (u.fullname && !u.fullname->isEmpty() ? QStringLiteral("<masked>") : QString());
                    qCDebug(lcState).noquote() << "===>list " + names.join(QLatin1Char(' ')).trimmed();
                }
                m_players = board.players;
                m_me = board.me;
                m_loaded = true;
                Q_EMIT changed();
            });
}
