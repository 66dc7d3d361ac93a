#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Where the service lives. The built-in values come from the build configuration;
// tests point the clients at their own local service by setting them at run time.
class ServiceConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString apiBaseUrl READ apiBaseUrlText NOTIFY changed)
    Q_PROPERTY(QString advertBaseUrl READ advertBaseUrlText NOTIFY changed)

public:
    // The API base URL (ends in "/api/"); each operation appends its path.
    static QUrl apiBaseUrl();
    static void setApiBaseUrl(const QUrl &url);
    // The base URL of advert pictures (ends in "/images/Advert/").
    static QUrl advertBaseUrl();
    static void setAdvertBaseUrl(const QUrl &url);
    // The longest wait for one request, in milliseconds (0: no limit).
    static int requestTimeoutMs();
    static void setRequestTimeoutMs(int ms);
    // Back to the defaults: the built-in values unless setDefaults changed them.
    static void reset();
    // The addresses reset() returns to from now on, set at once (a test run points
    // them at a port of its own where nothing listens, so that no test reaches the
    // built-in service by falling back to it).
    static void setDefaults(const QUrl &apiBaseUrl, const QUrl &advertBaseUrl);

    static ServiceConfig *instance();
    static ServiceConfig *create(QQmlEngine *, QJSEngine *);

    QString apiBaseUrlText() const { return apiBaseUrl().toString(); }
    QString advertBaseUrlText() const { return advertBaseUrl().toString(); }
    // The full address of an advert picture given its file name.
    Q_INVOKABLE QString advertImageUrl(const QString &fileName) const;

signals:
    void changed();

private:
    explicit ServiceConfig(QObject *parent); // no default: QML must use create()
};
