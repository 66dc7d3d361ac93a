#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "ConnectivityProvider.h"
#include "TestService.h"
#include "net/HTTPHandler.h"
#include "net/ServiceConfig.h"

// Connectivity events and the probe under the test's control: every request waits
// until the test answers it.
class FakeSource : public ConnectivitySource
{
public:
    QList<std::function<void(ConnectionKind, QString)>> pending;
    void currentKind(std::function<void(ConnectionKind, QString)> done) override { pending << std::move(done); }
    void answer(ConnectionKind kind, const QString &error = {}) { pending.takeFirst()(kind, error); }
    void change(ConnectionKind kind) { Q_EMIT kindChanged(kind); }
};

class FakeProbe : public Reachability
{
public:
    QList<std::function<void(ProbeResult)>> probes;
    void probe(std::function<void(ProbeResult)> done) override { probes << std::move(done); }
    void check(std::function<void(bool)> done) override { done(true); }
    void answer(ProbeResult result) { probes.takeFirst()(result); }
};

Q_DECLARE_METATYPE(ConnectionKind)
Q_DECLARE_METATYPE(Reachability::ProbeResult)

using Probe = Reachability::ProbeResult;

class TestConnectivity : public QObject
{
    Q_OBJECT

    static QVariant value(const ConnectivityProvider &p) { return p.isOnlineValue(); }

private slots:
    // Start-up: the connection kind, then the probe. Expected value after each step
    // and the notifications each step gives.
    void startUp_data()
    {
        QTest::addColumn<ConnectionKind>("kind");
        QTest::addColumn<QString>("platformError");
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QVariant>("afterKind");
        QTest::addColumn<int>("kindNotifies");
        QTest::addColumn<QVariant>("afterProbe");
        QTest::addColumn<int>("probeNotifies");

        QTest::newRow("networking off") << ConnectionKind::None << QString() << Probe::Offline << QVariant(false) << 1
                                        << QVariant(false) << 1;
        QTest::newRow("wifi, name resolves") << ConnectionKind::WiFi << QString() << Probe::Online << QVariant(true)
                                             << 1 << QVariant(true) << 1;
        QTest::newRow("ethernet without outside access") << ConnectionKind::Ethernet << QString() << Probe::Offline
                                                         << QVariant(true) << 1 << QVariant(false) << 1;
        QTest::newRow("empty lookup keeps the first check") << ConnectionKind::Mobile << QString() << Probe::Unset
                                                            << QVariant(true) << 1 << QVariant(true) << 0;
        QTest::newRow("platform error leaves it unset") << ConnectionKind::WiFi << QStringLiteral("denied")
                                                        << Probe::Online << QVariant() << 0 << QVariant(true) << 1;
        QTest::newRow("no backend: the probe decides") << ConnectionKind::Unknown << QString() << Probe::Offline
                                                       << QVariant() << 0 << QVariant(false) << 1;
    }

    void startUp()
    {
        QFETCH(ConnectionKind, kind);
        QFETCH(QString, platformError);
        QFETCH(Probe, probe);
        QFETCH(QVariant, afterKind);
        QFETCH(int, kindNotifies);
        QFETCH(QVariant, afterProbe);
        QFETCH(int, probeNotifies);

        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        QSignalSpy spy(&provider, &ConnectivityProvider::isOnlineChanged);
        QVERIFY(!value(provider).isValid()); // not yet known
        QVERIFY(provider.checking());
        QCOMPARE(source.pending.size(), 1);
        QVERIFY(prober.probes.isEmpty()); // the probe waits for the first check

        source.answer(kind, platformError);
        QCOMPARE(value(provider), afterKind);
        QCOMPARE(spy.count(), kindNotifies);
        QCOMPARE(prober.probes.size(), 1);

        QVERIFY(provider.checking());
        prober.answer(probe);
        QCOMPARE(value(provider), afterProbe);
        QCOMPARE(spy.count(), kindNotifies + probeNotifies);
        QVERIFY(!provider.checking());
    }

    // Offline, the provider probes again on its own, one probe at a time, notifying only
    // when the answer differs; once online it stops.
    void offlineProbesAgainUntilOnline()
    {
        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        source.answer(ConnectionKind::Ethernet);
        prober.answer(Probe::Offline);
        QCOMPARE(value(provider), QVariant(false));
        QSignalSpy spy(&provider, &ConnectivityProvider::isOnlineChanged);
        provider.setRetryInterval(0);

        QTRY_COMPARE(prober.probes.size(), 1);
        prober.answer(Probe::Offline);
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(prober.probes.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(prober.probes.size(), 1); // never two at once
        prober.answer(Probe::Online);
        QCOMPARE(value(provider), QVariant(true));
        QCOMPARE(spy.count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(prober.probes.isEmpty());
    }

    // An answer of the configured service counts as online at once, and a probe that
    // failed while it came is out of date. An answer of another host does not count.
    void serviceAnswerCountsAsOnline()
    {
        TestService service;
        TestService elsewhere;
        QVERIFY(service.start());
        QVERIFY(elsewhere.start());
        ServiceConfig::setApiBaseUrl(service.apiBaseUrl());
        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        source.answer(ConnectionKind::WiFi);
        prober.answer(Probe::Offline);
        provider.startMonitoring(); // a probe that will fail late
        source.answer(ConnectionKind::WiFi);
        QCOMPARE(prober.probes.size(), 1);
        provider.setRetryInterval(0);

        const auto get = [](const QUrl &base) {
            bool done = false;
            HTTPHandler::request(RequestType::GET, base.toString() + QStringLiteral("fetch-states/4"),
                                 [&](const HTTPHandler::Json &) { done = true; });
            [&] { QTRY_VERIFY(done); }();
        };
        get(elsewhere.apiBaseUrl());
        QCOMPARE(value(provider), QVariant(true)); // the kind check said so
        prober.answer(Probe::Offline);
        QCOMPARE(value(provider), QVariant(false));
        get(elsewhere.apiBaseUrl());
        QCOMPARE(value(provider), QVariant(false));

        QTRY_COMPARE(prober.probes.size(), 1); // the retry, still running
        get(service.apiBaseUrl());
        QCOMPARE(value(provider), QVariant(true));
        prober.answer(Probe::Offline);
        QCOMPARE(value(provider), QVariant(true));
        ServiceConfig::reset();
    }

    // After start-up: each connection change. "none" needs no probe; any other kind
    // probes and sets the probe's answer, notifying from the probe and after it.
    void changes_data()
    {
        QTest::addColumn<ConnectionKind>("kind");
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<int>("notifies");

        QTest::newRow("none to wifi") << ConnectionKind::WiFi << Probe::Online << QVariant(true) << 2;
        QTest::newRow("wifi, lookup fails") << ConnectionKind::WiFi << Probe::Offline << QVariant(false) << 2;
        QTest::newRow("wifi, empty lookup") << ConnectionKind::WiFi << Probe::Unset << QVariant() << 1;
    }

    void changes()
    {
        QFETCH(ConnectionKind, kind);
        QFETCH(Probe, probe);
        QFETCH(QVariant, expected);
        QFETCH(int, notifies);

        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        source.answer(ConnectionKind::None);
        prober.answer(Probe::Offline);
        QCOMPARE(value(provider), QVariant(false));

        QSignalSpy spy(&provider, &ConnectivityProvider::isOnlineChanged);
        source.change(kind);
        QCOMPARE(prober.probes.size(), 1);
        QCOMPARE(spy.count(), 0);
        prober.answer(probe);
        QCOMPARE(value(provider), expected);
        QCOMPARE(spy.count(), notifies);
    }

    void changeToNoneNeedsNoProbe()
    {
        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        source.answer(ConnectionKind::WiFi);
        prober.answer(Probe::Online);

        QSignalSpy spy(&provider, &ConnectivityProvider::isOnlineChanged);
        source.change(ConnectionKind::None);
        QCOMPARE(value(provider), QVariant(false));
        QCOMPARE(spy.count(), 1);
        QVERIFY(prober.probes.isEmpty());
    }

    // A screen that starts monitoring again checks again but keeps one subscription.
    void startMonitoringAgainKeepsOneSubscription()
    {
        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        source.answer(ConnectionKind::WiFi);
        prober.answer(Probe::Online);

        provider.startMonitoring();
        QCOMPARE(source.pending.size(), 1);
        source.answer(ConnectionKind::None);
        QCOMPARE(value(provider), QVariant(false));
        prober.answer(Probe::Offline);

        source.change(ConnectionKind::Ethernet);
        QCOMPARE(prober.probes.size(), 1); // one subscription, one probe
        prober.answer(Probe::Online);
        QCOMPARE(value(provider), QVariant(true));
    }

    // Changes before the first check completed are not followed yet.
    void changesBeforeSubscriptionAreIgnored()
    {
        FakeSource source;
        FakeProbe prober;
        ConnectivityProvider provider(&source, &prober);
        source.change(ConnectionKind::None);
        QVERIFY(!value(provider).isValid());
    }

    // The system probe connects to its target: online while a listener on 127.0.0.1
    // accepts, offline once it is gone, online again when it is back on the same port;
    // no target leaves the value unset.
    void systemProbe()
    {
        auto server = std::make_unique<QTcpServer>();
        QVERIFY(server->listen(QHostAddress::LocalHost));
        const quint16 port = server->serverPort();
        QUrl target(QStringLiteral("http://127.0.0.1:%1/api/").arg(port));
        SystemReachability reachability([&] { return target; }, {}, 53);
        const auto probeNow = [&] {
            std::optional<Probe> result;
            reachability.probe([&](Probe r) { result = r; });
            [&] { QTRY_VERIFY(result.has_value()); }();
            return result.value_or(Probe::Unset);
        };
        QCOMPARE(probeNow(), Probe::Online);
        server.reset();
        QCOMPARE(probeNow(), Probe::Offline);
        server = std::make_unique<QTcpServer>();
        QVERIFY(server->listen(QHostAddress::LocalHost, port));
        QCOMPARE(probeNow(), Probe::Online);
        target = QUrl(QStringLiteral("relative/path"));
        QCOMPARE(probeNow(), Probe::Unset);
    }

    // The app's provider follows the configured service: with the test service stopped
    // it turns offline, with the service back it turns online again.
    void providerFollowsTheConfiguredService()
    {
        auto service = std::make_unique<TestService>();
        QVERIFY(service->start());
        const quint16 port = service->port();
        ServiceConfig::setApiBaseUrl(service->apiBaseUrl());
        ConnectivityProvider provider(nullptr);
        QTRY_COMPARE(value(provider), QVariant(true));

        service.reset();
        provider.startMonitoring();
        QTRY_COMPARE(value(provider), QVariant(false));

        // Back on the same port: the provider notices with nobody asking it to.
        provider.setRetryInterval(20);
        service = std::make_unique<TestService>();
        QVERIFY(service->start(port));
        QTRY_COMPARE(value(provider), QVariant(true));
        ServiceConfig::reset();
    }

    // The connection check: true when a listener on 127.0.0.1 accepts, false when
    // nothing listens, false without targets.
    void systemCheck()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const int port = server.serverPort();

        std::optional<bool> answer;
        SystemReachability open({}, {QStringLiteral("127.0.0.1")}, port);
        open.check([&](bool ok) { answer = ok; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, true);

        server.close();
        answer.reset();
        SystemReachability closed({}, {QStringLiteral("127.0.0.1")}, port);
        closed.check([&](bool ok) { answer = ok; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);

        answer.reset();
        SystemReachability none({}, {}, port);
        none.check([&](bool ok) { answer = ok; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);
    }
};

QTEST_GUILESS_MAIN(TestConnectivity)
#include "tst_connectivity.moc"
