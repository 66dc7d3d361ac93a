/*
 * Reads a profile reply map, whose "result" holds a list of records, and turns its values into
 * display text. profileValue prefers the first record and falls back to the session box only when
 * no record is loaded. pictureUrl passes an address on only when isAllowedPictureUrl accepts it,
 * otherwise it gives "".
 */
#include "ProfileRules.h"

#include <QUrl>
#include <QVariantList>

#include <cmath>

#include "box/Box.h"
#include "net/ServiceConfig.h"

namespace ProfileRules {

QVariantMap firstRecord(const QVariantMap &profileModel)
{
    const QVariant result = profileModel.value(QStringLiteral("result"));
    // A result that is not a list, such as a single map, counts as no record.
    if (result.typeId() != QMetaType::QVariantList)
        return {};
    const QVariantList rows = result.toList();
    if (rows.isEmpty())
        return {};
    return rows.first().toMap();
}

bool hasRecord(const QVariantMap &profileModel)
{
    const QVariant result = profileModel.value(QStringLiteral("result"));
    return result.typeId() == QMetaType::QVariantList && !result.toList().isEmpty();
}

QString text(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // A finite whole number below 9e15 in magnitude is printed as an integer, so 1234567.0
        // becomes "1234567" instead of the exponent form. The bound keeps the qint64 cast in range
        // and exact.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        // Maps and lists have no single display text, so they show as "".
        return {};
    default:
        return value.toString();
    }
}

QString profileValue(const QVariantMap &profileModel, const Box *box, const QString &key)
{
    if (hasRecord(profileModel))
        return text(firstRecord(profileModel).value(key));
    // With no record and no box the value is "".
    return box ? text(box->get(key)) : QString();
}

QString nameLine(const QVariantMap &profileModel, const Box *box)
{
    QString name = profileValue(profileModel, box, QStringLiteral("fullname"));
    if (!name.isEmpty())
        return name;
    // The e-mail fallback reads only the record, never the box.
    return text(firstRecord(profileModel).value(QStringLiteral("email")));
}

bool isAllowedPictureUrl(const QString &address)
{
    if (address.isEmpty())
        return false;
    // StrictMode rejects malformed addresses instead of repairing them. An address with no host,
    // or with any user info, is refused.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QUrl service = ServiceConfig::apiBaseUrl();
    return scheme == service.scheme().toLower() && url.host().compare(service.host(), Qt::CaseInsensitive) == 0
           && url.port(scheme == QLatin1String("https") ? 443 : 80)
                  == service.port(service.scheme() == QLatin1String("https") ? 443 : 80);
}

QString pictureUrl(const QVariantMap &profileModel)
{
    // Surrounding white space is trimmed before the check.
    const QString address = text(firstRecord(profileModel).value(QStringLiteral("profile_img"))).trimmed();
    return isAllowedPictureUrl(address) ? address : QString();
}

} // namespace ProfileRules
