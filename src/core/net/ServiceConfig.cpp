/*
 * Holds the service addresses and the request timeout as function-local statics, each taken on
 * first use from the build-time QuillmereConfig values. The static setters change them for the
 * whole process. The URL setters and reset emit changed on the singleton, so QML bindings to the
 * text properties refresh; setRequestTimeoutMs emits nothing.
 */
#include "ServiceConfig.h"

#include <QQmlEngine>

#include "quillmere_config.h"

namespace {
QUrl &defaultApiUrl()
{
    // The defaults are kept apart from the current values, so reset can return to them after
    // setters have run; setDefaults overwrites them.
    static QUrl url(QString::fromUtf8(QuillmereConfig::apiBaseUrl));
    return url;
}
QUrl &defaultAdvertUrl()
{
    static QUrl url(QString::fromUtf8(QuillmereConfig::advertBaseUrl));
    return url;
}
QUrl &apiUrl()
{
    // The current value starts as a copy of the default, taken on first use, and is independent of
    // it afterwards.
    static QUrl url(defaultApiUrl());
    return url;
}
QUrl &advertUrl()
{
    static QUrl url(defaultAdvertUrl());
    return url;
}
int &timeoutMs()
{
    static int ms = QuillmereConfig::requestTimeoutMs;
    return ms;
}
} // namespace

ServiceConfig::ServiceConfig(QObject *parent) : QObject(parent) {}

ServiceConfig *ServiceConfig::instance()
{
    static ServiceConfig *s = new ServiceConfig(nullptr);
    return s;
}

ServiceConfig *ServiceConfig::create(QQmlEngine *, QJSEngine *)
{
    // CppOwnership keeps the QML engine from deleting the shared instance when the engine is
    // destroyed.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QUrl ServiceConfig::apiBaseUrl()
{
    return apiUrl();
}

void ServiceConfig::setApiBaseUrl(const QUrl &url)
{
    apiUrl() = url;
    Q_EMIT instance()->changed();
}

QUrl ServiceConfig::advertBaseUrl()
{
    return advertUrl();
}

void ServiceConfig::setAdvertBaseUrl(const QUrl &url)
{
    advertUrl() = url;
    Q_EMIT instance()->changed();
}

int ServiceConfig::requestTimeoutMs()
{
    return timeoutMs();
}

void ServiceConfig::setRequestTimeoutMs(int ms)
{
    // RequestTimeout reads this value each time it arms a request, so a new timeout applies only
    // to requests started later.
    timeoutMs() = ms;
}

void ServiceConfig::reset()
{
    timeoutMs() = QuillmereConfig::requestTimeoutMs;
    apiUrl() = defaultApiUrl();
    advertUrl() = defaultAdvertUrl();
    Q_EMIT instance()->changed();
}

void ServiceConfig::setDefaults(const QUrl &apiBaseUrl, const QUrl &advertBaseUrl)
{
    defaultApiUrl() = apiBaseUrl;
    defaultAdvertUrl() = advertBaseUrl;
    // reset emits changed once for both addresses.
    reset();
}

QString ServiceConfig::advertImageUrl(const QString &fileName) const
{
    // A file name only: anything that would leave the advert folder is refused.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String("..") || fileName == QLatin1String("."))
        return {};
    // The encoded name is appended straight to the base text, so the base must end in a slash; "a
    // b.png" becomes "a%20b.png".
    return advertBaseUrl().toString() + QString::fromUtf8(QUrl::toPercentEncoding(fileName));
}
