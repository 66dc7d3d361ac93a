/*
 * Draws an asset picture cut to a rounded rectangle, with an optional border inside its edge.
 * setAsset loads the picture through TintedImage::assetImage and takes its pixel size as the
 * implicit size. The radius, border and cover setters all emit frameChanged, which the constructor
 * connects to update. paint calls the static framed on every paint, with no cache, at the window's
 * device pixel ratio.
 */
#include "RoundedPicture.h"
#include "TintedImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QtMath>

RoundedPicture::RoundedPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RoundedPicture::frameChanged, this, [this] { update(); });
}

void RoundedPicture::setAsset(const QString &asset)
{
    if (asset == m_asset)
        return;
    m_asset = asset;
    m_source = TintedImage::assetImage(asset);
    // An empty asset clears the picture without a warning.
    if (m_source.isNull() && !asset.isEmpty())
        qmlWarning(this) << "RoundedPicture: no picture \"" << asset << "\" among the assets";
    // A null picture gives an implicit size of 0×0.
    setImplicitSize(m_source.width(), m_source.height());
    update();
    Q_EMIT assetChanged();
}

void RoundedPicture::setRadius(qreal r)
{
    if (qFuzzyCompare(r, m_radius))
        return;
    m_radius = r;
    Q_EMIT frameChanged();
}

void RoundedPicture::setBorderWidth(qreal w)
{
    if (qFuzzyCompare(w, m_borderWidth))
        return;
    m_borderWidth = w;
    Q_EMIT frameChanged();
}

void RoundedPicture::setBorderColor(const QColor &c)
{
    if (c == m_borderColor)
        return;
    m_borderColor = c;
    Q_EMIT frameChanged();
}

void RoundedPicture::setCover(bool on)
{
    if (on == m_cover)
        return;
    m_cover = on;
    Q_EMIT frameChanged();
}

QImage RoundedPicture::framed(const QImage &source, const QSizeF &size, qreal radius, qreal borderWidth,
                              const QColor &borderColor, bool cover, qreal dpr)
{
    const QSize pixels(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    // For example a zero width, or a width that rounds to no pixels, returns a null image.
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The ratio is set before painting, so the painter works in item units and frame can be given
    // in the size's own units.
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame(QPointF(0, 0), size);
    // The radius is capped at half the shorter side: a 100×40 frame with radius 30 gets r 20,
    // which gives round ends.
    const qreal r = qMin(radius, qMin(size.width(), size.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, r, r);
    if (!source.isNull()) {
        p.setClipPath(shape);
        QRectF from(QPointF(0, 0), QSizeF(source.size()));
        if (cover) {
            QSizeF part = size;
            // The frame's shape is scaled to fit inside the picture: a 400×300 picture in a
            // 100×100 frame gives part 300×300, taken from x 50, y 0, a centred square crop.
            part.scale(from.size(), Qt::KeepAspectRatio);
            from = QRectF(QPointF((source.width() - part.width()) / 2, (source.height() - part.height()) / 2), part);
        }
        // Without cover, from is the whole picture, stretched to the frame.
        p.drawImage(frame, source, from);
        // The clip applies to the picture only; the border after it is drawn unclipped.
        p.setClipping(false);
    }
    if (borderWidth > 0) {
        // The border lies inside the edge, its outer line on the frame's rounding.
        const qreal half = borderWidth / 2;
        const QRectF line = frame.adjusted(half, half, -half, -half);
        // The pen is centred on its line: width 2 and r 15 inset the line by 1 with radius 14, so
        // the outer edge meets the frame edge at radius 15.
        const qreal lr = qMax<qreal>(0, r - half);
        p.setPen(QPen(borderColor, borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(line, lr, lr);
    }
    p.end();
    return image;
}

void RoundedPicture::paint(QPainter *painter)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter->drawImage(QRectF(0, 0, width(), height()),
                       framed(m_source, QSizeF(width(), height()), m_radius, m_borderWidth, m_borderColor, m_cover, dpr));
}
