#include "RoomLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace {
// The folder of this library: every room library is built and installed beside it.
QString ownFolder()
{
#ifdef Q_OS_UNIX
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&ownFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    return QCoreApplication::applicationDirPath();
}
} // namespace

bool RoomLoader::load(const QString &target)
{
    static QHash<QString, bool> outcomes; // UI thread only, like the navigator
    const auto known = outcomes.constFind(target);
    if (known != outcomes.constEnd())
        return *known;
    // The library stays loaded for the rest of the run: its types and resources are
    // in use by the engine from now on.
    QLibrary lib(QDir(ownFolder()).filePath(QStringLiteral("lib") + target));
    lib.setLoadHints(QLibrary::PreventUnloadHint);
    bool ok = lib.load();
    if (!ok) {
        const QString firstError = lib.errorString();
        lib.setFileName(target);
        ok = lib.load();
        if (!ok)
            qWarning().noquote() << "The room" << target << "does not load:" << firstError << "/" << lib.errorString();
    }
    outcomes.insert(target, ok);
    return ok;
}
