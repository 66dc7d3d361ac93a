#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "QmlWarningGate.h"
#include "ServiceFixture.h"
#include "net/PictureNetwork.h"
#include "net/PictureSource.h"

// A picture comes from the address it was asked at or not at all: a redirect, here to
// another service, is followed neither by PictureSource nor by the engine's picture
// loader, and PictureSource hands bytes on to a cache only after a 200 whose bytes
// decode as a picture.
class TestPictureSource : public QObject
{
    Q_OBJECT

    static QByteArray png()
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // The hostile reply of the origin: a 302 to a picture of another service.
    struct Services
    {
        ServiceFixture origin;
        TestService other;
        QUrl asked;
        Services()
        {
            other.start();
            other.setReply("images", 200, png(), "image/png");
            asked = QUrl(origin->advertBaseUrl().toString() + QStringLiteral("a.png"));
        }
        QUrl otherPicture() const { return QUrl(other.advertBaseUrl().toString() + QStringLiteral("b.png")); }
    };

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }

    void onlyAPictureIsHandedOn_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ready");
        QTest::newRow("picture") << "picture" << true;
        QTest::newRow("redirect to another service") << "redirect" << false;
        QTest::newRow("picture with status 203") << "status" << false;
        QTest::newRow("not a picture") << "text" << false;
    }
    void onlyAPictureIsHandedOn()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ready);
        Services s;
        if (reply == "picture")
            s.origin->setReply("images", 200, png(), "image/png");
        else if (reply == "redirect")
            s.origin->setRedirect("images", s.otherPicture());
        else if (reply == "status")
            s.origin->setReply("images", 203, png(), "image/png");
        else
            s.origin->setReply("images", 200, "<html>moved</html>", "image/png");

        PictureSource source;
        QSignalSpy fetched(&source, &PictureSource::fetched);
        source.setUrl(s.asked);
        QTRY_VERIFY_WITH_TIMEOUT(source.status() != PictureSource::Loading, answerWaitMs());
        QCOMPARE(source.status(), ready ? PictureSource::Ready : PictureSource::Error);
        QCOMPARE(source.source().isEmpty(), !ready);
        QCOMPARE(fetched.size(), ready ? 1 : 0);
        if (ready)
            QCOMPARE(fetched.first().first().toByteArray(), png());
        QCOMPARE(s.origin->requestCount("images"), 1);
        QCOMPARE(s.other.requestCount(), 0);
    }

    // The path of a network Image (the engine's own loader, which follows a redirect
    // by a request of its own): the redirect's target is never asked.
    void engineLoaderFollowsNoRedirect_data()
    {
        QTest::addColumn<bool>("redirect");
        QTest::newRow("picture") << false;
        QTest::newRow("redirect to another service") << true;
    }
    void engineLoaderFollowsNoRedirect()
    {
        QFETCH(bool, redirect);
        Services s;
        if (redirect)
            s.origin->setRedirect("images", s.otherPicture());
        else
            s.origin->setReply("images", 200, png(), "image/png");
        QQmlEngine engine;
        PictureNetwork::install(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { cache: false }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        if (redirect)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Redirect not followed")));
        image->setProperty("source", s.asked);
        enum { Ready = 1, Error = 3 };
        QTRY_VERIFY_WITH_TIMEOUT(image->property("status").toInt() == Ready || image->property("status").toInt() == Error,
                                 answerWaitMs());
        QCOMPARE(image->property("status").toInt(), redirect ? int(Error) : int(Ready));
        QCOMPARE(s.origin->requestCount("images"), 1);
        QCOMPARE(s.other.requestCount(), 0);
    }
};

QUILLMERE_QML_TEST_MAIN(TestPictureSource)
#include "tst_picturesource.moc"
