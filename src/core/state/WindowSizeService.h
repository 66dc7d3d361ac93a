#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Brings the desktop window into one of the two shapes of the Windows screens.
// Acts only where the Windows layout runs (every desktop); elsewhere it does nothing.
// Both calls return once the frame is set; the rest runs when the window is ready to
// be shown, and shaped() tells when it is done.
//
// The window title names the screen shown: an account screen's own title, the
// application's title (appTitle) on the frameless screens. A screen that comes back
// into view (the one below a closed screen) names the window again with retitle().
// The title asked for last wins, also over a set-up that was still waiting for the
// window.
class WindowSizeService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WindowSizeService(QObject *parent); // no default: QML must use create()
    // The instance the app made; a test may install its own first.
    static WindowSizeService *instance();
    static void setInstance(WindowSizeService *instance);
    static WindowSizeService *create(QQmlEngine *, QJSEngine *);

    // The frameless window of the dashboard and the contest lists, as large as the
    // screen's available area (the screen without its taskbar).
    Q_INVOKABLE void checkWindosw();
    // The window with the normal title bar, a fixed size and a title, whose frame (title
    // bar included) is as large as the screen's available area.
    Q_INVOKABLE void checkWinsdow(const QString &title);
    // The window title, at once, without a change of shape.
    Q_INVOKABLE void retitle(const QString &title);

    // The title of the frameless screens: the application's.
    static QString appTitle() { return QStringLiteral("Quillmere"); }

signals:
    void shaped();

private:
    bool prepare(bool titled);
};
