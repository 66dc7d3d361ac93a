#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include "QmlTestService.h"
#include "TestFixtures.h"

// The QML tests of the account screens: the app's rooms, a fresh box "score", a local
// database in a temporary folder and the test service (TestServer).
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        TestFixtures::freshScoreBox();
        TestFixtures::tempDatabase();
        QmlTestService::registerType();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { TestFixtures::prepareQmlEngine(engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(accounts, Setup)

#include "accounts_qmltest_main.moc"
