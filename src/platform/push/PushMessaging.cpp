/*
 * Builds the push-messaging options for each platform from compiled-in configuration values. One
 * process-wide instance keeps the messaging state: the options, the foreground presentation flags,
 * the token and the opening message. getToken answers at once when a token is known and otherwise
 * queues the callback until deliverToken. getInitialMessage hands the opening message out only
 * once, and resetForTests returns all state to its start.
 */
#include "PushMessaging.h"

#include "quillmere_config.h"

namespace DefaultFirebaseOptions {

FirebaseOptions android()
{
    FirebaseOptions o;
    o.apiKey = QString::fromUtf8(QuillmereConfig::fcmAndroidApiKey);
    o.appId = QString::fromUtf8(QuillmereConfig::fcmAndroidAppId);
    o.messagingSenderId = QString::fromUtf8(QuillmereConfig::fcmSenderId);
    o.projectId = QString::fromUtf8(QuillmereConfig::fcmProjectId);
    o.storageBucket = QString::fromUtf8(QuillmereConfig::fcmStorageBucket);
    return o;
}

FirebaseOptions ios()
{
    FirebaseOptions o;
    o.apiKey = QString::fromUtf8(QuillmereConfig::fcmIosApiKey);
    o.appId = QString::fromUtf8(QuillmereConfig::fcmIosAppId);
    o.messagingSenderId = QString::fromUtf8(QuillmereConfig::fcmSenderId);
    o.projectId = QString::fromUtf8(QuillmereConfig::fcmProjectId);
    o.storageBucket = QString::fromUtf8(QuillmereConfig::fcmStorageBucket);
    o.androidClientId = QString::fromUtf8(QuillmereConfig::fcmAndroidClientId);
    o.iosClientId = QString::fromUtf8(QuillmereConfig::fcmIosClientId);
    o.iosBundleId = QString::fromUtf8(QuillmereConfig::iosBundleId);
    return o;
}

// Chosen at compile time: Android gets the Android options, iOS and macOS share the iOS ones, and
// any other platform gets nullopt with a message for that platform when error is given.
std::optional<FirebaseOptions> currentPlatform(QString *error)
{
#if defined(Q_OS_ANDROID)
    Q_UNUSED(error);
    return android();
#elif defined(Q_OS_IOS) || defined(Q_OS_MACOS)
    Q_UNUSED(error);
    return ios();
#else
    if (error) {
#if defined(Q_OS_WIN)
        *error = QStringLiteral("DefaultFirebaseOptions have not been configured for windows.");
#elif defined(Q_OS_LINUX)
        *error = QStringLiteral("DefaultFirebaseOptions have not been configured for linux.");
#else
        *error = QStringLiteral("DefaultFirebaseOptions are not supported for this platform.");
#endif
    }
    return std::nullopt;
#endif
}

} // namespace DefaultFirebaseOptions

PushMessaging *PushMessaging::instance()
{
    static PushMessaging *p = new PushMessaging;
    return p;
}

void PushMessaging::initializeApp(const std::optional<FirebaseOptions> &options)
{
    m_initialized = true;
    // A nullopt keeps any options set before, yet still marks the app as initialized.
    if (options)
        m_options = options;
}

void PushMessaging::setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound)
{
    m_alert = alert;
    m_badge = badge;
    m_sound = sound;
}

void PushMessaging::getToken(std::function<void(const QString &)> callback)
{
    // An empty token counts as not yet known, so the callback waits for deliverToken.
    if (!m_token.isEmpty())
        callback(m_token);
    else
        m_tokenWaiters.append(std::move(callback));
}

void PushMessaging::getInitialMessage(std::function<void(const QVariantMap &)> callback)
{
    // Copied and cleared before the callback, so a getInitialMessage call from inside the callback
    // already gets an empty map.
    const QVariantMap initial = m_initial;
    m_initial.clear(); // the opening message is handed out once
    callback(initial);
}

void PushMessaging::deliverToken(const QString &token)
{
    m_token = token;
    // The list is swapped out before the calls, so a callback that calls getToken again with a
    // nonempty token is answered from m_token at once rather than added to the list being walked.
    const auto waiters = std::exchange(m_tokenWaiters, {});
    for (const auto &w : waiters)
        w(token);
}

void PushMessaging::deliverBackgroundMessage(const QVariantMap &message)
{
    // Dropped when no background handler is set.
    if (m_background)
        m_background(message);
}

void PushMessaging::resetForTests()
{
    m_initialized = false;
    m_options.reset();
    m_background = nullptr;
    m_alert = m_badge = m_sound = false;
    m_token.clear();
    m_tokenWaiters.clear();
    m_initial.clear();
    // Also removes every connection from this object's signals to any receiver.
    disconnect(this, nullptr, nullptr, nullptr);
}
