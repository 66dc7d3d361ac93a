#include "ThemeModel.h"

#include "theme/AppTheme.h"

ThemeModel::ThemeModel(QObject *parent)
    : QObject(parent), m_light(buildLight()), m_dark(buildDark())
{
}

// The tables live with AppTheme, which the views read; the root builds its two
// themes from them.
QVariantMap ThemeModel::buildLight()
{
    return AppTheme::lightTheme();
}

QVariantMap ThemeModel::buildDark()
{
    return AppTheme::darkTheme();
}
