/*
 * Fetches the winners of one contest for display. load resets the rows, the loaded flag and the
 * contest, then calls reload. reload bumps a request token and asks the service. A reply is
 * applied only while both the token and the contest still match the current ones.
 */
#include "ContestWinnersState.h"

#include "ContestReplies.h"
#include "net/ApiService.h"

ContestWinnersState::ContestWinnersState(QObject *parent) : QObject(parent) {}

void ContestWinnersState::load(const QString &contestId)
{
    m_contestId = contestId;
    m_rows.clear();
    m_loaded = false;
    reload();
}

void ContestWinnersState::reload()
{
    const quint64 token = ++m_token;
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
    const QString contest = m_contestId;
    (new ApiService(this))->winnerbycontest(contest, [this, token, contest](const ApiResult<WinnerModel> &r) {
        // A later load or reload has taken over, so this reply is dropped and leaves the state
        // untouched.
        if (token != m_token || contest != m_contestId)
            return;
        m_loading = false;
        if (!r.ok()) {
            m_error = r.error;
            Q_EMIT changed();
            return;
        }
        m_rows = ContestReplies::winners(*r.value);
        m_loaded = true;
        Q_EMIT changed();
    });
}
