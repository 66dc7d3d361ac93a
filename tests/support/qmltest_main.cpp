#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

#include "QmlWarningGate.h"

#include "QmlTestService.h"
#include "TestIsolation.h"
#include "TestFixtures.h"
#include "box/Box.h"

// Runs one QML test file with the rooms of the app and the test fixtures.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        // Before any client exists: what a test reaches without a service of its own
        // is a closed port, never the built-in address.
        TestIsolation::install();
        TestFixtures::freshScoreBox();
        TestFixtures::tempDatabase();
        // import Quillmere.TestSupport: the test service as TestServer.
        QmlTestService::registerType();
        QmlWarningGate::registerType();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        TestFixtures::prepareQmlEngine(engine);
        // In front of QtTest's own handler, so that warnings raised while a test runs
        // fail the run too.
        QmlWarningGate::instance()->installInFrontOfQtTest(engine);
    }
    void cleanupTestCase()
    {
        TestFixtures::releaseDatabase();
        Box::closeAll();
    }
};

// As QUICK_TEST_MAIN_WITH_SETUP, with the QML warning gate deciding the exit status
// last: a run that printed a QML warning no test named fails.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int status = quick_test_main_with_setup(argc, argv, "quillmere", nullptr, &setup);
    return QmlWarningGate::instance()->finish(status);
}

#include "qmltest_main.moc"
