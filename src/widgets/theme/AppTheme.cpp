/*
 * Keeps the theme map in force for QML, with static light and dark maps, fixed dialog colours and
 * a contrast check. The first AppTheme constructed becomes the shared instance, which instance()
 * and create() hand out. setTheme swaps the map and raises changed, and every colour getter reads
 * its key from that map. The contrast helpers lay a translucent colour over its background and
 * compare the relative luminances of the linearised sRGB channels.
 */
#include "AppTheme.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <QPointer>
#include <cmath>

namespace {
// A QPointer, so a deleted instance leaves it null and instance() builds a new one.
QPointer<AppTheme> g_instance;

double channel(double c)
{
    // Undoes the sRGB transfer curve of a 0..1 channel: 0.5 becomes about 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    // Weights the linear channels: white gives 1, black gives 0, and pure green about 0.715.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

namespace {
namespace themes {
QColor argb(quint32 v)
{
    // The value is read as 0xAARRGGBB, so the top byte is the alpha.
    return QColor::fromRgba(v);
}

const quint32 brand = 0xFF0F5A56;
const quint32 brand20 = 0x330F5A56;
const quint32 grey200 = 0xFFEEEEEE, grey300 = 0xFFE0E0E0, grey400 = 0xFFBDBDBD,
              grey500 = 0xFF9E9E9E, grey600 = 0xFF757575, grey800 = 0xFF424242,
              grey900 = 0xFF212121;
} // namespace themes
} // namespace

// The two themes of the application. Colours are ARGB; brand at 20 % is 0x330F5A56;
// the greys are those of the Material grey palette. Both write in the app's one text
// family.
QVariantMap AppTheme::lightTheme()
{
    return {
        {"brightness", "light"},
        {"primarySwatch", "grey"},
        {"primaryColor", themes::argb(themes::brand)},
        {"primaryColorDark", themes::argb(themes::brand20)},
        {"primaryColorLight", themes::argb(0xFFFFFFFF)},
        {"secondaryHeaderColor", themes::argb(themes::grey600)},
        {"shadowColor", themes::argb(themes::grey200)},
        {"backgroundColor", themes::argb(themes::brand)},
        {"scaffoldBackgroundColor", themes::argb(themes::brand)},
        {"iconColor", themes::argb(0xFFFF9800)},
        {"fontFamily", textFontFamily()},
        {"appBarElevation", 0},
        {"appBarIconColor", themes::argb(themes::grey900)},
        {"appBarActionsIconColor", themes::argb(0xFFFFFFFF)},
        {"appBarBackgroundColor", themes::argb(themes::brand20)},
        {"titleMediumColor", themes::argb(themes::grey900)},
        {"titleMediumSize", 16},
        {"titleMediumWeight", 500},
        {"bottomNavBackgroundColor", themes::argb(themes::brand20)},
        {"bottomNavSelectedItemColor", themes::argb(0xFFFFFFFF)},
        {"bottomNavUnselectedItemColor", themes::argb(0xB3FFFFFF)},
        // not in the table: the defaults of a light theme
        {"canvasColor", themes::argb(0xFFFAFAFA)},
        {"textColor", themes::argb(0xDD000000)},
    };
}

QVariantMap AppTheme::darkTheme()
{
    return {
        {"brightness", "dark"},
        {"primarySwatch", "deepPurple"},
        {"primaryColor", themes::argb(themes::brand)},
        {"primaryColorDark", themes::argb(themes::grey300)},
        {"primaryColorLight", themes::argb(themes::grey800)},
        {"secondaryHeaderColor", themes::argb(themes::grey400)},
        {"shadowColor", themes::argb(0xFF282828)},
        {"backgroundColor", themes::argb(themes::grey900)},
        {"scaffoldBackgroundColor", themes::argb(0xFF303030)},
        {"iconColor", themes::argb(0xFFFFFFFF)},
        {"fontFamily", textFontFamily()},
        {"appBarElevation", 0},
        {"appBarIconColor", themes::argb(0xFFFFFFFF)},
        {"appBarActionsIconColor", themes::argb(0xFFFFFFFF)},
        {"appBarBackgroundColor", themes::argb(themes::grey900)},
        {"titleMediumColor", themes::argb(0xFFFFFFFF)},
        {"titleMediumSize", 16},
        {"titleMediumWeight", 500},
        {"bottomNavBackgroundColor", themes::argb(themes::grey900)},
        {"bottomNavSelectedItemColor", themes::argb(0xFFFFFFFF)},
        {"bottomNavUnselectedItemColor", themes::argb(themes::grey500)},
        // not in the table: the defaults of a dark theme
        {"canvasColor", themes::argb(0xFF303030)},
        {"textColor", themes::argb(0xFFFFFFFF)},
    };
}

AppTheme::AppTheme(QObject *parent) : QObject(parent), m_theme(lightTheme())
{
    // Only the first object made becomes the shared instance; later ones keep their own theme but
    // are not what instance() returns.
    if (!g_instance)
        g_instance = this;
}

AppTheme *AppTheme::instance()
{
    if (!g_instance)
        g_instance = new AppTheme(nullptr);
    return g_instance;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void AppTheme::setTheme(const QVariantMap &theme)
{
    // An equal map raises no changed signal, so bindings are not re-evaluated for nothing.
    if (theme == m_theme)
        return;
    m_theme = theme;
    Q_EMIT changed();
}

QColor AppTheme::colour(const char *key) const
{
    // A missing key, or a value that is not a colour, gives an invalid QColor.
    return m_theme.value(QString::fromLatin1(key)).value<QColor>();
}

QColor AppTheme::over(const QColor &top, const QColor &below)
{
    // A straight alpha blend per channel, with an opaque result. Example: black at alpha 0.5 over
    // white gives grey 0.5, 0.5, 0.5.
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

double AppTheme::contrast(const QColor &foreground, const QColor &background)
{
    QColor back = background;
    // The foreground is then blended onto this opaque copy, so the background's own alpha never
    // enters the mix.
    back.setAlphaF(1);
    const double a = luminance(over(foreground, back)), b = luminance(back);
    // The lighter luminance is divided by the darker, each plus 0.05: black on white gives 1.05 /
    // 0.05 = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor AppTheme::readableOn(const QColor &preferred, const QColor &background, const QColor &fallback,
                            double minimum)
{
    // A contrast exactly equal to the minimum still keeps the preferred colour.
    return contrast(preferred, background) >= minimum ? preferred : fallback;
}

QFont AppTheme::applicationFont()
{
    QFont font(textFontFamily());
    font.setPixelSize(bodySize());
    return font;
}

void AppTheme::applyApplicationFont()
{
    // Skipped when the running application is not a QGuiApplication, such as a plain
    // QCoreApplication or none, where no application font can be set.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setFont(applicationFont());
}

QColor AppTheme::dialogColour(const QString &role, bool dark)
{
    static const QHash<QString, std::pair<quint32, quint32>> colours = {
        {QStringLiteral("card"), {0xFFFFFFFF, 0xFF2B2B2B}},
        {QStringLiteral("title"), {0xFF212121, 0xFFFFFFFF}},
        {QStringLiteral("text"), {0xFF424242, 0xFFE0E0E0}},
        {QStringLiteral("action"), {0xFF0F5A56, 0xFF0F5A56}},
        // brand on white reads at 8:1; on the dark card its light tint does
        {QStringLiteral("actionText"), {0xFF0F5A56, 0xFF80CBC4}},
        {QStringLiteral("disabledFill"), {0xFFE0E0E0, 0xFF424242}},
        {QStringLiteral("disabledText"), {0xFF757575, 0xFF9E9E9E}},
    };
    const auto it = colours.constFind(role);
    // An unknown role gives an invalid QColor.
    if (it == colours.constEnd())
        return QColor();
    // The first colour of each pair is the light one and the second the dark one.
    return QColor::fromRgba(dark ? it->second : it->first);
}
