// The local service with its demo data, for running the app on this machine.
// Listens on 127.0.0.1 at the port of the build's API base URL, and keeps what it
// learns in a data folder of its own (under the user's data folder unless --data
// names another), so that a restart forgets no student.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

#include "ServiceStore.h"
#include "TestService.h"
#include "quillmere_config.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QUrl api(QString::fromUtf8(QuillmereConfig::apiBaseUrl));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local service of Quillmere, with its demo data."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("The folder of what the service keeps (made when missing)."),
        QStringLiteral("folder"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quillmere/localservice"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("The port on 127.0.0.1 (0: a free one)."),
                                        QStringLiteral("port"), QString::number(api.port(8765)));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Writes a line for each request: its method and path."));
    parser.addOption(dataOption);
    parser.addOption(portOption);
    parser.addOption(verboseOption);
    parser.process(app);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "quillmere_localservice: no such port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    ServiceData data = ServiceData::demo();
    QString message;
    data.store = ServiceStore::open(parser.value(dataOption), data, &message);
    if (!message.isEmpty())
        std::fprintf(stderr, "quillmere_localservice: %s\n", qPrintable(message));
    if (!data.store)
        return 1;

    TestService service(std::move(data));
    // Quiet unless asked: `make run` shares its terminal with the app, whose log is
    // warnings only until a category is turned on.
    service.setVerbose(parser.isSet(verboseOption));
    service.setRecording(false); // a long run keeps no request bodies
    if (!service.start(quint16(port))) {
        std::fprintf(stderr, "quillmere_localservice: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::fprintf(stderr, "quillmere_localservice: keeping its data in %s\n",
                 qPrintable(service.data().store->path()));
    std::fprintf(stderr, "quillmere_localservice: listening on http://127.0.0.1:%d/ (sign in as %s / %s)\n",
                 int(service.port()), ServiceData::demoUsername, ServiceData::demoPassword);
    return app.exec();
}
