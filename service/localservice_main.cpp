// The local service with its demo data, for running the app on this machine.
// Listens on 127.0.0.1 at the port of the build's API base URL.
#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

#include "TestService.h"
#include "quillmere_config.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QUrl api(QString::fromUtf8(QuillmereConfig::apiBaseUrl));
    const int port = api.port(8765);
    TestService service(ServiceData::demo());
    service.setVerbose(true);
    service.setRecording(false); // a long run keeps no request bodies
    if (!service.start(quint16(port))) {
        std::fprintf(stderr, "quillmere_localservice: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::fprintf(stderr, "quillmere_localservice: listening on http://127.0.0.1:%d/ (sign in as %s / %s)\n",
                 port, ServiceData::demoUsername, ServiceData::demoPassword);
    return app.exec();
}
