#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One drifting circle of the splash background.
struct Bubble
{
    QColor colour;
    double direction = 0;  // a number in [0, 360), used by sin() as a radian measure
    double speed = 1.0;
    double radius = 0;
    std::optional<double> x;
    std::optional<double> y;
    double maxX = 0;       // bound when a position is first set while moving
    double maxY = 0;
};

// The bubbles background: 200 white circles of random size and opacity that drift
// and turn in a new random direction when they leave the canvas. Each circle is a
// scene-graph node over one small disc texture (not a window-sized picture painted
// again every frame), so the splash's first frame costs little.
class BubbleField : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int bubbleCount = 200;
    static constexpr double maxBubbleSize = 10;

    explicit BubbleField(QQuickItem *parent = nullptr);

    int count() const { return int(m_bubbles.size()); }
    bool running() const { return m_timer.isActive(); }
    void setRunning(bool r);

    // A new bubble with random colour, direction and radius.
    static Bubble makeBubble(bool windows);
    // One movement step; randomX/randomY in [0, 1) place a bubble not yet placed.
    static void move(Bubble &b, double randomX, double randomY);
    // Paint-time bounds check: positions still unset take a random place on the
    // canvas; a bubble outside gets a new direction. Answers whether it turned.
    static bool keepInside(Bubble &b, double width, double height);

    // When the canvas grows or shrinks (the window takes its screen's frame while
    // the splash shows), the placed bubbles keep their relative places, so that
    // they fill the new canvas instead of staying in the old corner.
    static void rescale(QList<Bubble> &bubbles, const QSizeF &from, const QSizeF &to);

    const QList<Bubble> &bubbles() const { return m_bubbles; }
    Q_INVOKABLE void step();

signals:
    void runningChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    // The paint step: places the bubbles not yet placed, turns those outside the
    // canvas and draws each one.
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QList<Bubble> m_bubbles;
    QTimer m_timer;
};
