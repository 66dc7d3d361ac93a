/*
 * Draws one SVG icon from the application's resources as a flat shape in a single colour, sized to
 * the item. setName and componentComplete both call load, which reads the icon's bytes into m_svg
 * only after completion, so a name set in QML markup is loaded once. paint renders those bytes
 * into m_cache at device-pixel size and reuses that image until the pixel size changes. Name,
 * colour, width and height changes clear the cache; size only sets the implicit size.
 */
#include "AppIcon.h"

#include <QFile>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>

AppIcon::AppIcon(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setImplicitSize(m_size, m_size);
    setAntialiasing(true);
    // Clearing the cached picture on a resize makes the next paint render the SVG again at the new
    // size instead of scaling an old bitmap.
    connect(this, &QQuickItem::widthChanged, this, [this] { m_cache = {}; update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { m_cache = {}; update(); });
}

QString AppIcon::iconPath(const QString &name)
{
    // Only lowercase letters, digits and underscores pass, so a name cannot hold '/' or ".." to
    // leave assets/icons; "Arrow-Back" gets an empty path.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9_]+$"));
    if (!valid.match(name).hasMatch())
        return {};
    const QString path = QStringLiteral(":/assets/icons/%1.svg").arg(name);
    return QFile::exists(path) ? path : QString();
}

void AppIcon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // load runs even for an empty name, so the old icon is dropped.
    load();
    Q_EMIT nameChanged();
}

void AppIcon::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_cache = {};
    update();
    Q_EMIT colorChanged();
}

void AppIcon::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    // Only the implicit size follows; an explicit width or height from QML still decides the drawn
    // size, and the cache is cleared through widthChanged or heightChanged.
    setImplicitSize(size, size);
    Q_EMIT sizeChanged();
}

void AppIcon::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The flag goes up before load, which returns early until then.
    m_complete = true;
    load();
}

void AppIcon::load()
{
    // The old picture is dropped and a repaint is asked for first, so a failed load leaves nothing
    // drawn and valid false.
    m_svg.clear();
    m_cache = {};
    update();
    if (!m_complete || m_name.isEmpty())
        return;
    const QString path = iconPath(m_name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qmlWarning(this) << "AppIcon: no icon named \"" << m_name << "\" in assets/icons";
        return;
    }
    m_svg = file.readAll();
}

QSGNode *AppIcon::updatePaintNode(QSGNode *old, UpdatePaintNodeData *data)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // At a device pixel ratio of 2, a width of 0.4 gives 0.8 pixels, so the old node is deleted
    // and no node is returned.
    if (width() * dpr < 1 || height() * dpr < 1) {
        delete old;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(old, data);
}

void AppIcon::paint(QPainter *painter)
{
    if (m_svg.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up: a width of 24.5 at ratio 1.5 is 36.75, so 37 pixels.
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    if (m_cache.size() != pixels) {
        // The shape as the file draws it, then every drawn pixel in the icon's colour.
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(m_svg);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // A file without its own size fills the pixel box. A 24×24 file in 48×36 pixels scales to
        // a 36×36 box at x 6, y 0.
        QSizeF box = renderer.defaultSize().isEmpty() ? QSizeF(pixels) : QSizeF(renderer.defaultSize());
        box.scale(QSizeF(pixels), Qt::KeepAspectRatio);
        const QRectF target((pixels.width() - box.width()) / 2, (pixels.height() - box.height()) / 2,
                            box.width(), box.height());
        renderer.render(&p, target);
        // SourceIn keeps each pixel's coverage from the drawn shape and replaces its colour, so
        // the file's own fill colour is lost.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), m_color);
        p.end();
        // With the ratio set, the image maps one pixel per device pixel when drawn into the
        // logical rectangle.
        image.setDevicePixelRatio(dpr);
        m_cache = image;
    }
    painter->drawImage(QRectF(0, 0, width(), height()), m_cache);
}
