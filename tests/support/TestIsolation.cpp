#include "TestIsolation.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Reachability.h"
#include "net/ServiceConfig.h"

namespace {
quint16 s_port = 0;

// A TCP socket bound to a free port of 127.0.0.1 and never listening: the port stays
// this process's (nothing else can listen on it) and every connection to it is refused.
quint16 takeClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return 0;
    }
    return ntohs(address.sin_port); // the socket stays open for the whole run
}
} // namespace

namespace TestIsolation {

void install()
{
    if (s_port)
        return;
    s_port = takeClosedPort();
    if (!s_port)
        qFatal("no closed port of its own for the test run");
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(s_port);
    ServiceConfig::setDefaults(QUrl(base + QStringLiteral("api/")), QUrl(base + QStringLiteral("images/Advert/")));
    // Owned by the run; the check's resolver is the closed port too.
    static auto *reachability = new SystemReachability([] { return ServiceConfig::apiBaseUrl(); },
                                                       {QStringLiteral("127.0.0.1")}, s_port);
    Reachability::setFallback(reachability);
}

quint16 closedPort()
{
    return s_port;
}

} // namespace TestIsolation
