/*
 * Drives the state, LGA and school lists through the question provider's getState, getLGA and
 * getCentre calls. Each list has its own token, loading flag, error text and rows. A completion
 * acts only if the object is alive and its token is still the latest; it turns the reply into rows
 * through PlaceRows, clears loading, and sets the error text on failure. Choosing a state resets
 * the LGA and school choices and fetches LGAs, and choosing an LGA resets the school and fetches
 * schools. When setOnline moves into online, every list that failed and is not loading is fetched
 * again.
 */
#include "PlacePickers.h"

#include <QDebug>
#include <QPointer>

#include "AppNetwork.h"
#include "PlaceRows.h"
#include "state/GetQuestionProvider.h"

namespace {
// The reply as JSON, or nullopt when the request failed (false) or gave nothing.
std::optional<rec::Json> replyJson(const QVariant &reply)
{
    // Any bool reply, true included, and an invalid variant both count as no JSON.
    if (reply.typeId() == QMetaType::Bool || !reply.isValid())
        return std::nullopt;
    return AppNetwork::toJson(reply);
}
} // namespace

PlacePickers::PlacePickers(QObject *parent) : QObject(parent) {}

QString PlacePickers::statesFailedMessage()
{
    return QStringLiteral("The states could not be loaded.");
}

QString PlacePickers::lgasFailedMessage()
{
    return QStringLiteral("The LGAs could not be loaded.");
}

QString PlacePickers::schoolsFailedMessage()
{
    return QStringLiteral("The schools could not be loaded.");
}

// An out-of-range index returns the default Choice with index -1, which every choose method treats
// as nothing to do.
PlacePickers::Choice PlacePickers::choiceAt(const QVariantList &list, int index)
{
    if (index < 0 || index >= list.size())
        return {};
    const QVariantMap row = list.at(index).toMap();
    return Choice{index, row.value(QStringLiteral("id")), row.value(QStringLiteral("name")).toString()};
}

void PlacePickers::getResponse()
{
    // Bumping the token first makes any states reply still in flight fail its comparison and be
    // dropped.
    const quint64 token = ++m_stateToken;
    m_statesLoading = true;
    m_stateError.clear();
    // Emitting now lets the view show loading and drop the old error before the reply arrives.
    Q_EMIT statesChanged();
    QPointer<PlacePickers> self(this);
    GetQuestionProvider::instance()->getState([self, token](const QVariant &reply) {
        if (!self || token != self->m_stateToken)
            return;
        const auto json = replyJson(reply);
        const auto rows = json ? PlaceRows::states(*json) : std::nullopt;
        self->m_statesLoading = false;
        if (rows) {
            // On failure the states keep their previous rows and only the error is set, unlike the
            // LGA and school lists, which are emptied.
            self->m_states = *rows;
        } else {
            self->m_stateError = statesFailedMessage();
        }
        Q_EMIT self->statesChanged();
    });
}

void PlacePickers::getLGASchool(const QVariant &stateId)
{
    const quint64 token = ++m_lgaToken;
    m_lgasLoading = true;
    m_lgaError.clear();
    Q_EMIT lgasChanged();
    QPointer<PlacePickers> self(this);
    GetQuestionProvider::instance()->getLGA(stateId, [self, token](const QVariant &reply) {
        if (!self || token != self->m_lgaToken)
            return;
        const auto json = replyJson(reply);
        // LGA ids are converted by AppNetwork::toVariant, passed in as a function pointer, while
        // states and schools use PlaceRows' own integer-or-null conversion.
        const auto rows = json ? PlaceRows::lgas(*json, &AppNetwork::toVariant) : std::nullopt;
        self->m_lgasLoading = false;
        // A failed list offers nothing: the LGAs of an earlier state are not this one's.
        self->m_lgas = rows.value_or(QVariantList());
        if (!rows)
            self->m_lgaError = lgasFailedMessage();
        Q_EMIT self->lgasChanged();
    });
}

void PlacePickers::getcentreSchool(const QVariant &stateId, const QVariant &lgaId)
{
    const quint64 token = ++m_schoolToken;
    m_schoolsLoading = true;
    m_schoolError.clear();
    Q_EMIT schoolsChanged();
    QPointer<PlacePickers> self(this);
    GetQuestionProvider::instance()->getCentre(stateId, lgaId, [self, token](const QVariant &reply) {
        if (!self || token != self->m_schoolToken)
            return;
        const auto json = replyJson(reply);
        const auto rows = json ? PlaceRows::schools(*json) : std::nullopt;
        self->m_schoolsLoading = false;
        self->m_schools = rows.value_or(QVariantList());
        if (!rows)
            self->m_schoolError = schoolsFailedMessage();
        Q_EMIT self->schoolsChanged();
    });
}

void PlacePickers::chooseState(int index)
{
    const Choice choice = choiceAt(m_states, index);
    if (choice.index < 0)
        return;
    m_state = choice;
    // A new state invalidates the LGA and school choices. m_lgas itself is replaced only when the
    // new LGA reply lands.
    m_lga = Choice{};
    m_schoolIndex = -1;
    m_schoolName.clear();
    // The schools of the LGA chosen before belong to a choice that is no longer made.
    ++m_schoolToken;
    // schoolsChanged is sent only when the loading or error state really changes. For example, a
    // school fetch in flight now has a stale token, so its reply will be dropped and could never
    // clear the loading flag; it is cleared here instead.
    const bool schoolsWereLoading = m_schoolsLoading || !m_schoolError.isEmpty();
    m_schoolsLoading = false;
    m_schoolError.clear();
    Q_EMIT selectionChanged();
    if (schoolsWereLoading)
        Q_EMIT schoolsChanged();
    // The LGA fetch starts after selectionChanged, so the view already shows the new state while
    // the LGAs load.
    getLGASchool(m_state.id);
}

void PlacePickers::chooseLga(int index)
{
    const Choice choice = choiceAt(m_lgas, index);
    // An LGA is taken only while a state is chosen, since the school fetch needs both ids.
    if (choice.index < 0 || m_state.index < 0)
        return;
    m_lga = choice;
    m_schoolIndex = -1;
    m_schoolName.clear();
    Q_EMIT selectionChanged();
    getcentreSchool(m_state.id, m_lga.id);
}

void PlacePickers::chooseSchool(int index)
{
    const Choice choice = choiceAt(m_schools, index);
    if (choice.index < 0)
        return;
    m_schoolIndex = choice.index;
    m_schoolName = choice.name;
    Q_EMIT selectionChanged();
}

void PlacePickers::retryLgas()
{
    if (m_state.index >= 0)
        getLGASchool(m_state.id);
}

void PlacePickers::retrySchools()
{
    if (m_state.index >= 0 && m_lga.index >= 0)
        getcentreSchool(m_state.id, m_lga.id);
}

void PlacePickers::setOnline(const QVariant &online)
{
    // The old connection state is read before m_online is replaced, so the step into online can be
    // detected.
    const bool was = isOnline(m_online);
    // A change in validity or in value both count, so undefined becoming false also notifies.
    const bool changed = online.isValid() != m_online.isValid() || online != m_online;
    m_online = online;
    if (changed)
        Q_EMIT onlineChanged();
    // Only a step into online refetches: false or undefined to true does, while true to true does
    // nothing, so repeated writes send no repeated requests.
    if (!was && isOnline(online))
        refetchFailed();
}

void PlacePickers::refetchFailed()
{
    // A list that is already loading is skipped, so a retry never supersedes a request still in
    // flight.
    if (!m_statesLoading && !m_stateError.isEmpty())
        getResponse();
    // retryLgas and retrySchools fetch only while the choices they need are made.
    if (!m_lgasLoading && !m_lgaError.isEmpty())
        retryLgas();
    if (!m_schoolsLoading && !m_schoolError.isEmpty())
        retrySchools();
}
