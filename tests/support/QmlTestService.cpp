/*
 * QmlTestService owns at most one ServiceFixture, and m_downPort remembers the port of a fixture
 * ended by goDown() so that comeBack() can listen there again. Calls that shape or read the
 * service do nothing, or answer false, 0 or an empty map, while no fixture runs. setReachable()
 * installs a FixedReachability as the global Reachability and stop() removes it; the destructor
 * calls stop().
 */
#include "QmlTestService.h"

#include <QMetaEnum>
#include <QQmlEngine>
#include <QTimer>

#include "Reachability.h"
#include "ServiceFixture.h"
#include "TestIsolation.h"
#include "net/AppNetwork.h"
#include "net/ServiceReplies.h"

namespace {
// The reachability check with a fixed answer.
class FixedReachability : public Reachability
{
public:
    bool reachable = true;
    void probe(std::function<void(ProbeResult)> done) override
    {
        // probe answers at once.
        done(reachable ? ProbeResult::Online : ProbeResult::Offline);
    }
    void check(std::function<void(bool)> done) override
    {
        // check answers on a later turn of the event loop through a zero-delay timer tied to this
        // object, so the answer is dropped if the object goes first.
        QTimer::singleShot(0, this, [this, done] { done(reachable); });
    }
};
} // namespace

QmlTestService::QmlTestService(QObject *parent) : QObject(parent) {}

QmlTestService::~QmlTestService()
{
    stop();
}

void QmlTestService::registerType()
{
    qmlRegisterSingletonType<QmlTestService>("Quillmere.TestSupport", 1, 0, "TestServer",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                 // The engine owns the returned object, so each
                                                 // engine gets its own service and ends it with the
                                                 // engine.
                                                 return new QmlTestService;
                                             });
}

bool QmlTestService::start()
{
    // A port left by goDown() is forgotten, so a later stop() does not reset the addresses this
    // new fixture sets.
    m_downPort = 0;
    // The old fixture resets the client addresses when it goes: end it first.
    m_fixture.reset();
    m_fixture = std::make_unique<ServiceFixture>();
    return m_fixture->started();
}

void QmlTestService::stop()
{
    m_fixture.reset();
    // Only while down do the clients still hold the silent address; a live fixture resets them in
    // its own destructor.
    if (m_downPort) {
        m_downPort = 0;
        ServiceConfig::reset();
    }
    if (m_reachability) {
        // The global instance is cleared before the object it points at is deleted.
        Reachability::setInstance(nullptr);
        m_reachability.reset();
    }
}

void QmlTestService::goDown()
{
    if (!m_fixture)
        return;
    // Read before the reset, after which the fixture is gone.
    m_downPort = (*m_fixture)->port();
    const QUrl api = (*m_fixture)->apiBaseUrl();
    const QUrl advert = (*m_fixture)->advertBaseUrl();
    m_fixture.reset(); // resets the client addresses: point them at the silent port again
    ServiceConfig::setApiBaseUrl(api);
    ServiceConfig::setAdvertBaseUrl(advert);
}

bool QmlTestService::comeBack()
{
    // False while a service runs or when none went down.
    if (m_fixture || m_downPort == 0)
        return false;
    // The fixture exists afterwards whether or not it started, so another comeBack() answers false
    // until the next goDown().
    m_fixture = std::make_unique<ServiceFixture>(ServiceData::demo(), m_downPort);
    m_downPort = 0;
    return m_fixture->started();
}

void QmlTestService::setReachable(bool reachable)
{
    if (!m_reachability) {
        auto fixed = std::make_unique<FixedReachability>();
        Reachability::setInstance(fixed.get());
        m_reachability = std::move(fixed);
    }
    // The cast holds because m_reachability is only ever given a FixedReachability.
    static_cast<FixedReachability *>(m_reachability.get())->reachable = reachable;
}

int QmlTestService::port() const
{
    return m_fixture ? (*m_fixture)->port() : 0;
}

bool QmlTestService::setFault(const QString &operation, const QString &fault, int httpStatus)
{
    if (!m_fixture)
        return false;
    bool ok = false;
    // The name must match a Fault key exactly, e.g. "NotJson"; an unknown name answers false and
    // changes nothing.
    const int value = QMetaEnum::fromType<TestService::Fault>().keyToValue(fault.toLatin1().constData(), &ok);
    if (ok)
        (*m_fixture)->setFault(operation, TestService::Fault(value), httpStatus);
    return ok;
}

void QmlTestService::setReply(const QString &operation, int httpStatus, const QString &body)
{
    if (m_fixture)
        (*m_fixture)->setReply(operation, httpStatus, body.toUtf8());
}

void QmlTestService::setDelay(const QString &operation, int ms)
{
    if (m_fixture)
        (*m_fixture)->setDelay(operation, ms);
}

void QmlTestService::setRedirect(const QString &operation, const QString &location)
{
    if (m_fixture)
        (*m_fixture)->setRedirect(operation, QUrl(location));
}

int QmlTestService::closedPort() const
{
    return TestIsolation::closedPort();
}

int QmlTestService::openRequests() const
{
    return ServiceReplies::openCount();
}

int QmlTestService::requestCount(const QString &operation) const
{
    return m_fixture ? (*m_fixture)->requestCount(operation) : 0;
}

QVariantMap QmlTestService::lastRequest(const QString &operation) const
{
    if (!m_fixture)
        return {};
    const QList<RecordedRequest> list =
        operation.isEmpty() ? (*m_fixture)->requests() : (*m_fixture)->requests(operation);
    if (list.isEmpty())
        return {};
    const RecordedRequest &r = list.constLast();
    QVariantMap headers;
    for (const auto &h : r.headers)
        headers.insert(QString::fromLatin1(h.first), QString::fromUtf8(h.second));
    const auto json = r.json();
    return {{QStringLiteral("method"), r.method},
            {QStringLiteral("path"), r.path},
            {QStringLiteral("operation"), r.operation},
            {QStringLiteral("body"), QString::fromUtf8(r.body)},
            {QStringLiteral("json"), json.is_discarded() ? QVariant::fromValue(nullptr) : AppNetwork::toVariant(json)},
            {QStringLiteral("headers"), headers}};
}
