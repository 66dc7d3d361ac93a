#pragma once

#include <QMargins>
#include <QRect>
#include <QWindow>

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
class FakeDesktopWindow : public DesktopWindow
{
public:
    QRect screen{0, 0, 1366, 768};
    QRect available{0, 0, 1366, 728}; // a taskbar of 40 at the bottom
    // At least 2 at the left and the top: the offscreen platform keeps a client area
    // that far from the screen's edges (its own decoration).
    QMargins decoration{4, 24, 4, 4};
    bool decorated = false;

    FakeDesktopWindow() : DesktopWindow(nullptr) { DesktopWindow::setInstance(this); }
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
};
