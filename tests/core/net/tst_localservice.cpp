#include <QSignalSpy>
#include <QTest>

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QElapsedTimer>
#include <QDeadlineTimer>

#include <atomic>
#include <set>
#include <deque>
#include <functional>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <zlib.h>

#include "FakeDeviceInfo.h"
#include "NetTestUtil.h"
#include "ServiceFixture.h"
#include "box/Box.h"
#include "net/ApiService.h"
#include "net/AppNetwork.h"

using Json = nlohmann::ordered_json;

namespace {
// The start of a "contact" request, up to its length.
QByteArray contactHead()
{
    return "POST /api/contact HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: ";
}

// A whole request of `op` with a JSON body.
QByteArray rawPost(const QByteArray &op, const QByteArray &body)
{
    return "POST /api/" + op + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray bigEndian32(quint32 v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// A PNG of width x height in 8-bit RGB, interlaced or not, whose IDAT chunks (as many
// as `pieces`) hold `idat` as given, with its chunks and CRCs right.
QByteArray pngWith(quint32 width, quint32 height, const QByteArray &idat, bool interlaced = false, int pieces = 1)
{
    auto chunk = [](const char *type, const QByteArray &data) {
        const QByteArray typed = type + data;
        return bigEndian32(quint32(data.size())) + typed
            + bigEndian32(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
    };
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x02\x00\x00", 4)
        + char(interlaced ? 1 : 0);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
    const qsizetype piece = (idat.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < idat.size(); at += piece)
        png += chunk("IDAT", idat.mid(at, piece));
    return png + chunk("IEND", {});
}

// `raw` deflated as a PNG's IDAT holds it.
QByteArray deflated(const QByteArray &raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
             uLong(raw.size()));
    out.resize(qsizetype(size));
    return out;
}

// The same `count` bytes of noise for the same seed.
QByteArray noise(qsizetype count, quint32 seed)
{
    QByteArray out(count, Qt::Uninitialized);
    for (char &c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return out;
}

// A black PNG of width x height in RGB, made without drawing it (rows of zeros
// deflated as they are made): a picture far larger when decoded than when sent.
QByteArray blackPng(quint32 width, quint32 height)
{
    QByteArray idat;
    z_stream z{};
    deflateInit(&z, 1);
    const QByteArray row(1 + 3 * qsizetype(width), '\0');
    QByteArray out(64 * 1024, Qt::Uninitialized);
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            idat.append(out.constData(), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return pngWith(width, height, idat);
}

QByteArray saved(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A client that sends `head`, then `piece` over and over, and reads nothing, whatever
// the service answers: it stops only when the connection is gone. It runs on a thread
// of its own, so that the service's event loop never waits for it.
class DeafSender
{
public:
    DeafSender(quint16 port, const QByteArray &head, const QByteArray &piece)
    {
        m_thread = std::thread([this, port, head, piece] {
            const int fd = m_fd;
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                && ::send(fd, head.constData(), size_t(head.size()), MSG_NOSIGNAL) == head.size()) {
                while (!m_stop) {
                    const ssize_t n = ::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    m_sent += n;
                }
            }
            ::close(fd);
            m_done = true;
        });
    }
    ~DeafSender()
    {
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR); // a send that waits for the service ends now
        m_thread.join();
    }
    qint64 sent() const { return m_sent; }
    bool done() const { return m_done; }

private:
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stop{false};
    const int m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    std::thread m_thread;
};

// Opens `count` connections to `port` as fast as it can, on a thread of its own, and
// sends nothing on any of them. The latest `keep` stay open (as far as this side goes)
// until it goes; older ones are closed as new ones come, so that a long storm stays
// within the process's files. `midway` is called on its thread once `at` are opened.
class ConnectionStorm
{
public:
    ConnectionStorm(quint16 port, int count, int keep) : m_port(port), m_count(count), m_keep(keep) {}
    void start(int at, std::function<void()> midway)
    {
        m_thread = std::thread([this, port = m_port, count = m_count, keep = m_keep, at, midway] {
            QElapsedTimer clock;
            clock.start();
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            std::deque<int> &open = m_open;
            for (int i = 0; i < count && !m_stop; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd < 0)
                    break;
                ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address); // under way
                open.push_back(fd);
                if (int(open.size()) > keep) {
                    ::close(open.front());
                    open.pop_front();
                }
                m_opened = i + 1;
                if (m_opened == at)
                    midway();
            }
            m_ms = clock.elapsed();
            m_done = true;
        });
    }
    ~ConnectionStorm()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : m_open)
            ::close(fd);
    }
    int opened() const { return m_opened; }
    bool done() const { return m_done; }
    // Once done: how long the storm took.
    qint64 ms() const { return m_ms; }

private:
    quint16 m_port;
    int m_count;
    int m_keep;
    std::deque<int> m_open; // the thread's until it ends
    std::atomic<int> m_opened{0};
    std::atomic<qint64> m_ms{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One request on a connection of its own, made on a thread of its own with blocking
// calls (each bounded by a socket time-out): the answer, and the time from the connect
// to the answer's last byte. It is made on start(), and `sample` is called as the
// answer is in.
class TimedRequest
{
public:
    TimedRequest(quint16 port, const QByteArray &request) : m_port(port), m_request(request) {}
    void start(std::function<int()> sample)
    {
        m_thread = std::thread([this, port = m_port, request = m_request, sample] {
            QElapsedTimer clock;
            clock.start();
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            timeval limit{30, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QByteArray answer;
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size()) {
                char buffer[4096];
                qsizetype whole = -1; // the answer's length, once its headers are in
                while (whole < 0 || answer.size() < whole) {
                    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                    if (n <= 0)
                        break;
                    answer.append(buffer, n);
                    const qsizetype end = answer.indexOf("\r\n\r\n");
                    const qsizetype length = answer.toLower().indexOf("content-length:");
                    if (whole < 0 && end > 0 && length > 0 && length < end)
                        whole = end + 4 + answer.mid(length + 15, answer.indexOf('\r', length) - length - 15).trimmed().toLongLong();
                }
            }
            m_ms = clock.elapsed();
            m_sample = sample();
            ::close(fd);
            m_answer = answer;
            m_done = true;
        });
    }
    ~TimedRequest()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool done() const { return m_done; }
    // Once done.
    QByteArray answer() const { return m_answer; }
    qint64 ms() const { return m_ms; }
    int sample() const { return m_sample; }

private:
    quint16 m_port;
    QByteArray m_request;
    QByteArray m_answer;
    int m_sample = 0;
    qint64 m_ms = 0;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};
} // namespace

// The local service against what the app sends and against bad requests: every demo
// account can sign in and has a profile; nested, huge, ill-typed and non-picture bodies
// get an error reply, never a crash.
class TestLocalService : public QObject
{
    Q_OBJECT

    FakeDeviceInfo m_device;
    QNetworkAccessManager m_nam;

    struct Answer
    {
        int status = 0;
        Json body;
    };

    Answer post(const ServiceFixture &svc, const QString &op, const QByteArray &body,
                const QByteArray &type = "application/json")
    {
        QNetworkRequest request(QUrl(svc->apiBaseUrl().toString() + op));
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        return wait(m_nam.post(request, body));
    }
    Answer wait(QNetworkReply *reply)
    {
        // An event loop that runs until the reply is in (the service answers on this thread).
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(10000);
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.body = Json::parse(reply->readAll().toStdString(), nullptr, false);
        reply->deleteLater();
        return a;
    }
    Answer upload(const ServiceFixture &svc, const QByteArray &fileName, const QByteArray &bytes)
    {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart id;
        id.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"user_id\"");
        id.setBody("101");
        form->append(id);
        QHttpPart picture;
        picture.setHeader(QNetworkRequest::ContentDispositionHeader,
                          "form-data; name=\"profile_img\"; filename=\"" + fileName + "\"");
        picture.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
        picture.setBody(bytes);
        form->append(picture);
        QNetworkReply *reply = m_nam.post(QNetworkRequest(QUrl(svc->apiBaseUrl().toString() + "update_profile")), form);
        form->setParent(reply);
        return wait(reply);
    }
    // The service still answers a good request.
    void stillAnswers(const ServiceFixture &svc)
    {
        const Answer a = post(svc, "profile", R"({"user_id":101})");
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body.value("status", 0), 200);
        QVERIFY(!a.body["result"][0].contains("password"));
    }


    // Everything the service has learned, as one value to compare.
    static Json learned(const ServiceData &d)
    {
        Json students = Json::array();
        for (const auto &a : d.students)
            students.push_back(Json{a.record, a.passwordHash, a.deviceToken, a.profile});
        Json j{{"students", students}, {"reports", d.reports}, {"feedback", d.feedback.size()},
               {"pictures", d.profileImages.size()}};
        for (const auto &[contest, users] : d.contestJoined)
            j["joined"][std::to_string(contest)] = users;
        for (const auto &[contest, users] : d.contestPlayed)
            j["played"][std::to_string(contest)] = users;
        for (const auto &[contest, lines] : d.scoreboards)
            j["boards"][std::to_string(contest)] = lines;
        for (const auto &[user, ids] : d.notificationsRemoved)
            j["read"][user] = ids;
        return j;
    }

    // A raw connection that sends `head`, then `filler` over and over for as long as
    // the service reads (none when empty), and collects what the service answers.
    struct RawClient
    {
        QTcpSocket socket;
        QByteArray received;
        qint64 sent = 0;
        bool closed = false;

        RawClient(quint16 port, const QByteArray &head, const QByteArray &filler, qint64 fillerBytes = -1)
        {
            QObject::connect(&socket, &QIODevice::readyRead, [this] { received += socket.readAll(); });
            QObject::connect(&socket, &QAbstractSocket::disconnected, [this] { closed = true; });
            QObject::connect(&socket, &QAbstractSocket::errorOccurred, [this] { closed = true; });
            auto more = [this, filler, fillerBytes] {
                // About 256 KB on its way at a time; `fillerBytes` < 0 sends without end.
                while (!filler.isEmpty() && !closed && socket.state() == QAbstractSocket::ConnectedState
                       && socket.bytesToWrite() < 256 * 1024 && (fillerBytes < 0 || sent < fillerBytes)) {
                    const QByteArray piece = fillerBytes < 0 ? filler : filler.left(fillerBytes - sent);
                    sent += socket.write(piece);
                }
            };
            QObject::connect(&socket, &QIODevice::bytesWritten, more);
            QObject::connect(&socket, &QAbstractSocket::connected, [this, head, more] {
                socket.write(head);
                more();
            });
            socket.connectToHost(QHostAddress::LocalHost, port);
        }
        int status() const
        {
            return received.startsWith("HTTP/1.1 ") ? received.mid(9, 3).toInt() : 0;
        }
        // One answer came, whole: as many bytes after its headers as its Content-Length says.
        bool oneWholeAnswer() const
        {
            const qsizetype end = received.indexOf("\r\n\r\n");
            const qsizetype at = received.toLower().indexOf("\r\ncontent-length: ");
            if (end < 0 || at < 0 || at > end)
                return false;
            const qint64 length = received.mid(at + 18, received.indexOf('\r', at + 2) - at - 18).toLongLong();
            return received.size() - end - 4 == length;
        }
    };

private slots:
    void cleanupTestCase() { Box::closeAll(); }

    void init()
    {
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
    }

    // Sign-in as the app does it, then the profile of the student signed in.
    void everyDemoAccountSignsInAndHasAProfile()
    {
        ServiceFixture svc;
        const auto students = ServiceData::demo().students;
        // The demo's passwords, which the service keeps only as hashes.
        const std::map<std::string, QString> passwords = {{ServiceData::demoUsername, ServiceData::demoPassword},
                                                          {"BOLA", "bola1234"}};
        QCOMPARE(students.size(), passwords.size());
        for (const auto &account : students) {
            const QString username = QString::fromStdString(account.record.value("username", ""));
            QVERIFY(QString::fromStdString(account.passwordHash).startsWith("pbkdf2-sha256$"));
            bool done = false;
            Json answer;
            AppNetwork(this).login(username, passwords.at(username.toStdString()), [&](const Json &r) {
                answer = r;
                done = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
            QVERIFY2(answer.is_object(), qPrintable(username));
            QCOMPARE(answer.value("status", 0), 200);
            const QVariant id = Box::score()->get("user_id");
            QCOMPARE(id.toLongLong(), account.record.value("id", qint64(0)));

            done = false;
            std::optional<ProfileModel> profile;
            (new ApiService(this))->profile(id, [&](const std::optional<ProfileModel> &p) {
                profile = p;
                done = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
            QVERIFY2(profile && profile->result && !profile->result->isEmpty(), qPrintable(username));
            QCOMPARE(profile->result->at(0).fullname,
                     std::optional<QString>(QString::fromStdString(account.record.value("fullname", ""))));
        }
    }

    void badBodiesGetAnErrorReply_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("login nested 100,000 deep")
            << "login" << deeplyNestedReply(R"({"username":"DEMO","password":"demo1234"})", 100000) << 400;
        QTest::newRow("profile nested 100,000 deep") << "profile" << QByteArray(100000, '[') << 400;
        QTest::newRow("not JSON") << "login" << QByteArray("username=DEMO") << 400;
        QTest::newRow("not UTF-8") << "login" << QByteArray("{\"username\":\"\xff\xfe\"}") << 400;
        QTest::newRow("over the body limit")
            << "contact"
            << QByteArray(R"({"user_id":101,"type":"x","comment":")")
                   + QByteArray(TestService::kMaxBodyBytes, 'c') + QByteArray(R"("})")
            << 413;
        // At the limit the body is read, and its comment is refused for its length.
        const QByteArray head = "{\"user_id\":101,\"type\":\"x\",\"comment\":\"";
        QTest::newRow("at the body limit")
            << "contact" << head + QByteArray(TestService::kMaxBodyBytes - head.size() - 2, 'c') + "\"}"
            << 400;
        QTest::newRow("a byte over the body limit")
            << "contact" << head + QByteArray(TestService::kMaxBodyBytes - head.size() - 1, 'c') + "\"}"
            << 413;
    }
    void badBodiesGetAnErrorReply()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        ServiceFixture svc;
        QCOMPARE(post(svc, op, body).status, status);
        // What is kept of the request is bounded too.
        QVERIFY(svc->lastRequest().body.size() <= TestService::kMaxRecordedBody);
        stillAnswers(svc);
    }

    // A handler that meets data of a kind it does not expect answers 400 and the
    // service goes on.
    void aHandlerThatThrowsAnswers400()
    {
        ServiceData data = ServiceData::demo();
        data.students.back().record["username"] = 12345; // a number where a text belongs
        ServiceFixture svc(std::move(data));
        const Answer a = post(svc, "login", R"({"username":"NOBODY","password":"x"})");
        QCOMPARE(a.status, 400);
        QCOMPARE(a.body.value("status", 0), 400);
        stillAnswers(svc);
    }

    // Pictures are taken by their bytes, whatever their name.
    void uploadsAreCheckedByContent_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("servedAs"); // empty: refused
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImage(16, 16, QImage::Format_RGB32).save(&buffer, "JPEG");
        }
        const QByteArray png = ServiceData::makePng(16, 16, 4);
        QTest::newRow("HTML named x.png") << QByteArray("x.png")
                                          << QByteArray("<html><script>alert(1)</script></html>") << QByteArray();
        QTest::newRow("PNG header, then garbage") << QByteArray("x.png") << png.left(40) + QByteArray(500, 'g')
                                                  << QByteArray();
        QTest::newRow("PNG named x.txt") << QByteArray("x.txt") << png << QByteArray("image/png");
        QTest::newRow("JPEG named x.png") << QByteArray("x.png") << jpeg << QByteArray("image/jpeg");
        // Judged by the header, not decoded: a picture of 256 MB once drawn is a picture.
        QTest::newRow("PNG of 8192 x 8192") << QByteArray("big.png") << blackPng(8192, 8192) << QByteArray("image/png");
        QTest::newRow("PNG of 8193 x 1") << QByteArray("wide.png") << blackPng(8193, 1) << QByteArray();
        // A picture is the whole upload: nothing after its end, nothing missing.
        QTest::newRow("PNG, then 3 MB of junk") << QByteArray("x.png") << png + QByteArray(3 * 1024 * 1024, 'j')
                                                << QByteArray();
        QTest::newRow("PNG cut short") << QByteArray("x.png") << png.chopped(1) << QByteArray();
        QByteArray brokenChunk = png;
        brokenChunk[23] = char(brokenChunk[23] ^ 1); // the IHDR's height (16 to 17), under its CRC
        QTest::newRow("PNG with a broken chunk") << QByteArray("x.png") << brokenChunk << QByteArray();
        QByteArray wrongCrc = png;
        wrongCrc[wrongCrc.size() - 1] = char(wrongCrc[wrongCrc.size() - 1] ^ 1); // the CRC of the IEND chunk
        QTest::newRow("PNG with a wrong CRC") << QByteArray("x.png") << wrongCrc << QByteArray();
        QTest::newRow("JPEG, then junk") << QByteArray("x.jpg") << jpeg + QByteArray(1000, 'j') << QByteArray();
        const QByteArray bmp = saved(QImage(16, 16, QImage::Format_RGB32), "BMP");
        QTest::newRow("BMP") << QByteArray("x.bmp") << bmp << QByteArray("image/bmp");
        QTest::newRow("BMP, then junk") << QByteArray("x.bmp") << bmp + "junk" << QByteArray();
        // 1 x 1, one extension block and one image.
        const QByteArray gif = QByteArray::fromHex("474946383961" "01000100800000" "000000ffffff" "21f9040100000000"
                                                   "2c00000000010001000002024401" "00" "3b");
        QTest::newRow("GIF") << QByteArray("x.gif") << gif << QByteArray("image/gif");
        QTest::newRow("GIF, then junk") << QByteArray("x.gif") << gif + "junk" << QByteArray();
        // The picker offers WebP: one the decoder reads is taken, a torn one is not.
        const QByteArray webp = saved(QImage(16, 16, QImage::Format_RGB32), "WEBP");
        QTest::newRow("WebP") << QByteArray("x.webp") << webp << QByteArray("image/webp");
        QByteArray tornWebp = webp;
        tornWebp.replace(tornWebp.size() / 2, tornWebp.size() - tornWebp.size() / 2 - 1,
                         QByteArray(tornWebp.size() - tornWebp.size() / 2 - 1, '\x5a'));
        QTest::newRow("WebP of noise") << QByteArray("x.webp") << tornWebp << QByteArray();
        // Chunks and CRCs right, pixel data that does not decode. A row of 16 x 16 RGB is
        // its filter type and 48 bytes.
        const QByteArray rows(16 * 49, '\0');
        QTest::newRow("PNG of noise") << QByteArray("x.png") << pngWith(16, 16, noise(800, 1)) << QByteArray();
        QTest::newRow("PNG of deflated noise")
            << QByteArray("x.png") << pngWith(16, 16, deflated(noise(rows.size(), 2))) << QByteArray();
        QTest::newRow("PNG a row short") << QByteArray("x.png") << pngWith(16, 16, deflated(rows.chopped(49)))
                                         << QByteArray();
        QTest::newRow("PNG a byte over") << QByteArray("x.png") << pngWith(16, 16, deflated(rows + '\0'))
                                         << QByteArray();
        QByteArray unknownFilter = rows;
        unknownFilter[15 * 49] = 5; // the last row's filter type
        QTest::newRow("PNG with a filter type of 5") << QByteArray("x.png") << pngWith(16, 16, deflated(unknownFilter))
                                                     << QByteArray();
        QTest::newRow("PNG, its pixel data in three chunks")
            << QByteArray("x.png") << pngWith(16, 16, deflated(rows), false, 3) << QByteArray("image/png");
        // 5 x 3 interlaced: the seven passes hold 1, 1, 0, 1, 3, 2 x 2 and 5 pixels, each
        // row led by its filter type.
        const QByteArray passes(4 + 4 + 4 + 10 + 2 * 7 + 16, '\0');
        QTest::newRow("interlaced PNG") << QByteArray("x.png") << pngWith(5, 3, deflated(passes), true)
                                        << QByteArray("image/png");
        QTest::newRow("interlaced PNG, its last pass short")
            << QByteArray("x.png") << pngWith(5, 3, deflated(passes.chopped(16)), true) << QByteArray();
        // Refused by its header: nothing of it is inflated.
        QTest::newRow("PNG of 60000 x 60000") << QByteArray("x.png") << pngWith(60000, 60000, deflated(rows))
                                              << QByteArray();
    }
    void uploadsAreCheckedByContent()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, servedAs);
        ServiceFixture svc;
        const std::string before = svc->data().profileRow(*svc->data().findById(101)).value("profile_img", "");
        const Answer a = upload(svc, fileName, bytes);
        QCOMPARE(a.status, 200);
        const std::string after = svc->data().profileRow(*svc->data().findById(101)).value("profile_img", "");
        if (servedAs.isEmpty()) {
            QCOMPARE(a.body.value("status", 0), 422);
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(a.body.value("status", 0), 200);
        QVERIFY(!a.body["result"][0].contains("password"));
        const auto stored = svc->data().profileImages.find(QString::fromStdString(after));
        QVERIFY(stored != svc->data().profileImages.end());
        QCOMPARE(stored->second.contentType, servedAs);
        QCOMPARE(stored->second.bytes, bytes);
    }

    // A WebP picture is decoded whole (its decoder does not scale): one of up to 8192 a
    // side is taken and served as sent, in memory bounded by its pixels and half as much
    // again beside them; one whose data is broken is refused. The decoders' own bound
    // on what they allocate is left as it was.
    void largeWebpPicturesAreTaken_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("taken");
        // Of one colour and lossless: a few kilobytes, made in seconds.
        auto webp = [](int side) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(0xff3366aa);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "WEBP", 100);
            return bytes;
        };
        const QByteArray largest = webp(8192);
        QTest::newRow("6000 x 6000") << webp(6000) << 6000 << true;
        QTest::newRow("8192 x 8192") << largest << 8192 << true;
        // Its header and lengths as they were, the second half of its coded pixels noise.
        QByteArray broken = largest;
        broken.replace(broken.size() / 2, broken.size() - broken.size() / 2, noise(broken.size() - broken.size() / 2, 3));
        QTest::newRow("8192 x 8192, broken") << broken << 8192 << false;
    }
    void largeWebpPicturesAreTaken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, side);
        QFETCH(bool, taken);
        ServiceFixture svc;
        stillAnswers(svc);
        const int allocationLimit = QImageReader::allocationLimit();
        const qint64 before = residentBytes();
        const bool peakReset = resetPeakResident();
        const Answer a = upload(svc, "x.webp", bytes);
        const qint64 peak = peakReset ? peakResidentBytes() : residentBytes();
        QCOMPARE(QImageReader::allocationLimit(), allocationLimit);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body.value("status", 0), taken ? 200 : 422);
        const qint64 pixels = qint64(side) * side * 4;
        qInfo("a WebP of %d x %d (%lld bytes, %.0f MB of pixels): resident memory %.1f MB before, highest %.1f MB",
              side, side, qlonglong(bytes.size()), pixels / 1048576.0, before / 1048576.0, peak / 1048576.0);
        VERIFY_RESIDENT_UNDER(peak - before, pixels * 3 / 2 + 32 * 1024 * 1024);
        if (!taken)
            return;
        const QString address = QString::fromStdString(a.body["result"][0].value("profile_img", ""));
        QVERIFY2(address.endsWith(QLatin1String(".webp")), qPrintable(address));
        QNetworkReply *served = m_nam.get(QNetworkRequest(QUrl(address)));
        QSignalSpy finished(served, &QNetworkReply::finished);
        QVERIFY(served->isFinished() || finished.wait(10000));
        QCOMPARE(served->header(QNetworkRequest::ContentTypeHeader).toByteArray(), QByteArray("image/webp"));
        QCOMPARE(served->readAll(), bytes);
        served->deleteLater();
    }


    // A request whose headers or body pass their bound is answered and its connection
    // closed as soon as that is known: the service never holds more of it than the
    // bound, however much more the client sends.
    void oversizedRequestsAreStoppedEarly_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<int>("status");
        const QByteArray post = "POST /api/contact HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
        QTest::newRow("Content-Length of 10 GB") << post + "Content-Length: 10737418240\r\n\r\n" << QByteArray() << 413;
        QTest::newRow("endless chunked body")
            << post + "Transfer-Encoding: chunked\r\n\r\n"
            << "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n" << 413;
        QTest::newRow("header line without end") << post + "X-Long: " << QByteArray(0x10000, 'a') << 431;
        QTest::newRow("headers without end") << post << QByteArray("X-Again: and again\r\n").repeated(1000) << 431;
    }
    void oversizedRequestsAreStoppedEarly()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, filler);
        QFETCH(int, status);
        ServiceFixture svc;
        stillAnswers(svc);
        const qint64 before = residentBytes();
        RawClient client(svc->port(), head, filler);
        QTRY_VERIFY_WITH_TIMEOUT(client.closed, 20000);
        QCOMPARE(client.status(), status);
        QVERIFY2(client.oneWholeAnswer(), client.received.constData());
        // Stopped at its bound: what was sent past it is what was on its way then.
        QVERIFY2(client.sent < RequestGuard::kMaxBodyBytes + 8 * 1024 * 1024, qPrintable(QString::number(client.sent)));
        // Counted until the service has seen the connection go.
        QTRY_COMPARE_WITH_TIMEOUT(svc->pendingRequestBytes(), 0, 10000);
        VERIFY_RESIDENT_UNDER(residentBytes() - before, 48 * 1024 * 1024);
        stillAnswers(svc);
        // A request within the bounds on a connection of its own still gets its answer.
        const QByteArray body = "{\"user_id\":101,\"type\":\"x\",\"comment\":\"fine\"}";
        RawClient fine(svc->port(), contactHead() + QByteArray::number(body.size()) + "\r\n\r\n" + body, QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(fine.status(), 200, 10000);
    }

    // Bodies that stall before their end hold no more than the service's bound in all:
    // the connections past it are refused with 503, and what a refused one took stays
    // counted until its connection is closed.
    void stalledBodiesAreBoundedInAll()
    {
        ServiceFixture svc;
        const qint64 each = RequestGuard::kMaxBodyBytes - 100 * 1024;
        const int count = int(RequestGuard::kMaxPendingBytes / each) + 4;
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < count; ++i)
            clients.push_back(std::make_unique<RawClient>(svc->port(), contactHead() + QByteArray::number(each + 1) + "\r\n\r\n",
                                                          QByteArray(0x10000, 'x'), each));
        // Each has sent all but its last byte, or was refused.
        auto settled = [&] {
            for (const auto &c : clients)
                if (!c->closed && c->sent < each)
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
        // The bound was reached, never passed.
        QTRY_VERIFY_WITH_TIMEOUT(svc->mostPendingRequestBytes() > RequestGuard::kMaxPendingBytes - 2 * each, 10000);
        QVERIFY(svc->mostPendingRequestBytes() <= RequestGuard::kMaxPendingBytes);
        int refused = 0;
        for (const auto &c : clients)
            refused += c->status() == 503 ? 1 : 0;
        QVERIFY2(refused >= 4, qPrintable(QString::number(refused)));
        clients.clear();
        QTRY_COMPARE_WITH_TIMEOUT(svc->pendingRequestBytes(), 0, 10000);
        stillAnswers(svc);
    }

    // A request that stops sending before its end is dropped with 408 after its stall
    // time, and what it held is let go.
    void stalledRequestIsDropped()
    {
        ServiceFixture svc;
        svc->setStallMs(200);
        RawClient client(svc->port(), contactHead() + "100\r\n\r\n{\"user_id\":", QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(svc->pendingRequestBytes() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(client.closed, 10000);
        QCOMPARE(client.status(), 408);
        // Counted until the service has seen the connection go.
        QTRY_COMPARE_WITH_TIMEOUT(svc->pendingRequestBytes(), 0, 10000);
        stillAnswers(svc);
    }

    // A client that goes on sending after its refusal, reading nothing, has what it
    // sends dropped as it comes; what its request held stays counted until the
    // connection is closed, and a good request is answered meanwhile.
    void refusedSendersAreReadAndDropped()
    {
        ServiceFixture svc;
        stillAnswers(svc);
        const qint64 before = residentBytes();
        DeafSender sender(svc->port(),
                          "POST /api/contact HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                          "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n");
        // Refused at its bound, then as much again and more.
        QTRY_VERIFY_WITH_TIMEOUT(sender.sent() > 6 * RequestGuard::kMaxBodyBytes || sender.done(), 20000);
        QVERIFY2(!sender.done(), "closed before it had sent much past its refusal");
        VERIFY_RESIDENT_UNDER(residentBytes() - before, 40 * 1024 * 1024);
        // Counted: what the request held up to its refusal, not what came after it.
        QVERIFY(svc->pendingRequestBytes() > RequestGuard::kMaxBodyBytes);
        QVERIFY2(svc->pendingRequestBytes() < 2 * RequestGuard::kMaxBodyBytes,
                 qPrintable(QString::number(svc->pendingRequestBytes())));
        stillAnswers(svc);
        QTRY_VERIFY_WITH_TIMEOUT(sender.done(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(svc->pendingRequestBytes(), 0, 10000);
    }

    // A client that asks and asks and reads none of the answers is closed before they
    // pile up.
    void clientsThatReadNothingAreClosed()
    {
        ServiceFixture svc;
        const qint64 before = residentBytes();
        DeafSender sender(svc->port(), QByteArray(), "GET /images/Advert/advert1.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // (Stops waiting once the answers clearly pile up, where resident memory tells.)
        QTRY_VERIFY_WITH_TIMEOUT(sender.done() || (kResidentBoundsHold && residentBytes() - before > 256 * 1024 * 1024),
                                 20000);
        VERIFY_RESIDENT_UNDER(residentBytes() - before, 64 * 1024 * 1024);
        QVERIFY(sender.done());
        stillAnswers(svc);
    }

    // A connection that asks nothing is closed once it has been quiet for the stall
    // time, so is one that was answered, and one that trickles its request is refused
    // once the time of a whole request is over.
    void quietConnectionsAreClosed_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<int>("status");    // of the first answer; 0: none
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("asks nothing") << QByteArray() << false << 0 << QByteArray();
        QTest::newRow("quiet after its answer") << rawPost("profile", R"({"user_id":101})") << false << 200
                                                << QByteArray("Profile");
        QTest::newRow("a byte at a time") << contactHead() + "100\r\n\r\n{" << true << 408
                                          << QByteArray("took too long");
        QTest::newRow("one byte, then nothing") << QByteArray("P") << false << 408 << QByteArray("stalled");
    }
    void quietConnectionsAreClosed()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, trickle);
        QFETCH(int, status);
        QFETCH(QByteArray, says);
        ServiceFixture svc;
        svc->setStallMs(1000);
        svc->setRequestMs(2500);
        RawClient client(svc->port(), head, QByteArray());
        // Never quiet for the stall time, never done either.
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&client] { client.socket.write(" "); });
        if (trickle)
            beat.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(client.closed, 20000);
        QCOMPARE(client.status(), status);
        QVERIFY2(client.received.contains(says), client.received.constData());
        QTRY_COMPARE_WITH_TIMEOUT(svc->openConnections(), 0, 10000);
        QCOMPARE(svc->pendingRequestBytes(), 0);
    }

    // A request that asks for its connection to be closed gets its whole answer, and
    // the connection is closed once it is out (not at the idle time-out); a request
    // sent after it on that connection is not answered. HTTP/1.0 asks for that unless
    // it asks to keep the connection. Other connections stay open for their next
    // request.
    void connectionCloseIsHonoured_data()
    {
        QTest::addColumn<QByteArray>("version");    // of the request line
        QTest::addColumn<QByteArray>("connection"); // the request's Connection header
        QTest::addColumn<bool>("pipelined");         // another request right behind it
        QTest::addColumn<bool>("closes");
        const QByteArray http11 = "HTTP/1.1", http10 = "HTTP/1.0";
        QTest::newRow("close") << http11 << QByteArray("Connection: close") << false << true;
        QTest::newRow("close among options, any case") << http11 << QByteArray("connection: keep-alive, Close") << false
                                                       << true;
        QTest::newRow("close, a request behind it") << http11 << QByteArray("Connection: close") << true << true;
        QTest::newRow("keep-alive") << http11 << QByteArray("Connection: keep-alive") << false << false;
        QTest::newRow("no Connection header") << http11 << QByteArray() << false << false;
        QTest::newRow("a word holding close") << http11 << QByteArray("Connection: closed-captions") << false << false;
        QTest::newRow("HTTP/1.0") << http10 << QByteArray() << false << true;
        QTest::newRow("HTTP/1.0, a request behind it") << http10 << QByteArray() << true << true;
        QTest::newRow("HTTP/1.0, keep-alive") << http10 << QByteArray("Connection: Keep-Alive") << false << false;
        QTest::newRow("HTTP/1.0, keep-alive and close") << http10 << QByteArray("Connection: keep-alive, close") << false
                                                        << true;
    }
    void connectionCloseIsHonoured()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, connection);
        QFETCH(bool, pipelined);
        QFETCH(bool, closes);
        ServiceFixture svc;
        svc->setStallMs(60000); // the idle close cannot be what closes it
        const QByteArray body = R"({"user_id":101})";
        QByteArray request = "POST /api/profile " + version + "\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
        if (!connection.isEmpty())
            request += connection + "\r\n";
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        RawClient client(svc->port(), pipelined ? request + rawPost("profile", body) : request, QByteArray());
        auto answers = [&client] { return int(client.received.count("HTTP/1.1 200 OK\r\n")); };
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(client.closed, 10000);
            QCOMPARE(answers(), 1);
            QVERIFY2(client.received.toLower().contains("\r\nconnection: close\r\n"), client.received.left(300).constData());
            QVERIFY(client.received.endsWith("}"));
            QCOMPARE(svc->repliedCount("profile"), 1);
            QTRY_COMPARE_WITH_TIMEOUT(svc->openConnections(), 0, 10000);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(answers(), 1, 10000);
        QVERIFY(!client.received.toLower().contains("connection: close"));
        // An HTTP/1.0 client keeps the connection only when the answer says it may.
        QCOMPARE(client.received.toLower().contains("\r\nconnection: keep-alive\r\n"), version == "HTTP/1.0");
        client.socket.write(request);
        QTRY_COMPARE_WITH_TIMEOUT(answers(), 2, 10000);
        QVERIFY(!client.closed);
    }

    // Past the bound of open connections, a new one takes the place of the quietest
    // one that is owed nothing, so a good request is still answered; when every one is
    // owed an answer, the new one is refused with 503.
    void connectionsPastTheBoundMakeRoom()
    {
        ServiceFixture svc;
        constexpr int bound = 8;
        svc->setMaxConnections(bound);
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < bound + 4; ++i)
            idle.push_back(std::make_unique<RawClient>(svc->port(), QByteArray(), QByteArray()));
        auto closedCount = [&idle] {
            return int(std::count_if(idle.begin(), idle.end(), [](const auto &c) { return c->closed; }));
        };
        QTRY_COMPARE_WITH_TIMEOUT(closedCount(), 4, 10000);
        QCOMPARE(svc->openConnections(), bound);
        RawClient fine(svc->port(), rawPost("profile", R"({"user_id":101})"), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(fine.status(), 200, 10000);
        QCOMPARE(svc->openConnections(), bound);

        svc->setFault("profile", TestService::Fault::NoReply);
        std::vector<std::unique_ptr<RawClient>> owed;
        for (int i = 0; i < bound; ++i) {
            owed.push_back(std::make_unique<RawClient>(svc->port(), rawPost("profile", R"({"user_id":101})"), QByteArray()));
            QTRY_COMPARE_WITH_TIMEOUT(svc->heldCount(), i + 1, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(fine.closed, 10000);
        RawClient late(svc->port(), rawPost("profile", R"({"user_id":101})"), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(late.status(), 503, 10000);
        QCOMPARE(svc->heldCount(), bound);
        for (const auto &c : owed)
            QVERIFY(!c->closed);
    }

    // A storm of new connections that send nothing does not keep a good request that
    // comes in the middle of it waiting: its answer's time is reported.
    void aGoodRequestIsAnsweredThroughAStormOfConnections()
    {
        ServiceFixture svc;
        constexpr int storm = 30000;
        ConnectionStorm connections(svc->port(), storm, 4000);
        TimedRequest good(svc->port(), rawPost("profile", R"({"user_id":101})"));
        // In the middle of the storm.
        connections.start(storm / 3, [&good, &connections] { good.start([&connections] { return connections.opened(); }); });
        QTRY_VERIFY_WITH_TIMEOUT(good.done(), 40000);
        QVERIFY2(good.answer().startsWith("HTTP/1.1 200 "), good.answer().left(200).constData());
        QVERIFY(good.answer().endsWith("}"));
        QTRY_VERIFY_WITH_TIMEOUT(connections.done(), 30000);
        qInfo("a good request was answered in %lld ms, with %d of %d new connections opened by then (in %lld ms "
              "in all)", good.ms(), good.sample(), storm, connections.ms());
        QVERIFY(svc->openConnections() <= GuardedTcpServer::kMaxConnections);
        stillAnswers(svc);
    }

    // Past the bound, the connection dropped is the one heard from longest ago: one that
    // was opened first but asked and was answered since stays.
    void theQuietestConnectionMakesRoom()
    {
        ServiceFixture svc;
        constexpr int bound = 4;
        svc->setMaxConnections(bound);
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < bound; ++i) {
            clients.push_back(std::make_unique<RawClient>(svc->port(), QByteArray(), QByteArray()));
            QTRY_COMPARE_WITH_TIMEOUT(svc->openConnections(), i + 1, 10000);
        }
        clients[0]->socket.write(rawPost("profile", R"({"user_id":101})"));
        QTRY_COMPARE_WITH_TIMEOUT(clients[0]->status(), 200, 10000);
        RawClient late(svc->port(), QByteArray(), QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(clients[1]->closed, 10000);
        QCOMPARE(svc->openConnections(), bound);
        for (int i : {0, 2, 3})
            QVERIFY2(!clients[i]->closed, qPrintable(QString::number(i)));
        QVERIFY(!late.closed);
    }

    // Of the connections waiting to be opened, those that have sent their request are
    // opened first: a request behind a queue of quiet connections is read in the first
    // turns, not once the quiet ones ahead of it are opened.
    void connectionsThatHaveSpokenAreOpenedFirst()
    {
        ServiceFixture svc;
        constexpr int quiet = 4 * GuardedTcpServer::kOpenedPerTurn;
        int openWhenRead = -1;
        connect(svc.get(), &TestService::requestReceived, this,
                [&] { openWhenRead = openWhenRead < 0 ? svc->openConnections() : openWhenRead; });
        // Made without the event loop: all of them wait for the service at once.
        std::vector<int> fds;
        auto connectRaw = [&svc, &fds] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(svc->port());
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            fds.push_back(fd);
            return ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        };
        for (int i = 0; i < quiet; ++i)
            QVERIFY(connectRaw());
        QVERIFY(connectRaw());
        const QByteArray request = rawPost("profile", R"({"user_id":101})");
        QCOMPARE(::send(fds.back(), request.constData(), size_t(request.size()), MSG_NOSIGNAL), request.size());
        QTRY_VERIFY_WITH_TIMEOUT(openWhenRead >= 0, 10000);
        for (int fd : fds)
            ::close(fd);
        QVERIFY2(openWhenRead <= 2 * GuardedTcpServer::kOpenedPerTurn, qPrintable(QString::number(openWhenRead)));
    }

    // Connections made to the service's port, blocking, without its event loop: they
    // wait for it in the system's queue. A request is sent on those named in `speaking`.
    static std::vector<int> waitingConnections(quint16 port, int count, const std::set<int> &speaking = {})
    {
        std::vector<int> fds;
        const QByteArray request = rawPost("profile", R"({"user_id":101})");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                ::close(fd);
                break;
            }
            if (speaking.count(i))
                ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
            fds.push_back(fd);
        }
        return fds;
    }

    // Which of `fds` the system has reset so far.
    static std::vector<bool> resetOnes(const std::vector<int> &fds)
    {
        std::vector<pollfd> polled;
        for (int fd : fds)
            polled.push_back(pollfd{fd, POLLIN, 0});
        ::poll(polled.data(), polled.size(), 0);
        std::vector<bool> reset;
        for (const pollfd &p : polled)
            reset.push_back(p.revents & (POLLERR | POLLHUP));
        return reset;
    }

    // Waits, without the event loop (so nothing of the service's own thread runs), until
    // `count` of `fds` are reset; false if they are not within 20 s.
    static bool awaitResets(const std::vector<int> &fds, int count)
    {
        QDeadlineTimer bound(20000);
        while (!bound.hasExpired()) {
            const std::vector<bool> reset = resetOnes(fds);
            if (std::count(reset.begin(), reset.end(), true) >= count)
                return true;
            // Wakes as soon as one of them changes.
            std::vector<pollfd> polled;
            for (size_t i = 0; i < fds.size(); ++i)
                if (!reset[i])
                    polled.push_back(pollfd{fds[i], POLLIN, 0});
            ::poll(polled.data(), polled.size(), 100);
        }
        return false;
    }

    // Connections are accepted as they come, however busy the service's own thread is
    // (here it runs nothing): a queue of them far longer than the service keeps leaves
    // the system's queue at once, the quiet ones past the bound reset, those queued
    // longest first. One made after that which speaks late is not the one reset, and is
    // answered, and so is a request at the head of the queue.
    void aStormIsAcceptedWhileTheServiceIsBusy()
    {
#ifndef Q_OS_LINUX
        QSKIP("connections are accepted on the service's own thread here");
#endif
        ServiceFixture svc;
        constexpr int waiting = GuardedTcpServer::kMaxQueuedQuiet + 2000;
        std::vector<int> fds = waitingConnections(svc->port(), waiting, {0});
        QCOMPARE(int(fds.size()), waiting);
        const int quiet = waiting - 1;
        const int reset = quiet - GuardedTcpServer::kMaxQueuedQuiet;
        QVERIFY(awaitResets(fds, reset));
        std::vector<bool> resetNow = resetOnes(fds);
        for (int i = 0; i < waiting; ++i)
            QVERIFY2(resetNow[i] == (i >= 1 && i <= reset), qPrintable(QString::number(i)));
        // A late one: it is accepted, and the quiet one queued longest makes room for it.
        const std::vector<int> late = waitingConnections(svc->port(), 1);
        QCOMPARE(int(late.size()), 1);
        fds.push_back(late.front());
        QVERIFY(awaitResets(fds, reset + 1));
        resetNow = resetOnes(fds);
        QVERIFY(resetNow[reset + 1]);
        QVERIFY(!resetNow.back());
        const QByteArray request = rawPost("profile", R"({"user_id":101})");
        QCOMPARE(::send(late.front(), request.constData(), size_t(request.size()), MSG_NOSIGNAL), request.size());
        // Now the service's thread runs.
        auto answerOf = [](int fd, QByteArray &answer) {
            char buffer[4096];
            for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
                answer.append(buffer, n);
            return answer;
        };
        QByteArray first, last;
        QTRY_VERIFY_WITH_TIMEOUT(answerOf(fds.front(), first).startsWith("HTTP/1.1 200 ")
                                     && answerOf(late.front(), last).startsWith("HTTP/1.1 200 "),
                                 20000);
        for (int fd : fds)
            ::close(fd);
    }

    // A queued quiet connection that speaks is opened as soon as it does, ahead of the
    // quiet ones queued before it.
    void aQueuedConnectionThatSpeaksGoesFirst()
    {
        ServiceFixture svc;
        constexpr int quiet = 1000; // all of them accepted in one turn, and queued
        const std::vector<int> fds = waitingConnections(svc->port(), quiet + 1);
        QCOMPARE(int(fds.size()), quiet + 1);
        // Up to the first turn, a pass of the event loop at a time: every one accepted, a
        // few opened.
        QDeadlineTimer bound(20000);
        while (svc->openConnections() == 0 && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QVERIFY2(svc->openConnections() < quiet / 2, qPrintable(QString::number(svc->openConnections())));
        int openWhenRead = -1;
        connect(svc.get(), &TestService::requestReceived, this,
                [&] { openWhenRead = openWhenRead < 0 ? svc->openConnections() : openWhenRead; });
        const QByteArray request = rawPost("profile", R"({"user_id":101})");
        QCOMPARE(::send(fds.back(), request.constData(), size_t(request.size()), MSG_NOSIGNAL), request.size());
        QTRY_VERIFY_WITH_TIMEOUT(openWhenRead >= 0, 20000);
        for (int fd : fds)
            ::close(fd);
        QVERIFY2(openWhenRead < quiet / 2, qPrintable(QString::number(openWhenRead)));
    }

    // A quiet connection is opened only once it has waited (a storm's are gone by then):
    // one that asks after it is answered meanwhile; it is opened as soon as it speaks, or
    // once its wait is over.
    void aQuietConnectionIsOpenedOnceItHasWaited()
    {
#ifndef Q_OS_LINUX
        QSKIP("quiet connections cannot be watched here");
#endif
        ServiceFixture svc;
        auto *server = svc->findChild<GuardedTcpServer *>();
        QVERIFY(server);
        server->setQuietWaitMs(60 * 60 * 1000);
        RawClient quiet(svc->port(), QByteArray(), QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(quiet.socket.state() == QAbstractSocket::ConnectedState, 10000);
        const QByteArray request = rawPost("profile", R"({"user_id":101})");
        RawClient asking(svc->port(), request, QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(asking.status(), 200, 10000);
        QCOMPARE(svc->openConnections(), 1);
        quiet.socket.write(request);
        QTRY_COMPARE_WITH_TIMEOUT(quiet.status(), 200, 10000);
        QCOMPARE(svc->openConnections(), 2);
        server->setQuietWaitMs(50);
        RawClient waiting(svc->port(), QByteArray(), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(svc->openConnections(), 3, 10000);
        QVERIFY(!waiting.closed && !quiet.closed && !asking.closed);
    }

    // However much its players' reports hold, a contest's leaderboard stays well within
    // the 16 MB that the app reads of a reply: a report past that gets 507 and changes
    // nothing, and every player saved stays on the board.
    void leaderBoardStaysReadable()
    {
        ServiceData data = ServiceData::demo();
        for (int i = 0; i < 64; ++i) { // registered players, each with their own report
            ServiceData::Account a;
            a.record = Json{{"id", 5000 + i}, {"username", "PLAYER" + std::to_string(i)}};
            data.students.push_back(a);
        }
        ServiceFixture svc(std::move(data));
        const auto lines = svc->data().scoreboards[ServiceData::liveContestId].size();
        const auto reports = svc->data().reports.size();
        const QByteArray analysis(256 * 1024 - 64, 'a');
        int saved = 0, full = 0;
        for (int i = 0; i < 64; ++i) { // 16 MB of analysis in all
            const QByteArray body = "{\"contest_id\":12,\"user_id\":\"" + QByteArray::number(5000 + i)
                + "\",\"questions_attended\":\"0\",\"total_questions\":\"0\",\"correct_answers\":\"0\","
                  "\"question_json\":\"[]\",\"analysis_json\":\"" + analysis + "\",\"time\":2}";
            const int status = post(svc, "save_contest_question_report", body).status;
            QVERIFY2(status == 200 || status == 507, qPrintable(QString::number(status)));
            (status == 200 ? saved : full) += 1;
        }
        QVERIFY(saved >= 8);
        QVERIFY(full > 0);
        QCOMPARE(svc->data().reports.size(), reports + saved);
        QCOMPARE(svc->data().scoreboards[ServiceData::liveContestId].size(), lines + saved);
        QNetworkRequest request(QUrl(svc->apiBaseUrl().toString() + "getContestLeaderBoard"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply *reply = m_nam.post(request, QByteArray(R"({"user_id":"5000","contest_id":12})"));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        const QByteArray board = reply->readAll();
        reply->deleteLater();
        QVERIFY2(board.size() < 8 * 1024 * 1024, qPrintable(QString::number(board.size())));
        const Json j = Json::parse(board.toStdString(), nullptr, false);
        QCOMPARE(j["player"].size(), lines + saved);
        QCOMPARE(j["user"].size(), size_t(1));
    }

    // A request that names a student or a contest the service does not know (or no
    // id at all: a number too large, negative, a text of letters) is refused as the
    // app reads a refusal, and changes nothing: ids are the service's own, and the next
    // registration gets the next of them.
    void unknownIdsAreRefused_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("body");
        const QByteArray report = R"("questions_attended":"0","total_questions":"0","correct_answers":"0",)"
                                  R"("question_json":"[]","analysis_json":"[]","time":2)";
        QTest::newRow("join: the largest id") << "joinContest"
                                              << QByteArray(R"({"contest_id":12,"user_id":9223372036854775807,"coin":0})");
        QTest::newRow("join: a negative id") << "joinContest" << QByteArray(R"({"contest_id":12,"user_id":-5,"coin":0})");
        QTest::newRow("join: letters") << "joinContest" << QByteArray(R"({"contest_id":12,"user_id":"abc","coin":0})");
        QTest::newRow("join: past 64 bits") << "joinContest"
                                            << QByteArray(R"({"contest_id":12,"user_id":"99999999999999999999","coin":0})");
        QTest::newRow("join: an unknown contest") << "joinContest" << QByteArray(R"({"contest_id":999,"user_id":101,"coin":0})");
        QTest::newRow("join: a contest of letters") << "joinContest" << QByteArray(R"({"contest_id":"12a","user_id":101})");
        QTest::newRow("report: an unknown student")
            << "save_contest_question_report" << R"({"contest_id":12,"user_id":"999",)" + report + "}";
        QTest::newRow("report: the largest id")
            << "update_contest_question_report" << R"({"contest_id":12,"user_id":9223372036854775807,)" + report + "}";
        QTest::newRow("report: an unknown contest")
            << "save_contest_question_report" << R"({"contest_id":77,"user_id":"101",)" + report + "}";
        QTest::newRow("read mark: letters") << "read_notification" << QByteArray(R"({"user_id":"abc","notification_id":7003})");
        QTest::newRow("read mark: 256 digits")
            << "read_notification" << "{\"user_id\":\"" + QByteArray(256, '1') + "\",\"notification_id\":7003}";
        QTest::newRow("device token: negative") << "updateDeviceToken" << QByteArray(R"({"user_id":-1,"device_token":"t"})");
        QTest::newRow("password: unknown") << "password_change" << QByteArray(R"({"user_id":107,"password":"x1234567"})");
        QTest::newRow("feedback: unknown") << "contact" << QByteArray(R"({"user_id":999,"type":"Business","comment":"c"})");
        QTest::newRow("profile: the largest id") << "profile" << QByteArray(R"({"user_id":9223372036854775807})");
        QTest::newRow("profile: a real number") << "profile" << QByteArray(R"({"user_id":101.5})");
        QTest::newRow("contests: unknown") << "getContest" << QByteArray(R"({"list_type":"live","user_id":"999"})");
        QTest::newRow("notifications: negative") << "get_notification" << QByteArray(R"({"user_id":-101})");
        QTest::newRow("leaderboard: letters") << "getContestLeaderBoard" << QByteArray(R"({"user_id":"abc","contest_id":12})");
        QTest::newRow("leaderboard: unknown contest")
            << "getContestLeaderBoard" << QByteArray(R"({"user_id":"101","contest_id":5})");
        QTest::newRow("saved report: unknown") << "get_contest_question_report"
                                               << QByteArray(R"({"userId":"999","contestId":"12"})");
        QTest::newRow("winners: unknown contest") << "get_winner_by_contest" << QByteArray(R"({"contest_id":999})");
        QTest::newRow("questions: unknown contest")
            << "question_by_contest" << QByteArray(R"({"contest_id":999,"category_id":3,"level_id":10})");
    }
    void unknownIdsAreRefused()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, body);
        ServiceFixture svc;
        const Json before = learned(svc->data());
        const Answer a = post(svc, op, body);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body.value("status", 0), 404);
        QVERIFY(a.body.value("message", "").find("not found") != std::string::npos);
        QVERIFY(learned(svc->data()) == before);
        // Two registrations get two new ids, the next after the demo's.
        for (qint64 expected : {ServiceData::highestDemoId + 1, ServiceData::highestDemoId + 2}) {
            const std::string name = "NEW" + std::to_string(expected);
            const Answer reg = post(svc, "registration",
                                    QByteArray::fromStdString(Json{{"username", name}, {"password", "pw123456"},
                                                                   {"email", name + "@x.test"}}.dump()));
            QCOMPARE(reg.body["userResult"][0].value("id", qint64(0)), expected);
        }
    }

    // Made-up ids take no room, and one student's reports, joins and read marks fill
    // only their own share: another student's report is taken after them.
    void oneStudentFillsOnlyTheirShare()
    {
        ServiceFixture svc;
        const auto reports = svc->data().reports.size();
        auto report = [](const std::string &user, qint64 contest) {
            return QByteArray::fromStdString(Json{{"contest_id", contest}, {"user_id", user},
                                                  {"questions_attended", "1"}, {"total_questions", "5"},
                                                  {"correct_answers", "1"}, {"question_json", "[]"},
                                                  {"analysis_json", "[]"}, {"time", 30}}.dump());
        };
        for (int i = 0; i < 300; ++i) {
            QCOMPARE(post(svc, "save_contest_question_report", report(std::to_string(100000 + i), 12)).body.value("status", 0), 404);
            QCOMPARE(post(svc, "joinContest", QByteArray::fromStdString(Json{{"contest_id", 12}, {"user_id", 200000 + i}}.dump()))
                         .body.value("status", 0), 404);
            QCOMPARE(post(svc, "read_notification", QByteArray::fromStdString(Json{{"user_id", std::to_string(300000 + i)}, {"notification_id", 7001}}.dump()))
                         .body.value("status", 0), 404);
        }
        QCOMPARE(svc->data().reports.size(), reports);
        QCOMPARE(svc->data().contestJoined[12].size(), size_t(5));
        QVERIFY(svc->data().notificationsRemoved.empty());
        // The demo student sends again and again, to every contest: one report each.
        for (int i = 0; i < 100; ++i)
            for (qint64 contest : {11, 12, 13, 14, 15}) {
                QCOMPARE(post(svc, "update_contest_question_report", report("101", contest)).body.value("status", 0), 200);
                post(svc, "joinContest", QByteArray::fromStdString(Json{{"contest_id", contest}, {"user_id", "101"}}.dump()));
            }
        QCOMPARE(svc->data().reports.size(), reports + 4); // contest 13's report was there
        QCOMPARE(svc->data().scoreboards[12].size(), size_t(5));
        const Answer other = post(svc, "save_contest_question_report", report("102", 11));
        QCOMPARE(other.status, 200);
        QCOMPARE(other.body.value("status", 0), 200);
        QCOMPARE(svc->data().reports.size(), reports + 5);
    }

    // A report body of the wrong shape is refused with 400 and keeps nothing.
    void malformedReportsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        const Json good{{"contest_id", 12},        {"user_id", "101"},       {"questions_attended", "3"},
                        {"total_questions", "25"}, {"correct_answers", "2"}, {"question_json", "[]"},
                        {"analysis_json", "[]"},   {"time", 100}};
        QTest::newRow("{}") << QByteArray("{}");
        const auto with = [&good](const char *key, const Json &value) {
            Json j = good;
            if (value.is_discarded())
                j.erase(key);
            else
                j[key] = value;
            return QByteArray::fromStdString(j.dump());
        };
        const Json absent = Json(Json::value_t::discarded);
        QTest::newRow("no time") << with("time", absent);
        QTest::newRow("no analysis") << with("analysis_json", absent);
        QTest::newRow("a list for the student") << with("user_id", Json::array({101}));
        QTest::newRow("an object for the contest") << with("contest_id", Json::object({{"id", 12}}));
        QTest::newRow("null for the contest") << with("contest_id", nullptr);
        QTest::newRow("a list for the count") << with("correct_answers", Json::array({2}));
        QTest::newRow("letters for the count") << with("correct_answers", "two");
        QTest::newRow("a negative time") << with("time", -5);
        QTest::newRow("a real time") << with("time", 1.5);
        QTest::newRow("an object for the answers") << with("question_json", Json::object());
        QTest::newRow("a number for the analysis") << with("analysis_json", 7);
        QTest::newRow("true for the total") << with("total_questions", true);
    }
    void malformedReportsAreRefused()
    {
        QFETCH(QByteArray, body);
        ServiceFixture svc;
        const Json before = learned(svc->data());
        for (const char *op : {"save_contest_question_report", "update_contest_question_report"}) {
            const Answer a = post(svc, op, body);
            QCOMPARE(a.status, 400);
            QCOMPARE(a.body.value("status", 0), 400);
            QVERIFY(!a.body.value("message", "").empty());
        }
        QVERIFY(learned(svc->data()) == before);
    }

    // Of two players with the same score, the faster ranks first, whoever played first
    // and however the times were sent.
    void equalScoresRankTheFasterFirst_data()
    {
        QTest::addColumn<QByteArray>("slowTime"); // as JSON
        QTest::addColumn<QByteArray>("fastTime");
        QTest::addColumn<bool>("slowFirst"); // the slower player's report is sent first
        QTest::newRow("numbers, slower first") << QByteArray("300") << QByteArray("95") << true;
        QTest::newRow("numbers, faster first") << QByteArray("300") << QByteArray("95") << false;
        QTest::newRow("texts") << QByteArray(R"("300")") << QByteArray(R"("95")") << true;
        QTest::newRow("a second apart") << QByteArray("101") << QByteArray("100") << true;
    }
    void equalScoresRankTheFasterFirst()
    {
        QFETCH(QByteArray, slowTime);
        QFETCH(QByteArray, fastTime);
        QFETCH(bool, slowFirst);
        ServiceFixture svc;
        auto save = [&](const char *user, const QByteArray &timeText) {
            const Json time = Json::parse(timeText.toStdString());
            const Json body{{"contest_id", 11},        {"user_id", user},        {"questions_attended", "10"},
                            {"total_questions", "25"}, {"correct_answers", "8"}, {"question_json", "[]"},
                            {"analysis_json", "[]"},   {"time", time}};
            QCOMPARE(post(svc, "update_contest_question_report", QByteArray::fromStdString(body.dump())).body.value("status", 0), 200);
        };
        if (slowFirst) {
            save("102", slowTime);
            save("101", fastTime);
        } else {
            save("101", fastTime);
            save("102", slowTime);
        }
        const Answer board = post(svc, "getContestLeaderBoard", R"({"user_id":"101","contest_id":11})");
        QCOMPARE(board.body["result"].size(), size_t(2));
        QCOMPARE(board.body["result"][0].value("user_id", qint64(0)), qint64(101));
        QCOMPARE(board.body["result"][0].value("rank", 0), 1);
        QCOMPARE(board.body["result"][1].value("user_id", qint64(0)), qint64(102));
        QCOMPARE(board.body["player"][0].value("fullname", ""), std::string("Ada Walker"));
        QCOMPARE(board.body["user"][0].value("rank", 0), 1);
    }

    // What the service keeps is bounded per field and in all; a refused request keeps
    // nothing.
    void storedFieldsAreBounded_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("full"); // what is filled to its total first, if anything
        QTest::addColumn<int>("status");   // the HTTP status
        auto registration = [](const QByteArray &fullname, const QByteArray &username = "NEWONE") {
            return "{\"email\":\"new@quillmere.test\",\"password\":\"pw123456\",\"fullname\":\"" + fullname
                + "\",\"username\":\"" + username + "\",\"level_id\":10}";
        };
        QTest::newRow("a name at its bound") << "registration" << registration(QByteArray(255, 'n')) << "" << 200;
        QTest::newRow("a name one over") << "registration" << registration(QByteArray(256, 'n')) << "" << 400;
        QTest::newRow("a user name of 7 MB")
            << "registration" << registration("Ada", QByteArray(7 * 1024 * 1024, 'u')) << "" << 400;
        QTest::newRow("a name of 255 two-byte characters")
            << "registration" << registration(QString(255, QChar(0xE9)).toUtf8()) << "" << 200;
        QTest::newRow("registrations in all") << "registration" << registration("Ada") << "students" << 507;
        QTest::newRow("a comment over its bound")
            << "contact" << "{\"user_id\":101,\"type\":\"x\",\"comment\":\"" + QByteArray(5001, 'c') + "\"}" << "" << 400;
        QTest::newRow("a push token over its bound")
            << "updateDeviceToken" << "{\"user_id\":101,\"device_token\":\"" + QByteArray(4097, 't') + "\"}" << ""
            << 400;
        QTest::newRow("a push token that is no text")
            << "updateDeviceToken" << QByteArray("{\"user_id\":101,\"device_token\":{\"a\":[1,2,3]}}") << "" << 400;
        auto report = [](const QByteArray &analysis) {
            return "{\"contest_id\":12,\"user_id\":\"101\",\"questions_attended\":\"0\",\"total_questions\":\"0\","
                   "\"correct_answers\":\"0\",\"question_json\":\"[]\",\"analysis_json\":\""
                + analysis + "\",\"time\":2}";
        };
        QTest::newRow("a report text over its bound")
            << "save_contest_question_report" << report(QByteArray(256 * 1024 + 1, 'a')) << "" << 413;
        QTest::newRow("players of a contest in all") << "save_contest_question_report" << report("[]") << "players" << 507;
        QTest::newRow("a number for a name")
            << "registration" << QByteArray(R"({"password":"pw123456","fullname":12345,"username":"NEWONE"})") << ""
            << 400;
        QTest::newRow("a list for a school")
            << "registration" << QByteArray(R"({"password":"pw123456","schoolName":["a"],"username":"NEWONE"})") << ""
            << 400;
        QTest::newRow("joins of a contest in all")
            << "joinContest" << QByteArray(R"({"contest_id":11,"user_id":"101","coin":0})") << "joiners" << 507;
    }
    void storedFieldsAreBounded()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, body);
        QFETCH(QString, full);
        QFETCH(int, status);
        ServiceData data = ServiceData::demo();
        if (full == "students")
            while (data.students.size() < 5000) {
                ServiceData::Account a;
                a.record = Json{{"id", 900000 + qint64(data.students.size())}, {"username", "FILL"}};
                data.students.push_back(a);
            }
        for (int i = 0; full == "players" && data.contestJoined[12].size() < 10000; ++i)
            data.contestJoined[12].insert(std::to_string(200000 + i));
        for (int i = 0; full == "players" && data.scoreboards[12].size() < 10000; ++i)
            data.scoreboards[12].push_back(Json{{"user_id", std::to_string(200000 + i)}, {"score", 1}});
        for (int i = 0; full == "joiners" && data.contestJoined[11].size() < 10000; ++i)
            data.contestJoined[11].insert(std::to_string(200000 + i));
        ServiceFixture svc(std::move(data));
        const auto joined = svc->data().contestJoined;
        const auto board = svc->data().scoreboards[12];
        const auto readers = svc->data().notificationsRemoved;
        const auto students = svc->data().students.size();
        const auto reports = svc->data().reports.size();
        const auto feedback = svc->data().feedback.size();
        const Json token = svc->data().findById(101)->deviceToken;
        const Answer a = post(svc, op, body);
        QCOMPARE(a.status, status);
        if (status == 200) {
            QCOMPARE(svc->data().students.size(), students + 1);
            return;
        }
        QCOMPARE(a.body.value("status", 0), status);
        QCOMPARE(svc->data().students.size(), students);
        QCOMPARE(svc->data().reports.size(), reports);
        QCOMPARE(svc->data().feedback.size(), feedback);
        QVERIFY(svc->data().findById(101)->deviceToken == token);
        QVERIFY(svc->data().contestJoined == joined);
        QVERIFY(svc->data().scoreboards[12] == board);
        QVERIFY(svc->data().notificationsRemoved == readers);
    }

    // A picture is decoded in a bounded amount of memory, however large it is once
    // drawn: 8192 x 8192 in RGB is 192 MB of pixel data from an upload of about 1 MB.
    void picturesDecodeInBoundedMemory()
    {
        const QByteArray big = blackPng(8192, 8192);
        ServiceFixture svc;
        stillAnswers(svc);
        const qint64 before = residentBytes();
        const bool peakReset = resetPeakResident();
        const Answer a = upload(svc, "big.png", big);
        QCOMPARE(a.body.value("status", 0), 200);
        const qint64 peak = peakReset ? peakResidentBytes() : residentBytes();
        qInfo("an upload of %.1f MB; resident memory %.1f MB before, highest %.1f MB", big.size() / 1048576.0,
              before / 1048576.0, peak / 1048576.0);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("Under AddressSanitizer freed memory stays resident: the memory bound is not checked");
#endif
        QVERIFY2(peak - before < 48 * 1024 * 1024, qPrintable(QString::number(peak - before)));
    }

    // A picture over the upload bound is refused with 413; pictures kept in all are
    // bounded too, and a student's new upload takes the place of the old one.
    void storedPicturesAreBounded()
    {
        QByteArray big = ServiceData::makePng(16, 16, 1);
        big += QByteArray(4 * 1024 * 1024, 'p');
        {
            ServiceFixture svc;
            const auto pictures = svc->data().profileImages.size();
            const Answer a = upload(svc, "big.png", big);
            QCOMPARE(a.status, 413);
            QCOMPARE(svc->data().profileImages.size(), pictures);
            // Uploads one after the other keep one picture of the student.
            QCOMPARE(upload(svc, "a.png", ServiceData::makePng(16, 16, 2)).status, 200);
            QCOMPARE(upload(svc, "b.png", ServiceData::makePng(16, 16, 3)).status, 200);
            QCOMPARE(svc->data().profileImages.size(), pictures + 1);
        }
        ServiceData data = ServiceData::demo();
        data.profileImages[QStringLiteral("other.png")] = {QByteArray(64 * 1024 * 1024, 'o'), "image/png"};
        ServiceFixture svc(std::move(data));
        const auto pictures = svc->data().profileImages.size();
        QCOMPARE(upload(svc, "a.png", ServiceData::makePng(16, 16, 2)).status, 507);
        QCOMPARE(svc->data().profileImages.size(), pictures);
    }

    // Tests keep the latest requests, no more bytes of them than the bound.
    void recordingIsBounded()
    {
        ServiceFixture svc;
        // A sign-in keeps nothing of its body (a comment that long is refused).
        const QByteArray body = QByteArray(R"({"username":"DEMO","password":")")
            + QByteArray(1000 * 1000, 'c') + QByteArray(R"("})");
        const int sent = int(TestService::kMaxRecordedBytes / body.size()) + 8;
        for (int i = 0; i < sent; ++i)
            QCOMPARE(post(svc, "login", body).status, 200);
        qsizetype kept = 0;
        for (const RecordedRequest &r : svc->requests())
            kept += r.body.size();
        QVERIFY(kept <= TestService::kMaxRecordedBytes);
        QVERIFY(svc->requestCount() < sent);
        QCOMPARE(svc->lastRequest().body, body);
    }

    // The local service of `make run` keeps no requests.
    void recordingOff()
    {
        ServiceFixture svc;
        svc->setRecording(false);
        stillAnswers(svc);
        QCOMPARE(post(svc, "login", R"({"username":"DEMO","password":"demo1234"})").status, 200);
        QCOMPARE(svc->requestCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLocalService)
#include "tst_localservice.moc"
