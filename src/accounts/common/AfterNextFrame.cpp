/*
 * Defers a callback until a shown window has swapped its next frame. Both a frame signal and a 250
 * ms timer race to fire it, and a shared flag lets only the first one run it. Without a shown
 * window, the callback runs on the next turn of the event loop.
 */
#include "AfterNextFrame.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace AccountFlow {

void afterNextFrame(QObject *context, QQuickWindow *window, std::function<void()> then)
{
    QPointer<QObject> guard(context);
    // The flag is shared by the frame slot and the timer, so whichever comes second does nothing.
    auto fired = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto once = [guard, fired, connection, then = std::move(then)] {
        if (*fired || !guard)
            return;
        *fired = true;
        // Once the callback has fired, the frame connection is dropped so later frames no longer
        // call into it.
        QObject::disconnect(*connection);
        then();
    };
    if (window && window->isVisible()) {
        *connection = QObject::connect(window, &QQuickWindow::frameSwapped, context, once, Qt::QueuedConnection);
        window->update();
        // A window that draws nothing (hidden behind another, offscreen) still moves on.
        QTimer::singleShot(250, context, once);
    } else {
        QTimer::singleShot(0, context, once);
    }
}

} // namespace AccountFlow
