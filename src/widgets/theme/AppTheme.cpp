#include "AppTheme.h"

#include <QQmlEngine>
#include <QPointer>
#include <cmath>

namespace {
QPointer<AppTheme> g_instance;

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

AppTheme::AppTheme(QObject *parent) : QObject(parent)
{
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
    if (theme == m_theme)
        return;
    m_theme = theme;
    Q_EMIT changed();
}

QColor AppTheme::colour(const char *key) const
{
    return m_theme.value(QString::fromLatin1(key)).value<QColor>();
}

QColor AppTheme::over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

double AppTheme::contrast(const QColor &foreground, const QColor &background)
{
    QColor back = background;
    back.setAlphaF(1);
    const double a = luminance(over(foreground, back)), b = luminance(back);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor AppTheme::readableOn(const QColor &preferred, const QColor &background, const QColor &fallback,
                            double minimum)
{
    return contrast(preferred, background) >= minimum ? preferred : fallback;
}
