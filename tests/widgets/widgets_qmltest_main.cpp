#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include "FakeScoreStore.h"
#include "TestFixtures.h"

// The QML tests of the shared views: the app's rooms, a fresh box "score" and a
// recording score store, reachable from QML as FakeScores.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        TestFixtures::freshScoreBox();
        GameScores::setStore(&m_store);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        TestFixtures::prepareQmlEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("FakeScores"), &m_store);
    }

private:
    FakeScoreStore m_store;
};

QUICK_TEST_MAIN_WITH_SETUP(widgets, Setup)

#include "widgets_qmltest_main.moc"
