/*
 * Tests Utility's date formatting and parsing, ScaleSize's text scale factor, SizeConfig's
 * safe-area values, and Utility's toast and snack bar requests. The date rows fix the output form,
 * such as 07-May-23, and show that a zone offset is kept rather than converted. Empty, blank,
 * unparseable or impossible input gives an empty string. The toast and snack bar tests watch the
 * request signals through QSignalSpy on a Utility built with no parent.
 */
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "SizeConfig.h"
#include "Utility.h"

class TestUtility : public QObject
{
    Q_OBJECT

private slots:
    void dateConvert_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // A date alone, with no time part, is accepted.
        QTest::newRow("date") << "2023-05-07" << "07-May-23";
        QTest::newRow("date-time with a space") << "2023-12-01 08:30:00" << "01-Dec-23";
        QTest::newRow("date-time with T") << "2023-12-01T08:30:00" << "01-Dec-23";
        QTest::newRow("UTC with fraction") << "2024-01-09T10:11:12.123456Z" << "09-Jan-24";
        // A date with a zone is shown as written, not moved to the local zone.
        QTest::newRow("offset") << "2023-12-31T23:30:00-05:00" << "31-Dec-23";
        QTest::newRow("basic format") << "20230507T083000" << "07-May-23";
        QTest::newRow("empty") << "" << "";
        // Input that is only whitespace gives an empty string, the same as empty input.
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("not a date") << "tomorrow" << "";
        // 30 February is rejected rather than rolled over into March.
        QTest::newRow("impossible day") << "2023-02-30" << "";
        QTest::newRow("impossible hour") << "2023-02-03 25:00:00" << "";
    }

    void dateConvert()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Goes through the shared Utility instance.
        QCOMPARE(Utility::instance()->dateConvert(input), expected);
    }

    // The moment a date text names: its zone or offset is kept, a fraction gives the
    // milliseconds (three digits at most, padded on the right).
    void parseDateTime_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("utc");
        QTest::newRow("Z") << "2024-01-09T10:11:12Z" << "2024-01-09T10:11:12.000Z";
        // 10:11:12 at +01:00 is 09:11:12 UTC.
        QTest::newRow("east") << "2024-01-09T10:11:12+01:00" << "2024-01-09T09:11:12.000Z";
        QTest::newRow("west") << "2023-12-31T23:30:00-05:00" << "2024-01-01T04:30:00.000Z";
        // An offset without a colon is accepted: 23:30 at -03:30 is 03:00 UTC on the next day.
        QTest::newRow("west, minutes") << "2023-12-31T23:30:00-0330" << "2024-01-01T03:00:00.000Z";
        QTest::newRow("one digit of fraction") << "2024-01-09T10:11:12.5Z" << "2024-01-09T10:11:12.500Z";
        // Only the first three fraction digits count: .123456 becomes 123 ms.
        QTest::newRow("six digits of fraction") << "2024-01-09T10:11:12.123456Z" << "2024-01-09T10:11:12.123Z";
        // An offset of 24 hours is invalid, and an invalid result compares as an empty string.
        QTest::newRow("offset hour too large") << "2024-01-09T10:11:12+24:00" << "";
    }
    void parseDateTime()
    {
        QFETCH(QString, input);
        QFETCH(QString, utc);
        const QDateTime t = Utility::parseDateTime(input);
        QCOMPARE(t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString(), utc);
    }

    // English month names whatever the system locale.
    void dateConvertIgnoresTheLocale()
    {
        const QLocale before;
        // The default locale is restored before the comparison, so a failure cannot leave French
        // as the locale for later tests.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString text = Utility::formatDate(QStringLiteral("2023-02-07"));
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("07-Feb-23"));
    }

    void textScaleFactor_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("expected");
        QTest::newRow("500") << 500.0 << 1.0;
        QTest::newRow("700") << 700.0 << 1.0;
        // Widths of 700 and below give 1.0, and 1400 and above give 2.0.
        QTest::newRow("1050") << 1050.0 << 1.5;
        QTest::newRow("1400") << 1400.0 << 2.0;
        QTest::newRow("1920") << 1920.0 << 2.0;
    }

    void textScaleFactor()
    {
        QFETCH(double, width);
        QFETCH(double, expected);
        ScaleSize scale;
        QCOMPARE(scale.textScaleFactor(width), expected);
    }

    void safeBlockVertical()
    {
        SizeConfig config(nullptr);
        config.initWith(400, 800, 24, 16);
        // QCOMPARE on doubles uses a fuzzy compare, so 7.6 need not match exactly in binary.
        QCOMPARE(config.safeBlockVertical(), 7.6);
        QCOMPARE(config.safeAreaVertical(), 40.0);
    }

    // Two toasts stack; closing one calls its own callback only, once.
    void toastsStackAndCloseOneByOne()
    {
        Utility utility(nullptr);
        QSignalSpy requested(&utility, &Utility::toastRequested);
        int firstClosed = 0;
        int secondClosed = 0;
        // toastMessage returns an id, which closeToast uses to pick the toast to close.
        const int first = utility.toastMessage(QStringLiteral("Error"), QStringLiteral("one"), [&] { ++firstClosed; });
        const int second = utility.toastMessage(QStringLiteral("Success"), QStringLiteral("two"), [&] { ++secondClosed; });
        QCOMPARE(requested.count(), 2);
        // The second request's second argument is the type given, "Success".
        QCOMPARE(requested.at(1).at(1).toString(), QStringLiteral("Success"));
        QCOMPARE(utility.openToasts().size(), 2);

        utility.closeToast(second);
        QCOMPARE(secondClosed, 1);
        QCOMPARE(firstClosed, 0);
        QCOMPARE(utility.openToasts().size(), 1);
        // Closing an id a second time does not run its callback again.
        utility.closeToast(second); // already closed
        QCOMPARE(secondClosed, 1);
        utility.closeToast(first);
        QCOMPARE(firstClosed, 1);
        QVERIFY(utility.openToasts().isEmpty());
    }

    void snackBarDuration()
    {
        Utility utility(nullptr);
        QSignalSpy spy(&utility, &Utility::snackBarRequested);
        // With no duration given, the default duration is used.
        utility.snackBar(QVariant(), QStringLiteral("Message sent"));
        utility.snackBar(QVariant(), QStringLiteral("Skip has been used"), 4000);
        utility.snackBar(QVariant(), QStringLiteral("sent"), 5000);
        // No time at all is the default time: a bar of 0 ms would never be read.
        utility.snackBar(QVariant(), QStringLiteral("none"), 0);
        utility.snackBar(QVariant(), QStringLiteral("less"), -1);
        QCOMPARE(spy.at(0).at(1).toInt(), Utility::defaultSnackBarMs);
        QCOMPARE(spy.at(2).at(1).toInt(), 5000);
        QCOMPARE(spy.at(3).at(1).toInt(), Utility::defaultSnackBarMs);
        QCOMPARE(spy.at(4).at(1).toInt(), Utility::defaultSnackBarMs);
        // Bars with 0 and -1 ms are still shown and counted; only their duration is replaced.
        QCOMPARE(utility.lastSnackBar(), QStringLiteral("less"));
        QCOMPARE(utility.snackBarCount(), 5);
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestUtility)
#include "tst_utility.moc"
