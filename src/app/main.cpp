#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include "Startup.h"
#include "box/Box.h"

int main(int argc, char *argv[])
{
    // The UI binding comes first: every platform call needs it.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillmere"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QString error;
    if (!Startup::prepare(&error)) {
        qCritical().noquote() << error;
        return 1;
    }

    int status = 0;
    {
        QQmlApplicationEngine engine;
        Startup::prepareEngine(engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                         [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillmere/App/Main.qml")));
        if (!engine.rootObjects().isEmpty())
            Startup::loadFontsAfterFirstFrame(engine.rootObjects().constFirst());
        status = app.exec();
    }
    // The screens are gone: close the box "score" (its file and its lock) while the
    // application object still stands.
    Box::closeAll();
    return status;
}
