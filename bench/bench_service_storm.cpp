// A storm of new connections against the local service, and one good request in it:
// 30,000 connections opened one after the other on 127.0.0.1 as fast as one thread can,
// none of them sending anything (the latest 4000 held open, older ones closed as new
// ones come), and a profile request on a connection of its own once a third of them
// are opened. The time measured is the good request's, from its connect to the last
// byte of its answer. Aim: under 500 ms, with a build beside it. Each run has a fresh
// service on a thread of its own, as the local service runs on a thread of its own.
//
//   cmake --build <build> --target quillmere_bench
//   <build>/bench/quillmere_bench --benchmark_filter=BM_ServiceStorm
// Counters: good_ms (the median run's) and good_ms_max; storm_ms, how long opening all
// of them took (median); opened, how many of them were opened when the answer was in
// (median); unanswered, runs whose good request got no whole 200 answer. Each run's line
// also tells how long the good request's connect took, why it failed if it did, and how
// many handshakes found a listener's queue full meanwhile (a connection that does waits
// a second for its next try).
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "TestService.h"

// Named: the benchmark files compile a few together.
namespace service_storm {

constexpr int kStorm = 30000;
constexpr int kKeptOpen = 4000;
constexpr int kRuns = 15;

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A service with the demo data on a thread of its own, listening on a free port.
class ServiceOnThread
{
public:
    ServiceOnThread()
    {
        m_thread.setObjectName(QStringLiteral("service")); // its name in a profile
        m_thread.start();
        m_service = new TestService;
        m_service->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_service,
            [this] {
                m_service->setRecording(false);
                m_port = m_service->start() ? m_service->port() : 0;
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServiceOnThread()
    {
        QMetaObject::invokeMethod(m_service, [this] { delete m_service; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    quint16 port() const { return m_port; }

private:
    QThread m_thread;
    TestService *m_service = nullptr;
    quint16 m_port = 0;
};

// One profile request on a blocking connection (each call bounded by a time-out): the
// time from the connect to the answer's last byte, and whether that was a whole 200.
struct GoodRequest
{
    qint64 ms = -1;
    bool answered = false;
    int error = 0; // errno of a connect or send that failed
    qint64 connectMs = -1; // of ms, the connect's

    void run(quint16 port)
    {
        static const QByteArray body = R"({"user_id":101})";
        static const QByteArray request = "POST /api/profile HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                          "application/json\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        QElapsedTimer clock;
        clock.start();
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval limit{30, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        const sockaddr_in address = loopback(port);
        QByteArray answer;
        qsizetype whole = -1; // the answer's length, once its headers are in
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        connectMs = clock.elapsed();
        if (connected && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size()) {
            errno = 0;
            char buffer[4096];
            while (whole < 0 || answer.size() < whole) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    error = errno;
                    break;
                }
                answer.append(buffer, n);
                const qsizetype end = answer.indexOf("\r\n\r\n");
                const qsizetype length = answer.toLower().indexOf("\r\ncontent-length:");
                if (whole < 0 && end > 0 && length > 0 && length < end)
                    whole = end + 4
                        + answer.mid(length + 17, answer.indexOf('\r', length + 2) - length - 17).trimmed().toLongLong();
            }
        } else {
            error = errno;
        }
        ms = clock.elapsed();
        answered = answer.startsWith("HTTP/1.1 200 ") && whole > 0 && answer.size() == whole;
        ::close(fd);
    }
};

// The system's count of handshakes that found a listener's queue full (and were dropped
// until the client tried again, a second later), where it tells: on Linux, for all the
// listeners of this host, so another program's may be counted with the service's.
long long listenOverflows()
{
    FILE *file = std::fopen("/proc/net/netstat", "r");
    if (!file)
        return -1;
    char names[4096], values[4096];
    long long found = -1;
    while (found < 0 && std::fgets(names, sizeof names, file) && std::fgets(values, sizeof values, file)) {
        if (std::strncmp(names, "TcpExt:", 7) != 0)
            continue;
        int column = -1;
        int at = 0;
        for (char *name = std::strtok(names, " \n"); name; name = std::strtok(nullptr, " \n"), ++at)
            if (std::strcmp(name, "ListenOverflows") == 0)
                column = at;
        at = 0;
        for (char *value = std::strtok(values, " \n"); value && column >= 0; value = std::strtok(nullptr, " \n"), ++at)
            if (at == column)
                found = std::atoll(value);
    }
    std::fclose(file);
    return found;
}

struct StormRun
{
    qint64 goodMs = -1;
    bool answered = false;
    int error = 0;
    qint64 connectMs = -1;
    long long overflows = 0;
    qint64 stormMs = 0;
    int openedAtAnswer = 0;
};

StormRun stormOnce(quint16 port)
{
    StormRun run;
    std::atomic<int> opened{0};
    GoodRequest good;
    std::thread goodThread;
    const sockaddr_in address = loopback(port);
    std::deque<int> open;
    const long long overflowsBefore = listenOverflows();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kStorm; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0)
            break;
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address); // under way
        open.push_back(fd);
        if (int(open.size()) > kKeptOpen) {
            ::close(open.front());
            open.pop_front();
        }
        opened = i + 1;
        if (i + 1 == kStorm / 3)
            goodThread = std::thread([&] {
                good.run(port);
                run.openedAtAnswer = opened;
            });
    }
    run.stormMs = clock.elapsed();
    if (goodThread.joinable())
        goodThread.join();
    for (int fd : open)
        ::close(fd);
    run.goodMs = good.ms;
    run.answered = good.answered;
    run.error = good.error;
    run.connectMs = good.connectMs;
    run.overflows = listenOverflows() - overflowsBefore;
    return run;
}

template<class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

void BM_ServiceStorm(benchmark::State &state)
{
    std::vector<qint64> good, storm;
    std::vector<int> opened;
    int unanswered = 0;
    for (auto _ : state) {
        ServiceOnThread service;
        if (service.port() == 0) {
            state.SkipWithError("the service did not start");
            return;
        }
        const StormRun run = stormOnce(service.port());
        state.SetIterationTime(double(run.goodMs) / 1000.0);
        good.push_back(run.goodMs);
        storm.push_back(run.stormMs);
        opened.push_back(run.openedAtAnswer);
        unanswered += run.answered ? 0 : 1;
        std::printf("storm run: good request %lld ms (connected in %lld), %d of %d opened by then, storm %lld ms, %lld listen overflows%s%s\n",
                    qlonglong(run.goodMs), qlonglong(run.connectMs), run.openedAtAnswer, kStorm, qlonglong(run.stormMs), run.overflows,
                    run.answered ? "" : ", NOT ANSWERED: ", run.answered ? "" : std::strerror(run.error));
        std::fflush(stdout);
    }
    state.counters["good_ms"] = double(median(good));
    state.counters["good_ms_max"] = double(*std::max_element(good.begin(), good.end()));
    state.counters["storm_ms"] = double(median(storm));
    state.counters["opened"] = double(median(opened));
    state.counters["unanswered"] = unanswered;
}

} // namespace service_storm

BENCHMARK(service_storm::BM_ServiceStorm)->Iterations(service_storm::kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
