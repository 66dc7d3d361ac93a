#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// Qt HttpServer 6.4 reads all a connection sends into its request parser and hands a
// request over only once it is whole, with no bound of its own on the header section
// or on the body. So the local service sees every byte first: each connection is
// followed by a RequestGuard, whose readyRead comes before the parser's. A request
// whose header section passes kMaxHeaderBytes (431), whose announced or received body
// passes kMaxBodyBytes (413), that would raise what all unfinished requests hold past
// kMaxPendingBytes (503), or that stalls for kStallMs with nothing new (408) gets that
// answer at once and its connection is closed: what is still on its way is dropped
// unread and never reaches the parser.
//
// The guard counts from the end of one request (handed over) to the next, so a client
// that pipelines requests has them counted together.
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
    // How long a refused connection is read (and dropped) before it is closed.
    static constexpr int kLingerMs = 2000;

    // Follows `socket` (and becomes its child). `pending` is the count of bytes of
    // unfinished requests shared by the connections of one server; `stallMs` is
    // kStallMs unless a test shortens it.
    RequestGuard(QTcpSocket *socket, qint64 *pending, int stallMs = kStallMs);
    ~RequestGuard() override;

    // The guard of a connection, if it has one.
    static RequestGuard *of(QTcpSocket *socket);

    // The request on this connection was handed over: counting starts afresh.
    void requestTaken();

private:
    void readable();
    void refuse(int status, const char *reason, const char *message);
    void count(qint64 bytes);
    void reset();
    void headersEnded();

    QTcpSocket *m_socket;
    qint64 *m_pending;
    QTimer *m_stall;
    bool m_refused = false;
    bool m_shut = false;
    bool m_inBody = false;
    QByteArray m_headers;   // the header section so far (at most kMaxHeaderBytes + a read)
    qint64 m_bodyBytes = 0;
    qint64 m_counted = 0;   // what this connection adds to *m_pending
};

// A QTcpServer whose connections are followed by a RequestGuard from their first byte.
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    using QTcpServer::QTcpServer;
    // Bytes held by the unfinished requests of all connections.
    qint64 pendingBytes() const { return m_pending; }
    // How long a request may stall, for the connections that come from now on.
    void setStallMs(int ms) { m_stallMs = ms; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 m_pending = 0;
    int m_stallMs = RequestGuard::kStallMs;
};
