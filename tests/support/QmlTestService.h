#pragma once

#include <QObject>
#include <QVariantMap>

#include <memory>

class ServiceFixture;

// The test service for QML tests, as the singleton TestServer of the module
// "Quillmere.TestSupport":
//
//   import Quillmere.TestSupport
//   TestServer.start()                       // clients now talk to it
//   TestServer.setFault("login", "NotJson")  // or "HttpStatus", 500 / "NoReply" ...
//   TestServer.setReply("advert", 200, '{"status":200,"advertResult":[]}')
//   TestServer.requestCount("login"); TestServer.lastRequest("login").body
class QmlTestService : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestService(QObject *parent = nullptr);
    ~QmlTestService() override;

    // Registers the singleton; the runner calls it once per engine.
    static void registerType();

    // Starts a fresh service (demo data) on a free port and points the clients at it.
    Q_INVOKABLE bool start();
    Q_INVOKABLE void stop();
    // The service stops answering (nothing listens on its port) while the clients keep
    // its address; comeBack() listens on the same port again, with fresh demo data.
    Q_INVOKABLE void goDown();
    Q_INVOKABLE bool comeBack();
    Q_INVOKABLE int port() const;
    // fault: "None", "HttpStatus", "StatusNotOk", "NotJson", "WrongKind", "EmptyList", "NoReply".
    Q_INVOKABLE bool setFault(const QString &operation, const QString &fault, int httpStatus = 500);
    Q_INVOKABLE void setReply(const QString &operation, int httpStatus, const QString &body);
    Q_INVOKABLE void setDelay(const QString &operation, int ms);
    // The operation answers a redirect (302) to `location`.
    Q_INVOKABLE void setRedirect(const QString &operation, const QString &location);
    // The port of 127.0.0.1 where nothing listens, which the clients fall back to.
    Q_INVOKABLE int closedPort() const;
    // A fixed answer of the reachability check made before registration and feedback,
    // until stop() (which returns to the system's check).
    Q_INVOKABLE void setReachable(bool reachable);
    Q_INVOKABLE int requestCount(const QString &operation = QString()) const;
    // The client's requests still on their way (to this service or an earlier one):
    // a test lets them end before it starts another service.
    Q_INVOKABLE int openRequests() const;
    // {method, path, operation, body, json (parsed body or null), headers {name: value}}.
    Q_INVOKABLE QVariantMap lastRequest(const QString &operation = QString()) const;

private:
    std::unique_ptr<ServiceFixture> m_fixture;
    std::unique_ptr<QObject> m_reachability;
    quint16 m_downPort = 0;
};
