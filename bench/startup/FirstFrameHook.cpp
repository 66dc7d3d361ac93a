// Linked into the start-up probe executables only: writes "application" on stdout
// when the application object is made (the libraries are loaded by then), and, when
// the application's first Qt Quick window has drawn its first frame, "first-frame",
// and ends the process. It needs no change of the program it is linked into. With
// QUILLMERE_PRINT_RSS set, "rss <kB>" (resident memory at the first frame) comes first.
#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <cstdio>

namespace {
void printResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            std::printf("rss %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
    }
}

class FirstFrameWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_hooked && event->type() == QEvent::Expose) {
            if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
                m_hooked = true;
                connect(window, &QQuickWindow::frameSwapped, window, [] {
                    if (qEnvironmentVariableIsSet("QUILLMERE_PRINT_RSS"))
                        printResident();
                    std::fputs("first-frame\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0); // what comes after the first frame is not measured
                }, Qt::DirectConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_hooked = false;
};

void installWatcher()
{
    std::fputs("application\n", stdout);
    std::fflush(stdout);
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatcher(QCoreApplication::instance()));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatcher)
