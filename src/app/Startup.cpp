/*
 * Carries out the app's start-up steps: engine set-up, font loading (at once or after the root
 * window's first frame), push and notification set-up on platforms other than Windows, and opening
 * of the box "score". run() loads fonts and then calls prepare(). prepare() does the platform
 * set-up before it opens the box, and both of its branches end by opening the box, so a logged
 * push error does not stop start-up. The handlers registered with the push services call back into
 * this namespace, either to initialise push messaging again or to navigate to the notification
 * list.
 */
#include "Startup.h"

#include <QDebug>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "Platform.h"
#include "SecureStorage.h"
#include "box/Box.h"
#include "net/PictureNetwork.h"
#include "push/LocalNotifications.h"
#include "push/PushMessaging.h"
#include "push/SecondPush.h"
#include "quillmere_config.h"
#include "theme/AppTheme.h"
#include "util/Navigator.h"
#include "AppLog.h"

void Startup::prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Network pictures are bounded in time and size, as service replies are.
    PictureNetwork::install(engine);
    // Every text that names no font of its own writes in the app's text family.
    AppTheme::applyApplicationFont();
}

void Startup::openNotificationList()
{
    Navigator::instance()->pushNamed(QStringLiteral("/notificationScreen"));
}

void Startup::backgroundMessageHandler()
{
    // Matches prepare(): Windows never gets push messaging set up, so there is nothing to
    // initialise again there.
    if (Platform::instance()->isWindows())
        return;
    PushMessaging::instance()->initializeApp();
}

void Startup::loadFonts()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return; // fonts need the GUI application
    // Searches the font folder and its subfolders, and matches only .ttf and .otf names.
    QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A negative id means the file was not added; the loop logs it and goes on with the
        // remaining files.
        if (QFontDatabase::addApplicationFont(path) < 0)
            qWarning() << "Could not load font" << path;
    }
}

static void preparePhonePlatform()
{
    // Portrait only: the phone builds fix this in their platform manifest.
    QString error;
    // When the current platform has no options, `error` holds the reason. The reason is logged,
    // and initialisation below still runs with the empty options.
    const auto options = DefaultFirebaseOptions::currentPlatform(&error);
    PushMessaging *push = PushMessaging::instance();
    if (!options)
        qWarning().noquote() << error;
    push->initializeApp(options);
    push->onBackgroundMessage([](const QVariantMap &) { Startup::backgroundMessageHandler(); });

    LocalNotifications *local = LocalNotifications::instance();
    // The channel is created only where an Android implementation exists; other phones skip this
    // step.
    if (local->hasAndroidImplementation()) {
        NotificationChannel channel;
        channel.id = QStringLiteral("high_importance_channel");
        channel.name = QStringLiteral("High Importance Notifications");
        channel.importance = 4;
        local->createNotificationChannel(channel);
    }
    push->setForegroundNotificationPresentationOptions(true, true, true);

    SecondPush *second = SecondPush::instance();
    second->setLogLevel(6, 0);
    second->setAppId(QString::fromUtf8(QuillmereConfig::oneSignalAppId));
    second->promptUserForPushNotificationPermission(false, [](bool accepted) {
        qCDebug(lcApp).noquote() << "Accepted permission: " + QString::fromLatin1(accepted ? "true" : "false");
    });
    // Both handlers ignore the payload they receive.
    second->setInAppMessageClickedHandler([](const QVariantMap &) { Startup::openNotificationList(); });
    second->setNotificationOpenedHandler([](const QVariantMap &) { Startup::openNotificationList(); });
}

bool Startup::run(QString *error, SecureStorage *storage, const QString &documentsFolder)
{
    // Fonts load synchronously before prepare(), so the first frame waits for them. The app's own
    // start calls prepare() and loadFontsAfterFirstFrame() instead.
    loadFonts();
    return prepare(error, storage, documentsFolder);
}

void Startup::loadFontsAfterFirstFrame(QObject *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    // Without a QQuickWindow there is no frame to wait for, so the fonts load now.
    if (!quickWindow) {
        loadFonts();
        return;
    }
    // The connection is held in a shared pointer that the lambda captures, so the lambda can
    // disconnect itself on the first frameSwapped and load the fonts exactly once. The queued
    // connection with the application object as context runs it from the event loop after the swap
    // has returned.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        quickWindow, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
        [connection] {
            QObject::disconnect(*connection);
            loadFonts();
        },
        Qt::QueuedConnection);
}

bool Startup::prepare(QString *error, SecureStorage *storage, const QString &documentsFolder)
{
    // The check covers only Windows; every other platform runs the phone set-up.
    if (!Platform::instance()->isWindows())
        preparePhonePlatform();

    // The box "score": codecs, the key from secure storage, the file under
    // documents/quillmeredb.
    if (storage)
        return Box::openScoreBox(*storage, documentsFolder, error);
    // Both branches return the box's result, so a false return from prepare() comes from opening
    // the box.
    return Box::openScoreBox(error);
}
