/*
 * Checks the static account rules table by table: each _data slot fills rows that QtTest runs
 * through the slot of the same name. That slot calls one AccountRules function and compares its
 * result with the row. The rows fix the button mode for every connection and busy state, widths
 * for a 1400 base, the screen after sign-in, and how subject chips are toggled up to a limit of
 * five.
 */
#include <QTest>

#include "rules/AccountRules.h"

// The rules of the account screens: the button area, the next screen after sign-in
// and the subject chips.
class TstAccountRules : public QObject
{
    Q_OBJECT

private slots:
    void buttonMode_data()
    {
        // The connection state is a QVariant, so rows can test the unknown state as well as true
        // and false.
        QTest::addColumn<QVariant>("online");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("mode");
        QTest::newRow("unknown") << QVariant() << false << int(AccountRules::Loading);
        QTest::newRow("unknown, busy") << QVariant() << true << int(AccountRules::Loading);
        // A variant holding nullptr counts as unknown, like an invalid one, not as offline.
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false << int(AccountRules::Loading);
        QTest::newRow("offline") << QVariant(false) << false << int(AccountRules::Offline);
        // Offline wins over busy: a request that runs while the connection drops.
        QTest::newRow("offline, busy") << QVariant(false) << true << int(AccountRules::Offline);
        // Busy only shows while online.
        QTest::newRow("online, busy") << QVariant(true) << true << int(AccountRules::Busy);
        QTest::newRow("online") << QVariant(true) << false << int(AccountRules::Action);
    }
    void buttonMode()
    {
        QFETCH(QVariant, online);
        QFETCH(bool, busy);
        QFETCH(int, mode);
        // Modes are compared as ints because the column holds ints.
        QCOMPARE(int(AccountRules::buttonMode(online, busy)), mode);
    }

    void buttonMinimumWidth_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<qreal>("width");
        // From 1400: the action button on Windows is a quarter, 350; every other row is 1400 / 1.4
        // = 1000.
        QTest::newRow("action, windows") << int(AccountRules::Action) << true << 1400.0 / 4;
        QTest::newRow("action, phone") << int(AccountRules::Action) << false << 1400.0 / 1.4;
        // Offline gets the phone width even on Windows.
        QTest::newRow("offline, windows") << int(AccountRules::Offline) << true << 1400.0 / 1.4;
        QTest::newRow("offline, phone") << int(AccountRules::Offline) << false << 1400.0 / 1.4;
    }
    void buttonMinimumWidth()
    {
        QFETCH(int, mode);
        QFETCH(bool, windows);
        QFETCH(qreal, width);
        QCOMPARE(AccountRules::buttonMinimumWidth(AccountRules::ButtonMode(mode), 1400, windows), width);
    }

    void screenAfterSignIn_data()
    {
        QTest::addColumn<int>("ownRows");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("screen");
        // With no rows of one's own, both platforms go to subject choice.
        QTest::newRow("no rows, windows") << 0 << true << "SelectSubjects";
        QTest::newRow("no rows, phone") << 0 << false << "SelectSubjects";
        // The screen names are compared as exact strings, spelling included.
        QTest::newRow("rows, windows") << 5 << true << "DesktopDasboardApp";
        QTest::newRow("rows, phone") << 5 << false << "Home";
        // A single row is enough to skip the subject choice.
        QTest::newRow("one row, phone") << 1 << false << "Home";
    }
    void screenAfterSignIn()
    {
        QFETCH(int, ownRows);
        QFETCH(bool, windows);
        QFETCH(QString, screen);
        QCOMPARE(AccountRules::screenAfterSignIn(ownRows, windows), screen);
    }

    void toggleEntry_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("after");
        // Two subjects start chosen.
        const QStringList start{"3: MATHEMATICS", "4: ENGLISH LANGUAGE"};
        const QStringList five{"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "5: CIVIC EDUCATION", "10: PHYSICS",
                               "13: CHEMISTRY"};
        QTest::newRow("add to the preselected") << start << "10: PHYSICS"
                                                << QStringList{"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "10: PHYSICS"};
        QTest::newRow("remove a preselected") << start << "3: MATHEMATICS" << QStringList{"4: ENGLISH LANGUAGE"};
        // With five chosen, a new entry is ignored and the list is unchanged.
        QTest::newRow("full: another does nothing") << five << "25: BIOLOGY" << five;
        // When the list is full, removing still works, and the rest keep their order.
        QTest::newRow("full: a chosen one goes")
                << five << "5: CIVIC EDUCATION"
                << QStringList{"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "10: PHYSICS", "13: CHEMISTRY"};
        // Toggling an entry that appears twice removes every copy.
        QTest::newRow("every copy goes") << QStringList{"7: A", "8: B", "7: A"} << "7: A" << QStringList{"8: B"};
        // With four chosen, a fifth is appended at the end.
        QTest::newRow("four: the fifth is added")
                << five.mid(0, 4) << "25: BIOLOGY"
                << QStringList{"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "5: CIVIC EDUCATION", "10: PHYSICS",
                               "25: BIOLOGY"};
    }
    void toggleEntry()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, entry);
        QFETCH(QStringList, after);
        QCOMPARE(AccountRules::toggleEntry(chosen, entry), after);
    }

    void reAddingMovesToTheEnd()
    {
        QStringList chosen{"3: MATHEMATICS", "4: ENGLISH LANGUAGE", "10: PHYSICS"};
        // Removing and then adding the same entry puts it last rather than back in its old place.
        chosen = AccountRules::toggleEntry(chosen, "3: MATHEMATICS");
        chosen = AccountRules::toggleEntry(chosen, "3: MATHEMATICS");
        QCOMPARE(chosen, (QStringList{"4: ENGLISH LANGUAGE", "10: PHYSICS", "3: MATHEMATICS"}));
    }

    void choiceComplete_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("complete");
        // Only exactly five counts as complete; four and six do not.
        for (int n : {0, 2, 4, 5, 6})
            QTest::addRow("%d", n) << n << (n == 5);
    }
    void choiceComplete()
    {
        QFETCH(int, count);
        QFETCH(bool, complete);
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QStringLiteral("%1: S").arg(i);
        QCOMPARE(AccountRules::choiceComplete(list), complete);
    }
};

// The main uses a non-GUI application object because these rules need no window.
QTEST_GUILESS_MAIN(TstAccountRules)
#include "tst_accountrules.moc"
