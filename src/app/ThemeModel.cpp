#include "ThemeModel.h"

namespace {
QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

const quint32 brand = 0xFF0F5A56;
const quint32 brand20 = 0x330F5A56;
const quint32 grey200 = 0xFFEEEEEE, grey300 = 0xFFE0E0E0, grey400 = 0xFFBDBDBD,
              grey500 = 0xFF9E9E9E, grey600 = 0xFF757575, grey800 = 0xFF424242,
              grey900 = 0xFF212121;
} // namespace

ThemeModel::ThemeModel(QObject *parent)
    : QObject(parent), m_light(buildLight()), m_dark(buildDark())
{
}

QVariantMap ThemeModel::buildLight()
{
    return {
        {"brightness", "light"},
        {"primarySwatch", "grey"},
        {"primaryColor", argb(brand)},
        {"primaryColorDark", argb(brand20)},
        {"primaryColorLight", argb(0xFFFFFFFF)},
        {"secondaryHeaderColor", argb(grey600)},
        {"shadowColor", argb(grey200)},
        {"backgroundColor", argb(brand)},
        {"scaffoldBackgroundColor", argb(brand)},
        {"iconColor", argb(0xFFFF9800)},
        {"fontFamily", "Manrope"},
        {"appBarElevation", 0},
        {"appBarIconColor", argb(grey900)},
        {"appBarActionsIconColor", argb(0xFFFFFFFF)},
        {"appBarBackgroundColor", argb(brand20)},
        {"titleMediumColor", argb(grey900)},
        {"titleMediumSize", 16},
        {"titleMediumWeight", 500},
        {"bottomNavBackgroundColor", argb(brand20)},
        {"bottomNavSelectedItemColor", argb(0xFFFFFFFF)},
        {"bottomNavUnselectedItemColor", argb(0xB3FFFFFF)},
        // not in the table: the defaults of a light theme
        {"canvasColor", argb(0xFFFAFAFA)},
        {"textColor", argb(0xDD000000)},
    };
}

QVariantMap ThemeModel::buildDark()
{
    return {
        {"brightness", "dark"},
        {"primarySwatch", "deepPurple"},
        {"primaryColor", argb(brand)},
        {"primaryColorDark", argb(grey300)},
        {"primaryColorLight", argb(grey800)},
        {"secondaryHeaderColor", argb(grey400)},
        {"shadowColor", argb(0xFF282828)},
        {"backgroundColor", argb(grey900)},
        {"scaffoldBackgroundColor", argb(0xFF303030)},
        {"iconColor", argb(0xFFFFFFFF)},
        {"fontFamily", "Manrope"},
        {"appBarElevation", 0},
        {"appBarIconColor", argb(0xFFFFFFFF)},
        {"appBarActionsIconColor", argb(0xFFFFFFFF)},
        {"appBarBackgroundColor", argb(grey900)},
        {"titleMediumColor", argb(0xFFFFFFFF)},
        {"titleMediumSize", 16},
        {"titleMediumWeight", 500},
        {"bottomNavBackgroundColor", argb(grey900)},
        {"bottomNavSelectedItemColor", argb(0xFFFFFFFF)},
        {"bottomNavUnselectedItemColor", argb(grey500)},
        // not in the table: the defaults of a dark theme
        {"canvasColor", argb(0xFF303030)},
        {"textColor", argb(0xFFFFFFFF)},
    };
}
