#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <nlohmann/json.hpp>

// The small rules of the contest cards: reading the service's dates, the countdown of
// an upcoming contest, the joined/played marks and the text form of loose values.
//
// QML: ContestRules.isMarked(row.is_buy), ContestRules.countdown(row.start_date)
class ContestRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ContestRules(QObject *parent = nullptr);

    // What an upcoming card shows about its start.
    struct Countdown
    {
        bool valid = false;   // the start date was read
        bool started = false; // the start is now or past
        qint64 days = 0;      // whole days left (0 once started)
        QString daysLabel;    // "3 Left", "Started", or "" for an unreadable date
        QString startLabel;   // "0 h - 1 m - 30 s", "1 d - 2 h - 0 m - 0 s", "04-May-31", ...
    };

    // A date ("2031-05-01"), optionally a time after a blank or "T" ("09:00", "09:00:00",
    // "09:00:00.250"), optionally a zone ("Z", "+01:00", "+0100", "+01"). Without a zone
    // the time is local. An invalid QDateTime when the text is none of these.
    static QDateTime parseDate(const QString &text);
    // "dd-MMM-yy" in English of the local date, or "" when the text does not parse.
    static QString shortDate(const QString &text);

    // The start of a contest against now. Less than two days ahead the label counts down
    // what is left (days, then hours, minutes and seconds); further ahead it is the date.
    static Countdown countdown(const QString &startDate, const QDateTime &now);

    // "is_buy" and "is_played": absent, null or the number 0 mean not yet; any other
    // value (the text "0" included) means joined or played.
    static bool isMarked(const QVariant &value);
    static bool isMarked(const nlohmann::ordered_json &value);

    // A loose scalar as text: texts as they are, integers in decimal, other numbers in
    // their shortest form, booleans as "true"/"false"; absent, null, objects and lists
    // give "".
    static QString scalarText(const nlohmann::ordered_json &value);
    static QString scalarText(const QVariant &value);

    // The label shown when a date cannot be read.
    static QString unknownDateLabel() { return QStringLiteral("To be announced"); }

    Q_INVOKABLE QVariantMap countdown(const QString &startDate) const;
    Q_INVOKABLE bool marked(const QVariant &value) const { return isMarked(value); }
};
