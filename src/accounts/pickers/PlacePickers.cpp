#include "PlacePickers.h"

#include <QDebug>
#include <QPointer>

#include "AppNetwork.h"
#include "CentreModel.h"
#include "LgaStateModel.h"
#include "schoolStateModel.h"
#include "state/GetQuestionProvider.h"

namespace {
using Json = rec::Json;

// The rows of a list reply under `key` as [{id, name}], or nullopt when the request
// failed or the reply holds no list of such rows there.
template<class Row, class NameOf, class IdOf>
std::optional<QVariantList> rowsOf(const QVariant &reply, const char *key, NameOf nameOf, IdOf idOf)
{
    if (reply.typeId() == QMetaType::Bool || !reply.isValid())
        return std::nullopt;
    const Json json = AppNetwork::toJson(reply);
    if (!json.is_object())
        return std::nullopt;
    // The service's own refusal ("status" other than 200) is a failure too.
    auto status = json.find("status");
    if (status != json.end() && !(status->is_number() && status->get<double>() == 200.0))
        return std::nullopt;
    auto it = json.find(key);
    if (it == json.end())
        return std::nullopt;
    QString error;
    const auto rows = rec::decodeRows<Row>(*it, &error);
    if (!rows) {
        qDebug() << "Place list" << key << "not decoded:" << error;
        return std::nullopt;
    }
    QVariantList out;
    for (const Row &row : *rows) {
        const std::optional<QString> name = nameOf(row);
        out << QVariantMap{{QStringLiteral("id"), idOf(row)},
                           {QStringLiteral("name"), name.value_or(QString())}};
    }
    return out;
}

QVariant intOrNull(const std::optional<qint64> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant::fromValue(nullptr);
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

PlacePickers::Choice PlacePickers::choiceAt(const QVariantList &list, int index)
{
    if (index < 0 || index >= list.size())
        return {};
    const QVariantMap row = list.at(index).toMap();
    return Choice{index, row.value(QStringLiteral("id")), row.value(QStringLiteral("name")).toString()};
}

void PlacePickers::getResponse()
{
    const quint64 token = ++m_stateToken;
    m_statesLoading = true;
    m_stateError.clear();
    Q_EMIT statesChanged();
    QPointer<PlacePickers> self(this);
    GetQuestionProvider::instance()->getState([self, token](const QVariant &reply) {
        if (!self || token != self->m_stateToken)
            return;
        const auto rows = rowsOf<SchoolState>(
            reply, "states", [](const SchoolState &s) { return s.stateRegion; },
            [](const SchoolState &s) { return intOrNull(s.id); });
        self->m_statesLoading = false;
        if (rows) {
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
        const auto rows = rowsOf<SchoolLgaModel>(
            reply, "cities", [](const SchoolLgaModel &s) { return s.lgaDistrict; },
            [](const SchoolLgaModel &s) { return AppNetwork::toVariant(s.id); });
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
        const auto rows = rowsOf<SchoolCentreModel>(
            reply, "centre", [](const SchoolCentreModel &s) { return s.centreName; },
            [](const SchoolCentreModel &s) { return intOrNull(s.id); });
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
    m_lga = Choice{};
    m_schoolIndex = -1;
    m_schoolName.clear();
    // The schools of the LGA chosen before belong to a choice that is no longer made.
    ++m_schoolToken;
    const bool schoolsWereLoading = m_schoolsLoading || !m_schoolError.isEmpty();
    m_schoolsLoading = false;
    m_schoolError.clear();
    Q_EMIT selectionChanged();
    if (schoolsWereLoading)
        Q_EMIT schoolsChanged();
    getLGASchool(m_state.id);
}

void PlacePickers::chooseLga(int index)
{
    const Choice choice = choiceAt(m_lgas, index);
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
