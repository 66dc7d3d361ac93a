#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "QmlWarningGate.h"

// Run by tst_cpp_warning_gate, which expects the gate to fail this run on one warning:
// the TypeError of unnamedWarningFailsTheRun. The same warning named with
// QTest::ignoreMessage passes, in the test before it and in the one after it.
class TestCppWarningGate : public QObject
{
    Q_OBJECT

    static void loadBrokenItem()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem { property var target: null; Component.onCompleted: target.go() }",
                          QUrl(QStringLiteral("qrc:/gate/Broken.qml")));
        std::unique_ptr<QObject> item(component.create());
        QVERIFY(item);
    }

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }

    void namedWarningPasses()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot call method 'go' of null"));
        loadBrokenItem();
    }

    void unnamedWarningFailsTheRun() { loadBrokenItem(); }

    void warningNamedAgainPasses()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot call method 'go' of null"));
        loadBrokenItem();
    }
};

QUILLMERE_QML_TEST_MAIN(TestCppWarningGate)
#include "tst_cpp_warning_gate.moc"
