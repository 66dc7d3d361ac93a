// The tour's layout check on small pages: each fault once, found and named; clean
// pages (a text that fits, a list at its edge, a dialog over a page, hyphens and labels
// kept with their words) find nothing.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

#include "LayoutCheck.h"
#include "QmlWarningGate.h"

class TestLayoutCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }
    void findsWhatIsDrawnWrong_data();
    void findsWhatIsDrawnWrong();
    void excuseNamesKindAndItem();
};

namespace {

// A 400x300 window with `body` in it.
QByteArray page(const QByteArray &body)
{
    return "import QtQuick\nimport QtQuick.Controls\nWindow {\n width: 400; height: 300; visible: true\n" + body
           + "\n}\n";
}

} // namespace

void TestLayoutCheck::findsWhatIsDrawnWrong_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("found"); // "kind item", in the order found

    QTest::newRow("word wider than its wrapped text")
        << page("Text { objectName: \"answer\"; width: 60; wrapMode: Text.Wrap; font.pixelSize: 20;"
                " text: \"A: questionnaire\" }")
        << QStringList{"broken word answer", "lone label answer"};
    QTest::newRow("word wider than its word-wrapped text")
        << page("Text { objectName: \"answer\"; width: 60; wrapMode: Text.WordWrap; font.pixelSize: 20;"
                " text: \"A: questionnaire\" }")
        << QStringList{"broken word answer", "lone label answer"};
    QTest::newRow("wraps anywhere")
        << page("Text { objectName: \"any\"; width: 80; wrapMode: Text.WrapAnywhere; text: \"ab cd ef gh ij kl mn\" }")
        << QStringList{"broken word any"};
    QTest::newRow("elided line")
        << page("Text { objectName: \"greeting\"; width: 80; elide: Text.ElideRight;"
                " text: \"Welcome Back Ada Walker\" }")
        << QStringList{"cut text greeting"};
    QTest::newRow("lines left out")
        << page("Text { objectName: \"message\"; width: 100; wrapMode: Text.WordWrap; maximumLineCount: 1;"
                " text: \"one two three four five six seven\" }")
        << QStringList{"cut text message"};
    QTest::newRow("lines cut by its own clip")
        << page("Text { objectName: \"clipped\"; width: 100; height: 14; clip: true; wrapMode: Text.WordWrap;"
                " text: \"one two three four five six seven\" }")
        << QStringList{"cut text clipped"};
    QTest::newRow("past the window's edge")
        << page("Text { objectName: \"far\"; x: 360; text: \"far away to the right\" }")
        << QStringList{"outside far"};
    QTest::newRow("past a clipping parent")
        << page("Item { width: 60; height: 30; clip: true\n"
                "  Text { objectName: \"label\"; text: \"longer than its frame\" } }")
        << QStringList{"outside label"};
    QTest::newRow("two texts over each other")
        << page("Text { objectName: \"first\"; text: \"First line\" }\n"
                "Text { objectName: \"second\"; x: 10; y: 4; text: \"Second line\" }")
        << QStringList{"overlap first"};
    // As wide as its first line: the answer goes on after the hyphen on the next line.
    QTest::newRow("line broken at a hyphen inside a word")
        << page("TextMetrics { id: first; font.pixelSize: 20; text: \"C: mothers-in-\" }\n"
                "Text { objectName: \"answer\"; width: first.advanceWidth + 2; wrapMode: Text.WordWrap;"
                " font.pixelSize: 20; text: \"C: mothers-in-laws\" }")
        << QStringList{"hyphen break answer"};
    // As wide as the word alone: the letter stays behind on the first line.
    QTest::newRow("label alone on its line")
        << page("TextMetrics { id: word; font.pixelSize: 20; text: \"television\" }\n"
                "Text { objectName: \"answer\"; width: word.advanceWidth + 4; wrapMode: Text.WordWrap;"
                " font.pixelSize: 20; text: \"A: television\" }")
        << QStringList{"lone label answer"};
    // Without an objectName a text is named by its type and the file and line.
    QTest::newRow("unnamed text by its file and line")
        << page("Text { x: 390; text: \"unnamed\" }") << QStringList{"outside Text Fixture.qml:5"};

    QTest::newRow("clean page")
        << page("Column { width: 300; spacing: 4\n"
                "  Text { width: parent.width; wrapMode: Text.Wrap; text: \"Answer fifteen questions to become a"
                " millionaire, and let the game begin.\" }\n"
                "  Text { width: parent.width; elide: Text.ElideRight; text: \"Fits its line\" }\n"
                "  Text { width: parent.width; wrapMode: Text.WordWrap; maximumLineCount: 3; text: \"two lines"
                " of text at most here, well within three\" }\n"
                "  Item { width: 200; height: 30; clip: true; Text { text: \"inside\" } }\n"
                // a hyphen and a label that a line may not break after, over two lines
                "  Text { width: 200; wrapMode: Text.WordWrap; font.pixelSize: 20;"
                " text: \"C:\\u00a0mothers\\u2011in\\u2011laws of the family\" }\n"
                // a hyphen inside a line, a break at a space, a label with its word
                "  TextMetrics { id: saying; text: \"B: a well-known saying\" }\n"
                "  Text { width: saying.advanceWidth + 2; wrapMode: Text.WordWrap;"
                " text: \"B: a well-known saying of the time\" } }")
        << QStringList();
    // A list's rows past its view are there to scroll to; a row at its edge is not cut.
    QTest::newRow("list at its edge")
        << page("ListView { width: 200; height: 88; clip: true; model: 30\n"
                "  delegate: Text { required property int index; height: 20; text: \"Row \" + index } }")
        << QStringList();
    QTest::newRow("dialog over the page")
        << page("Text { text: \"Under the dialog\" }\n"
                "Popup { visible: true; modal: true; x: 0; y: 0; Text { text: \"Over the page\" } }")
        << QStringList();
    QTest::newRow("hidden and transparent texts")
        << page("Text { visible: false; x: 390; text: \"hidden\" }\n"
                "Text { opacity: 0; x: 390; text: \"transparent\" }")
        << QStringList();
}

void TestLayoutCheck::findsWhatIsDrawnWrong()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, found);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(body, QUrl(QStringLiteral("qrc:/fixture/Fixture.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QStringList got;
    for (const LayoutCheck::Finding &f : LayoutCheck::run(window))
        got << f.kind + u' ' + f.item;
    QCOMPARE(got, found);
}

void TestLayoutCheck::excuseNamesKindAndItem()
{
    LayoutCheck::Finding f;
    f.kind = QStringLiteral("overlap");
    f.name = QStringLiteral("first");
    f.location = QStringLiteral("Page.qml:12");
    f.otherLocation = QStringLiteral("Page.qml:20 (inside Button)");
    f.outerName = QStringLiteral("card");
    const auto excuse = [](const char *kind, const char *item, const char *reason) {
        return QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                           {QStringLiteral("item"), QString::fromLatin1(item)},
                           {QStringLiteral("reason"), QString::fromLatin1(reason)}};
    };
    QCOMPARE(LayoutCheck::excuseFor(f, {excuse("overlap", "first", "laid over on purpose")}),
             QStringLiteral("laid over on purpose"));
    QCOMPARE(LayoutCheck::excuseFor(f, {excuse("overlap", "Page.qml:12", "by line")}), QStringLiteral("by line"));
    QCOMPARE(LayoutCheck::excuseFor(f, {excuse("overlap", "Page.qml:20", "the other one")}),
             QStringLiteral("the other one"));
    QCOMPARE(LayoutCheck::excuseFor(f, {excuse("overlap", "card", "its widget")}), QStringLiteral("its widget"));
    // Another kind, another item, or no reason excuses nothing.
    QVERIFY(LayoutCheck::excuseFor(f, {excuse("cut text", "first", "other kind")}).isEmpty());
    QVERIFY(LayoutCheck::excuseFor(f, {excuse("overlap", "second", "other item")}).isEmpty());
    QVERIFY(LayoutCheck::excuseFor(f, {excuse("overlap", "Page.qml:1", "a line's prefix")}).isEmpty());
    QVERIFY(LayoutCheck::excuseFor(f, {excuse("overlap", "first", " ")}).isEmpty());
}

QUILLMERE_QML_TEST_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
