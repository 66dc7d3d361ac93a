#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The theme in force (the light or the dark theme of the app root), for the views
// that leave their colours to it: app bars, bottom navigation bars, icons, medium
// titles and page backgrounds. The root hands it over at start and at every change.
//   ToolBar { background: Rectangle { color: AppTheme.appBarBackgroundColor } }
//   AppIcon { color: AppTheme.iconColor }
//
// It also holds the app's type: one family for all text ("Inter", the application's
// font, so a text that names no family writes in it too), one for display titles
// (page-top bars, the hub's greetings and tile titles: "Poppins"), and one small scale
// that every screen takes its sizes from:
//   caption  12  small print, chips, field labels, dates (11 only under an icon)
//   body     14  running text, list rows, buttons
//   subtitle 16  list headings, dialog texts that lead
//   title    20  page-top bars, dialog titles
//   headline 24  the one large line of a page (a greeting, a tile's name, a score)
// No text is smaller than captionSize, but for a caption under an icon (iconCaptionSize).
//   Text { font.pixelSize: AppTheme.bodySize }
//   Text { font.family: AppTheme.displayFontFamily; font.pixelSize: AppTheme.titleSize }
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap theme READ theme NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
    Q_PROPERTY(QColor scaffoldBackgroundColor READ scaffoldBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor canvasColor READ canvasColor NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    Q_PROPERTY(QColor appBarBackgroundColor READ appBarBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor appBarIconColor READ appBarIconColor NOTIFY changed)
    Q_PROPERTY(QColor appBarActionsIconColor READ appBarActionsIconColor NOTIFY changed)
    Q_PROPERTY(QColor titleMediumColor READ titleMediumColor NOTIFY changed)
    Q_PROPERTY(int titleMediumSize READ titleMediumSize NOTIFY changed)
    Q_PROPERTY(int titleMediumWeight READ titleMediumWeight NOTIFY changed)
    Q_PROPERTY(QColor bottomNavBackgroundColor READ bottomNavBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor bottomNavSelectedItemColor READ bottomNavSelectedItemColor NOTIFY changed)
    Q_PROPERTY(QColor bottomNavUnselectedItemColor READ bottomNavUnselectedItemColor NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
    Q_PROPERTY(QString displayFontFamily READ displayFontFamily CONSTANT)
    Q_PROPERTY(int iconCaptionSize READ iconCaptionSize CONSTANT)
    Q_PROPERTY(int captionSize READ captionSize CONSTANT)
    Q_PROPERTY(int bodySize READ bodySize CONSTANT)
    Q_PROPERTY(int subtitleSize READ subtitleSize CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)
    Q_PROPERTY(int headlineSize READ headlineSize CONSTANT)
    // The app's own dialogs and buttons (AppDialog, AppButton) in the theme in force: a
    // white card with dark text, or a dark grey one with light text; the brand colour
    // fills the primary action, the others write in it (its light tint on dark cards).
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor cardTitleColor READ cardTitleColor NOTIFY changed)
    Q_PROPERTY(QColor cardTextColor READ cardTextColor NOTIFY changed)
    Q_PROPERTY(QColor actionColor READ actionColor CONSTANT)
    Q_PROPERTY(QColor actionTextColor READ actionTextColor NOTIFY changed)
    Q_PROPERTY(QColor disabledFillColor READ disabledFillColor NOTIFY changed)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor NOTIFY changed)
    // The app's own margin around a page's content and gutter between tiles and cards.
    Q_PROPERTY(int pageMargin READ pageMargin CONSTANT)
    Q_PROPERTY(int gutter READ gutter CONSTANT)

public:
    // No default constructor: QML takes the one instance through create().
    explicit AppTheme(QObject *parent);

    static AppTheme *instance();
    // The light and the dark theme (the light one is in force until the root says).
    static QVariantMap lightTheme();
    static QVariantMap darkTheme();
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    QVariantMap theme() const { return m_theme; }
    void setTheme(const QVariantMap &theme);

    bool dark() const { return m_theme.value(QStringLiteral("brightness")).toString() == QLatin1String("dark"); }
    QColor primaryColor() const { return colour("primaryColor"); }
    QColor scaffoldBackgroundColor() const { return colour("scaffoldBackgroundColor"); }
    QColor canvasColor() const { return colour("canvasColor"); }
    QColor iconColor() const { return colour("iconColor"); }
    QColor appBarBackgroundColor() const { return colour("appBarBackgroundColor"); }
    QColor appBarIconColor() const { return colour("appBarIconColor"); }
    QColor appBarActionsIconColor() const { return colour("appBarActionsIconColor"); }
    QColor titleMediumColor() const { return colour("titleMediumColor"); }
    int titleMediumSize() const { return m_theme.value(QStringLiteral("titleMediumSize"), 16).toInt(); }
    int titleMediumWeight() const { return m_theme.value(QStringLiteral("titleMediumWeight"), 500).toInt(); }
    QColor bottomNavBackgroundColor() const { return colour("bottomNavBackgroundColor"); }
    QColor bottomNavSelectedItemColor() const { return colour("bottomNavSelectedItemColor"); }
    QColor bottomNavUnselectedItemColor() const { return colour("bottomNavUnselectedItemColor"); }
    QString fontFamily() const { return m_theme.value(QStringLiteral("fontFamily")).toString(); }

    QColor cardColor() const { return dialogColour(QStringLiteral("card"), dark()); }
    QColor cardTitleColor() const { return dialogColour(QStringLiteral("title"), dark()); }
    QColor cardTextColor() const { return dialogColour(QStringLiteral("text"), dark()); }
    QColor actionColor() const { return dialogColour(QStringLiteral("action"), false); }
    QColor actionTextColor() const { return dialogColour(QStringLiteral("actionText"), dark()); }
    QColor disabledFillColor() const { return dialogColour(QStringLiteral("disabledFill"), dark()); }
    QColor disabledTextColor() const { return dialogColour(QStringLiteral("disabledText"), dark()); }
    // The same colours for a view that follows a brightness of its own (the spelling
    // bee's page): role "card", "title", "text", "action", "actionText",
    // "disabledFill" or "disabledText".
    Q_INVOKABLE static QColor dialogColour(const QString &role, bool dark);

    // The type scale (logical pixels) and the two families.
    static QString textFontFamily() { return QStringLiteral("Inter"); }
    static QString displayFontFamily() { return QStringLiteral("Poppins"); }
    static constexpr int iconCaptionSize() { return 11; }
    static constexpr int captionSize() { return 12; }
    static constexpr int bodySize() { return 14; }
    static constexpr int subtitleSize() { return 16; }
    static constexpr int titleSize() { return 20; }
    static constexpr int headlineSize() { return 24; }
    static constexpr int pageMargin() { return 16; }
    static constexpr int gutter() { return 12; }
    // The application's font: the text family at body size. Set once at start, it is
    // what every Text and control that names no font of its own writes in.
    static QFont applicationFont();
    static void applyApplicationFont();

    // The contrast ratio of two colours (1 to 21), translucent ones laid over the
    // second, which counts as opaque: text needs 4.5 against what is behind it.
    Q_INVOKABLE static double contrast(const QColor &foreground, const QColor &background);
    // The preferred colour when it reaches the minimum contrast on the background,
    // else the fallback (an icon needs 3, a text 4.5).
    Q_INVOKABLE static QColor readableOn(const QColor &preferred, const QColor &background,
                                         const QColor &fallback, double minimum = 4.5);
    // A colour laid over another (alpha compositing), opaque.
    Q_INVOKABLE static QColor over(const QColor &top, const QColor &below);

Q_SIGNALS:
    void changed();

private:
    QColor colour(const char *key) const;
    QVariantMap m_theme;
};
