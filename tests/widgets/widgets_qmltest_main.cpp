#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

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
        Box::closeAll();
        Box::openInMemory(QStringLiteral("score"));
        GameScores::setStore(&m_store);
        // The hubs the dialogs leave for (their rooms are not part of these tests).
        Navigator::instance()->registerScreen(QStringLiteral("Home"), QUrl(QStringLiteral("qrc:/test/Home.qml")));
        Navigator::instance()->registerScreen(QStringLiteral("DesktopDasboardApp"),
                                              QUrl(QStringLiteral("qrc:/test/DesktopDasboardApp.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("FakeScores"), &m_store);
    }

private:
    FakeScoreStore m_store;
};

QUICK_TEST_MAIN_WITH_SETUP(widgets, Setup)

#include "widgets_qmltest_main.moc"
