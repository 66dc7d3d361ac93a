#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

// Push messaging as the app uses it: initialise with the platform's options, device
// token, the message that opened the app, foreground and opened-app messages, a
// background handler and the foreground presentation options.
//
// No push service is reachable from this build, so this layer delivers messages
// in-process: a platform binding (or a test) hands them in through the deliver*
// calls. A message is a map: {"messageId", "data": {...}, "notification":
// {"title", "body", "android": {"smallIcon", "channelId"} | absent}}.

struct FirebaseOptions
{
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString storageBucket;
    QString androidClientId; // iOS/macOS record only
    QString iosClientId;     // iOS/macOS record only
    QString iosBundleId;     // iOS/macOS record only
};

namespace DefaultFirebaseOptions {
// The options of the running platform; on desktops an unsupported-platform error.
std::optional<FirebaseOptions> currentPlatform(QString *error);
FirebaseOptions android();
FirebaseOptions ios();
} // namespace DefaultFirebaseOptions

class PushMessaging : public QObject
{
    Q_OBJECT

public:
    using BackgroundHandler = std::function<void(const QVariantMap &)>;

    static PushMessaging *instance();

    void initializeApp(const std::optional<FirebaseOptions> &options = std::nullopt);
    bool isInitialized() const { return m_initialized; }
    std::optional<FirebaseOptions> options() const { return m_options; }

    void onBackgroundMessage(BackgroundHandler handler) { m_background = std::move(handler); }
    void setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound);
    bool presentsAlert() const { return m_alert; }

    // Answers through the callback once the token is known (at once when it is).
    void getToken(std::function<void(const QString &)> callback);
    // Answers through the callback with the opening message, or an empty map.
    void getInitialMessage(std::function<void(const QVariantMap &)> callback);

    // In-process delivery.
    void deliverToken(const QString &token);
    void setInitialMessage(const QVariantMap &message) { m_initial = message; }
    void deliverForegroundMessage(const QVariantMap &msg) { Q_EMIT message(msg); }
    void deliverOpenedAppMessage(const QVariantMap &msg) { Q_EMIT messageOpenedApp(msg); }
    void deliverBackgroundMessage(const QVariantMap &message);

    void resetForTests();

signals:
    void message(const QVariantMap &message);
    void messageOpenedApp(const QVariantMap &message);

private:
    explicit PushMessaging(QObject *parent = nullptr) : QObject(parent) {}
    bool m_initialized = false;
    std::optional<FirebaseOptions> m_options;
    BackgroundHandler m_background;
    bool m_alert = false, m_badge = false, m_sound = false;
    QString m_token;
    QList<std::function<void(const QString &)>> m_tokenWaiters;
    QVariantMap m_initial;
};
