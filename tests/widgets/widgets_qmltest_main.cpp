#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

#include "QmlWarningGate.h"
#include "TestIsolation.h"

#include "FakeScoreStore.h"
#include "box/Box.h"
#include "util/Navigator.h"

// The QML tests of the shared views: the app's rooms, a fresh box "score" and a
// recording score store, reachable from QML as FakeScores.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        // Before any client exists: no view reaches the built-in service address.
        TestIsolation::install();
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        GameScores::setStore(&m_store);
        QmlWarningGate::registerType();
        // The hubs the dialogs leave for (their rooms are not part of these tests).
        Navigator::instance()->registerScreen(QStringLiteral("Home"), QUrl(QStringLiteral("qrc:/test/Home.qml")));
        Navigator::instance()->registerScreen(QStringLiteral("DesktopDasboardApp"),
                                              QUrl(QStringLiteral("qrc:/test/DesktopDasboardApp.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // In front of QtTest's own handler, so that warnings raised while a test runs
        // fail the run too.
        QmlWarningGate::instance()->installInFrontOfQtTest(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("FakeScores"), &m_store);
    }
    void cleanupTestCase() { Box::closeAll(); }

private:
    FakeScoreStore m_store;
};

// As QUICK_TEST_MAIN_WITH_SETUP, with the QML warning gate deciding the exit status
// last: a run that printed a QML warning no test named fails.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int status = quick_test_main_with_setup(argc, argv, "widgets", nullptr, &setup);
    return QmlWarningGate::instance()->finish(status);
}

#include "widgets_qmltest_main.moc"
