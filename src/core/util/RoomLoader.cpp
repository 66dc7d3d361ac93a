#include "RoomLoader.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QLibrary>

#include "LibraryFolder.h"

bool RoomLoader::load(const QString &target)
{
    static QHash<QString, bool> outcomes; // UI thread only, like the navigator
    const auto known = outcomes.constFind(target);
    if (known != outcomes.constEnd())
        return *known;
    // The library stays loaded for the rest of the run: its types and resources are
    // in use by the engine from now on.
    QLibrary lib(QDir(libraryFolder()).filePath(QStringLiteral("lib") + target));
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
