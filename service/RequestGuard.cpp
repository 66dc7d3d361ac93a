#include "RequestGuard.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <iterator>

#ifdef Q_OS_WIN
#include <winsock2.h>
#define SOCKET_OF(descriptor) SOCKET(descriptor)
#else
#ifdef Q_OS_LINUX
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#endif
#include <cerrno>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#define SOCKET_OF(descriptor) int(descriptor)
#endif

namespace {
constexpr const char *guardProperty = "_quillmereRequestGuard";

// The value of a header in a header section, or a null QByteArray.
QByteArray headerValue(const QByteArray &section, const QByteArray &name)
{
    for (const QByteArray &line : section.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// A whole answer that closes its connection, with the service's JSON envelope.
QByteArray closingAnswer(int status, const char *reason, const char *message)
{
    const QByteArray body = QByteArray(R"({"status":)") + QByteArray::number(status) + R"(,"message":")" + message
        + R"("})";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

// Closes a connection that was accepted and never opened.
void closeDescriptor(qintptr descriptor)
{
#ifdef Q_OS_WIN
    ::closesocket(SOCKET_OF(descriptor));
#else
    ::close(int(descriptor));
#endif
}

// Closes a connection that was accepted and never opened with a reset: nothing is owed
// on it, and a reset costs the system the least (no closing handshake, nothing kept
// afterwards).
void resetDescriptor(qintptr descriptor)
{
    const linger reset{1, 0};
    ::setsockopt(SOCKET_OF(descriptor), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char *>(&reset), sizeof reset);
    closeDescriptor(descriptor);
}

// Whether a connection not opened yet has bytes waiting to be read.
bool hasSpoken(qintptr descriptor)
{
#ifdef Q_OS_WIN
    u_long waiting = 0;
    return ::ioctlsocket(SOCKET_OF(descriptor), FIONREAD, &waiting) == 0 && waiting > 0;
#else
    int waiting = 0;
    return ::ioctl(int(descriptor), FIONREAD, &waiting) == 0 && waiting > 0;
#endif
}
} // namespace

RequestGuard::RequestGuard(QTcpSocket *socket, Pending *pending, Timing timing, qint64 heardAt)
    : QObject(socket), m_socket(socket), m_pending(pending), m_stall(new QTimer(this)), m_deadline(new QTimer(this))
{
    socket->setProperty(guardProperty, QVariant::fromValue<QObject *>(this));
    heard();
    if (heardAt != 0)
        m_heardAt = heardAt;
    m_stall->setSingleShot(true);
    m_stall->setInterval(timing.stallMs);
    connect(m_stall, &QTimer::timeout, this, &RequestGuard::stalled);
    m_deadline->setSingleShot(true);
    m_deadline->setInterval(timing.requestMs);
    connect(m_deadline, &QTimer::timeout, this,
            [this] { refuse(408, "Request Timeout", "The request took too long and was dropped"); });
    connect(socket, &QIODevice::readyRead, this, &RequestGuard::readable);
    connect(socket, &QAbstractSocket::disconnected, this, &RequestGuard::closed);
    // A peer that reads its answer is not quiet.
    connect(socket, &QIODevice::bytesWritten, this, [this] {
        if (!m_refused && !m_answering && m_counted == 0)
            m_stall->start();
    });
    // Waiting for its first request.
    m_stall->start();
}

RequestGuard::~RequestGuard()
{
    closed();
}

RequestGuard *RequestGuard::of(QTcpSocket *socket)
{
    return socket ? qobject_cast<RequestGuard *>(socket->property(guardProperty).value<QObject *>()) : nullptr;
}

void RequestGuard::requestTaken()
{
    reset();
    m_answering = true;
}

void RequestGuard::heard()
{
    m_heardAt = std::chrono::steady_clock::now().time_since_epoch().count();
}

void RequestGuard::closeAfterAnswer()
{
    if (m_closeAfter || m_refused || !m_open)
        return;
    m_closeAfter = true;
    stopReading();
}

void RequestGuard::replied()
{
    m_answering = false;
    heard();
    if (m_closeAfter && m_open && !m_refused) {
        closeOnceWritten();
        return;
    }
    // Bytes of a next request may have come meanwhile; their time-outs run already.
    if (m_open && !m_refused && m_counted == 0)
        m_stall->start();
}

void RequestGuard::reset()
{
    m_pending->bytes -= m_counted;
    m_counted = 0;
    m_inBody = false;
    m_headers.clear();
    m_bodyBytes = 0;
    m_stall->stop();
    m_deadline->stop();
}

void RequestGuard::closed()
{
    if (!m_open)
        return;
    m_open = false;
    reset();
}

void RequestGuard::drop()
{
    closed();
    // Nothing more is read of it, by the parser either (which may have asked for one
    // more read of what a pipelining client sent).
    disconnect(m_socket, &QIODevice::readyRead, nullptr, nullptr);
    m_socket->abort();
    // The parser lets go of a connection it gave up on only with its owner.
    m_socket->deleteLater();
}

void RequestGuard::count(qint64 bytes)
{
    m_counted += bytes;
    m_pending->bytes += bytes;
    m_pending->most = qMax(m_pending->most, m_pending->bytes);
}

void RequestGuard::stalled()
{
    if (m_counted > 0)
        refuse(408, "Request Timeout", "The request stalled and was dropped");
    else if (!m_answering)
        drop(); // nothing asked, nothing owed
}

void RequestGuard::readable()
{
    if (m_refused || m_closeAfter) {
        // What a refused or closing connection still sends is read a little at a time
        // and dropped.
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    if (m_socket->bytesToWrite() > kMaxUnreadBytes) {
        drop(); // it asks and asks, and reads nothing
        return;
    }
    // What the parser took in earlier reads it keeps in its request; its read
    // transaction need not keep it a second time (it is rolled back only to hand a
    // connection to a WebSocket server, which this service has not).
    if (m_socket->isTransactionStarted())
        m_socket->commitTransaction();
    // The bytes not read yet are those the parser is about to take.
    const QByteArray data = m_socket->peek(m_socket->bytesAvailable());
    if (data.isEmpty())
        return;
    heard();
    if (m_pending->bytes + data.size() > kMaxPendingBytes) {
        refuse(503, "Service Unavailable", "The service is busy; try again later");
        return;
    }
    if (m_counted == 0)
        m_deadline->start(); // the first bytes of a request
    count(data.size());
    m_stall->start();
    qsizetype bodyPart = data.size();
    if (!m_inBody) {
        const qsizetype before = m_headers.size();
        // Looks for the blank line from a few bytes back, in case it was cut between reads.
        const qsizetype from = qMax<qsizetype>(0, before - 3);
        m_headers.append(data.left(kMaxHeaderBytes + 4 - before));
        const qsizetype end = m_headers.indexOf("\r\n\r\n", from);
        if (end < 0 || end + 4 > kMaxHeaderBytes) {
            if (end >= 0 || m_headers.size() > kMaxHeaderBytes)
                refuse(431, "Request Header Fields Too Large", "The request headers are too large");
            return;
        }
        // What followed the blank line in this read is the body's beginning.
        bodyPart = data.size() - (end + 4 - before);
        m_headers.truncate(end + 4);
        m_inBody = true;
        headersEnded();
        if (m_refused)
            return;
    }
    m_bodyBytes += bodyPart;
    if (m_bodyBytes > kMaxBodyBytes + kMaxFramingBytes)
        refuse(413, "Payload Too Large", "The request body is too large");
}

void RequestGuard::headersEnded()
{
    // The request line is the first line that is not empty; its last word is the version.
    // Where the section read is not a request's from its start (the rest of a request
    // pipelined behind another), the version read before stays.
    qsizetype start = 0;
    while (start < m_headers.size() && (m_headers[start] == '\r' || m_headers[start] == '\n'))
        ++start;
    const QByteArray line = m_headers.mid(start, m_headers.indexOf('\n', start) - start).trimmed();
    const QByteArray version = line.mid(line.lastIndexOf(' ') + 1);
    if (line.count(' ') == 2 && version.startsWith("HTTP/"))
        m_version = version;
    const QByteArray length = headerValue(m_headers, "Content-Length");
    if (length.isNull())
        return;
    bool ok = false;
    const qint64 bytes = length.toLongLong(&ok);
    if (!ok || bytes < 0)
        refuse(400, "Bad Request", "The request has a bad Content-Length");
    else if (bytes > kMaxBodyBytes)
        refuse(413, "Payload Too Large", "The request body is too large");
}

void RequestGuard::refuse(int status, const char *reason, const char *message)
{
    if (m_refused || !m_open)
        return;
    m_refused = true;
    m_stall->stop();
    m_deadline->stop();
    m_headers.clear();
    m_socket->write(closingAnswer(status, reason, message));
    stopReading();
    closeOnceWritten();
}

void RequestGuard::stopReading()
{
    // The parser reads nothing more of this connection. What it took of the request so
    // far it keeps until the connection goes, so that stays counted until then; what
    // its read transaction holds is let go now. What came and what still comes is read
    // at most kLingerReadBytes at a time and dropped before the parser could see it.
    if (m_socket->isTransactionStarted())
        m_socket->commitTransaction();
    disconnect(m_socket, &QIODevice::readyRead, nullptr, nullptr);
    connect(m_socket, &QIODevice::readyRead, this, &RequestGuard::readable);
    m_socket->setReadBufferSize(kLingerReadBytes);
    m_socket->skip(m_socket->bytesAvailable());
}

void RequestGuard::closeOnceWritten()
{
    // Once the answer is out, the sending side is shut: a client still sending reads the
    // answer before the connection closes (a close with unread data would reset it and
    // lose the answer). A client that does not close goes after kLingerMs.
    auto shutWhenWritten = [this] {
        if (m_shut || m_socket->bytesToWrite() > 0)
            return;
        m_shut = true;
#ifdef Q_OS_UNIX
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
#else
        m_socket->disconnectFromHost();
#endif
    };
    connect(m_socket, &QAbstractSocket::bytesWritten, this, shutWhenWritten);
    m_socket->flush();
    shutWhenWritten();
    QTimer::singleShot(kLingerMs, this, &RequestGuard::drop);
}

int GuardedTcpServer::openConnections() const
{
    int open = 0;
    for (const auto &guard : m_guards)
        open += guard && guard->isOpen() ? 1 : 0;
    return open;
}

bool GuardedTcpServer::makeRoom()
{
    std::erase_if(m_guards, [](const QPointer<RequestGuard> &guard) { return !guard || !guard->isOpen(); });
    if (int(m_guards.size()) < m_maxConnections)
        return true;
    RequestGuard *quietest = nullptr;
    for (const auto &guard : m_guards) {
        if (!guard->canBeDropped())
            continue;
        if (!quietest || (guard->isRefused() && !quietest->isRefused())
            || (guard->isRefused() == quietest->isRefused() && guard->heardAt() < quietest->heardAt()))
            quietest = guard;
    }
    if (!quietest)
        return false;
    quietest->drop();
    std::erase(m_guards, QPointer<RequestGuard>(quietest));
    return true;
}

GuardedTcpServer::GuardedTcpServer(QObject *parent) : QTcpServer(parent), m_quietTurn(new QTimer(this))
{
    setListenBacklogSize(kListenBacklog);
    m_quietTurn->setSingleShot(true);
    m_quietTurn->setTimerType(Qt::PreciseTimer);
    connect(m_quietTurn, &QTimer::timeout, this, [this] {
        m_quietTimed = false;
        nextTurn();
    });
#ifdef Q_OS_LINUX
    m_watch = ::epoll_create1(EPOLL_CLOEXEC);
#endif
}

GuardedTcpServer::~GuardedTcpServer()
{
    stopAccepting();
    for (const Queued &queued : m_spoken)
        closeDescriptor(queued.descriptor);
    for (const Queued &queued : m_quiet)
        closeDescriptor(queued.descriptor);
#ifdef Q_OS_LINUX
    if (m_watch >= 0)
        ::close(m_watch);
#endif
}

bool GuardedTcpServer::listen(const QHostAddress &address, quint16 port)
{
    if (!QTcpServer::listen(address, port))
        return false;
    if (startAccepting())
        return true;
#ifdef Q_OS_LINUX
    // Accepted on this thread, as QTcpServer does: the watch is read here.
    if (m_watch >= 0 && !findChild<QSocketNotifier *>(QStringLiteral("watch"), Qt::FindDirectChildrenOnly)) {
        auto *notifier = new QSocketNotifier(m_watch, QSocketNotifier::Read, this);
        notifier->setObjectName(QStringLiteral("watch"));
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            std::lock_guard lock(m_lock);
            if (takeSpoken())
                awaitTurn();
        });
    }
#endif
    return true;
}

void GuardedTcpServer::close()
{
    stopAccepting();
    QTcpServer::close();
}

bool GuardedTcpServer::startAccepting()
{
#ifdef Q_OS_LINUX
    if (m_watch < 0 || m_accepting.joinable())
        return false;
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0)
        return false;
    // QTcpServer accepts nothing more itself.
    pauseAccepting();
    m_accepting = std::thread([this] { acceptLoop(); });
    return true;
#else
    return false;
#endif
}

void GuardedTcpServer::stopAccepting()
{
#ifdef Q_OS_LINUX
    if (!m_accepting.joinable())
        return;
    const quint64 one = 1;
    while (::write(m_wake, &one, sizeof one) < 0 && errno == EINTR) {
    }
    m_accepting.join();
    ::close(m_wake);
    m_wake = -1;
#endif
}

void GuardedTcpServer::acceptLoop()
{
#ifdef Q_OS_LINUX
    ::pthread_setname_np(::pthread_self(), "accepting"); // its name in a profile
    const int listening = int(socketDescriptor());
    std::vector<int> accepted;
    accepted.reserve(kAcceptedPerTurn);
    // False for a while once the system had no descriptor to spare: the connection
    // waits in the system's queue meanwhile.
    bool acceptable = true;
    for (;;) {
        pollfd polled[] = {{m_wake, POLLIN, 0}, {m_watch, POLLIN, 0}, {acceptable ? listening : -1, POLLIN, 0}};
        if (::poll(polled, std::size(polled), acceptable ? -1 : 100) < 0 && errno != EINTR)
            return;
        if (polled[0].revents)
            return;
        acceptable = true;
        // As many as wait, a bounded number at a time so that those watched are seen to
        // between them.
        while (polled[2].revents && int(accepted.size()) < kAcceptedPerTurn) {
            const int descriptor = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (descriptor >= 0) {
                accepted.push_back(descriptor);
            } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                acceptable = false;
                break;
            } else if (errno != EINTR && errno != ECONNABORTED) {
                break; // none waiting
            }
        }
        bool queued = false;
        {
            std::lock_guard lock(m_lock);
            for (const int descriptor : accepted)
                queueAccepted(descriptor);
            takeSpoken();
            // Quiet ones wait for their time, and a turn timed for them comes anyway.
            queued = !m_spoken.empty() || (!m_quiet.empty() && !m_quietTimed);
        }
        accepted.clear();
        if (queued)
            awaitTurn();
    }
#endif
}

void GuardedTcpServer::queueAccepted(qintptr descriptor)
{
    const auto now = std::chrono::steady_clock::now();
    if (hasSpoken(descriptor)) {
        m_spoken.push_back({descriptor, now, false});
        return;
    }
    // Room is made by the one queued longest that is still quiet (one that spoke since
    // and is not told yet goes up instead).
    while (int(m_quiet.size()) >= kMaxQueuedQuiet) {
        const Queued quietest = m_quiet.front();
        m_quiet.pop_front();
        unwatch(quietest.descriptor);
        if (hasSpoken(quietest.descriptor)) {
            m_spoken.push_back(quietest);
        } else {
            resetDescriptor(quietest.descriptor);
            break;
        }
    }
    queueQuiet(descriptor);
}

void GuardedTcpServer::queueQuiet(qintptr descriptor)
{
    // One that cannot be watched is opened in the next turn, to be read at all.
    m_quiet.push_back({descriptor, std::chrono::steady_clock::now(), watch(descriptor)});
}

bool GuardedTcpServer::watch(qintptr descriptor)
{
#ifdef Q_OS_LINUX
    // Once: the connection is taken out of the watch as soon as it speaks.
    epoll_event event{};
    event.events = EPOLLIN | EPOLLONESHOT;
    event.data.fd = int(descriptor);
    return m_watch >= 0 && ::epoll_ctl(m_watch, EPOLL_CTL_ADD, int(descriptor), &event) == 0;
#else
    Q_UNUSED(descriptor);
    return false;
#endif
}

void GuardedTcpServer::unwatch(qintptr descriptor)
{
#ifdef Q_OS_LINUX
    if (m_watch >= 0)
        ::epoll_ctl(m_watch, EPOLL_CTL_DEL, int(descriptor), nullptr);
#else
    Q_UNUSED(descriptor);
#endif
}

bool GuardedTcpServer::takeSpoken()
{
    bool taken = false;
#ifdef Q_OS_LINUX
    if (m_watch < 0)
        return false;
    epoll_event events[64];
    for (int count = int(std::size(events)); count == int(std::size(events));) {
        count = ::epoll_wait(m_watch, events, int(std::size(events)), 0);
        for (int i = 0; i < count; ++i) {
            const qintptr descriptor = events[i].data.fd;
            const auto queued = std::find_if(m_quiet.begin(), m_quiet.end(),
                                             [descriptor](const Queued &q) { return q.descriptor == descriptor; });
            if (queued == m_quiet.end())
                continue; // taken out meanwhile
            const Queued spoke = *queued;
            m_quiet.erase(queued);
            if (hasSpoken(descriptor)) {
                m_spoken.push_back(spoke);
                taken = true;
            } else {
                resetDescriptor(descriptor); // gone without a word: nothing is owed
            }
        }
    }
#endif
    return taken;
}

void GuardedTcpServer::awaitTurn()
{
    // From either thread.
    if (m_turnAwaited.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &GuardedTcpServer::nextTurn, Qt::QueuedConnection);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    // QTcpServer accepts until the system has no more, which a storm can make last as
    // long as the storm: past kAcceptedPerTurn it is held (it accepts none while it may
    // hold none pending) until the next turn.
    if (++m_acceptedThisTurn >= kAcceptedPerTurn && maxPendingConnections() > 0) {
        m_heldMaxPending = maxPendingConnections();
        setMaxPendingConnections(0);
    }
    // One that has spoken is opened first. A quiet one is queued and watched, to be told
    // apart as soon as it speaks; with kMaxQueuedQuiet queued it is turned away at once,
    // at the least cost: a storm of them costs little more than their accepting.
    {
        std::lock_guard lock(m_lock);
        if (hasSpoken(descriptor)) {
            m_spoken.push_back({descriptor, std::chrono::steady_clock::now(), false});
        } else if (int(m_quiet.size()) >= kMaxQueuedQuiet) {
            resetDescriptor(descriptor);
        } else {
            queueQuiet(descriptor);
        }
    }
    awaitTurn();
}

void GuardedTcpServer::nextTurn()
{
    m_turnAwaited = false;
    m_acceptedThisTurn = 0;
    const bool acceptingHeld = maxPendingConnections() == 0;
    if (acceptingHeld)
        setMaxPendingConnections(m_heldMaxPending);
    std::vector<Queued> opening;
    bool more = false;
    {
        std::lock_guard lock(m_lock);
        if (!m_accepting.joinable())
            takeSpoken();
        for (int taken = 0; taken < kOpenedPerTurn && !m_spoken.empty(); ++taken) {
            opening.push_back(m_spoken.front());
            m_spoken.pop_front();
        }
        const auto now = std::chrono::steady_clock::now();
        const auto wait = m_quietWait.load();
        for (int taken = 0; taken < kQuietOpenedPerTurn && !m_quiet.empty() && m_quiet.front().due(wait) <= now;
             ++taken) {
            opening.push_back(m_quiet.front());
            m_quiet.pop_front();
        }
        for (const Queued &queued : opening)
            unwatch(queued.descriptor);
        const bool quietDue = !m_quiet.empty() && m_quiet.front().due(wait) <= now;
        more = !m_spoken.empty() || quietDue;
        if (!m_quiet.empty() && !quietDue) {
            // Queued in order, and each waits as long: the first is due first.
            m_quietTimed = true;
            m_quietTurn->start(std::chrono::ceil<std::chrono::milliseconds>(m_quiet.front().due(wait) - now));
        } else if (m_quiet.empty() && m_quietTimed) {
            // Timed for one that is gone: the next one queued asks for a turn of its own.
            m_quietTurn->stop();
            m_quietTimed = false;
        }
    }
    // Last heard from when they were made.
    for (const Queued &queued : opening)
        open(queued.descriptor, queued.made.time_since_epoch().count());
    if (acceptingHeld && isListening())
        resumeAccepting();
    if (more)
        awaitTurn();
}

void GuardedTcpServer::open(qintptr descriptor, qint64 madeAt)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        closeDescriptor(descriptor);
        delete socket;
        return;
    }
    if (!makeRoom()) {
        // Every connection is owed an answer: this one is answered at once and closed,
        // unread.
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(closingAnswer(503, "Service Unavailable", "The service is busy; try again later"));
        socket->disconnectFromHost();
        return;
    }
    m_guards.emplace_back(new RequestGuard(socket, &m_pending, m_timing, madeAt));
    addPendingConnection(socket);
}
