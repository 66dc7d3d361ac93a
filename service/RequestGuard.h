#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class QTcpSocket;
class QTimer;

// Qt HttpServer 6.4 reads all a connection sends into its request parser and hands a
// request over only once it is whole, with no bound of its own on the header section
// or on the body, and keeps every connection open for as long as its peer does. So
// the local service sees every byte first: each connection is followed by a
// RequestGuard, whose readyRead comes before the parser's. A request whose header
// section passes kMaxHeaderBytes (431), whose announced or received body passes
// kMaxBodyBytes (413), that would raise what all unfinished requests hold past
// kMaxPendingBytes (503), that stalls for kStallMs with nothing new (408) or that is
// not whole kRequestMs after its first byte (408) gets that answer at once and its
// connection is closed: what is still on its way is dropped unread and never reaches
// the parser. A connection with no request under way that sends nothing for kStallMs
// is closed without an answer, and so is one that goes on asking while more than
// kMaxUnreadBytes of its answers wait for it to read them.
//
// The guard counts from the end of one request (handed over) to the next, so a client
// that pipelines requests has them counted together. While a request is being
// answered no time-out runs (a reply may be delayed or streamed).
class RequestGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 8 * 1024 * 1024;
    // Chunk sizes and line ends of a chunked body beside its data.
    static constexpr qsizetype kMaxFramingBytes = 64 * 1024;
    static constexpr qint64 kMaxPendingBytes = 64 * 1024 * 1024;
    static constexpr int kStallMs = 15000;
    static constexpr int kRequestMs = 60000;
    // How much of what a refused connection still sends is read at a time (the rest
    // waits in the system's buffers). A connection that is not refused is read without
    // such a bound: the parser's read transaction holds what it read until the request
    // is whole, and a full read buffer would stop the reading for good.
    static constexpr qint64 kLingerReadBytes = 64 * 1024;
    // How long a refused connection is read (and dropped) before it is closed.
    static constexpr int kLingerMs = 2000;
    // Answers written and not yet taken by a client that goes on asking: past this, it
    // is closed.
    static constexpr qint64 kMaxUnreadBytes = 16 * 1024 * 1024;

    // Bytes of unfinished requests shared by the connections of one server: now, and
    // the most they came to.
    struct Pending
    {
        qint64 bytes = 0;
        qint64 most = 0;
    };

    struct Timing
    {
        int stallMs = kStallMs;
        int requestMs = kRequestMs;
    };

    // Follows `socket` (and becomes its child), counting in `pending`; the connection
    // was last heard from at `heardAt` (heardAt()'s clock), or now where that is 0.
    RequestGuard(QTcpSocket *socket, Pending *pending, Timing timing, qint64 heardAt = 0);
    ~RequestGuard() override;

    // The guard of a connection, if it has one.
    static RequestGuard *of(QTcpSocket *socket);

    // The request on this connection was handed over: counting starts afresh, and no
    // time-out runs until replied().
    void requestTaken();
    // The request handed over asked for the connection to be closed after its answer:
    // nothing more is read of it (a request sent after it is dropped unread).
    void closeAfterAnswer();
    // The answer to the request handed over is written: the connection waits for its
    // next request, or is closed once the answer is out if its request asked for that.
    void replied();

    // Still open (not closed by either side).
    bool isOpen() const { return m_open; }
    // Refused or waiting for a request: closing it loses no answer the service owes.
    bool canBeDropped() const { return m_open && (m_refused || !m_answering); }
    bool isRefused() const { return m_refused; }
    // The version named by the latest request line read whole on this connection
    // ("HTTP/1.0", "HTTP/1.1"), empty before one is. A request pipelined behind another
    // in the same read is counted with it and not read apart: it is taken to be of the
    // same version.
    QByteArray httpVersion() const { return m_version; }
    // When the connection last sent a byte (or was opened, or answered), on a monotonic
    // clock: the smaller, the quieter. Read without asking the clock.
    qint64 heardAt() const { return m_heardAt; }
    // Closes the connection at once.
    void drop();

private:
    void readable();
    void refuse(int status, const char *reason, const char *message);
    void stalled();
    void count(qint64 bytes);
    void reset();
    void closed();
    void headersEnded();
    void heard();
    void stopReading();
    void closeOnceWritten();

    QTcpSocket *m_socket;
    Pending *m_pending;
    QTimer *m_stall;
    QTimer *m_deadline;
    qint64 m_heardAt = 0;
    bool m_open = true;
    bool m_answering = false;
    bool m_refused = false;
    bool m_closeAfter = false;
    bool m_shut = false;
    bool m_inBody = false;
    QByteArray m_headers;   // the header section so far (at most kMaxHeaderBytes + a read)
    QByteArray m_version;
    qint64 m_bodyBytes = 0;
    qint64 m_counted = 0;   // what this connection adds to m_pending->bytes
};

// A QTcpServer whose connections are followed by a RequestGuard from their first byte,
// with at most kMaxConnections open at once: a connection past it takes the place of
// the one that has been quiet longest among those the service owes no answer (a
// refused one first), and is itself refused with 503 when there is none.
//
// A storm of new connections must not keep a request waiting. Connections are
// accepted as they come, at most kAcceptedPerTurn in a turn of the event loop (more
// would keep everything else waiting for as long as the storm lasts), and queued,
// unopened. A turn opens those that have sent something first, at most kOpenedPerTurn
// of them, and at most kQuietOpenedPerTurn of the others, so that a connection opened
// is read before newer ones could push it out. The quiet ones queued are watched (where
// the system can) and move up as soon as they speak; with kMaxQueuedQuiet of them
// queued, a new quiet one is reset at once, which costs the service the least.
//
// Where the system can watch them (Linux), connections are accepted on a thread of the
// server's own instead, as fast as they come: a storm then never fills the system's
// queue of connections waiting to be accepted (a connection that finds it full waits a
// second or more for its next try), however busy the server's thread is. That thread
// keeps the queue of quiet ones and watches them; the server's thread opens those that
// have spoken and quiet ones in their turn, as above. There, with kMaxQueuedQuiet
// queued, the one queued longest is reset to make room for a new one: a connection is
// accepted as soon as it is made, and a good one has had no time to speak yet.
// That thread starts with listen() and ends with close() (or the server).
//
// A quiet connection that is watched is opened only once it has waited kQuietWaitMs
// (and is opened at once if it speaks meanwhile): in a storm, such connections are
// reset or gone before then, and cost the server's thread nothing.
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 1000;
    static constexpr int kOpenedPerTurn = 128;
    static constexpr int kAcceptedPerTurn = 1024;
    static constexpr int kQuietOpenedPerTurn = 32;
    // As many as the system's queue holds: moved from there, they keep the time to speak
    // that they had there.
    static constexpr int kMaxQueuedQuiet = 4096;
    static constexpr int kListenBacklog = 4096;
    static constexpr int kQuietWaitMs = 250;

    explicit GuardedTcpServer(QObject *parent = nullptr);
    ~GuardedTcpServer() override;
    // QTcpServer's, with the accepting thread where there is one.
    bool listen(const QHostAddress &address = QHostAddress::Any, quint16 port = 0);
    void close();
    // Bytes held by the unfinished requests of all connections.
    qint64 pendingBytes() const { return m_pending.bytes; }
    qint64 mostPendingBytes() const { return m_pending.most; }
    // Connections open now.
    int openConnections() const;
    // Time-outs (RequestGuard) and the connection bound, for the connections that come
    // from now on; tests shorten them.
    void setStallMs(int ms) { m_timing.stallMs = ms; }
    void setRequestMs(int ms) { m_timing.requestMs = ms; }
    void setMaxConnections(int count) { m_maxConnections = count; }
    void setQuietWaitMs(int ms) { m_quietWait = std::chrono::milliseconds(ms); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    bool makeRoom();
    // Watches a queued quiet connection for its first bytes (false where the system has
    // no such watch: then it is opened in its turn as a quiet one).
    bool watch(qintptr descriptor);
    void unwatch(qintptr descriptor);
    // Moves the watched ones that spoke to m_spoken (true when there were any), and
    // closes those that went without a word.
    bool takeSpoken();
    void awaitTurn();
    // Opens a queued connection made at `madeAt` (RequestGuard::heardAt()'s clock) and
    // hands it over, followed: not when there is no room for it (then it is answered 503
    // and closed).
    void open(qintptr descriptor, qint64 madeAt);
    void nextTurn();
    // The accepting thread (Linux): started once listening, stopped before the
    // listening socket is closed.
    bool startAccepting();
    void stopAccepting();
    void acceptLoop();
    // On the accepting thread, with m_lock held: queues a connection just accepted.
    void queueAccepted(qintptr descriptor);
    // With m_lock held: queues a quiet one, watched where it can be.
    void queueQuiet(qintptr descriptor);

    RequestGuard::Pending m_pending;
    RequestGuard::Timing m_timing;
    int m_maxConnections = kMaxConnections;
    std::vector<QPointer<RequestGuard>> m_guards;
    // A connection accepted and not opened yet.
    struct Queued
    {
        qintptr descriptor;
        std::chrono::steady_clock::time_point made;
        bool watched;
        // When it is opened if still quiet.
        std::chrono::steady_clock::time_point due(std::chrono::steady_clock::duration wait) const
        {
            return watched ? made + wait : made;
        }
    };
    // Shared with the accepting thread, where there is one, under m_lock (the watch too).
    std::mutex m_lock;
    // Accepted, not opened yet: those that had sent something, and the others.
    std::deque<Queued> m_spoken;
    std::deque<Queued> m_quiet;
    std::atomic<bool> m_turnAwaited{false};
    std::atomic<std::chrono::steady_clock::duration> m_quietWait{std::chrono::milliseconds(kQuietWaitMs)};
    // A turn is timed for the quiet one queued longest.
    QTimer *m_quietTurn = nullptr;
    std::atomic<bool> m_quietTimed{false};
    std::thread m_accepting;
    int m_wake = -1; // tells the accepting thread to end
    int m_acceptedThisTurn = 0;
    int m_heldMaxPending = 0;
    int m_watch = -1; // the watch of the queued quiet connections, where there is one
};
