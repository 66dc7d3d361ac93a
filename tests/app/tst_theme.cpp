#include <QSignalSpy>
#include <QTest>

#include "MyAppState.h"
#include "ThemeModel.h"
#include "theme/AppTheme.h"
#include "util/EventBus.h"

// The two themes reach the views through AppTheme, which follows the system's setting
// (not the spelling bee's light/dark choice), and their pairs of text (or icon) and
// ground colours can be read.
class TstTheme : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor("black") << QColor("white") << 21.0;
        QTest::newRow("same colour") << QColor("#0F5A56") << QColor("#0F5A56") << 1.0;
        QTest::newRow("brand on white") << QColor("#0F5A56") << QColor("white") << 8.02;
        QTest::newRow("mid grey on white") << QColor("#777777") << QColor("white") << 4.48;
        // a translucent colour counts as laid over the ground: white at 0 % is the ground
        QTest::newRow("clear on brand") << QColor(255, 255, 255, 0) << QColor("#0F5A56") << 1.0;
    }
    void contrastRatio()
    {
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(AppTheme::contrast(fore, back) - ratio) < 0.02,
                 qPrintable(QString::number(AppTheme::contrast(fore, back))));
        QCOMPARE(AppTheme::contrast(fore, back) >= 4.5, ratio >= 4.5);
    }

    // What the themes draw on their own grounds is readable in both themes: medium
    // titles on the canvas, the bottom navigation's items on its bar, the app bar's
    // action icons on the bar (all bars laid over the page background).
    void themePairsAreReadable_data()
    {
        QTest::addColumn<QVariantMap>("theme");
        QTest::newRow("light") << ThemeModel::buildLight();
        QTest::newRow("dark") << ThemeModel::buildDark();
    }
    void themePairsAreReadable()
    {
        QFETCH(QVariantMap, theme);
        auto c = [&](const char *key) { return theme.value(QLatin1String(key)).value<QColor>(); };
        const QColor page = c("scaffoldBackgroundColor");
        const QColor bar = AppTheme::over(c("appBarBackgroundColor"), page);
        const QColor nav = AppTheme::over(c("bottomNavBackgroundColor"), page);
        QVERIFY(AppTheme::contrast(c("titleMediumColor"), c("canvasColor")) >= 4.5);
        QVERIFY(AppTheme::contrast(c("textColor"), c("canvasColor")) >= 4.5);
        QVERIFY(AppTheme::contrast(c("bottomNavSelectedItemColor"), nav) >= 4.5);
        QVERIFY(AppTheme::contrast(c("bottomNavUnselectedItemColor"), nav) >= 3.0);
        QVERIFY(AppTheme::contrast(c("appBarActionsIconColor"), bar) >= 3.0);
        // where the theme's app-bar icon colour would not show, views fall back to white
        const QColor icon = AppTheme::readableOn(c("appBarIconColor"), bar, QColor("white"), 3.0);
        QVERIFY(AppTheme::contrast(icon, bar) >= 3.0);
    }

    // AppTheme, which the pages, dialogs and pickers read, holds the system's theme:
    // "ToggleTheme" on the main bus flips the spelling pages' choice only.
    void toggleLeavesTheAppThemeToTheSystem_data()
    {
        QTest::addColumn<bool>("systemDark");
        QTest::newRow("light system") << false;
        QTest::newRow("dark system") << true;
    }
    void toggleLeavesTheAppThemeToTheSystem()
    {
        QFETCH(bool, systemDark);
        MyAppState *root = MyAppState::instance();
        root->resetForTests(systemDark);
        const QVariantMap system = systemDark ? ThemeModel::buildDark() : ThemeModel::buildLight();
        QCOMPARE(AppTheme::instance()->dark(), systemDark);
        QCOMPARE(root->dark(), systemDark);
        QSignalSpy themeChanged(AppTheme::instance(), &AppTheme::changed);
        QSignalSpy darkChanged(root, &MyAppState::darkChanged);
        root->start();
        for (int flips = 1; flips <= 2; ++flips) {
            EventBus::mainBus()->emit(QVariant(), QStringLiteral("ToggleTheme"));
            QCOMPARE(darkChanged.count(), flips);
            QCOMPARE(root->dark(), flips == 1 ? !systemDark : systemDark);
            QCOMPARE(AppTheme::instance()->dark(), systemDark);
            QCOMPARE(AppTheme::instance()->theme(), system);
            QCOMPARE(AppTheme::instance()->cardColor(), AppTheme::dialogColour("card", systemDark));
            QCOMPARE(root->theme(), system);
        }
        QCOMPARE(themeChanged.count(), 0);
        root->resetForTests(false);
        QVERIFY(!AppTheme::instance()->dark());
        QCOMPARE(AppTheme::instance()->iconColor(), QColor(0xFF, 0x98, 0x00));
    }
};

QTEST_MAIN(TstTheme)
#include "tst_theme.moc"
