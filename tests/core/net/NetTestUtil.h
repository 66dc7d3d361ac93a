#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QThread>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

// Collects the debug log of a test so that it can assert on what was (not) logged.
// The app's debug categories (off unless turned on) are on while it collects, unless
// asked to leave them as they are.
class LogCapture
{
public:
    enum Categories { DebugOn, AsConfigured };
    explicit LogCapture(Categories categories = DebugOn) : m_rules(categories == DebugOn)
    {
        s_lines.clear();
        if (m_rules)
            QLoggingCategory::setFilterRules(QStringLiteral("quillmere.*.debug=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        if (m_rules)
            QLoggingCategory::setFilterRules(QString());
    }

    QStringList lines() const { return s_lines; }
    QString text() const { return s_lines.join(QLatin1Char('\n')); }
    bool contains(const QString &line) const { return s_lines.contains(line); }
    void clear() { s_lines.clear(); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg) { s_lines.append(msg); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
    bool m_rules = false;
};

// The pace of the streamed replies of the size tests: a piece of 64 KB per millisecond
// (64 MB/s, a fast network).
inline constexpr int kStreamPiece = 64 * 1024;
inline constexpr int kStreamBeatMs = 1;

// A reply of the service with an extra key holding arrays nested `depth` deep.
inline QByteArray deeplyNestedReply(const QByteArray &normal, int depth)
{
    QByteArray extra = QByteArray(depth, '[') + QByteArray(depth, ']');
    QByteArray out = normal;
    out.chop(1); // the closing brace of the reply object
    return out + R"(,"extra":)" + extra + "}";
}

// The resident memory of this process, in bytes (0 where /proc is missing). Memory
// the allocator keeps free for later is handed back first, so that the figure is what
// is still in use.
inline qint64 residentBytes()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE)) : 0;
}

// Under AddressSanitizer the resident size says little of what a test still holds: its
// quarantine keeps freed memory resident (a quarter of a gigabyte by default) and its
// shadow memory grows beside every allocation. There the bounds on resident memory are
// not checked (the test says so and goes on with its other checks).
#if defined(__SANITIZE_ADDRESS__)
#define QUILLMERE_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMERE_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef QUILLMERE_UNDER_ADDRESS_SANITIZER
inline constexpr bool kResidentBoundsHold = false;
#else
inline constexpr bool kResidentBoundsHold = true;
#endif

// Verifies that `used` bytes of resident memory stay under `bound`.
#define VERIFY_RESIDENT_UNDER(used, bound)                                                                     \
    do {                                                                                                       \
        const qint64 used_ = (used);                                                                           \
        const qint64 bound_ = (bound);                                                                         \
        if (kResidentBoundsHold)                                                                               \
            QVERIFY2(used_ < bound_, qPrintable(QStringLiteral("%1 bytes resident, over the bound of %2")      \
                                                    .arg(used_)                                                \
                                                    .arg(bound_)));                                            \
        else                                                                                                   \
            qInfo("resident memory bound skipped under AddressSanitizer, whose quarantine keeps freed memory " \
                  "resident (%lld bytes against a bound of %lld); the other checks run",                       \
                  qlonglong(used_), qlonglong(bound_));                                                        \
    } while (false)

// A reply {"status":200,"message":"ok","<key>":[...]} whose list holds `count` elements:
// the first `firstCount` are `first`, the others `element`. Built as text, so that the
// test's service holds only the bytes.
inline QByteArray replyWithList(const char *key, qsizetype count, const QByteArray &element,
                                const QByteArray &first = QByteArray(), qsizetype firstCount = 0)
{
    QByteArray out = QByteArray(R"({"status":200,"message":"ok",")") + key + "\":[";
    out.reserve(out.size() + count * (qMax(element.size(), first.size()) + 1) + 2);
    for (qsizetype i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += i < firstCount ? first : element;
    }
    return out + "]}";
}

// Starts a new measure of the highest resident memory (where Linux lets a process
// reset it); answers false where it cannot.
inline bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The highest resident memory of this process so far, in bytes (0 where unknown).
inline qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

#include "TestService.h"
#include "net/ServiceConfig.h"

// A test service on a thread of its own, with the clients pointed at it: a peer that
// sends as fast as the loopback takes it, whatever the test's thread is doing. run()
// calls into the service on its thread and waits for it.
class ServiceThread
{
public:
    ServiceThread()
    {
        m_thread.start();
        m_service = new TestService;
        m_service->moveToThread(&m_thread);
        bool started = false;
        run([&](TestService &s) { started = s.start(); });
        if (started) {
            ServiceConfig::setApiBaseUrl(m_service->apiBaseUrl());
            ServiceConfig::setAdvertBaseUrl(m_service->advertBaseUrl());
        }
    }
    ~ServiceThread()
    {
        run([](TestService &s) { delete &s; });
        m_thread.quit();
        m_thread.wait();
        ServiceConfig::reset();
    }
    template<class F>
    void run(F f)
    {
        QMetaObject::invokeMethod(m_service, [this, &f] { f(*m_service); }, Qt::BlockingQueuedConnection);
    }
    int requestCount()
    {
        int count = 0;
        run([&](TestService &s) { count = s.requestCount(); });
        return count;
    }
    int openStreams()
    {
        int open = 0;
        run([&](TestService &s) { open = s.openStreams(); });
        return open;
    }

private:
    QThread m_thread;
    TestService *m_service = nullptr;
};
