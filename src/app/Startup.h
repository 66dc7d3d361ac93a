#pragma once

#include <QString>

class QObject;
class QQmlEngine;
class SecureStorage;

namespace Startup {
// Sets the import path that finds every room's QML module, and the application's
// font (AppTheme::applicationFont).
void prepareEngine(QQmlEngine &engine);

// The start-up sequence up to showing the root: platform set-up (push messaging,
// the notification channel and the second push service on phones; nothing on
// desktops, whose window set-up is the root window's), the box codecs, the box key
// and the box "score". Answers false with an error text when the box cannot open.
// Production passes no storage and no folder: the system's secure storage and the
// documents folder; tests pass their own.
bool run(QString *error, SecureStorage *storage = nullptr, const QString &documentsFolder = {});

// run() without the fonts: the app's own start, which adds the fonts once the root has
// drawn its first frame (the splash draws no text), so that the first frame does not
// wait for them.
bool prepare(QString *error, SecureStorage *storage = nullptr, const QString &documentsFolder = {});

// Adds the fonts after the first frame of `window` (at once when there is no window).
void loadFontsAfterFirstFrame(QObject *window);

// The handlers of the second push service: both open the notification list.
void openNotificationList();

// The background push handler: initialises push messaging again, nothing else.
void backgroundMessageHandler();

// Adds the bundled font files (":/assets/fonts") to the application's fonts.
void loadFonts();
} // namespace Startup
