#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The side a sliding panel rests on and opens from: SlideDirection.UP in QML.
namespace SlideDirection {
Q_NAMESPACE
QML_ELEMENT
enum Value { UP, DOWN };
Q_ENUM_NS(Value)
QString text(Value v);  // "SlideDirection.UP"
}

// The state a sliding panel shows first: PanelState.CLOSED in QML.
namespace PanelState {
Q_NAMESPACE
QML_ELEMENT
enum Value { OPEN, CLOSED };
Q_ENUM_NS(Value)
QString text(Value v);  // "PanelState.CLOSED"
}

// The motion of a sliding panel: its position from 0.0 (closed, minimum height) to
// 1.0 (open, maximum height), drags, the release rule (fling or snap) and the spring
// that carries a fling. SlidingUpPanel.qml feeds it pointer moves and releases and
// draws from `position`; tests drive it with advance() instead of the frame timer.
class PanelPhysics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(double minHeight READ minHeight WRITE setMinHeight NOTIFY geometryChanged)
    Q_PROPERTY(double maxHeight READ maxHeight WRITE setMaxHeight NOTIFY geometryChanged)
    Q_PROPERTY(double sheetHeight READ sheetHeight NOTIFY sheetHeightChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
    Q_PROPERTY(bool scrollingEnabled READ scrollingEnabled WRITE setScrollingEnabled NOTIFY scrollingEnabledChanged)
    Q_PROPERTY(bool frameDriven READ frameDriven WRITE setFrameDriven NOTIFY frameDrivenChanged)

public:
    enum Release { Ignored, Fling, SnapOpen, SnapClose };
    Q_ENUM(Release)

    static constexpr double kFlingThreshold = 365.0;  // logical pixels per second
    static constexpr double kStiffness = 500.0;       // critically damped, mass 1

    explicit PanelPhysics(QObject *parent = nullptr);

    double position() const { return m_position; }
    void setPosition(double p);  // clamps to 0..1 and stops any motion
    double minHeight() const { return m_min; }
    void setMinHeight(double h);
    double maxHeight() const { return m_max; }
    void setMaxHeight(double h);
    double sheetHeight() const { return m_position * (m_max - m_min) + m_min; }
    bool animating() const { return m_animating; }
    bool scrollingEnabled() const { return m_scrolling; }
    void setScrollingEnabled(bool on);
    bool frameDriven() const { return m_frameDriven; }
    void setFrameDriven(bool on);

    // A pointer move of dy logical pixels (positive downward) on the sheet.
    // hasScrollView/scrollOffset describe the content's scroll view, if any.
    Q_INVOKABLE void dragBy(double dy, bool hasScrollView = false, double scrollOffset = 0.0);
    // The end of a gesture with the tracker's vertical velocity (px/s, positive downward).
    Q_INVOKABLE int release(double velocityY);
    // Starts a spring toward 1.0 (velocity > 0) or 0.0, in panel heights per second.
    Q_INVOKABLE void fling(double velocity);
    Q_INVOKABLE void open() { fling(1.0); }
    Q_INVOKABLE void close() { fling(-1.0); }
    // Backdrop: a tap closes; a vertical drag that ends moving down closes.
    Q_INVOKABLE void backdropTapped();
    Q_INVOKABLE void backdropDragEnded(double velocityY);
    // Moves the spring on by dt seconds.
    Q_INVOKABLE void advance(double dt);

Q_SIGNALS:
    void positionChanged();
    void geometryChanged();
    void sheetHeightChanged();
    void animatingChanged();
    void scrollingEnabledChanged();
    void frameDrivenChanged();
    void flingFinished();

private:
    double range() const { return m_max - m_min; }
    void setPositionRaw(double p);
    void stop();
    void onFrame();

    double m_position = 0.0;
    double m_min = 0.0;
    double m_max = 0.0;
    bool m_animating = false;
    bool m_scrolling = false;
    bool m_frameDriven = true;
    // spring state: x(t) = target + (c1 + c2 t) e^(-w t)
    double m_target = 0.0;
    double m_c1 = 0.0;
    double m_c2 = 0.0;
    double m_t = 0.0;
    QTimer m_frame;
    QElapsedTimer m_clock;
};

// Lets code outside a sliding panel open and close it. The panel attaches itself when
// it starts; calls after the panel is gone do nothing and answer false.
class PanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAttached READ isAttached NOTIFY attachedChanged)
    Q_PROPERTY(double panelPosition READ panelPosition NOTIFY attachedChanged)

public:
    explicit PanelController(QObject *parent = nullptr);
    Q_INVOKABLE void attach(PanelPhysics *panel);
    bool isAttached() const { return !m_panel.isNull(); }
    double panelPosition() const { return m_panel ? m_panel->position() : 0.0; }
    Q_INVOKABLE bool open();
    Q_INVOKABLE bool close();
    PanelPhysics *panel() const { return m_panel; }

Q_SIGNALS:
    void attachedChanged();

private:
    QPointer<PanelPhysics> m_panel;
};
