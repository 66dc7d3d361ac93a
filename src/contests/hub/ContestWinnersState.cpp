#include "ContestWinnersState.h"

#include "ContestRules.h"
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
        if (token != m_token || contest != m_contestId)
            return;
        m_loading = false;
        if (!r.ok()) {
            m_error = r.error;
            Q_EMIT changed();
            return;
        }
        auto orDefault = [](const QString &text, const QString &fallback) {
            return text.isEmpty() ? fallback : text;
        };
        QVariantList rows;
        if (r.value->result)
            for (const auto &w : *r.value->result)
                rows.append(QVariantMap{
                        {QStringLiteral("rank"), orDefault(ContestRules::scalarText(w.rank), QStringLiteral("0"))},
                        {QStringLiteral("fullname"), w.fullname.value_or(QString())},
                        {QStringLiteral("score"), orDefault(w.score.value_or(QString()), QStringLiteral("0"))},
                        {QStringLiteral("time"),
                         orDefault(ContestRules::scalarText(w.time), QStringLiteral("0")) + QStringLiteral(" seconds")}});
        m_rows = rows;
        m_loaded = true;
        Q_EMIT changed();
    });
}
