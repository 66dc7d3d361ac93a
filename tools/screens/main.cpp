// The screen tour: renders every screen listed in rooms/*.js on the Windows layout
// (1280x800) and the phone layout (412x892) offscreen, into
// <out>/windows/<name>.png and <out>/phone/<name>.png, with the local service and its
// demo data on a free loopback port, and prints every QML warning with the screen's
// name. After each screen has settled the layout check (LayoutCheck.h) looks at what
// it draws, also at the layouts' other sizes (1366x768 and 1920x1080, 360x800; no
// pictures there), and prints each finding; a finding that the screen's entry does not
// excuse ends the run with a non-zero status.
//
//   quillmere_screens [--out DIR] [--layout windows|phone] [--size WxH] [--room R,R...]
//                     [--only NAME,NAME...] [--list] [--strict] [--timings] [--memory]
//
// --strict makes a screen that fails to load, a picture not written or not at its
// layout's size, or a QML warning end the run with a non-zero status (the tour's own
// tests use it). --size, --room and --only take a part of the tour (the tests run it in
// parts). --timings prints how long each screen took. --memory draws no
// pictures: it prints resident memory at a few points of a run (see MemoryRun.h) as
// "memory: <stage> <kB>" lines (make bench reads them).
//
// Each screen is taken as soon as it has settled (TourDriver::settle: nothing loading,
// opening or moving), its entry's `settle` being the longest wait. Animations and QML
// timers run eight times faster than on the wall (FastAnimationDriver); the games' own
// clocks run in real time. Requests end after
// a short time-out of the tour's own, so that no screen waits for the app's long one.

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#include "Platform.h"
#include "QmlWarningGate.h"
#include "SecureStorage.h"
#include "ServiceFixture.h"
#include "Startup.h"
#include "FastAnimationDriver.h"
#include "MemoryRun.h"
#include "TourDriver.h"
#include "DesktopWindow.h"
#include "LayoutCheck.h"
#include "box/Box.h"
#include "db/DatabaseHelper.h"
#include "net/ServiceConfig.h"
#include "state/GeneralSettings.h"

namespace {

struct Size
{
    const char *layout;
    int width;
    int height;
};

struct PendingSave
{
    QString scope;
    QString file;
    QFuture<bool> written;
};

QVariantMap callRoot(QObject *root, const char *method, const QVariant &a = {}, const QVariant &b = {})
{
    QVariant result;
    if (b.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    else if (a.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    else
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, result));
    if (result.canConvert<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    return result.toMap();
}

// The offscreen screens, one for each size of the Windows layout, side by side (the
// first one the primary): the Windows screens give the window their screen's whole
// frame as they open, so the window is put on the screen of its size before a screen
// starts and no screen is resized after it started (the default offscreen screen is
// 800x600). Answers the platform option, empty when the file was not written.
QByteArray offscreenScreensAt(const QString &folder, const QList<Size> &sizes)
{
    const QString path = folder + QStringLiteral("/offscreen-screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QStringList screens;
    int x = 0;
    for (const Size &s : sizes) {
        screens << QStringLiteral(R"({"name":"tour-%1x%2","x":%3,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1})")
                       .arg(s.width)
                       .arg(s.height)
                       .arg(x);
        x += s.width;
    }
    file.write((QStringLiteral(R"({"screens":[)") + screens.join(u',') + QStringLiteral("]}")).toUtf8());
    return file.error() == QFile::NoError ? QByteArray("offscreen:configfile=") + QFile::encodeName(path) : QByteArray();
}

// The sizes the tour looks at: the first of each layout is the pictures' size, the
// others are looked at by the layout check alone.
const QList<Size> &tourSizes()
{
    static const QList<Size> sizes{{"windows", 1280, 800}, {"windows", 1366, 768}, {"windows", 1920, 1080},
                                   {"phone", 412, 892},    {"phone", 360, 800}};
    return sizes;
}

QString sizeName(const Size &s) { return QStringLiteral("%1x%2").arg(s.width).arg(s.height); }

bool isPictureSize(const Size &s)
{
    for (const Size &t : tourSizes()) {
        if (qstrcmp(t.layout, s.layout) == 0)
            return t.width == s.width && t.height == s.height;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir screenConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QList<Size> windowsSizes;
        for (const Size &s : tourSizes()) {
            if (qstrcmp(s.layout, "windows") == 0)
                windowsSizes << s;
        }
        const QByteArray platform = screenConfig.isValid() ? offscreenScreensAt(screenConfig.path(), windowsSizes)
                                                           : QByteArray();
        qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Nothing the screens keep (adverts, caches) lands in the user's folders.
    QStandardPaths::setTestModeEnabled(true);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillmere"));
    QGuiApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    FastAnimationDriver animations(8);
    animations.install();

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Renders the screens of Quillmere to PNG files."));
    cli.addHelpOption();
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder of the pictures."),
                                 QStringLiteral("dir"), QStringLiteral("build/screens"));
    QCommandLineOption layoutOption(QStringLiteral("layout"), QStringLiteral("Only this layout (windows or phone)."),
                                    QStringLiteral("layout"));
    QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only these screens (comma-separated names)."),
                                  QStringLiteral("names"));
    QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Lists the screens and ends."));
    QCommandLineOption strictOption(QStringLiteral("strict"),
                                    QStringLiteral("A failed screen or a QML warning fails the run."));
    QCommandLineOption timingsOption(QStringLiteral("timings"), QStringLiteral("Prints how long each screen took."));
    QCommandLineOption roomOption(QStringLiteral("room"), QStringLiteral("Only the screens of these rooms (comma-separated)."),
                                  QStringLiteral("rooms"));
    QCommandLineOption sizeOption(QStringLiteral("size"),
                                  QStringLiteral("Only this window size (WIDTHxHEIGHT, one of the layout's sizes)."),
                                  QStringLiteral("size"));
    QCommandLineOption memoryOption(QStringLiteral("memory"),
                                    QStringLiteral("Prints resident memory at the hub, in a contest game and after "
                                                   "Millionaire games, and ends."));
    cli.addOptions({outOption, layoutOption, onlyOption, roomOption, sizeOption, listOption, strictOption,
                    timingsOption, memoryOption});
    cli.process(app);

    QmlWarningGate *gate = QmlWarningGate::instance();
    gate->setEcho(true);
    gate->install();

    // What start-up sets up, in folders of this run: the fonts, the box "score" with
    // a key of its own, the local database, and the local service with its demo data.
    QTemporaryDir temp;
    InMemorySecureStorage storage;
    QString error;
    if (!temp.isValid() || !Startup::run(&error, &storage, temp.filePath(QStringLiteral("documents")))) {
        std::fprintf(stderr, "screens: start-up failed: %s\n", qPrintable(error));
        return 1;
    }
    DatabaseHelper::setInstance(new DatabaseHelper(temp.filePath(QStringLiteral("database"))));
    auto service = std::make_unique<ServiceFixture>();
    if (!service->started()) {
        std::fprintf(stderr, "screens: the local service could not start on 127.0.0.1\n");
        return 1;
    }
    // The local service answers at once; a request still open after this is one that a
    // screen's script holds, and the screen is drawn long before it ends.
    ServiceConfig::setRequestTimeoutMs(3000);

    int status = 0;
    {
        // The driver outlives the engine whose screens reach it.
        TourDriver driver(service->get(), nullptr);
        QQmlApplicationEngine engine;
        Startup::prepareEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("driver"), &driver);
        engine.load(QUrl(QStringLiteral("qrc:/tour/Tour.qml")));
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                       : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            std::fprintf(stderr, "screens: the tour window did not load\n");
            return 1;
        }
        driver.setWindow(window);
        const Qt::WindowFlags cleanFlags = window->flags();
        // Every screen starts in the window as the tour made it: what an earlier
        // screen set (the account screens' fixed size, title bar, title and window
        // colour) is undone first, so that no pass inherits the last one's window.
        const auto cleanWindow = [&] {
            DesktopWindow::instance()->setResizable(true);
            if (window->flags() != cleanFlags)
                window->setFlags(cleanFlags);
            callRoot(window, "cleanWindow");
        };

        const QStringList only = cli.value(onlyOption).split(u',', Qt::SkipEmptyParts);
        const QString wantedLayout = cli.value(layoutOption);
        const QStringList rooms = cli.value(roomOption).split(u',', Qt::SkipEmptyParts);
        const QString wantedSize = cli.value(sizeOption);
        int screensShown = 0;
        const QVariantList entries = callRoot(window, "entryList").value(QStringLiteral("entries")).toList();
        if (cli.isSet(listOption)) {
            for (const QVariant &e : entries) {
                const QVariantMap m = e.toMap();
                std::printf("%s\t%s\t%s\n", qPrintable(m.value(QStringLiteral("room")).toString()),
                            qPrintable(m.value(QStringLiteral("name")).toString()),
                            qPrintable(m.value(QStringLiteral("layouts")).toStringList().join(u',')));
            }
            return 0;
        }
        if (cli.isSet(memoryOption)) {
            QString error;
            const auto figures = MemoryRun::run(engine, window, driver, entries, 10, &error);
            for (const auto &f : figures)
                std::printf("memory: %s %lld\n", qPrintable(f.first), f.second);
            std::fflush(stdout);
            if (figures.isEmpty()) {
                std::fprintf(stderr, "screens: the memory run failed: %s\n", qPrintable(error));
                status = 2;
            }
        } else {
            const QDir out(cli.value(outOption));
            QStringList failed;
            int pictures = 0;
            int findings = 0;
            int excused = 0;
            QList<PendingSave> saves;
            for (const Size &size : tourSizes()) {
                const QString layout = QString::fromLatin1(size.layout);
                if (!wantedLayout.isEmpty() && wantedLayout != layout)
                    continue;
                if (!wantedSize.isEmpty() && wantedSize != sizeName(size))
                    continue;
                // The pictures are of the layout's first size; the other sizes are looked
                // at by the layout check alone.
                const bool drawPictures = isPictureSize(size);
                if (drawPictures)
                    out.mkpath(layout);
                // Every pass starts from the shared state a fresh start has: what the last
                // pass's screens left there (an explanation panel's resting height, a
                // loaded list) is not carried into this one.
                GeneralSettings::instance()->reset();
                Platform::instance()->setWindowsLayout(layout == QLatin1String("windows"));
                driver.setLayout(layout);
                // A Windows size has a screen of its size; the phone's window is a part
                // of the first one.
                for (QScreen *screen : QGuiApplication::screens()) {
                    const bool fits = layout == QLatin1String("windows")
                                          ? screen->size() == QSize(size.width, size.height)
                                          : screen == QGuiApplication::primaryScreen();
                    if (fits && window->screen() != screen) {
                        window->setScreen(screen);
                        window->setPosition(screen->geometry().topLeft());
                    }
                }
                window->resize(size.width, size.height);
                for (int i = 0; i < entries.size(); ++i) {
                    const QVariantMap entry = entries.at(i).toMap();
                    const QString name = entry.value(QStringLiteral("name")).toString();
                    if (!only.isEmpty() && !only.contains(name))
                        continue;
                    if (!rooms.isEmpty() && !rooms.contains(entry.value(QStringLiteral("room")).toString()))
                        continue;
                    if (!entry.value(QStringLiteral("layouts")).toStringList().contains(layout))
                        continue;
                    if (!drawPictures && !entry.value(QStringLiteral("everySize")).toBool())
                        continue;
                    const QString scope = drawPictures ? layout + u'/' + name
                                                       : layout + u'@' + sizeName(size) + u'/' + name;
                    QElapsedTimer took;
                    took.start();
                    gate->setScope(scope);
                    if (entry.value(QStringLiteral("signedIn")).toBool())
                        driver.signIn();
                    else
                        driver.signOut();
                    cleanWindow();
                    window->resize(size.width, size.height);
                    const QVariantMap shown = callRoot(window, "show", i);
                    if (!shown.value(QStringLiteral("ok")).toBool()) {
                        std::fprintf(stderr, "screens: %s did not load: %s\n", qPrintable(scope),
                                     qPrintable(shown.value(QStringLiteral("error")).toString()));
                        failed << scope;
                        callRoot(window, "reset");
                        continue;
                    }
                    const int settle = entry.value(QStringLiteral("settle")).toInt();
                    driver.settle(settle);
                    const QVariantMap ready = callRoot(window, "prepare", i);
                    if (!ready.value(QStringLiteral("ok")).toBool()) {
                        std::fprintf(stderr, "screens: %s: its ready step failed: %s\n", qPrintable(scope),
                                     qPrintable(ready.value(QStringLiteral("error")).toString()));
                        failed << scope;
                    }
                    if (ready.value(QStringLiteral("ran")).toBool())
                        driver.settle(settle);
                    // The hub screens reshape the window as the app's would: the picture is
                    // taken at the layout's size all the same.
                    if (window->width() != size.width || window->height() != size.height) {
                        window->resize(size.width, size.height);
                        driver.settle(500);
                    }
                    // The pointer leaves the window before the picture: the last click of a
                    // ready step (or of an earlier screen) would leave a hover state drawn.
                    {
                        QEvent leave(QEvent::Leave);
                        QCoreApplication::sendEvent(window, &leave);
                        QCoreApplication::processEvents();
                    }
                    // What the screen draws, looked at as a reader would.
                    const QVariantList excuses = entry.value(QStringLiteral("excuse")).toList();
                    for (const LayoutCheck::Finding &f : LayoutCheck::run(window)) {
                        ++findings;
                        const QString reason = LayoutCheck::excuseFor(f, excuses);
                        if (!reason.isEmpty()) {
                            ++excused;
                            std::printf("layout: %s: %s [excused: %s]\n", qPrintable(scope),
                                        qPrintable(LayoutCheck::describe(f)), qPrintable(reason));
                        } else {
                            std::printf("layout: %s: %s\n", qPrintable(scope), qPrintable(LayoutCheck::describe(f)));
                        }
                    }
                    std::fflush(stdout);
                    if (drawPictures) {
                        const QImage picture = window->grabWindow();
                        const QString file = out.filePath(layout + u'/' + name + QStringLiteral(".png"));
                        if (!picture.isNull() && (picture.width() != size.width || picture.height() != size.height)) {
                            std::fprintf(stderr, "screens: %s: the picture is %dx%d, not the layout's %dx%d\n",
                                         qPrintable(scope), picture.width(), picture.height(), size.width,
                                         size.height);
                            failed << scope;
                        }
                        // Written beside the next screens; the outcome is counted at the end.
                        saves.append({scope, file, QtConcurrent::run([picture, file] {
                                          return !picture.isNull() && picture.save(file);
                                      })});
                    } else if (window->width() != size.width || window->height() != size.height) {
                        std::fprintf(stderr, "screens: %s: the window is %dx%d, not %dx%d\n", qPrintable(scope),
                                     window->width(), window->height(), size.width, size.height);
                        failed << scope;
                    }
                    ++screensShown;
                    callRoot(window, "reset");
                    driver.clearScripts();
                    // Every screen meets the demo data as it starts: what an earlier
                    // screen sent (a contest's saved report) does not change the next.
                    service->get()->data() = ServiceData::demo();
                    // The screen's items go before the next one is shown.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    QCoreApplication::processEvents();
                    if (cli.isSet(timingsOption))
                        std::printf("screens: %s took %lld ms\n", qPrintable(scope), took.elapsed());
                }
            }
            gate->setScope(QString());
            for (PendingSave &save : saves) {
                if (save.written.result()) {
                    ++pictures;
                } else {
                    std::fprintf(stderr, "screens: %s: the picture could not be written to %s\n",
                                 qPrintable(save.scope), qPrintable(save.file));
                    failed << save.scope;
                }
            }
            std::printf("screens: %d screens shown, %d pictures in %s\n", screensShown, pictures,
                        qPrintable(QDir::cleanPath(out.absolutePath())));
            if (!failed.isEmpty())
                std::printf("screens: %d failed: %s\n", int(failed.size()), qPrintable(failed.join(u' ')));
            std::printf("screens: %d QML warnings\n", gate->count());
            std::printf("layout check: %d findings, %d excused\n", findings, excused);
            if (cli.isSet(strictOption) && (!failed.isEmpty() || gate->count() > 0))
                status = 2;
            if (cli.isSet(strictOption) && screensShown == 0)
                status = 2;
            // A finding that no entry excuses fails every run.
            if (findings > excused)
                status = status ? status : 3;
        }
    }
    // The database worker goes before the application.
    if (DatabaseHelper *db = DatabaseHelper::instance()) {
        DatabaseHelper::setInstance(nullptr);
        delete db;
    }
    service.reset();
    Box::closeAll();
    return status;
}
