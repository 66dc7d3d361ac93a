/*
 * Runs a local HTTP service that serves a JSON API under /api/ and advert images under
 * /images/Advert/, answering from a ServiceData it owns and changes. Each request is recorded as a
 * RecordedRequest and split into an operation name and path arguments. It is then matched against
 * a per-operation Script that can replace the reply, inject a fault, hold the socket open or delay
 * the answer. Requests without a fixed reply go through route and handleOperation, which edit
 * m_data for write operations, and the result then passes through applyFault. Tests set scripts
 * before a request and read requests() or lastRequest() afterwards. RecordedRequest also parses
 * JSON and multipart bodies for those checks.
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

using Json = nlohmann::ordered_json;

namespace {
// Turns the request method into the upper-case name that RecordedRequest stores and the handlers
// compare against. Any method not listed here is recorded as OTHER.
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

// A field as text: texts as they are, numbers in decimal.
std::string str(const Json &body, const char *key)
{
    // A body that is not an object, such as the null body of a GET, reads as empty text.
    if (!body.is_object())
        return {};
    auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<qint64>());
    // Floats, booleans and nested values come back as their JSON text; for example, 2.5 gives
    // "2.5".
    return it->dump();
}

// A field as an integer: a JSON integer or a text of digits.
std::optional<qint64> num(const Json &body, const char *key)
{
    if (!body.is_object())
        return std::nullopt;
    auto it = body.find(key);
    if (it == body.end())
        return std::nullopt;
    if (it->is_number_integer())
        return it->get<qint64>();
    // The text must parse as a whole integer: "12" gives 12, while "12a" or "" gives nothing.
    // Floats and booleans also give nothing.
    if (it->is_string()) {
        bool ok = false;
        const qint64 v = QString::fromStdString(it->get<std::string>()).toLongLong(&ok);
        if (ok)
            return v;
    }
    return std::nullopt;
}

// The minimal reply body. Handlers mostly send it with HTTP 200, so the status field, not the HTTP
// code, carries success or failure.
Json envelope(int status, const char *message)
{
    return Json{{"status", status}, {"message", message}};
}

QByteArray dump(const Json &j)
{
    return QByteArray::fromStdString(j.dump());
}
} // namespace

// ---- RecordedRequest --------------------------------------------------------------

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // Header names compare without regard to case, and the first match wins. An absent header
    // gives an empty array; hasHeader tells that apart from a header that is present but empty.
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
    // Parses without exceptions, so a malformed or empty body yields a discarded value instead of
    // throwing. jsonKeys treats such a value as having no keys.
    return Json::parse(body.toStdString(), nullptr, false);
}

QStringList RecordedRequest::jsonKeys() const
{
    // Returns the top-level key names, or an empty list when the body is not a JSON object.
    QStringList keys;
    const Json j = json();
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it)
            keys << QString::fromStdString(it.key());
    return keys;
}

QList<RecordedRequest::Part> RecordedRequest::multipart() const
{
    // Splits a multipart/form-data body using the boundary named in Content-Type. Without a
    // boundary parameter it returns no parts. A malformed section stops the scan, and the parts
    // already found are kept.
    QList<Part> parts;
    const QByteArray type = header("Content-Type");
    const int b = type.indexOf("boundary=");
    if (b < 0)
        return parts;
    // 9 is the length of "boundary=". The rest of the header value is the boundary, with
    // surrounding quotes removed when present.
    QByteArray boundary = type.mid(b + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    // pos sits at the start of a delimiter each time round the loop, and a delimiter followed by
    // "--" is the closing one. Each part's headers end at the first blank line, and its data runs
    // up to the CRLF before the next delimiter.
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            break;
        const qsizetype next = body.indexOf("\r\n" + delimiter, headerEnd);
        if (next < 0)
            break;
        Part part;
        const QList<QByteArray> lines = body.mid(pos, headerEnd - pos).split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (line.toLower().startsWith("content-disposition:")) {
                // Finds a quoted parameter such as ; name="x". The leading "; " in the key stops a
                // search for name from matching inside filename.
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
                // A part counts as a file whenever it carries a filename parameter, even an empty
                // one.
                part.fileName = param("filename", part.isFile);
            } else if (line.toLower().startsWith("content-type:")) {
                // 13 is the length of "content-type:".
                part.contentType = line.mid(13).trimmed();
            }
        }
        // The data starts after the blank line (the 4 bytes of CRLF CRLF) and stops before the
        // CRLF that precedes the next delimiter. pos then moves onto that delimiter.
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

// ---- TestService ------------------------------------------------------------------

TestService::TestService(ServiceData data, QObject *parent)
    : QAbstractHttpServer(parent), m_data(std::move(data))
{
}

// Sockets held by the NoReply fault are never answered, so they are aborted here. Null entries are
// skipped.
TestService::~TestService()
{
    for (auto &socket : m_held)
        if (socket)
            socket->abort();
}

// listen returns the bound port, or 0 on failure. Passing 0 lets the system pick a free port,
// which the base URLs then report.
bool TestService::start(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QUrl TestService::apiBaseUrl() const
{
    // Both base URLs end in a slash, so relative paths such as login resolve under them. They
    // point at a live port only after start has succeeded.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(m_port));
}

QUrl TestService::advertBaseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/images/Advert/").arg(m_port));
}

void TestService::setFault(const QString &operation, Fault fault, int httpStatus)
{
    // Clears any fixed reply for the operation so that its handler runs again, but keeps any delay
    // set earlier.
    Script &s = m_scripts[operation];
    s.fault = fault;
    s.httpStatus = httpStatus;
    s.fixed = false;
}

void TestService::setReply(const QString &operation, int httpStatus, const QByteArray &body,
                           const QByteArray &contentType)
{
    // A fixed reply replaces the handler completely. While it is set, the operation's normal
    // processing does not run, including any change to the service data.
    Script &s = m_scripts[operation];
    s.fault = Fault::None;
    s.fixed = true;
    s.reply = Reply{httpStatus, body, contentType};
}

void TestService::setReply(const QString &operation, const Json &body, int httpStatus)
{
    setReply(operation, httpStatus, dump(body));
}

void TestService::setDelay(const QString &operation, int ms)
{
    // Changes only the delay; the fault and any fixed reply stay as they were.
    m_scripts[operation].delayMs = ms;
}

void TestService::clearScripts()
{
    // Removes faults, fixed replies and delays for every operation. Recorded requests are kept.
    m_scripts.clear();
}

QList<RecordedRequest> TestService::requests(const QString &operation) const
{
    QList<RecordedRequest> out;
    for (const auto &r : m_requests)
        if (r.operation == operation)
            out.append(r);
    return out;
}

RecordedRequest TestService::lastRequest() const
{
    // Returns a default-constructed request when nothing has been recorded, so check requestCount
    // first when that matters.
    return m_requests.isEmpty() ? RecordedRequest() : m_requests.constLast();
}

int TestService::requestCount(const QString &operation) const
{
    // An empty operation counts every request. Paths outside /api/ and /images/Advert/ are also
    // recorded with an empty operation.
    if (operation.isEmpty())
        return int(m_requests.size());
    return int(requests(operation).size());
}

const char *TestService::listKey(const QString &op)
{
    // Names, for each operation, the key that holds the reply's list, so that faults can empty or
    // corrupt it. An operation not listed gives nullptr, and faults then touch no list key.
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
    // Records the request before anything else, so unanswered or faulted requests still show up in
    // requests(). Always returns true, so missingHandler is not used for requests that reach here.
    RecordedRequest r;
    r.method = methodText(request.method());
    r.path = request.url().path();
    r.headers = request.headers();
    r.body = request.body();

    QStringList args;
    // For "/api/fetch-centre/25/310", the operation is fetch-centre and the args are 25 and 310;
    // mid(5) skips "/api/". An image path gives the operation images, with the file name as its
    // only argument; 15 is the length of "/images/Advert/".
    if (r.path.startsWith(QLatin1String("/api/"))) {
        args = r.path.mid(5).split(QLatin1Char('/'));
        r.operation = args.takeFirst();
    } else if (r.path.startsWith(QLatin1String("/images/Advert/"))) {
        r.operation = QStringLiteral("images");
        args = QStringList{r.path.mid(15)};
    }
    m_requests.append(r);
    if (m_verbose)
        std::fprintf(stderr, "%s %s\n", qPrintable(r.method), qPrintable(r.path));

    // An operation without a script gets a default-constructed Script.
    const Script script = m_scripts.value(r.operation);
    // The signal fires before any reply is written, including for NoReply and delayed replies.
    Q_EMIT requestReceived(r.operation);

    // NoReply keeps the socket open and answers nothing until the service is destroyed. The
    // handler does not run, so the data stays unchanged.
    if (script.fault == Fault::NoReply) {
        m_held.emplace_back(socket);
        return true;
    }
    // A fixed reply skips routing. Otherwise the handler runs now, and its result passes through
    // applyFault.
    Reply reply = script.fixed ? script.reply : applyFault(r.operation, script, route(r, args));

    // The lambda captures the reply by value, so a delayed write still has it after this function
    // returns.
    auto respond = [reply](QHttpServerResponder &responder) {
        responder.write(reply.body, reply.contentType,
                        static_cast<QHttpServerResponder::StatusCode>(reply.status));
    };
    // With a delay, the handler's effects on the data happen now and only the write waits. The
    // responder lives in a shared_ptr so the copied timer lambda can hold it. The guard drops the
    // reply if the socket was destroyed, and parenting the timer to this service cancels it when
    // the service goes away.
    if (script.delayMs > 0) {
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

void TestService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Sends a bare 404 with no body; it runs only when handleRequest returns false.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

TestService::Reply TestService::applyFault(const QString &operation, const Script &script,
                                           Reply normal) const
{
    // Turns the handler's normal reply into the scripted fault. normal has already been computed,
    // so any data changes have already happened.
    const char *key = listKey(operation);
    switch (script.fault) {
    case Fault::None:
    case Fault::NoReply: return normal;
    case Fault::HttpStatus:
        // The HTTP code and the body's status both become the scripted value.
        return Reply{script.httpStatus, dump(envelope(script.httpStatus, "Something went wrong"))};
    case Fault::StatusNotOk: {
        // Sends HTTP 200 with a body status of 400 and the operation's list emptied.
        Json j = envelope(400, "Request refused");
        if (key)
            j[key] = Json::array();
        return Reply{200, dump(j)};
    }
    case Fault::NotJson:
        // Sends HTTP 200 with an HTML page instead of JSON.
        return Reply{200, "<html><body>Service unavailable</body></html>", "text/html"};
    case Fault::WrongKind:
    case Fault::EmptyList: {
        // Both faults modify the real reply. EmptyList only empties the list key. WrongKind puts
        // text where the list was and a number where the message was. A body that is not a JSON
        // object is returned unchanged.
        Json j = Json::parse(normal.body.toStdString(), nullptr, false);
        if (!j.is_object())
            return normal;
        if (script.fault == Fault::EmptyList) {
            if (key)
                j[key] = Json::array();
        } else {
            if (key)
                j[key] = "not a list";
            j["message"] = 42;
        }
        return Reply{normal.status, dump(j), normal.contentType};
    }
    }
    // Reached only for a Fault value outside the cases above.
    return normal;
}

TestService::Reply TestService::route(const RecordedRequest &r, QStringList args)
{
    // Image requests are served from advertImages, and only for GET with a known file name. Other
    // paths outside /api/ get a JSON 404. API paths go to handleOperation, which may change the
    // HTTP status from 200.
    if (r.operation == QLatin1String("images")) {
        const QString file = args.value(0);
        auto it = m_data.advertImages.find(file);
        if (r.method != QLatin1String("GET") || it == m_data.advertImages.end())
            return Reply{404, "Not found", "text/plain"};
        return Reply{200, it->second, "image/png"};
    }
    if (!r.path.startsWith(QLatin1String("/api/")))
        return Reply{404, dump(envelope(404, "Not found"))};
    int httpStatus = 200;
    const Json body = handleOperation(r, args, httpStatus);
    return Reply{httpStatus, dump(body)};
}

Json TestService::handleOperation(const RecordedRequest &r, const QStringList &args, int &httpStatus)
{
    // Dispatches on the operation name and may change m_data. Failure is mostly signalled by the
    // body's status field under HTTP 200. httpStatus changes only for an unparsable body (400), a
    // wrong method (405) and unknown operations or paths (404).
    const QString &op = r.operation;
    const bool isGet = r.method == QLatin1String("GET");
    const bool multipart = op == QLatin1String("update_profile");
    Json body;
    // GET requests and the multipart update_profile carry no JSON body. The parse happens before
    // any method check, so a POST with a bad body to a GET-only operation gets 400 rather than
    // 405.
    if (!isGet && !multipart) {
        body = Json::parse(r.body.toStdString(), nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            httpStatus = 400;
            return envelope(400, "The request body is not a JSON object");
        }
    }
    // Returns true and sets HTTP 405 when the request method differs from the one wanted. Callers
    // still return a JSON body.
    auto wrongMethod = [&](bool wantGet) {
        if (wantGet != isGet) {
            httpStatus = 405;
            return true;
        }
        return false;
    };

    // ---- accounts -----------------------------------------------------------------
    if (op == QLatin1String("login")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        // The username matches without regard to case; the password must match exactly. A failed
        // login is HTTP 200 with status 401 and an empty list. Success returns the stored record,
        // which holds no password.
        auto *a = m_data.findByUsername(str(body, "username"));
        if (!a || a->password != str(body, "password"))
            return Json{{"status", 401}, {"message", "Invalid username or password"}, {"loginResult", Json::array()}};
        return Json{{"status", 200}, {"message", "Login successful"}, {"loginResult", Json::array({a->record})}};
    }
    if (op == QLatin1String("updateDeviceToken")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        // user_id may be an integer or a text of digits. The token is stored as sent, or as null
        // when absent, and profile replies show it only if it is text.
        auto id = num(body, "user_id");
        auto *a = id ? m_data.findById(*id) : nullptr;
        if (!a)
            return envelope(404, "User not found");
        a->deviceToken = body.value("device_token", Json(nullptr));
        return envelope(200, "Device token updated");
    }
    if (op == QLatin1String("registration")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        const std::string username = str(body, "username");
        if (username.empty() || str(body, "password").empty())
            return envelope(422, "Username and password are required");
        // The duplicate check uses the case-insensitive lookup, so BOLA and bola collide.
        if (m_data.findByUsername(username))
            return envelope(409, "The username is already taken");
        // A new id is one past the highest stored id and is never below 101. With ids 101 and 102
        // present, the next id is 103.
        qint64 id = 101;
        for (const auto &a : m_data.students)
            id = std::max(id, a.record.value("id", qint64(0)) + 1);
        ServiceData::Account a;
        // level_id is kept only when it reads as an integer; otherwise it is null.
        a.record = Json{{"id", id},
                        {"fullname", str(body, "fullname")},
                        {"username", username},
                        {"email", str(body, "email")},
                        {"mobile_number", str(body, "mobile_number")},
                        {"level_id", num(body, "level_id") ? Json(*num(body, "level_id")) : Json(nullptr)},
                        {"type", 1},
                        {"status", "1"},
                        {"created_at", "2024-02-01 10:00:00"}};
        a.password = str(body, "password");
        a.deviceToken = body.value("device_token", Json(nullptr));
        m_data.students.push_back(a);
        return Json{{"status", 200}, {"message", "Registration successful"}, {"userResult", Json::array({a.record})}};
    }
    if (op == QLatin1String("forgot_password")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        // Only checks that some account has exactly this e-mail. Nothing is sent and no state
        // changes.
        if (!m_data.findByEmail(str(body, "email")))
            return envelope(404, "No account uses this e-mail address");
        return envelope(200, "A password reset link has been sent to your e-mail");
    }
    if (op == QLatin1String("password_change")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        auto id = num(body, "user_id");
        // The user is looked up before the password is checked, so an unknown user gets 404 even
        // when the password is empty.
        auto *a = id ? m_data.findById(*id) : nullptr;
        if (!a)
            return envelope(404, "User not found");
        if (str(body, "password").empty())
            return envelope(422, "The password is required");
        a->password = str(body, "password");
        return envelope(200, "Password changed successfully");
    }
    if (op == QLatin1String("teacherLogin")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        // Teacher credentials compare exactly, unlike student usernames, and the token in the
        // reply is a fixed string.
        if (str(body, "username") == m_data.teacherUsername && str(body, "password") == m_data.teacherPassword)
            return Json{{"status", 200}, {"message", "Login successful"},
                        {"result", Json::array({Json{{"id", 1}, {"username", m_data.teacherUsername},
                                                     {"token", "teacher-session-token"}}})}};
        return envelope(401, "Invalid username or password");
    }
    if (op == QLatin1String("contact")) {
        if (wrongMethod(false))
            return envelope(405, "Method not allowed");
        if (str(body, "comment").empty())
            return envelope(422, "The comment is required");
        // Comments are appended to feedback in arrival order, duplicates included.
        m_data.feedback.push_back(str(body, "comment"));
        return envelope(200, "Thank you for your feedback");
    }

    // ---- reference lists ----------------------------------------------------------
    auto intArg = [&args](int i) -> std::optional<qint64> {
        // A missing argument reads as empty text and fails to parse, so it yields nothing, the
        // same as non-digits.
        bool ok = false;
        const qint64 v = args.value(i).toLongLong(&ok);
        return ok ? std::optional<qint64>(v) : std::nullopt;
    };
    if (op == QLatin1String("fetch-states")) {
        if (wrongMethod(true))
            return envelope(405, "Method not allowed");
        // Only exactly one path argument equal to the value shown is accepted. No argument, or
        // extra arguments, give HTTP 404.
        if (args != QStringList{QStringLiteral("4")}) {
            httpStatus = 404;
            return envelope(404, "Not found");
        }
        return Json{{"status", 200}, {"message", "States"}, {"states", m_data.states}};
    }
    if (op == QLatin1String("fetch-cities")) {
        if (wrongMethod(true))
            return envelope(405, "Method not allowed");
        const auto state = intArg(0);
        // An unknown but numeric state gives status 200 with an empty list, not an error.
        if (args.size() != 1 || !state) {
            httpStatus = 404;
            return envelope(404, "Not found");
        }
        auto it = m_data.cities.find(*state);
        return Json{{"status", 200}, {"message", "Cities"},
                    {"cities", it == m_data.cities.end() ? Json::array() : it->second}};
    }
    if (op == QLatin1String("fetch-centre")) {
        if (wrongMethod(true))
            return envelope(405, "Method not allowed");
        const auto state = intArg(0), lga = intArg(1);
        // Both arguments must be integers, and there must be no third argument.
        if (args.size() != 2 || !state || !lga) {
            httpStatus = 404;
            return envelope(404, "Not found");
        }
        auto it = m_data.centres.find({*state, *lga});
        return Json{{"status", 200}, {"message", "Centres"},
                    {"centre", it == m_data.centres.end() ? Json::array() : it->second}};
    }
    if (op == QLatin1String("advert")) {
        if (wrongMethod(true))
            return envelope(405, "Method not allowed");
        return Json{{"status", 200}, {"message", "Adverts"}, {"advertResult", m_data.adverts}};
    }

    // ---- typed operations (all POST) ----------------------------------------------
    if (isGet) {
        // Every operation below accepts only POST, so any GET that reaches here is rejected. An
        // empty operation (plain /api/) gets 404 and any other operation gets 405, both with the
        // same message.
        httpStatus = op.isEmpty() ? 404 : 405;
        return envelope(httpStatus, "Not found");
    }
    if (op == QLatin1String("getContest")) {
        const std::string type = str(body, "list_type");
        // list_type must be one of the contest keys. The list is returned as stored, including any
        // is_buy flags set by joinContest.
        if (!m_data.contests.contains(type))
            return Json{{"status", 400}, {"message", "Unknown list type"}, {"result", Json::array()}};
        return Json{{"status", 200}, {"message", "Contests"}, {"result", m_data.contests[type]}};
    }
    if (op == QLatin1String("joinContest")) {
        const std::string id = str(body, "contest_id");
        // Ids are compared as text, so contest_id 12 and "12" both match. The first matching
        // contest in any list is marked as bought, and joining again still succeeds.
        for (auto &[type, list] : m_data.contests.items())
            for (auto &c : list)
                if (std::to_string(c.value("id", qint64(0))) == id) {
                    c["is_buy"] = 1;
                    return envelope(200, "You have joined the contest");
                }
        return envelope(404, "Contest not found");
    }
    if (op == QLatin1String("question_by_contest")) {
        const auto category = num(body, "category_id");
        if (!category)
            return Json{{"status", 400}, {"message", "category_id is required"}, {"questionresult", Json::array()}};
        // contest_id is echoed into each question as an integer when it reads as one, otherwise as
        // sent, or as null when absent.
        Json contest = body.value("contest_id", Json(nullptr));
        if (auto id = num(body, "contest_id"))
            contest = *id;
        return Json{{"status", 200}, {"message", "Questions"}, {"questionresult", m_data.questionsFor(contest, *category)}};
    }
    if (op == QLatin1String("save_contest_question_report")
        || op == QLatin1String("update_contest_question_report")) {
        // Both operations upsert by the (user_id, contest_id) pair compared as text. A match keeps
        // its id and has every other field replaced; otherwise a new row is appended. A new id is
        // 600 + count + 1, so after the single demo report the next is 602.
        const std::string user = str(body, "user_id"), contest = str(body, "contest_id");
        Json row = {{"id", qint64(600 + m_data.reports.size() + 1)},
                    {"user_id", user},
                    {"contest_id", contest},
                    {"total_questions", str(body, "total_questions")},
                    {"questions_attended", str(body, "questions_attended")},
                    {"correct_answers", str(body, "correct_answers")},
                    {"score", str(body, "correct_answers")},
                    {"time", str(body, "time")},
                    {"ratio_average", "0"},
                    {"question_json", str(body, "question_json")},
                    {"analysis_json", str(body, "analysis_json")},
                    {"date", "2024-02-01"},
                    {"is_unlock", "1"},
                    {"status", "1"},
                    {"created_at", "2024-02-01 10:00:00"},
                    {"updated_at", "2024-02-01 10:00:00"}};
        for (auto &old : m_data.reports)
            if (old["user_id"] == user && old["contest_id"] == contest) {
                row["id"] = old["id"];
                old = row;
                return envelope(200, "Report saved");
            }
        m_data.reports.push_back(row);
        return envelope(200, "Report saved");
    }
    if (op == QLatin1String("get_contest_question_report")) {
        // This lookup reads userId and contestId, whereas the save operations read user_id and
        // contest_id. No match gives status 200 with an empty list.
        const std::string user = str(body, "userId"), contest = str(body, "contestId");
        Json rows = Json::array();
        for (const auto &rep : m_data.reports)
            if (rep.value("user_id", "") == user && rep.value("contest_id", "") == contest)
                rows.push_back(rep);
        return Json{{"status", 200}, {"message", "Report"}, {"results", rows}};
    }
    if (op == QLatin1String("getContestLeaderBoard")) {
        Json j = {{"status", 200}, {"message", "Leaderboard"}};
        // All three keys are always present, each empty if the data lacks it.
        for (const char *k : {"result", "user", "player"})
            j[k] = m_data.leaderboard.value(k, Json::array());
        return j;
    }
    if (op == QLatin1String("get_winner_by_contest"))
        return Json{{"status", 200}, {"message", "Winners"}, {"result", m_data.winners}};
    if (op == QLatin1String("get_notification"))
        return Json{{"status", 200}, {"message", "Notifications"}, {"result", m_data.notifications}};
    // No read state is kept, and every call succeeds.
    if (op == QLatin1String("read_notification"))
        return envelope(200, "Notification marked as read");
    if (op == QLatin1String("profile")) {
        // The result is a one-element list built by profileRow, or an empty list with status 404.
        auto id = num(body, "user_id");
        auto *a = id ? m_data.findById(*id) : nullptr;
        if (!a)
            return Json{{"status", 404}, {"message", "User not found"}, {"result", Json::array()}};
        return Json{{"status", 200}, {"message", "Profile"}, {"result", Json::array({m_data.profileRow(*a)})}};
    }
    if (multipart) {
        // Fields are indexed by part name, and a repeated name keeps the last part. A missing
        // field reads as an empty part whose data does not parse as a number.
        QHash<QByteArray, RecordedRequest::Part> fields;
        for (const auto &p : r.multipart())
            fields.insert(p.name, p);
        bool ok = false;
        const qint64 id = QString::fromUtf8(fields.value("user_id").data).toLongLong(&ok);
        auto *a = ok ? m_data.findById(id) : nullptr;
        if (!a)
            return Json{{"status", 404}, {"message", "User not found"}, {"result", Json::array()}};
        // Only fields present in the form change the record; an empty fullname part still
        // overwrites the name.
        if (fields.contains("fullname"))
            a->record["fullname"] = fields.value("fullname").data.toStdString();
        if (fields.contains("mobile_number"))
            a->record["mobile_number"] = fields.value("mobile_number").data.toStdString();
        // ok is reused here, so level_id changes only when its part parses as an integer.
        const qint64 level = QString::fromUtf8(fields.value("level_id").data).toLongLong(&ok);
        if (ok)
            a->record["level_id"] = level;
        const auto picture = fields.value("profile_img");
        // The image data itself is not stored. A non-empty file part only sets the picture name to
        // profile_<id>.png, for example profile_101.png.
        if (picture.isFile && !picture.data.isEmpty())
            a->profile["profile_img"] = "profile_" + std::to_string(id) + ".png";
        return Json{{"status", 200}, {"message", "Profile updated successfully"},
                    {"result", Json::array({m_data.profileRow(*a)})}};
    }

    // Any other POST operation name falls through to HTTP 404.
    httpStatus = 404;
    return envelope(404, "Not found");
}
