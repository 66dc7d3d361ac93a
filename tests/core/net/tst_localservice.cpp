#include <QSignalSpy>
#include <QTest>

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "FakeDeviceInfo.h"
#include "NetTestUtil.h"
#include "ServiceFixture.h"
#include "box/Box.h"
#include "net/ApiService.h"
#include "net/AppNetwork.h"

using Json = nlohmann::ordered_json;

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
    }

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
        QVERIFY(students.size() >= 2);
        for (const auto &account : students) {
            const QString username = QString::fromStdString(account.record.value("username", ""));
            bool done = false;
            Json answer;
            AppNetwork(this).login(username, QString::fromStdString(account.password), [&](const Json &r) {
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
        const auto stored = svc->data().profileImages.find(QString::fromStdString(after));
        QVERIFY(stored != svc->data().profileImages.end());
        QCOMPARE(stored->second.contentType, servedAs);
        QCOMPARE(stored->second.bytes, bytes);
    }

    // Tests keep the latest requests, no more bytes of them than the bound.
    void recordingIsBounded()
    {
        ServiceFixture svc;
        const QByteArray body = QByteArray(R"({"user_id":101,"type":"x","comment":")")
            + QByteArray(1000 * 1000, 'c') + QByteArray(R"("})");
        const int sent = int(TestService::kMaxRecordedBytes / body.size()) + 8;
        for (int i = 0; i < sent; ++i)
            QCOMPARE(post(svc, "contact", body).status, 200);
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
