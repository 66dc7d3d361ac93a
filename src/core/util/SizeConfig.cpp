/*
 * Holds the window size and safe-area insets that init or initWith store, shared by QML and C++
 * through one instance and announced by a single changed signal. ScaleSize derives a text scale
 * factor from a width.
 */
#include "SizeConfig.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace {
QPointer<SizeConfig> s_sizeConfig;

QSizeF windowSizeOf(const QQuickItem *item)
{
    // A null item yields a default QSizeF, -1 by -1, which init stores as the screen size.
    if (!item)
        return {};
    if (const QQuickWindow *w = item->window())
        return QSizeF(w->width(), w->height());
    return item->size();
}
} // namespace

SizeConfig::SizeConfig(QObject *parent) : QObject(parent) {}

SizeConfig *SizeConfig::instance()
{
    if (!s_sizeConfig)
        s_sizeConfig = new SizeConfig(nullptr);
    return s_sizeConfig;
}

SizeConfig *SizeConfig::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void SizeConfig::init(QQuickItem *context)
{
    const QSizeF size = windowSizeOf(context);
    initWith(size.width(), size.height());
}

void SizeConfig::initWith(qreal width, qreal height, qreal topInset, qreal bottomInset, qreal leftInset,
                          qreal rightInset)
{
    m_width = width;
    m_height = height;
    m_horizontal = leftInset + rightInset;
    m_vertical = topInset + bottomInset;
    // Example: height 800 with insets 40 and 20 gives (800 - 60) / 100 = 7.4.
    m_blockVertical = (height - m_vertical) / 100.0;
    Q_EMIT changed();
}

ScaleSize *ScaleSize::create(QQmlEngine *, QJSEngine *)
{
    return new ScaleSize;
}

double ScaleSize::textScaleFactorForWidth(double width)
{
    // Example: 1050 gives 1.5; 500 gives about 0.71, raised to 1; 2100 gives 3, cut to 2.
    return std::clamp(width / 1400.0 * 2.0, 1.0, 2.0);
}

double ScaleSize::textScaleFactor(const QVariant &context) const
{
    if (auto *item = qobject_cast<QQuickItem *>(context.value<QObject *>()))
        return textScaleFactorForWidth(windowSizeOf(item).width());
    // A context that is neither an item nor a number reads as width 0, so the factor is 1.
    bool ok = false;
    const double width = context.toDouble(&ok);
    return textScaleFactorForWidth(ok ? width : 0.0);
}
