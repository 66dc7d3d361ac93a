// The ground colour of a page: what the window shows between its mapping and the
// page's first frame.

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "PageGround.h"
#include "QmlWarningGate.h"

// Builds real QML Pages in an engine and checks the colour PageGround::of reports for them against
// an expected colour.
class TestPageGround : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Local file paths of the two pictures, written once in initTestCase and pasted into each
    // row's QML in place of RED and HALVES.
    QString red, halves;

private slots:
    void initTestCase()
    {
        QmlWarningGate::gateQtTest();
        QVERIFY(dir.isValid());
        // One 64 by 64 image is saved twice: all red first, then painted over to make the second
        // file.
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::red);
        red = dir.filePath("red.png");
        QVERIFY(picture.save(red));
        // Blue at the top, green at the bottom: its mean is half of each.
        QPainter painter(&picture);
        // The top 32 rows become blue and the bottom 32 green, so each of blue and green covers
        // 32/64 of the picture: mean red 0, green and blue 255 × 0.5 = 127.5, expected as 128
        // within the tolerance of 2.
        painter.fillRect(0, 0, 64, 32, Qt::blue);
        painter.fillRect(0, 32, 64, 32, Qt::green);
        painter.end();
        halves = dir.filePath("halves.png");
        QVERIFY(picture.save(halves));
    }

    void groundOfAPage_data()
    {
        QTest::addColumn<QByteArray>("body"); // inside a Page of 400 by 300
        QTest::addColumn<QColor>("ground");
        QTest::newRow("its background") << QByteArray("background: Rectangle { color: \"#123456\" }")
                                         << QColor("#123456");
        QTest::newRow("a picture over its background")
            << QByteArray("background: Rectangle { color: \"#123456\" }\n"
                          "Image { anchors.fill: parent; source: RED }")
            << QColor(Qt::red);
        // The picture is 900 high and the view shows only its top 300 rows, which are all blue;
        // the expected (0, 128, 128) is the mean of the whole picture, not of what is visible.
        QTest::newRow("a picture in a scroll view, by its mean colour")
            << QByteArray("background: Rectangle { color: \"#123456\" }\n"
                          "Flickable { anchors.fill: parent; contentHeight: 900\n"
                          "  Image { width: 400; height: 900; source: HALVES } }")
            << QColor(0, 128, 128);
        QTest::newRow("the picture inside its background")
            << QByteArray("background: Rectangle { color: \"#123456\"; Image { anchors.fill: parent; source: RED } }")
            << QColor(Qt::red);
        // A small item, a see-through one and a hidden one show the background.
        QTest::newRow("what does not cover the page")
            << QByteArray("background: Rectangle { color: \"#123456\" }\n"
                          "Rectangle { width: 100; height: 100; color: \"red\" }\n"
                          "Rectangle { anchors.fill: parent; color: \"white\"; opacity: 0.5 }\n"
                          "Rectangle { anchors.fill: parent; color: \"#80ff0000\" }\n"
                          "Rectangle { anchors.fill: parent; color: \"red\"; visible: false }")
            << QColor("#123456");
        // RED + ".missing" becomes a QML string concatenation once RED is replaced by its quoted
        // URL, so the Image points at a file that does not exist.
        QTest::newRow("a picture that cannot be read")
            << QByteArray("background: Rectangle { color: \"#123456\" }\n"
                          "Image { anchors.fill: parent; source: RED + \".missing\" }")
            << QColor("#123456");
    }
    void groundOfAPage()
    {
        QFETCH(QByteArray, body);
        QFETCH(QColor, ground);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Wraps the row's body in a 400 by 300 Page; the plain text replaces below turn each
        // placeholder into a quoted file URL.
        QByteArray source = "import QtQuick\nimport QtQuick.Controls\nPage {\n width: 400; height: 300\n" + body + "\n}\n";
        source.replace("RED", QUrl::fromLocalFile(red).toString().prepend(u'"').append(u'"').toUtf8());
        source.replace("HALVES", QUrl::fromLocalFile(halves).toString().prepend(u'"').append(u'"').toUtf8());
        component.setData(source, QUrl(QStringLiteral("qrc:/fixture/Page.qml")));
        // The warning from the failed picture load is registered as expected before create() emits
        // it.
        if (body.contains(".missing"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open"));
        // The created page is owned here and deleted when the test function returns.
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        // qobject_cast yields null if the root is not a QQuickItem; no row expects black, so
        // getting the fallback fails the check.
        const QColor got = PageGround::of(qobject_cast<QQuickItem *>(page.get()), Qt::black);
        // Each channel may differ by 2, allowing for rounding when a mean colour is computed.
        QVERIFY2(qAbs(got.red() - ground.red()) <= 2 && qAbs(got.green() - ground.green()) <= 2
                     && qAbs(got.blue() - ground.blue()) <= 2,
                 qPrintable(got.name() + " for " + ground.name()));
    }

    // Both a null item and a plain item that is not a Page give back the fallback colour
    // unchanged.
    void noPageTakesTheFallback()
    {
        QCOMPARE(PageGround::of(nullptr, QColor("#0F5A56")), QColor("#0F5A56"));
        QQuickItem bare;
        bare.setSize(QSizeF(400, 300));
        QCOMPARE(PageGround::of(&bare, QColor("#0F5A56")), QColor("#0F5A56"));
    }
};

QUILLMERE_QML_TEST_MAIN(TestPageGround)
#include "tst_pageground.moc"
