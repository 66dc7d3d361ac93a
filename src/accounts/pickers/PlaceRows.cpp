#include "PlaceRows.h"

#include <QDebug>

#include "CentreModel.h"
#include "LgaStateModel.h"
#include "schoolStateModel.h"
#include "AccountsLog.h"

namespace PlaceRows {

namespace {

// The rows of a list reply under `key` as [{id, name}], or nullopt when the request
// failed or the reply holds no list of such rows there.
template<class Row, class NameOf, class IdOf>
std::optional<QVariantList> rowsOf(const Json &json, const char *key, NameOf nameOf, IdOf idOf)
{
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
    const auto rows = rec::decodeRows<Row>(*it, &error, rec::kMaxPlaces, key);
    if (!rows) {
        qCDebug(lcAccounts) << "Place list" << key << "not decoded:" << error;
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

std::optional<QVariantList> states(const Json &reply)
{
    return rowsOf<SchoolState>(
        reply, "states", [](const SchoolState &s) { return s.stateRegion; },
        [](const SchoolState &s) { return intOrNull(s.id); });
}

std::optional<QVariantList> lgas(const Json &reply, IdOf idOf)
{
    return rowsOf<SchoolLgaModel>(
        reply, "cities", [](const SchoolLgaModel &s) { return s.lgaDistrict; },
        [idOf](const SchoolLgaModel &s) { return idOf(s.id); });
}

std::optional<QVariantList> schools(const Json &reply)
{
    return rowsOf<SchoolCentreModel>(
        reply, "centre", [](const SchoolCentreModel &s) { return s.centreName; },
        [](const SchoolCentreModel &s) { return intOrNull(s.id); });
}

} // namespace PlaceRows
