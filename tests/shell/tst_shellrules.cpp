/*
 * Table tests for ShellRules' helpers: splash routing, tab pages, class labels, width breakpoints,
 * counter and share texts, and picture addresses. They also cover sign-out, GetQuestionProvider's
 * footer tap count, and BubbleField's motion and rescaling. Most tests take a row of inputs from a
 * _data function and compare one result. signOutKeys and footerTaps work on real Box,
 * GeneralSettings or provider objects, and cleanupTestCase closes the boxes they open.
 */
#include <QTest>

#include "box/Box.h"
#include "quillmere_config.h"
#include "rules/ShellRules.h"
#include "splash/BubbleField.h"
#include "state/GeneralSettings.h"
#include "state/GetQuestionProvider.h"

class TstShellRules : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void splashRoute_data()
    {
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("target");
        // A missing user_id, 0, "0", empty text and 3.5 all go to Login, while 12 as a number or
        // as text passes. With a passing id, zero rows goes to SelectSubjects on both platforms
        // and any rows split by platform.
        QTest::newRow("no user_id") << QVariant() << 3 << true << "Login";
        QTest::newRow("user_id 0") << QVariant(0) << 3 << false << "Login";
        QTest::newRow("user_id text 0") << QVariant("0") << 3 << true << "Login";
        QTest::newRow("user_id empty text") << QVariant("") << 3 << true << "Login";
        QTest::newRow("user_id 3.5") << QVariant(3.5) << 3 << false << "Login";
        QTest::newRow("no own subjects, windows") << QVariant(12) << 0 << true << "SelectSubjects";
        QTest::newRow("no own subjects, phone") << QVariant(12) << 0 << false << "SelectSubjects";
        QTest::newRow("subjects, windows") << QVariant(12) << 5 << true << "DesktopDasboardApp";
        QTest::newRow("subjects, phone") << QVariant(12) << 5 << false << "Home";
        QTest::newRow("id as text, phone") << QVariant("12") << 5 << false << "Home";
    }
    void splashRoute()
    {
        QFETCH(QVariant, userId);
        QFETCH(int, rows);
        QFETCH(bool, windows);
        QFETCH(QString, target);
        QCOMPARE(ShellRules::splashRoute(userId, rows, windows), target);
    }

    void pageForTab_data()
    {
        QTest::addColumn<QVariant>("tab");
        QTest::addColumn<QString>("page");
        // Only 1 to 3 pick their own page; unset, 0, 4 and -1 all give DesktopHome.
        QTest::newRow("unset") << QVariant() << "DesktopHome";
        QTest::newRow("0") << QVariant(0) << "DesktopHome";
        QTest::newRow("1") << QVariant(1) << "InstructionScreen";
        QTest::newRow("2") << QVariant(2) << "FeedbackScreen";
        QTest::newRow("3") << QVariant(3) << "AboutScreen";
        QTest::newRow("4 Help") << QVariant(4) << "DesktopHome";
        QTest::newRow("-1") << QVariant(-1) << "DesktopHome";
    }
    void pageForTab()
    {
        QFETCH(QVariant, tab);
        QFETCH(QString, page);
        QCOMPARE(ShellRules::pageForTab(tab), page);
    }

    void classLabel_data()
    {
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<QString>("label");
        // 7 gives JSS 1 and 12 gives SSS 3. 14 as a number or as text gives JAMB, and 15 gives
        // WAEC. The other tested values (6, 16, none and non-numeric text) give BECD.
        QTest::newRow("7") << QVariant(7) << "JSS 1";
        QTest::newRow("12") << QVariant(12) << "SSS 3";
        QTest::newRow("14 int") << QVariant(14) << "JAMB";
        QTest::newRow("14 text") << QVariant("14") << "JAMB";
        QTest::newRow("15") << QVariant(15) << "WAEC";
        QTest::newRow("16") << QVariant(16) << "BECD";
        QTest::newRow("6") << QVariant(6) << "BECD";
        QTest::newRow("none") << QVariant() << "BECD";
        QTest::newRow("junk") << QVariant("JSS") << "BECD";
    }
    void classLabel()
    {
        QFETCH(QVariant, level);
        QFETCH(QString, label);
        QCOMPARE(ShellRules::classLabel(level), label);
    }

    void breakpoints_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("mobile");
        // Edges: showsWide from 650, isDesktop from 1100, isMobile below 650. So 649 is mobile
        // only, and 650 to 1099 is wide but not desktop.
        QTest::newRow("649") << 649.0 << false << false << true;
        QTest::newRow("650") << 650.0 << true << false << false;
        QTest::newRow("1099") << 1099.0 << true << false << false;
        QTest::newRow("1100") << 1100.0 << true << true << false;
    }
    void breakpoints()
    {
        QFETCH(double, width);
        QFETCH(bool, wide);
        QFETCH(bool, desktop);
        QFETCH(bool, mobile);
        QCOMPARE(ShellRules::showsWide(width), wide);
        QCOMPARE(ShellRules::isDesktop(width), desktop);
        QCOMPARE(ShellRules::isMobile(width), mobile);
    }

    void counterTexts()
    {
        // badgeText prints the number as it is; windowsCounterText adds " right now" only for 0
        // and leaves -1 and 3 bare.
        QCOMPARE(ShellRules::badgeText(0), QStringLiteral("0"));
        QCOMPARE(ShellRules::badgeText(-1), QStringLiteral("-1"));
        QCOMPARE(ShellRules::windowsCounterText(0), QStringLiteral("0 right now"));
        QCOMPARE(ShellRules::windowsCounterText(-1), QStringLiteral("-1"));
        QCOMPARE(ShellRules::windowsCounterText(3), QStringLiteral("3"));
    }

    // The developer credit opens on taps 5, 12 and 19 of a run, and on no other.
    void footerTaps()
    {
        GetQuestionProvider provider(nullptr);
        QList<int> opened;
        QList<int> values;
        int mirror = 0;
        // Each tap calls setBuildVersion while the test keeps its own count through nextTapCount
        // and checks that both agree. The count runs 1 to 7 and wraps to 1, so taps 5, 12 (7 + 5)
        // and 19 (14 + 5) are the ones where it reads 5.
        for (int tap = 1; tap <= 20; ++tap) {
            provider.setBuildVersion();
            mirror = ShellRules::nextTapCount(mirror);
            values << provider.buildVersion();
            QCOMPARE(provider.buildVersion(), mirror);
            if (ShellRules::opensDeveloperCredit(provider.buildVersion()))
                opened << tap;
        }
        QCOMPARE(values.mid(0, 8), (QList<int>{1, 2, 3, 4, 5, 6, 7, 1}));
        QCOMPARE(opened, (QList<int>{5, 12, 19}));
    }

    void shareText()
    {
        // The expected text takes its host from QuillmereConfig::storeHost, so it holds for
        // whatever host the configuration gives.
        const QString t = ShellRules::shareText(QStringLiteral("Quillmere"), QStringLiteral("com.example.quillmere"));
        QCOMPARE(t, QStringLiteral("Learn with a difference and get prepared for GAME with an excellent CBT App, Quillmere \n"
                                   " Download the app at: https://%1/store/apps/details?id=com.example.quillmere")
                        .arg(QString::fromUtf8(QuillmereConfig::storeHost)));
        // A package name cannot add query keys.
        QVERIFY(ShellRules::shareText("A", "x&y=z").endsWith("?id=x%26y%3Dz"));
    }

    void safePictureUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        const QUrl api(QString::fromUtf8(QuillmereConfig::apiBaseUrl));
        // Kept: https addresses and addresses on the API's own origin. The origin row resolves
        // "../images/u.png" against apiBaseUrl, so it holds for any configured URL.
        QTest::newRow("https") << "https://cdn.example.org/p/1.png" << true;
        QTest::newRow("service origin") << api.resolved(QUrl("../images/u.png")).toString() << true;
        QTest::newRow("plain http elsewhere") << "http://198.51.100.7/u.png" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("qrc") << "qrc:/assets/images/logo.png" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("relative") << "u.png" << false;
        QTest::newRow("empty") << "" << false;
    }
    void safePictureUrl()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        QCOMPARE(!ShellRules::safePictureUrl(address).isEmpty(), shown);
    }

    void profilePicture()
    {
        QVariantMap row{{"profile_img", "https://cdn.example.org/p.png"}};
        // The picture comes from the first row of "result". A missing or empty list, an empty
        // address and a file address all give an empty result.
        QCOMPARE(ShellRules::profilePicture(QVariantMap{{"result", QVariantList{row}}}).toString(),
                 QStringLiteral("https://cdn.example.org/p.png"));
        QVERIFY(ShellRules::profilePicture(QVariantMap{}).isEmpty());
        QVERIFY(ShellRules::profilePicture(QVariantMap{{"result", QVariantList{}}}).isEmpty());
        QVERIFY(ShellRules::profilePicture(QVariantMap{{"result", QVariantList{QVariantMap{{"profile_img", ""}}}}}).isEmpty());
        QVERIFY(ShellRules::profilePicture(QVariantMap{{"result", QVariantList{QVariantMap{{"profile_img", "file:///x.png"}}}}}).isEmpty());
    }

    // Sign-out deletes exactly the session keys and keeps "username" and "deviceToken".
    void signOutKeys()
    {
        // Starts from a fresh box with the session keys plus those that must survive. The local
        // settings are installed as the instance so signOut resets them, and the instance is
        // cleared at the end because settings dies with this function.
        Box::closeAll();
        Box *box = Box::openInMemory(QStringLiteral("score"));
        const QStringList all{"user_id", "level_id", "username", "fullname", "email", "mobile_number",
                              "deviceToken", "4", "5"};
        for (const QString &k : all)
            box->put(k, QStringLiteral("v-") + k);
        GeneralSettings settings(nullptr);
        GeneralSettings::setInstance(&settings);
        settings.setTabIndex(2);
        ShellRules::signOut();
        QStringList left = box->keys();
        left.sort();
        QStringList expected{"username", "deviceToken", "4", "5"};
        expected.sort();
        QCOMPARE(left, expected);
        // The previous student's in-memory state is gone too.
        QCOMPARE(settings.tabIndex(), 0);
        GeneralSettings::setInstance(nullptr);
    }

    void bubbleMoves_data()
    {
        QTest::addColumn<double>("direction");
        QTest::addColumn<int>("xSign");
        QTest::addColumn<int>("ySign");
        // sin() of the plain number; the comparisons decide add or subtract.
        QTest::newRow("0: subtract x, subtract y") << 0.0 << -1 << -1;
        QTest::newRow("90: add x, subtract y") << 90.0 << 1 << -1;
        QTest::newRow("180: subtract x, add y") << 180.0 << -1 << 1;
        QTest::newRow("270: subtract x, subtract y") << 270.0 << -1 << -1;
    }
    void bubbleMoves()
    {
        QFETCH(double, direction);
        QFETCH(int, xSign);
        QFETCH(int, ySign);
        Bubble b;
        b.direction = direction;
        b.x = 100;
        b.y = 100;
        BubbleField::move(b, 0.5, 0.5);
        // Recomputes the expected step with a = 180 - (direction + 90) and each offset taken as a
        // sine divided by sin(1.0). For direction 0, sx is 0 and a is 90, so only y moves, by
        // sin(90) / sin(1).
        const double a = 180.0 - (direction + 90.0);
        const double sx = std::sin(direction) / std::sin(1.0);
        const double sy = std::sin(a) / std::sin(1.0);
        // x and y are dereferenced, so move must have set them; the comparison uses a 1e-9
        // tolerance for floating-point error.
        QVERIFY(qAbs(*b.x - (100 + xSign * sx)) < 1e-9);
        QVERIFY(qAbs(*b.y - (100 + ySign * sy)) < 1e-9);
    }

    void bubbleFirstPlacement()
    {
        // After its first move, a bubble from makeBubble(true) sits at 586.3 and 413.7 times the
        // factors passed: 293.15 and 206.85 with 0.5 each.
        Bubble b = BubbleField::makeBubble(true);
        BubbleField::move(b, 0.5, 0.5);
        QCOMPARE(*b.x, 586.3 * 0.5);
        QCOMPARE(*b.y, 413.7 * 0.5);
        Bubble out;
        out.x = -5;
        out.y = 10;
        out.direction = 1000;
        // keepInside returns true for a bubble at x -5 with direction 1000 and brings its
        // direction back into 0 to under 360.
        QVERIFY(BubbleField::keepInside(out, 100, 100));
        QVERIFY(out.direction >= 0 && out.direction < 360);
    }

    // The window grows from 600 by 450 to its screen's frame under the splash: the
    // bubbles spread over the new canvas instead of staying in the old corner.
    void bubblesFollowTheCanvas()
    {
        QList<Bubble> bubbles(2);
        bubbles[0].x = 300;
        bubbles[0].y = 450;
        // Positions scale by the new size over the old in each axis: 300 * 1200 / 600 = 600 and
        // 450 * 900 / 450 = 900.
        BubbleField::rescale(bubbles, QSizeF(600, 450), QSizeF(1200, 900));
        QCOMPARE(*bubbles[0].x, 600.0);
        QCOMPARE(*bubbles[0].y, 900.0);
        QVERIFY(!bubbles[1].x && !bubbles[1].y);   // not placed yet: placed on the next paint
        // An old size of 0 by 0 leaves placed bubbles where they are, so x stays 600.
        BubbleField::rescale(bubbles, QSizeF(0, 0), QSizeF(1200, 900));   // the first layout
        QCOMPARE(*bubbles[0].x, 600.0);
    }
};

QTEST_GUILESS_MAIN(TstShellRules)
#include "tst_shellrules.moc"
