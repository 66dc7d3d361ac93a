#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include "QmlTestService.h"
#include "TestFixtures.h"

// Runs one QML test file with the rooms of the app and the test fixtures.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        TestFixtures::freshScoreBox();
        TestFixtures::tempDatabase();
        // import Quillmere.TestSupport: the test service as TestServer.
        QmlTestService::registerType();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { TestFixtures::prepareQmlEngine(engine); }
    void cleanupTestCase() { TestFixtures::releaseDatabase(); }
};

QUICK_TEST_MAIN_WITH_SETUP(quillmere, Setup)

#include "qmltest_main.moc"
