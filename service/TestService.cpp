/*
 * Serves a scriptable imitation of the HTTP API on the loopback interface for tests. handleRequest
 * records each request and parses its path into an operation and arguments, then looks up the
 * operation's Script. Depending on the script it holds the socket unanswered, streams a long reply
 * through Stream, or builds a Reply from answer(). answer() returns a fixed reply or goes through
 * route, which runs the ops handlers over the shared m_data, and then applyFault. Each
 * connection's RequestGuard is told requestTaken, then closeAfterAnswer when needed, then replied
 * once the answer is written. Recorded requests are bounded in count and bytes.
 */
#include "TestService.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "RequestGuard.h"
#include "ops/Ops.h"

using Json = nlohmann::ordered_json;

namespace {
QString methodText(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    default: return QStringLiteral("OTHER");
    }
}

Json envelope(int status, const char *message)
{
    // The JSON shape the service's replies share: {"status": ..., "message": ...}.
    return Json{{"status", status}, {"message", message}};
}

QByteArray dump(const Json &j)
{
    return QByteArray::fromStdString(j.dump());
}

// Whether the Connection header of a request names `option` among its options.
bool connectionNames(const QHttpServerRequest &request, const char *option)
{
    // Both repeated Connection headers and comma lists are searched, case-insensitively, so
    // "Keep-Alive, Upgrade" names keep-alive.
    for (const auto &header : request.headers()) {
        if (header.first.compare("Connection", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &given : header.second.split(','))
            if (given.trimmed().compare(option, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

// How a request wants its connection after the answer. HTTP/1.1 keeps it unless
// "close" is among the Connection options; HTTP/1.0 closes it unless "keep-alive" is
// (and "close" is not), and is told so in the answer. The parser does not give the
// version: the guard read it from the request line (none read: HTTP/1.1).
struct Persistence
{
    bool close = false;
    QByteArray header; // the answer's Connection header, when it has one
};

Persistence persistenceOf(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const RequestGuard *guard = RequestGuard::of(socket);
    const bool http10 = guard && guard->httpVersion() == "HTTP/1.0";
    // "close" wins for either version. An HTTP/1.1 request without it keeps the connection and
    // gets no Connection header.
    if (connectionNames(request, "close"))
        return {true, "close"};
    if (!http10)
        return {};
    if (connectionNames(request, "keep-alive"))
        return {false, "keep-alive"};
    return {true, "close"};
}
} // namespace

// ---- RecordedRequest --------------------------------------------------------------

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // The first header with a matching name, compared case-insensitively. An absent header and an
    // empty one both give an empty result, so hasHeader tells them apart.
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

RecordedRequest::Json RecordedRequest::json() const
{
    return ops::parseJson(body);
}

QStringList RecordedRequest::jsonKeys() const
{
    // ordered_json keeps the body's key order. A body that is not a JSON object gives no keys.
    QStringList keys;
    const Json j = json();
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it)
            keys << QString::fromStdString(it.key());
    return keys;
}

QList<RecordedRequest::Part> RecordedRequest::multipart() const
{
    QList<Part> parts;
    const QByteArray type = header("Content-Type");
    // The boundary runs from after "boundary=" to the end of the header; 9 is the length of
    // "boundary=".
    const int b = type.indexOf("boundary=");
    if (b < 0)
        return parts;
    QByteArray boundary = type.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    // Each pass starts at a delimiter. "--" right after it ends the body. Otherwise the part's
    // headers run up to the blank line, and its data runs up to the CRLF before the next
    // delimiter. A part with no blank line or no closing delimiter ends the parse.
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        // This step skips the CRLF that follows the delimiter.
        pos += 2; // CRLF
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            break;
        const qsizetype next = body.indexOf("\r\n" + delimiter, headerEnd);
        if (next < 0)
            break;
        Part part;
        // Header lines are split on LF and trimmed, which drops the CR.
        const QList<QByteArray> lines = body.mid(pos, headerEnd - pos).split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (line.toLower().startsWith("content-disposition:")) {
                // The key includes "; ", so looking for name does not match inside filename. The
                // value runs to the next quote, with no unescaping.
                auto param = [&line](const QByteArray &name, bool &found) -> QByteArray {
                    const QByteArray key = "; " + name + "=\"";
                    const int i = line.indexOf(key);
                    found = i >= 0;
                    if (!found)
                        return {};
                    const int start = i + key.size();
                    return line.mid(start, line.indexOf('"', start) - start);
                };
                bool found = false;
                part.name = param("name", found);
                // isFile is set whenever a filename parameter is present, even an empty one.
                part.fileName = param("filename", part.isFile);
            } else if (line.toLower().startsWith("content-type:")) {
                // 13 is the length of "content-type:".
                part.contentType = line.mid(13).trimmed();
            }
        }
        // The 4 skips the blank line between the part's headers and its data.
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        // This puts pos back at the start of the next delimiter, past the CRLF before it, for the
        // next pass.
        pos = next + 2;
    }
    return parts;
}

// Writes one streamed reply on its connection, as fast as the peer reads or a piece
// per interval, and counts the connection open until the peer closes it.
class TestService::Stream : public QObject
{
public:
    // The stream is a child of the socket, so it is destroyed with the socket. A negative byte
    // count means an endless reply, which can only be sent chunked because no Content-Length
    // exists. Pieces are at least one byte.
    Stream(TestService *service, const QString &operation, QTcpSocket *socket, const Script &script)
        : QObject(socket), m_service(service), m_operation(operation), m_socket(socket),
          m_total(script.streamBytes), m_chunked(script.streamChunked || script.streamBytes < 0),
          m_piece(qMax(1, script.streamChunk))
    {
        ++m_service->m_openStreams;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        head += m_chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                          : "Content-Length: " + QByteArray::number(m_total) + "\r\n";
        // The head is written straight to the socket, outside any QHttpServerResponder.
        socket->write(head + "\r\n");
        connect(socket, &QTcpSocket::disconnected, this, &Stream::closed);
        connect(socket, &QAbstractSocket::errorOccurred, this, &Stream::closed);
        // With an interval a timer sends one piece per tick. Otherwise each bytesWritten refills
        // the socket.
        if (script.streamIntervalMs > 0) {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this] { writePiece(); });
            timer->start(script.streamIntervalMs);
        } else {
            connect(socket, &QTcpSocket::bytesWritten, this, &Stream::fill);
        }
        writePiece();
    }
    // If the socket is destroyed without a disconnected signal, the count still goes down here.
    ~Stream() override { closed(); }
    // The service is going: nothing more is counted.
    void detach()
    {
        // With m_open false, the destructor's closed() neither counts nor emits.
        m_open = false;
        m_service = nullptr;
    }

private:
    // The body is framed as the JSON {"status":200,"message":"xxx..."}. The prefix opens the first
    // piece and the suffix closes the last.
    static constexpr const char *prefix = R"({"status":200,"message":")";
    static constexpr const char *suffix = R"("})";

    void fill()
    {
        // Keeps about a megabyte on its way: what the peer does not read waits in the kernel.
        while (m_open && !finished() && m_socket->bytesToWrite() < 1024 * 1024)
            writePiece();
    }
    // An endless stream, with a negative total, is never finished.
    bool finished() const { return m_total >= 0 && m_sent >= m_total; }
    void writePiece()
    {
        if (!m_open || finished() || m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray data;
        const qsizetype suffixSize = qsizetype(qstrlen(suffix));
        if (m_sent == 0)
            data = prefix;
        // Example with total 100 and piece 64. The first piece is the 25-byte prefix plus 39 x, 64
        // bytes in all. The second has room min(64, 100-64-2)=34 and then the 2-byte suffix, which
        // brings the sent count to exactly 100.
        qint64 room = m_piece - data.size();
        if (m_total >= 0)
            room = qMin(room, m_total - m_sent - data.size() - suffixSize);
        if (room > 0)
            data.append(QByteArray(room, 'x'));
        if (m_total >= 0 && m_sent + data.size() + suffixSize >= m_total)
            data.append(suffix);
        m_sent += data.size();
        if (m_chunked) {
            // Chunk sizes are in hex, and the final piece is followed by the zero-length chunk
            // that ends the reply.
            m_socket->write(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
            if (finished())
                m_socket->write("0\r\n\r\n");
        } else {
            m_socket->write(data);
        }
    }
    void closed()
    {
        // Runs at most once, whether from a disconnect, an error or the destructor.
        if (!m_open)
            return;
        m_open = false;
        if (m_service) {
            --m_service->m_openStreams;
            Q_EMIT m_service->streamClosed(m_operation);
        }
    }

    // Becomes null if the service is destroyed while the stream lives on.
    QPointer<TestService> m_service;
    QString m_operation;
    QTcpSocket *m_socket;
    qint64 m_total;
    bool m_chunked;
    qint64 m_piece;
    qint64 m_sent = 0;
    bool m_open = true;
};

// ---- TestService ------------------------------------------------------------------

TestService::TestService(ServiceData data, QObject *parent)
    : QAbstractHttpServer(parent), m_data(std::move(data))
{
}

TestService::~TestService()
{
    // Streams belong to their sockets and may outlive the service, so each live one is detached
    // rather than deleted. Null entries are skipped.
    for (auto &stream : m_streams)
        if (stream)
            stream->detach();
    for (auto &socket : m_held)
        if (socket)
            socket->abort();
}

bool TestService::start(quint16 port)
{
    // Every connection is bounded from its first byte (RequestGuard).
    auto *server = new GuardedTcpServer(this);
    // The server listens on loopback only. Port 0 lets the system choose, and serverPort() reports
    // the choice.
    if (!server->listen(QHostAddress::LocalHost, port)) {
        delete server;
        m_port = 0;
        return false;
    }
    bind(server);
    m_guarded = server;
    m_port = server->serverPort();
    return true;
}

qint64 TestService::pendingRequestBytes() const
{
    // Zero before start() has succeeded.
    return m_guarded ? m_guarded->pendingBytes() : 0;
}

QUrl TestService::apiBaseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(m_port));
}

QUrl TestService::advertBaseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/images/Advert/").arg(m_port));
}

void TestService::setFault(const QString &operation, Fault fault, int httpStatus)
{
    // A fault replaces any fixed or streamed reply, while a delay set for the operation stays.
    Script &s = m_scripts[operation];
    s.fault = fault;
    s.httpStatus = httpStatus;
    s.fixed = false;
    s.streamed = false;
}

void TestService::setReply(const QString &operation, int httpStatus, const QByteArray &body,
                           const QByteArray &contentType)
{
    Script &s = m_scripts[operation];
    s.fault = Fault::None;
    // A fixed reply skips routing and faults; answer() only applies the body-size limit before it.
    s.fixed = true;
    s.streamed = false;
    s.reply = Reply{httpStatus, body, contentType};
}

void TestService::setReply(const QString &operation, const Json &body, int httpStatus)
{
    setReply(operation, httpStatus, dump(body));
}

void TestService::setRedirect(const QString &operation, const QUrl &location, int httpStatus)
{
    // The redirect has an empty body, and the target goes in the Location header.
    setReply(operation, httpStatus, QByteArray(), "text/plain");
    m_scripts[operation].reply.location = location.toEncoded();
}

void TestService::setDelay(const QString &operation, int ms)
{
    // The delay survives setFault and setReply. Only clearScripts removes it.
    m_scripts[operation].delayMs = ms;
}

void TestService::clearScripts()
{
    m_scripts.clear();
}

QList<RecordedRequest> TestService::requests(const QString &operation) const
{
    QList<RecordedRequest> out;
    // Only requests that were recorded and not yet evicted are returned.
    for (const auto &r : m_requests)
        if (r.operation == operation)
            out.append(r);
    return out;
}

RecordedRequest TestService::lastRequest() const
{
    return m_requests.isEmpty() ? RecordedRequest() : m_requests.constLast();
}

int TestService::requestCount(const QString &operation) const
{
    if (operation.isEmpty())
        return int(m_requests.size());
    return int(requests(operation).size());
}

int TestService::repliedCount(const QString &operation) const
{
    // Counts answers actually written, so held sockets, streams and delayed answers not yet sent
    // are not included.
    if (!operation.isEmpty())
        return m_replied.value(operation);
    int n = 0;
    for (int count : m_replied)
        n += count;
    return n;
}

const char *TestService::listKey(const QString &op)
{
    // The key of the list or result in each operation's answer, which the faults empty or spoil.
    // For other operations this is nullptr, and the faults leave the body's lists alone.
    static const QHash<QString, const char *> keys = {
        {QStringLiteral("login"), "loginResult"},
        {QStringLiteral("registration"), "userResult"},
        {QStringLiteral("fetch-states"), "states"},
        {QStringLiteral("fetch-cities"), "cities"},
        {QStringLiteral("fetch-centre"), "centre"},
        {QStringLiteral("advert"), "advertResult"},
        {QStringLiteral("getContest"), "result"},
        {QStringLiteral("question_by_contest"), "questionresult"},
        {QStringLiteral("get_contest_question_report"), "results"},
        {QStringLiteral("getContestLeaderBoard"), "result"},
        {QStringLiteral("get_winner_by_contest"), "result"},
        {QStringLiteral("get_notification"), "result"},
        {QStringLiteral("profile"), "result"},
        {QStringLiteral("update_profile"), "result"},
    };
    return keys.value(op, nullptr);
}

bool TestService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const Persistence persistence = persistenceOf(request, socket);
    const bool close = persistence.close;
    // The guard learns of the request before anything else, so it can apply its own limits and
    // close after the answer when asked.
    if (auto *guard = RequestGuard::of(socket)) {
        guard->requestTaken();
        if (close)
            guard->closeAfterAnswer();
    }
    RecordedRequest r;
    r.method = methodText(request.method());
    r.path = request.url().path();
    r.headers = request.headers();
    r.body = request.body();

    QStringList args;
    // "/api/login/5" gives operation "login" with args ["5"]. Other paths leave the operation
    // empty, and route answers 404.
    if (r.path.startsWith(QLatin1String("/api/"))) {
        args = r.path.mid(5).split(QLatin1Char('/'));
        r.operation = args.takeFirst();
    } else if (r.path.startsWith(QLatin1String("/images/Advert/"))) {
        r.operation = QStringLiteral("images");
        args = QStringList{r.path.mid(15)};
    } else if (r.path.startsWith(QLatin1String("/images/profile/"))) {
        r.operation = QStringLiteral("profile_images");
        args = QStringList{r.path.mid(16)};
    }
    record(r);
    if (m_verbose)
        std::fprintf(stderr, "%s %s\n", qPrintable(r.method), qPrintable(r.path));

    // An unscripted operation gets a default Script.
    const Script script = m_scripts.value(r.operation);
    Q_EMIT requestReceived(r.operation);

    if (script.fault == Fault::NoReply) {
        // The socket is kept, and nothing is ever written to it. Returning true stops the server
        // from answering on its own.
        m_held.emplace_back(socket);
        return true;
    }
    if (script.streamed) {
        startStream(r.operation, socket, script);
        return true;
    }
    const Reply reply = answer(r, args, script);

    const QString operation = r.operation;
    // The reply is captured by value so a delayed answer still has it. The socket is held by a
    // QPointer because it may be gone when the answer is written.
    auto respond = [this, reply, operation, connection = persistence.header,
                    socket = QPointer<QTcpSocket>(socket)](QHttpServerResponder &responder) {
        const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
        responder.writeStatusLine(status);
        responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        responder.writeHeader("Content-Type", reply.contentType);
        if (!reply.location.isEmpty())
            responder.writeHeader("Location", reply.location);
        if (!connection.isEmpty())
            responder.writeHeader("Connection", connection);
        responder.writeBody(reply.body);
        // An answer counts only once it has been written.
        m_replied[operation] += 1;
        if (auto *guard = RequestGuard::of(socket))
            guard->replied();
    };
    if (script.delayMs > 0) {
        // The responder is made now, while the request is current, and shared so that the timer
        // lambda can be copied. The answer is skipped if the socket has gone in the meantime.
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(script.delayMs, this, [responder, guard, respond] {
            if (guard)
                respond(*responder);
        });
        return true;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    respond(responder);
    return true;
}

TestService::Reply TestService::answer(const RecordedRequest &r, const QStringList &args,
                                       const Script &script)
{
    // The size limit comes first and applies even to fixed replies.
    if (r.body.size() > kMaxBodyBytes)
        return Reply{413, dump(envelope(413, "The request body is too large"))};
    if (script.fixed)
        return script.reply;
    // No handler may end the service: whatever one throws is the request's fault.
    try {
        // Any exception from routing or from applying a fault becomes a 400 reply.
        return applyFault(r.operation, script, route(r, args));
    } catch (const std::exception &e) {
        if (m_verbose)
            std::fprintf(stderr, "  bad request: %s\n", e.what());
        return Reply{400, dump(envelope(400, "Bad request"))};
    }
}

void TestService::record(const RecordedRequest &r)
{
    if (!m_recording)
        return;
    m_requests.append(r);
    // Bodies are cut to kMaxRecordedBody before counting. Then the oldest requests are evicted
    // until both the count and the byte limits hold.
    if (r.body.size() > kMaxRecordedBody)
        m_requests.last().body = r.body.left(kMaxRecordedBody);
    m_recordedBytes += m_requests.last().body.size();
    while (m_requests.size() > kMaxRecorded || m_recordedBytes > kMaxRecordedBytes) {
        m_recordedBytes -= m_requests.constFirst().body.size();
        m_requests.removeFirst();
    }
}

void TestService::startStream(const QString &operation, QTcpSocket *socket, const Script &script)
{
    // The stream is owned by its socket; this list only tracks it so the destructor can detach it.
    m_streams.emplace_back(new Stream(this, operation, socket, script));
}

void TestService::setStreamedReply(const QString &operation, qint64 bytes, bool chunked, int chunkBytes,
                                   int intervalMs)
{
    Script &s = m_scripts[operation];
    s.fault = Fault::None;
    s.fixed = false;
    s.streamed = true;
    // A negative byte count makes the reply endless and chunked, whatever `chunked` says.
    s.streamBytes = bytes;
    s.streamChunked = chunked;
    s.streamChunk = chunkBytes;
    s.streamIntervalMs = intervalMs;
}

void TestService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Unknown paths follow the same guard order as handleRequest: requestTaken, then
    // closeAfterAnswer when needed, then replied.
    const Persistence persistence = persistenceOf(request, socket);
    if (auto *guard = RequestGuard::of(socket)) {
        guard->requestTaken();
        if (persistence.close)
            guard->closeAfterAnswer();
    }
    if (!persistence.header.isEmpty())
        makeResponder(request, socket).write({{"Connection", persistence.header}},
                                             QHttpServerResponder::StatusCode::NotFound);
    else
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    if (auto *guard = RequestGuard::of(socket))
        guard->replied();
}

TestService::Reply TestService::applyFault(const QString &operation, const Script &script,
                                           Reply normal) const
{
    const char *key = listKey(operation);
    switch (script.fault) {
    case Fault::None:
    // NoReply sockets are held before answer() runs, so this case only passes the reply through.
    case Fault::NoReply: return normal;
    case Fault::HttpStatus:
        return Reply{script.httpStatus, dump(envelope(script.httpStatus, "Something went wrong"))};
    case Fault::StatusNotOk: {
        Json j = envelope(400, "Request refused");
        if (key)
            j[key] = Json::array();
        return Reply{200, dump(j)};
    }
    case Fault::NotJson:
        return Reply{200, "<html><body>Service unavailable</body></html>", "text/html"};
    case Fault::WrongKind:
    case Fault::EmptyList: {
        // WrongKind and EmptyList rewrite the normal body. A body that is not a JSON object, such
        // as image bytes, comes back unchanged.
        Json j = ops::parseJson(normal.body);
        if (!j.is_object())
            return normal;
        if (script.fault == Fault::EmptyList) {
            if (key)
                j[key] = Json::array();
        } else {
            if (key)
                j[key] = "not a list";
            // WrongKind also makes "message" a number, not a string.
            j["message"] = 42;
        }
        return Reply{normal.status, dump(j), normal.contentType};
    }
    }
    return normal;
}

TestService::Reply TestService::route(const RecordedRequest &r, QStringList args)
{
    const bool isGet = r.method == QLatin1String("GET");
    const bool multipart = r.operation == QLatin1String("update_profile");
    Json body;
    // Image paths skip the /api/ check and the JSON body. update_profile is multipart, so its body
    // stays null.
    if (r.operation != QLatin1String("images") && r.operation != QLatin1String("profile_images")) {
        if (!r.path.startsWith(QLatin1String("/api/")))
            return Reply{404, dump(envelope(404, "Not found"))};
        if (!isGet && !multipart) {
            bool tooDeep = false;
            body = ops::parseJson(r.body, &tooDeep);
            if (tooDeep)
                return Reply{400, dump(envelope(400, "The request body is nested too deeply"))};
            if (body.is_discarded() || !body.is_object())
                return Reply{400, dump(envelope(400, "The request body is not a JSON object"))};
        }
    }
    ops::Request req{m_data, r, r.operation, args, body, isGet,
                     QStringLiteral("http://127.0.0.1:%1/").arg(m_port)};
    using Handler = std::optional<ops::Reply> (*)(ops::Request &);
    // The handlers are tried in this order, and the first one that returns a reply wins.
    static const Handler handlers[] = {ops::accounts, ops::places,      ops::shell,
                                       ops::contests, ops::contestGame, ops::profile};
    for (Handler h : handlers)
        if (auto reply = h(req))
            return Reply{reply->status, reply->body, reply->contentType};
    // With no handler matched, a GET for a named operation gets 405 and anything else gets 404.
    const int status = isGet && !r.operation.isEmpty() ? 405 : 404;
    return Reply{status, dump(envelope(status, "Not found"))};
}
