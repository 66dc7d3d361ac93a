/*
 * Animates the splash bubbles. The constructor makes bubbleCount bubbles and starts a 16 ms timer,
 * and each tick moves every bubble and asks for a repaint. At paint time updatePaintNode places
 * any bubble still unplaced, gives a new direction to those outside the canvas through keepInside,
 * and positions one image node per bubble. All the image nodes share a single disc texture that
 * the field node owns. Positions stay unset until move or keepInside sets them, and geometryChange
 * rescales the ones already set when the item's size changes.
 */
#include "BubbleField.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTexture>
#include <cmath>
#include <memory>

#include "Platform.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBubbles, "quillmere.shell.bubbles", QtWarningMsg)

static double unit()
{
    // Gives values in [0, 1), used for opacity, direction, radius and first placement.
    return QRandomGenerator::global()->generateDouble();
}

namespace {
// The disc every bubble is drawn from, large enough that the biggest bubble (20 px
// across) is a smooth reduction of it.
constexpr int kDiscSize = 64;

QImage discImage()
{
    // The transparent fill leaves only the disc visible, and the white brush lets each bubble's
    // opacity node alone decide its strength.
    QImage image(kDiscSize, kDiscSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps the antialiased edge inside the 64-pixel image.
    painter.drawEllipse(QRectF(0.5, 0.5, kDiscSize - 1, kDiscSize - 1));
    return image;
}

// The field's node: owns the disc texture; one opacity node with one image node
// below it per bubble.
class FieldNode : public QSGNode
{
public:
    // Members are destroyed after this body runs but before the base class frees the children, so
    // without this loop the disc texture would be freed while image nodes still used it.
    ~FieldNode() override
    {
        // The bubbles go before the texture they draw.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }
    // The one texture that every bubble's image node draws, created together with the field node.
    std::unique_ptr<QSGTexture> disc;
};
} // namespace

BubbleField::BubbleField(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents, true);
    const bool windows = Platform::instance()->isWindows();
    m_bubbles.reserve(bubbleCount);
    for (int i = 0; i < bubbleCount; ++i)
        m_bubbles.append(makeBubble(windows));
    // 16 ms gives about 60 steps a second. The timer starts here, so running is true from
    // construction.
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &BubbleField::step);
    m_timer.start();
}

void BubbleField::setRunning(bool r)
{
    // An unchanged value sends no signal.
    if (r == running())
        return;
    r ? m_timer.start() : m_timer.stop();
    Q_EMIT runningChanged();
}

Bubble BubbleField::makeBubble(bool windows)
{
    Bubble b;
    QColor c(Qt::white);
    c.setAlphaF(float(unit()));
    b.colour = c;
    b.direction = unit() * 360.0;
    b.speed = 1.0;
    // The radius falls in [0, maxBubbleSize), which is at most 20 px across.
    b.radius = unit() * maxBubbleSize;
    // These per-platform bounds are used only when move places a bubble for the first time.
    b.maxX = windows ? 586.3 : 411.4;
    b.maxY = windows ? 413.7 : 797.7;
    return b;
}

void BubbleField::move(Bubble &b, double randomX, double randomY)
{
    // a is the angle used for the vertical step. For example, direction 30 gives a = 60.
    const double a = 180.0 - (b.direction + 90.0);
    // This tests whether the optional is empty, not whether it is zero. For example, randomX 0.5
    // on Windows places the bubble at x = 293.15.
    if (!b.x) {
        b.x = randomX * b.maxX;
    } else {
        // With speed 1 the step is sin(direction) / sin(1). Directions between 0 and 180 add it,
        // and all others subtract it.
        const double stepX = b.speed * std::sin(b.direction) / std::sin(b.speed);
        if (b.direction > 0 && b.direction < 180)
            *b.x += stepX;
        else
            *b.x -= stepX;
    }
    if (!b.y) {
        b.y = randomY * b.maxY;
    } else {
        const double stepY = b.speed * std::sin(a) / std::sin(b.speed);
        if (b.direction > 90 && b.direction < 270)
            *b.y += stepY;
        else
            *b.y -= stepY;
    }
}

bool BubbleField::keepInside(Bubble &b, double width, double height)
{
    // This places bubbles that reach painting before their first move.
    if (!b.x)
        b.x = unit() * width;
    if (!b.y)
        b.y = unit() * height;
    // A bubble outside the canvas only gets a new direction and keeps its position, so it can stay
    // outside until its movement brings it back.
    if (*b.x > width || *b.x < 0 || *b.y > height || *b.y < 0) {
        b.direction = unit() * 360.0;
        return true;
    }
    return false;
}

void BubbleField::rescale(QList<Bubble> &bubbles, const QSizeF &from, const QSizeF &to)
{
    // Any empty size is skipped to avoid dividing by zero. For example, the first change from 0 by
    // 0 leaves positions as they are.
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0)
        return;
    // Doubling the width from 400 to 800 moves x = 100 to x = 200.
    const double fx = to.width() / from.width(), fy = to.height() / from.height();
    for (Bubble &b : bubbles) {
        // Unplaced bubbles stay unset and are placed later against the new size.
        if (b.x)
            *b.x *= fx;
        if (b.y)
            *b.y *= fy;
    }
}

void BubbleField::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size keeps the positions as they are.
    if (newGeometry.size() != oldGeometry.size())
        rescale(m_bubbles, oldGeometry.size(), newGeometry.size());
}

void BubbleField::step()
{
    for (Bubble &b : m_bubbles)
        move(b, unit(), unit());
    // This only schedules a repaint, which then runs updatePaintNode.
    update();
}

QSGNode *BubbleField::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    qCDebug(lcBubbles).noquote() << "this is saize of canvase" << size();
    // The old node is null on the first call or after the scene graph drops it. The cast holds
    // because this method only ever returns a FieldNode.
    auto *field = static_cast<FieldNode *>(old);
    if (!field) {
        field = new FieldNode;
        // The texture is made once, and every later frame only moves the nodes.
        field->disc.reset(window()->createTextureFromImage(discImage()));
        // The bubble count never changes after construction, so the child order stays matched to
        // m_bubbles by position.
        for (int i = 0; i < m_bubbles.size(); ++i) {
            auto *opacity = new QSGOpacityNode;
            QSGImageNode *image = window()->createImageNode();
            image->setTexture(field->disc.get());
            image->setFiltering(QSGTexture::Linear);
            opacity->appendChildNode(image);
            field->appendChildNode(opacity);
        }
    }
    const double w = width(), h = height();
    QSGNode *child = field->firstChild();
    for (Bubble &b : m_bubbles) {
        // keepInside runs first so that x and y are set before they are read below.
        keepInside(b, w, h);
        auto *opacity = static_cast<QSGOpacityNode *>(child);
        opacity->setOpacity(b.colour.alphaF());
        auto *image = static_cast<QSGImageNode *>(opacity->firstChild());
        // The square is centred on the position. For example, x 100 with radius 5 spans 95 to 105.
        image->setRect(QRectF(*b.x - b.radius, *b.y - b.radius, 2 * b.radius, 2 * b.radius));
        child = child->nextSibling();
    }
    return field;
}
