#pragma once

#include <QString>

class QQmlEngine;
class SecureStorage;

namespace Startup {
// Sets the import path that finds every room's QML module.
void prepareEngine(QQmlEngine &engine);

// The start-up sequence up to showing the root: platform set-up (push messaging,
// the notification channel and the second push service on phones; nothing on
// desktops, whose window set-up is the root window's), the box codecs, the box key
// and the box "score". Answers false with an error text when the box cannot open.
// Production passes no storage and no folder: the system's secure storage and the
// documents folder; tests pass their own.
bool run(QString *error, SecureStorage *storage = nullptr, const QString &documentsFolder = {});

// The handlers of the second push service: both open the notification list.
void openNotificationList();

// The background push handler: initialises push messaging again, nothing else.
void backgroundMessageHandler();

// Adds the bundled font files (":/assets/fonts") to the application's fonts.
void loadFonts();
} // namespace Startup
