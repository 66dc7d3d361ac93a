#include "RequestGuard.h"

#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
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
} // namespace

RequestGuard::RequestGuard(QTcpSocket *socket, qint64 *pending, int stallMs)
    : QObject(socket), m_socket(socket), m_pending(pending), m_stall(new QTimer(this))
{
    socket->setProperty(guardProperty, QVariant::fromValue<QObject *>(this));
    m_stall->setSingleShot(true);
    m_stall->setInterval(stallMs);
    connect(m_stall, &QTimer::timeout, this,
            [this] { refuse(408, "Request Timeout", "The request stalled and was dropped"); });
    connect(socket, &QIODevice::readyRead, this, &RequestGuard::readable);
    connect(socket, &QAbstractSocket::disconnected, this, &RequestGuard::reset);
}

RequestGuard::~RequestGuard()
{
    reset();
}

RequestGuard *RequestGuard::of(QTcpSocket *socket)
{
    return socket ? qobject_cast<RequestGuard *>(socket->property(guardProperty).value<QObject *>()) : nullptr;
}

void RequestGuard::requestTaken()
{
    reset();
}

void RequestGuard::reset()
{
    *m_pending -= m_counted;
    m_counted = 0;
    m_inBody = false;
    m_headers.clear();
    m_bodyBytes = 0;
    m_stall->stop();
}

void RequestGuard::count(qint64 bytes)
{
    m_counted += bytes;
    *m_pending += bytes;
}

void RequestGuard::readable()
{
    if (m_refused) {
        // Nothing more of this connection is read.
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    // The bytes not read yet are those the parser is about to take.
    const QByteArray data = m_socket->peek(m_socket->bytesAvailable());
    if (data.isEmpty())
        return;
    if (*m_pending + data.size() > kMaxPendingBytes) {
        refuse(503, "Service Unavailable", "The service is busy; try again later");
        return;
    }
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
    if (m_refused)
        return;
    m_refused = true;
    m_stall->stop();
    const QByteArray body = QByteArray(R"({"status":)") + QByteArray::number(status) + R"(,"message":")" + message
        + R"("})";
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                    + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                    + "\r\nConnection: close\r\n\r\n" + body);
    // What came is dropped before the parser reads it, and so is what still comes. Once
    // the answer is out, the sending side is shut: a client still sending reads the
    // answer before the connection closes (a close with unread data would reset it and
    // lose the answer). A client that does not close goes after kLingerMs.
    m_socket->skip(m_socket->bytesAvailable());
    reset();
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
    QTimer::singleShot(kLingerMs, m_socket, [socket = m_socket] { socket->abort(); });
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    new RequestGuard(socket, &m_pending, m_stallMs);
    addPendingConnection(socket);
}
