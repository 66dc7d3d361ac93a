/*
 * Tests ContestRules, the functions behind a contest card. parseDate reads the service's date
 * texts, countdown turns a start and a given now into days and start labels, and shortDate shows a
 * start as a dd-MMM-yy date. isMarked decides the joined and played flags from a JSON value or a
 * QVariant, and scalarText turns a JSON value into text. A fixed now and in() give starts at exact
 * second offsets, and countdownInZones switches the local time zone with ZoneSwitch to check
 * offsets and changes of summer time.
 */
#include <QTest>

#include "ContestRules.h"
#include "support/ZoneSwitch.h"

using Json = nlohmann::ordered_json;

// The card rules: reading the service's dates, the countdown of an upcoming contest
// against a fixed now, and the joined/played marks.
class TestContestRules : public QObject
{
    Q_OBJECT

    static QDateTime now() { return QDateTime(QDate(2031, 5, 1), QTime(9, 0, 0), Qt::LocalTime); }
    // The start text lies seconds after now, in local time with no zone, so parseDate reads it
    // back as local time: in(90) is 09:01:30.
    static QString in(qint64 seconds) { return now().addSecs(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

private slots:
    void countdown_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("daysLabel");
        QTest::addColumn<QString>("startLabel");
        // Seconds in a minute, an hour and a day, used to build the offsets.
        const qint64 m = 60, h = 3600, d = 86400;
        // Under a day the label is hours-minutes-seconds, from one day to under two it also shows
        // days, and from two days on it becomes the date. For example d + 2 h = 93600 s gives "1
        // Left" and "1 d - 2 h - 0 m - 0 s".
        QTest::newRow("90 s ahead") << in(90) << true << false << "0 Left" << "0 h - 1 m - 30 s";
        QTest::newRow("2 min 5 s ahead") << in(2 * m + 5) << true << false << "0 Left" << "0 h - 2 m - 5 s";
        QTest::newRow("1 s ahead") << in(1) << true << false << "0 Left" << "0 h - 0 m - 1 s";
        QTest::newRow("23 h 59 m 59 s") << in(d - 1) << true << false << "0 Left" << "23 h - 59 m - 59 s";
        QTest::newRow("a day and 2 hours") << in(d + 2 * h) << true << false << "1 Left" << "1 d - 2 h - 0 m - 0 s";
        QTest::newRow("just under 2 days") << in(2 * d - 1) << true << false << "1 Left"
                                           << "1 d - 23 h - 59 m - 59 s";
        // Exactly 172800 s is the first offset that shows the date, and the days label counts
        // whole days.
        QTest::newRow("exactly 2 days: the date") << in(2 * d) << true << false << "2 Left" << "03-May-31";
        QTest::newRow("3 days 1 hour: the date") << in(3 * d + h) << true << false << "3 Left" << "04-May-31";
        // A start at now or before counts as started, whatever the distance.
        QTest::newRow("starts now") << in(0) << true << true << "Started" << "Contest has started";
        QTest::newRow("90 s in the past") << in(-90) << true << true << "Started" << "Contest has started";
        QTest::newRow("3 days in the past") << in(-3 * d) << true << true << "Started" << "Contest has started";
        // The same instant written in UTC with "Z" must give the same countdown as the local text.
        QTest::newRow("T and UTC zone") << now().addSecs(90).toUTC().toString(Qt::ISODate) << true << false
                                        << "0 Left" << "0 h - 1 m - 30 s";
        // Text that does not parse, including an impossible day, gives valid false, an empty days
        // label and "To be announced".
        QTest::newRow("not a date") << "soon" << false << false << "" << "To be announced";
        QTest::newRow("empty") << "" << false << false << "" << "To be announced";
        QTest::newRow("impossible day") << "2031-02-30 09:00:00" << false << false << "" << "To be announced";
    }
    void countdown()
    {
        QFETCH(QString, start);
        QFETCH(bool, valid);
        QFETCH(bool, started);
        QFETCH(QString, daysLabel);
        QFETCH(QString, startLabel);
        const ContestRules::Countdown c = ContestRules::countdown(start, now());
        QCOMPARE(c.valid, valid);
        QCOMPARE(c.started, started);
        QCOMPARE(c.daysLabel, daysLabel);
        QCOMPARE(c.startLabel, startLabel);
        // Never a negative time or days count.
        QVERIFY(c.days >= 0);
        // Matches a minus sign right before a digit at the start or after a blank, as in "-1
        // Left". The " - " separators are followed by a blank, so they do not match.
        static const QRegularExpression negative(QStringLiteral("(^|\\s)-\\d"));
        QVERIFY2(!c.startLabel.contains(negative), qPrintable(c.startLabel));
        QVERIFY2(!c.daysLabel.contains(negative), qPrintable(c.daysLabel));
    }

    // The countdown and the dates of a card in the student's zone: a start without a
    // zone is local time, one with a zone is that moment, a date shown is the local date
    // of the moment, and a change to or from summer time before the start counts the
    // hours that really pass.
    void countdownInZones_data()
    {
        // ZoneSwitch sets the local time zone, while now is given in UTC so it names one instant
        // in every zone.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("now"); // in UTC
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("daysLabel");
        QTest::addColumn<QString>("startLabel");
        QTest::addColumn<QString>("date"); // the start as the card's dates show it
        const QByteArray lagos("Africa/Lagos"), newYork("America/New_York"), london("Europe/London");
        // Lagos is one hour ahead of UTC here: now 08:00Z is 09:00 local, so a local start of
        // 09:01:30 is 90 s away.
        QTest::newRow("Lagos, local start") << lagos << "2031-05-01T08:00:00Z" << "2031-05-01 09:01:30" << "0 Left"
                                            << "0 h - 1 m - 30 s" << "01-May-31";
        QTest::newRow("Lagos, start in UTC") << lagos << "2031-05-01T08:00:00Z" << "2031-05-01T08:01:30Z"
                                             << "0 Left" << "0 h - 1 m - 30 s" << "01-May-31";
        QTest::newRow("Lagos, start at +02:00") << lagos << "2031-05-01T08:00:00Z" << "2031-05-01T10:01:30+02:00"
                                                << "0 Left" << "0 h - 1 m - 30 s" << "01-May-31";
        // 23:30Z is already the next calendar day in Lagos, so the date shown is that next day.
        QTest::newRow("Lagos, late in UTC is the next day")
            << lagos << "2031-05-01T08:00:00Z" << "2031-05-03T23:30:00Z" << "2 Left" << "04-May-31" << "04-May-31";
        QTest::newRow("New York, local start") << newYork << "2031-05-01T13:00:00Z" << "2031-05-01 09:01:30"
                                               << "0 Left" << "0 h - 1 m - 30 s" << "01-May-31";
        // 02:30Z is still the evening before in New York, so the date shown is the day before the
        // UTC one.
        QTest::newRow("New York, early in UTC is the day before")
            << newYork << "2031-05-01T13:00:00Z" << "2031-05-04T02:30:00Z" << "2 Left" << "03-May-31" << "03-May-31";
        // Now is 09:00 standard time (14:00Z), and the start two local days later at 09:00
        // daylight time is 13:00Z, so 47 real hours give "1 d - 23 h".
        QTest::newRow("New York, clocks go forward") << newYork << "2031-03-08T14:00:00Z" << "2031-03-10 09:00:00"
                                                     << "1 Left" << "1 d - 23 h - 0 m - 0 s" << "10-Mar-31";
        // Now is 09:00 daylight time (13:00Z), and the next day's 09:00 standard time is 14:00Z,
        // so 25 hours give "1 d - 1 h".
        QTest::newRow("New York, clocks go back") << newYork << "2031-11-01T13:00:00Z" << "2031-11-02 09:00:00"
                                                  << "1 Left" << "1 d - 1 h - 0 m - 0 s" << "02-Nov-31";
        QTest::newRow("London, summer time") << london << "2031-05-01T08:00:00Z" << "2031-05-01 09:01:30"
                                             << "0 Left" << "0 h - 1 m - 30 s" << "01-May-31";
        // Now is 09:00 GMT, and the next day's 09:00 summer time is 08:00Z, so only 23 hours pass
        // and the days label is "0 Left".
        QTest::newRow("London, clocks go forward") << london << "2031-03-29T09:00:00Z" << "2031-03-30 09:00:00"
                                                   << "0 Left" << "23 h - 0 m - 0 s" << "30-Mar-31";
    }
    void countdownInZones()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, now);
        QFETCH(QString, start);
        QFETCH(QString, daysLabel);
        QFETCH(QString, startLabel);
        QFETCH(QString, date);
        const ZoneSwitch in(zone);
        // When the zone is not available the test fails and names the zone.
        QVERIFY2(in.available(), zone.constData());
        const ContestRules::Countdown c = ContestRules::countdown(start, QDateTime::fromString(now, Qt::ISODate));
        QVERIFY(c.valid);
        QVERIFY(!c.started);
        QCOMPARE(c.daysLabel, daysLabel);
        QCOMPARE(c.startLabel, startLabel);
        // shortDate shows the local date of the start's moment, not the date written in the text.
        QCOMPARE(ContestRules::shortDate(start), date);
    }

    void parseDate_data()
    {
        QTest::addColumn<QString>("text");
        // An invalid QDateTime means the text must not parse.
        QTest::addColumn<QDateTime>("expected"); // invalid: does not parse
        const QDate day(2031, 5, 1);
        QTest::newRow("blank, local") << "2031-05-01 09:30:15" << QDateTime(day, QTime(9, 30, 15), Qt::LocalTime);
        QTest::newRow("T, local") << "2031-05-01T09:30:15" << QDateTime(day, QTime(9, 30, 15), Qt::LocalTime);
        QTest::newRow("no seconds") << "2031-05-01 09:30" << QDateTime(day, QTime(9, 30), Qt::LocalTime);
        QTest::newRow("date only") << "2031-05-01" << QDateTime(day, QTime(0, 0), Qt::LocalTime);
        // A fraction of a second is kept as milliseconds.
        QTest::newRow("fraction") << "2031-05-01T09:30:15.250" << QDateTime(day, QTime(9, 30, 15, 250), Qt::LocalTime);
        QTest::newRow("Z") << "2031-05-01T09:30:15Z" << QDateTime(day, QTime(9, 30, 15), Qt::UTC);
        // The offset forms "+01:00", "-0530" and "+01" all give an OffsetFromUTC time with the
        // matching seconds.
        QTest::newRow("+01:00") << "2031-05-01 09:30:15+01:00"
                                << QDateTime(day, QTime(9, 30, 15), Qt::OffsetFromUTC, 3600);
        QTest::newRow("-0530") << "2031-05-01T09:30:15-0530"
                               << QDateTime(day, QTime(9, 30, 15), Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60));
        QTest::newRow("+01") << "2031-05-01T09:30:15+01" << QDateTime(day, QTime(9, 30, 15), Qt::OffsetFromUTC, 3600);
        // Blanks around the text are allowed, but trailing words make the parse fail.
        QTest::newRow("surrounding blanks") << "  2031-05-01 09:30:15 " << QDateTime(day, QTime(9, 30, 15), Qt::LocalTime);
        QTest::newRow("hour 25") << "2031-05-01 25:00:00" << QDateTime();
        QTest::newRow("month 13") << "2031-13-01" << QDateTime();
        QTest::newRow("slashes") << "01/05/2031" << QDateTime();
        QTest::newRow("words") << "tomorrow" << QDateTime();
        QTest::newRow("trailing text") << "2031-05-01 09:30:15 or so" << QDateTime();
    }
    void parseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime got = ContestRules::parseDate(text);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(got, expected);
            // QDateTime equality compares instants, so the time spec is checked on its own to tell
            // local time from UTC or an offset.
            QCOMPARE(got.timeSpec(), expected.timeSpec());
        }
    }

    void shortDate()
    {
        QCOMPARE(ContestRules::shortDate(QStringLiteral("2023-03-20 18:00:00")), QStringLiteral("20-Mar-23"));
        // A text that does not parse gives an empty string.
        QCOMPARE(ContestRules::shortDate(QStringLiteral("nonsense")), QString());
    }

    void marks_data()
    {
        // Absent, null and numeric zero are unmarked; any other number, any string including "0",
        // and either boolean, false included, are marked.
        QTest::addColumn<QByteArray>("json"); // the value of "is_buy" in a row, "" when absent
        QTest::addColumn<bool>("marked");
        QTest::newRow("absent") << QByteArray() << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("number 0") << QByteArray("0") << false;
        QTest::newRow("number 0.0") << QByteArray("0.0") << false;
        QTest::newRow("number 1") << QByteArray("1") << true;
        QTest::newRow("number 2") << QByteArray("2") << true;
        QTest::newRow("number -1") << QByteArray("-1") << true;
        QTest::newRow("text 0") << QByteArray("\"0\"") << true;
        QTest::newRow("text 1") << QByteArray("\"1\"") << true;
        QTest::newRow("false") << QByteArray("false") << true;
    }
    void marks()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, marked);
        // An empty byte array stands for an absent key and gives a null Json.
        const Json v = json.isEmpty() ? Json() : Json::parse(json.toStdString());
        QCOMPARE(ContestRules::isMarked(v), marked);
        // The same rule on the values QML hands over.
        QVariant q;
        // Converts the JSON value to the QVariant QML would pass; null or absent leaves an invalid
        // QVariant.
        if (v.is_number_integer())
            q = QVariant(v.get<qint64>());
        else if (v.is_number_float())
            q = QVariant(v.get<double>());
        else if (v.is_string())
            q = QString::fromStdString(v.get<std::string>());
        else if (v.is_boolean())
            q = v.get<bool>();
        // The QVariant overload must agree with the JSON one in every row.
        QCOMPARE(ContestRules::isMarked(q), marked);
    }

    void scalarText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << QByteArray("3") << "3";
        QTest::newRow("real") << QByteArray("2.5") << "2.5";
        QTest::newRow("text") << QByteArray("\"ten\"") << "ten";
        QTest::newRow("null") << QByteArray("null") << "";
        QTest::newRow("object") << QByteArray("{\"a\":1}") << "";
        QTest::newRow("list") << QByteArray("[1]") << "";
        // Booleans become "true" or "false", while null, objects and lists give an empty string.
        QTest::newRow("boolean") << QByteArray("true") << "true";
    }
    void scalarText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QCOMPARE(ContestRules::scalarText(Json::parse(json.toStdString())), text);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestContestRules)
#include "tst_contestrules.moc"
