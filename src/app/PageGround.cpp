#include "PageGround.h"

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <functional>

namespace {

// How deep under the page its ground is looked for (page, content, scroll view, its
// content, the picture).
constexpr int kGroundDepth = 5;

QString picturePath(const QUrl &source)
{
    if (source.scheme() == QLatin1String("qrc"))
        return u':' + source.path();
    if (source.isLocalFile())
        return source.toLocalFile();
    return source.scheme().isEmpty() ? source.path() : QString();
}

// An item's own ground colour: an opaque rectangle's, or a picture's mean colour.
QColor groundOfItem(const QQuickItem *item)
{
    if (item->inherits("QQuickRectangle")) {
        const QColor colour = item->property("color").value<QColor>();
        return colour.alpha() >= 250 ? colour : QColor();
    }
    if (item->inherits("QQuickImage"))
        return PageGround::meanColour(item->property("source").toUrl());
    return {};
}

// Whether the item is laid over (nearly) the whole page; before the page has a size
// every item counts.
bool coversPage(const QQuickItem *item, const QQuickItem *page)
{
    if (page->width() <= 0 || page->height() <= 0)
        return true;
    return item->width() >= 0.9 * page->width() && item->height() >= 0.9 * page->height();
}

} // namespace

PageGround::PageGround(QObject *parent) : QObject(parent) {}

QColor PageGround::of(QQuickItem *page, const QColor &fallback)
{
    if (!page)
        return fallback;
    // In the order they are drawn (the page's background first, an item before its
    // children): the last rectangle or picture that covers the page is what shows.
    QColor shown;
    auto *background = page->property("background").value<QQuickItem *>();
    const std::function<void(QQuickItem *, int)> visit = [&](QQuickItem *item, int depth) {
        if (!item || (item != page && (!item->isVisible() || item->opacity() < 0.9)))
            return;
        if (item != page && coversPage(item, page)) {
            const QColor colour = groundOfItem(item);
            if (colour.isValid())
                shown = colour;
        }
        if (depth >= kGroundDepth)
            return;
        for (QQuickItem *child : item->childItems()) {
            if (child != background)
                visit(child, depth + 1);
        }
    };
    visit(background, 1);
    visit(page, 0);
    return shown.isValid() ? shown : fallback;
}

QColor PageGround::meanColour(const QUrl &source)
{
    static QHash<QUrl, QColor> known;
    const auto found = known.constFind(source);
    if (found != known.constEnd())
        return *found;
    QColor mean;
    const QString path = picturePath(source);
    QImage picture = path.isEmpty() ? QImage() : QImage(path);
    if (!picture.isNull()) {
        // A small copy, smoothed, stands for the whole picture.
        picture = picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32);
        qint64 r = 0, g = 0, b = 0, weight = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int a = qAlpha(line[x]);
                r += qint64(qRed(line[x])) * a;
                g += qint64(qGreen(line[x])) * a;
                b += qint64(qBlue(line[x])) * a;
                weight += a;
            }
        }
        if (weight > 0)
            mean = QColor(int(r / weight), int(g / weight), int(b / weight));
    }
    known.insert(source, mean);
    return mean;
}
