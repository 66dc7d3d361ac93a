/*
 * Date parsing, countdown labels and lenient reading of scalar values for the contest screens. The
 * static helpers serve ContestReplies, and an instance exposes countdown(startDate) to QML against
 * the current time. Dates are parsed through Utility::parseDateTime and shown in local time with
 * an English month abbreviation. The scalar readers accept JSON or QVariant values and return
 * empty text for null, non-finite or container values.
 */
#include "ContestRules.h"

#include "Utility.h"

#include <cmath>

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

using Json = nlohmann::ordered_json;

ContestRules::ContestRules(QObject *parent) : QObject(parent) {}

QDateTime ContestRules::parseDate(const QString &input)
{
    return Utility::parseDateTime(input);
}

QString ContestRules::shortDate(const QString &text)
{
    const QDateTime dt = parseDate(text);
    if (!dt.isValid())
        return QString();
    // A fixed English (US) locale keeps month abbreviations the same whatever the device language;
    // the format gives a two-digit day, three-letter month and two-digit year.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(dt.toLocalTime(), QStringLiteral("dd-MMM-yy"));
}

ContestRules::Countdown ContestRules::countdown(const QString &startDate, const QDateTime &now)
{
    Countdown c;
    const QDateTime start = parseDate(startDate);
    // An unparsable start or an invalid now leaves valid and started false and shows only the
    // unknown-date label.
    if (!start.isValid() || !now.isValid()) {
        c.startLabel = unknownDateLabel();
        return c;
    }
    c.valid = true;
    const qint64 left = now.secsTo(start); // whole seconds, truncated toward zero
    // A start equal to now already counts as started.
    if (start <= now) {
        c.started = true;
        c.daysLabel = QStringLiteral("Started");
        c.startLabel = QStringLiteral("Contest has started");
        return c;
    }
    // Example: 100000 s left gives days 1 and daysLabel "1 Left". The start label is "1 d - 3 h -
    // 46 m - 40 s", from 13600 s within the day and 2800 s within the hour.
    c.days = left / 86400;
    c.daysLabel = QString::number(c.days) + QStringLiteral(" Left");
    // From two whole days left, the exact countdown gives way to the short start date.
    if (c.days < 2) {
        const qint64 hours = (left % 86400) / 3600;
        const qint64 minutes = (left % 3600) / 60;
        const qint64 seconds = left % 60;
        QString label;
        if (c.days > 0)
            label = QString::number(c.days) + QStringLiteral(" d - ");
        label += QStringLiteral("%1 h - %2 m - %3 s").arg(hours).arg(minutes).arg(seconds);
        c.startLabel = label;
    } else {
        c.startLabel = shortDate(startDate);
    }
    return c;
}

bool ContestRules::isMarked(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        // Integer types count as marked when they are non-zero. Any other valid non-null type
        // falls to the default and counts as marked whatever its content.
        return value.toLongLong() != 0;
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble() != 0.0;
    default:
        return true;
    }
}

bool ContestRules::isMarked(const Json &value)
{
    if (value.is_null() || value.is_discarded())
        return false;
    if (value.is_number())
        return value.get<double>() != 0.0;
    return true;
}

QString ContestRules::scalarText(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer())
        return value.is_number_unsigned() ? QString::number(value.get<quint64>())
                                          : QString::number(value.get<qint64>());
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d))
            return QString();
        // Up to 15 significant digits in 'g' form: 12.0 becomes "12" and 0.1 becomes "0.1". NaN
        // and infinity were already turned into empty text.
        return QString::number(d, 'g', 15);
    }
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

QString ContestRules::scalarText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return QString();
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QVariantMap:
    // Containers give empty text rather than some joined or converted form.
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QString();
    default:
        return value.canConvert<QString>() ? value.toString() : QString();
    }
}

QVariantMap ContestRules::countdown(const QString &startDate) const
{
    // The map gives QML the same fields as Countdown, with now taken from the current local time.
    const Countdown c = countdown(startDate, QDateTime::currentDateTime());
    return {{QStringLiteral("valid"), c.valid},
            {QStringLiteral("started"), c.started},
            {QStringLiteral("days"), c.days},
            {QStringLiteral("daysLabel"), c.daysLabel},
            {QStringLiteral("startLabel"), c.startLabel}};
}
