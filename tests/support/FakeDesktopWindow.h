#pragma once

#include <QColor>
#include <QEvent>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <functional>

#include "DesktopWindow.h"

// A desktop as a window manager shows it, on a window of the offscreen platform (which
// has neither a taskbar nor decorations): a screen whose available area is smaller than
// its geometry, and a title bar with borders that the window manager draws around a
// titled window only once it has decorated it (set `decorated`), as a real one does
// some time after the window is shown.
//
//   FakeDesktopWindow desk;                 // installed as DesktopWindow::instance()
//   desk.available = QRect(0, 0, 1366, 728);
//   ... a set-up ...; desk.decorated = true; QTRY_COMPARE(desk.frameRect(), desk.available);
//
// It also records what a window manager would be shown of the window: its state each
// time it is shown (after the ready steps that run as it is shown, before the window
// system maps it; the colour it paints there until the first frame among it), each
// hide, and every change of its geometry or title while shown.
//   QCOMPARE(desk.shows.size(), 1); QCOMPARE(desk.changesWhileShown, QStringList());
class FakeDesktopWindow : public DesktopWindow
{
public:
    struct Shown
    {
        QRect geometry;
        bool frameless;
        QString title;
        QString page;
        QColor ground; // what the window system paints in it before its first frame
    };
    QList<Shown> shows;
    int hides = 0;
    QStringList changesWhileShown;
    // The name of the page the window holds, for shows.
    std::function<QString()> page;

    QRect screen{0, 0, 1366, 768};
    QRect available{0, 0, 1366, 728}; // a taskbar of 40 at the bottom
    // At least 2 at the left and the top: the offscreen platform keeps a client area
    // that far from the screen's edges (its own decoration).
    QMargins decoration{4, 24, 4, 4};
    bool decorated = false;

    FakeDesktopWindow() : DesktopWindow(nullptr)
    {
        DesktopWindow::setInstance(this);
        // The window's title changes come as state changes.
        connect(this, &DesktopWindow::stateChanged, this, [this] {
            QWindow *w = window();
            if (w && m_shown && w->title() != m_title) {
                m_title = w->title();
                changesWhileShown << QStringLiteral("title ") + m_title;
            }
        });
    }
    ~FakeDesktopWindow() override { DesktopWindow::setInstance(nullptr); }

    QRect screenFrame() const override { return screen; }
    QRect availableArea() const override { return available; }
    QMargins frameMargins() const override
    {
        QWindow *w = window();
        if (!w || !decorated || w->flags().testFlag(Qt::FramelessWindowHint))
            return {};
        return decoration;
    }

protected:
    // The window system takes the colour (the offscreen platform has no such thing).
    bool paintGround(QWindow *, const QColor &) override { return true; }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool handled = DesktopWindow::eventFilter(watched, event);
        if (QWindow *w = window(); w && watched == w)
            record(w, event->type());
        return handled;
    }

private:
    bool m_shown = false;
    QString m_title;

    void record(QWindow *w, QEvent::Type type)
    {
        switch (type) {
        case QEvent::Show:
            m_shown = true;
            m_title = w->title();
            shows.append({w->geometry(), w->flags().testFlag(Qt::FramelessWindowHint), w->title(),
                          page ? page() : QString(), appliedGround()});
            break;
        case QEvent::Hide:
            m_shown = false;
            ++hides;
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_shown && !shows.isEmpty() && w->geometry() != shows.constLast().geometry)
                changesWhileShown << QStringLiteral("geometry %1,%2 %3x%4")
                                             .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
            break;
        default: break;
        }
    }
};
