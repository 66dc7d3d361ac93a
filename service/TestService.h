#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "RequestGuard.h"
#include "ServiceData.h"

class QTcpSocket;
class QHttpServerResponder;

// What one request carried, as it arrived.
struct RecordedRequest
{
    using Json = nlohmann::ordered_json;

    QString method;     // "GET", "POST", "DELETE"
    QString path;       // the full path, e.g. "/api/fetch-cities/25"
    QString operation;  // the first segment below "/api/", e.g. "fetch-cities"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of a header (names compare case-insensitively), or a null QByteArray.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The body decoded as JSON (a discarded value when it is not JSON).
    Json json() const;
    // The keys of the JSON body object, in the order sent.
    QStringList jsonKeys() const;

    struct Part
    {
        QByteArray name;
        QByteArray fileName;  // null when the part is not a file
        bool isFile = false;
        QByteArray contentType;
        QByteArray data;
    };
    // The parts of a multipart/form-data body, in order.
    QList<Part> multipart() const;
};

// A local HTTP service on 127.0.0.1 that speaks the wire format of every service
// operation with replies from its ServiceData, and can be scripted to misbehave.
// Every request is recorded.
class TestService : public QAbstractHttpServer
{
    Q_OBJECT

public:
    using Json = nlohmann::ordered_json;

    // Scripted misbehaviour of one operation.
    enum class Fault {
        None,
        HttpStatus,   // the given HTTP status, JSON body {"status": code, "message": ...}
        StatusNotOk,  // HTTP 200 with "status" 400 and a "message"
        NotJson,      // HTTP 200 with an HTML body
        WrongKind,    // the normal reply with its list as a text and "message" a number
        EmptyList,    // the normal reply with an empty list
        NoReply,      // the request is taken and never answered
    };
    Q_ENUM(Fault)

    explicit TestService(ServiceData data = ServiceData::demo(), QObject *parent = nullptr);
    ~TestService() override;

    // Listens on 127.0.0.1 (port 0: a free port). False when the port is taken.
    bool start(quint16 port = 0);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/api/" and "http://127.0.0.1:<port>/images/Advert/".
    QUrl apiBaseUrl() const;
    QUrl advertBaseUrl() const;

    // Scripting, per operation ("login", "fetch-cities", "update_profile", ...).
    void setFault(const QString &operation, Fault fault, int httpStatus = 500);
    // A reply streamed in pieces of `chunkBytes`: the envelope {"status":200,"message":
    // "xxx…"} with a message that makes the body `bytes` long, chunked or with a
    // Content-Length; `bytes` < 0 never ends (always chunked). `intervalMs` > 0 sends a
    // piece per interval, 0 as fast as the peer reads. openStreams() counts the
    // connections of such replies that are still open; streamClosed() tells when the peer
    // closed one.
    void setStreamedReply(const QString &operation, qint64 bytes, bool chunked = true,
                          int chunkBytes = 64 * 1024, int intervalMs = 0);
    int openStreams() const { return m_openStreams; }
    // A fixed reply: the HTTP status and body as given.
    void setReply(const QString &operation, int httpStatus, const QByteArray &body,
                  const QByteArray &contentType = "application/json");
    void setReply(const QString &operation, const Json &body, int httpStatus = 200);
    // A redirect to `location` (any address, another host's too), with no body.
    void setRedirect(const QString &operation, const QUrl &location, int httpStatus = 302);
    // Answers this operation only after `ms` milliseconds.
    void setDelay(const QString &operation, int ms);
    void clearScripts();

    ServiceData &data() { return m_data; }

    // Recording, on unless turned off (the local service keeps nothing). At most
    // kMaxRecorded requests are kept, the latest, with no more than kMaxRecordedBytes
    // of bodies in all; a kept body is cut at kMaxRecordedBody.
    static constexpr int kMaxRecorded = 2000;
    static constexpr qsizetype kMaxRecordedBody = 1024 * 1024;
    static constexpr qsizetype kMaxRecordedBytes = 32 * 1024 * 1024;
    void setRecording(bool on)
    {
        m_recording = on;
        if (!on)
            clearRequests();
    }
    // Request bodies longer than this are refused with HTTP 413, as soon as their
    // length is announced or received (RequestGuard, which also bounds the headers).
    static constexpr qsizetype kMaxBodyBytes = RequestGuard::kMaxBodyBytes;
    // Bytes held by requests that have not arrived whole yet, on all connections.
    qint64 pendingRequestBytes() const;
    // The most they came to so far.
    qint64 mostPendingRequestBytes() const { return m_guarded ? m_guarded->mostPendingBytes() : 0; }
    // How long a request may stall or a connection wait with nothing asked
    // (RequestGuard::kStallMs), how long a request may take in all (kRequestMs), and how
    // many connections may be open at once (GuardedTcpServer::kMaxConnections), for
    // connections made from now on.
    void setStallMs(int ms)
    {
        if (m_guarded)
            m_guarded->setStallMs(ms);
    }
    void setRequestMs(int ms)
    {
        if (m_guarded)
            m_guarded->setRequestMs(ms);
    }
    void setMaxConnections(int count)
    {
        if (m_guarded)
            m_guarded->setMaxConnections(count);
    }
    int openConnections() const { return m_guarded ? m_guarded->openConnections() : 0; }
    QList<RecordedRequest> requests() const { return m_requests; }
    QList<RecordedRequest> requests(const QString &operation) const;
    RecordedRequest lastRequest() const;
    int requestCount(const QString &operation = QString()) const;
    void clearRequests()
    {
        m_requests.clear();
        m_recordedBytes = 0;
    }
    // Replies written so far (a delayed one once its delay is over), per operation or in all.
    int repliedCount(const QString &operation = QString()) const;
    // Number of requests taken and never answered (Fault::NoReply).
    int heldCount() const { return int(m_held.size()); }

    // Logs each request on stderr (the local service does; tests stay quiet).
    void setVerbose(bool verbose) { m_verbose = verbose; }

signals:
    void requestReceived(const QString &operation);
    void streamClosed(const QString &operation);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QByteArray location; // a Location header, when not empty
    };
    struct Script
    {
        Fault fault = Fault::None;
        int httpStatus = 500;
        bool fixed = false;
        Reply reply;
        int delayMs = 0;
        bool streamed = false;
        qint64 streamBytes = 0;
        bool streamChunked = true;
        int streamChunk = 64 * 1024;
        int streamIntervalMs = 0;
    };
    class Stream;

    Reply route(const RecordedRequest &r, QStringList args);
    Reply answer(const RecordedRequest &r, const QStringList &args, const Script &script);
    void record(const RecordedRequest &r);
    void startStream(const QString &operation, QTcpSocket *socket, const Script &script);
    static const char *listKey(const QString &operation);
    Reply applyFault(const QString &operation, const Script &script, Reply normal) const;

    ServiceData m_data;
    QPointer<GuardedTcpServer> m_guarded;
    quint16 m_port = 0;
    bool m_verbose = false;
    bool m_recording = true;
    int m_openStreams = 0;
    QHash<QString, Script> m_scripts;
    QList<RecordedRequest> m_requests;
    qsizetype m_recordedBytes = 0;
    QHash<QString, int> m_replied;
    std::vector<QPointer<QTcpSocket>> m_held;
    std::vector<QPointer<Stream>> m_streams;
};
