/*
 * Draws an asset picture in a single colour, keeping each pixel's coverage and centring it in the
 * item with its shape kept. setAsset resolves the name through assetImage, which accepts only
 * resource paths under :/assets/, and takes the picture's pixel size as the implicit size. paint
 * keeps a tinted copy in m_cache at device-pixel size and rebuilds it when that size differs;
 * asset, colour and geometry changes clear the cache. The static tinted does the drawing.
 */
#include "TintedImage.h"

#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QtMath>

TintedImage::TintedImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { m_cache = {}; update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { m_cache = {}; update(); });
}

void TintedImage::setAsset(const QString &asset)
{
    if (asset == m_asset)
        return;
    m_asset = asset;
    m_source = assetImage(asset);
    if (m_source.isNull() && !asset.isEmpty())
        qmlWarning(this) << "TintedImage: no picture \"" << asset << "\" among the assets";
    setImplicitSize(m_source.width(), m_source.height());
    m_cache = {};
    update();
    Q_EMIT assetChanged();
}

QImage TintedImage::assetImage(const QString &asset)
{
    // Only the application's own pictures: no absolute paths, no climbing out.
    QString path = asset;
    // "qrc:/assets/x.png" loses "qrc" and becomes ":/assets/x.png".
    if (path.startsWith(QLatin1String("qrc:/")))
        path = path.mid(4);
    // A bare "assets/images/x.png" becomes ":/assets/images/x.png"; "/home/x.png" becomes
    // ":/home/x.png" and fails the check below.
    if (!path.startsWith(QLatin1Char(':')))
        path = QStringLiteral(":/") + path;
    // Any ".." is refused, even one inside the assets folder.
    const bool inAssets = path.startsWith(QLatin1String(":/assets/")) && !path.contains(QLatin1String(".."));
    return inAssets ? QImage(path) : QImage();
}

void TintedImage::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_cache = {};
    update();
    Q_EMIT colorChanged();
}

QImage TintedImage::tinted(const QImage &source, const QColor &color, const QSize &size)
{
    if (source.isNull() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF box = source.size();
    // The picture is fitted inside the size with its aspect kept: 40×20 into 20×20 gives 20×10,
    // centred at y 5.
    box.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target((size.width() - box.width()) / 2, (size.height() - box.height()) / 2, box.width(),
                        box.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, source);
    // SourceIn keeps each drawn pixel's alpha and replaces its colour; the transparent margins
    // stay empty.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    p.end();
    return image;
}

void TintedImage::paint(QPainter *painter)
{
    if (m_source.isNull() || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    if (m_cache.size() != pixels) {
        m_cache = tinted(m_source, m_color, pixels);
        // With the ratio set, the image is drawn one pixel per device pixel into the logical
        // rectangle.
        m_cache.setDevicePixelRatio(dpr);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), m_cache);
}
