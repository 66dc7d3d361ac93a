/*
 * Chooses and maintains the pictures of the home carousel. decide() turns the connectivity state,
 * the cached files and the advert names into a list of page maps. The AdvertCache functions decode
 * the advert reply and list, prune and write the cache folder. Every advert name passes
 * safeFileName before it becomes a URL or a path, and the same check guards listing, clean-up and
 * storing, so only plain names reach the folder.
 */
#include "AdvertCache.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "DeviceInfo.h"
#include "model/Record.h"

namespace CarouselSource {

QStringList builtinPictures()
{
    QStringList out;
    // The eight names become qrc asset URLs in this order.
    for (const char *n : {"1678653028", "1678653059", "1678653076", "1678653096", "1678653110",
                          "1678653124", "1678653141", "1678653156"})
        out << QStringLiteral("qrc:/assets/advert/%1.jpg").arg(QLatin1String(n));
    return out;
}

static QVariantList builtinPages()
{
    QVariantList pages;
    for (const QString &p : builtinPictures())
        pages.append(QVariantMap{{"kind", "builtin"}, {"source", p}});
    return pages;
}

static QVariantList filePages(const QStringList &cachedFiles)
{
    QVariantList pages;
    for (QString f : cachedFiles) {
        f.replace(u'\\', u'/');
        pages.append(QVariantMap{{"kind", "file"}, {"source", QUrl::fromLocalFile(f).toString()}, {"file", f}});
    }
    return pages;
}

Decision decide(std::optional<bool> online, const QStringList &cachedFiles, const QStringList &adverts,
                const QString &advertBaseUrl, const QString &cacheDir)
{
    Decision d;
    // Connectivity unknown: the built-in set with no caption; the cache is not consulted.
    if (!online) {
        d.pages = builtinPages();
        return d;
    }
    QStringList names;
    // Names that fail the check are dropped; when all fail, the list counts as missing.
    for (const QString &a : adverts) {
        const QString n = AdvertCache::safeFileName(a);
        if (!n.isEmpty())
            names << n;
    }
    if (*online && !names.isEmpty()) {
        d.caption = QStringLiteral("No.");
        // One cached file is enough to load every page from the network; with none, each page is a
        // download whose "file" is cacheDir/name, for keep() to store.
        const bool cached = !cachedFiles.isEmpty();
        for (const QString &n : names) {
            const QString url = AdvertCache::pictureUrl(advertBaseUrl, n).toString(QUrl::FullyEncoded);
            if (cached)
                d.pages.append(QVariantMap{{"kind", "network"}, {"source", url}, {"name", n}});
            else
                d.pages.append(QVariantMap{{"kind", "download"}, {"source", url}, {"name", n},
                                           {"file", QDir(cacheDir).filePath(n)}});
        }
        return d;
    }
    // Offline, or online without a usable advert list: the cache, else the built-in set.
    if (!cachedFiles.isEmpty()) {
        d.pages = filePages(cachedFiles);
        return d;
    }
    // The built-in fallback carries the "No." caption, while pages served from the cache have
    // none.
    d.pages = builtinPages();
    d.caption = QStringLiteral("No.");
    return d;
}

} // namespace CarouselSource

namespace AdvertCache {

QStringList advertImages(const QVariant &reply, bool *ok)
{
    *ok = false;
    // Each shape mismatch below answers an empty list with ok still false.
    if (reply.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariant list = reply.toMap().value(QStringLiteral("advertResult"));
    if (list.typeId() != QMetaType::QVariantList)
        return {};
    const QVariantList rows = list.toList();
    // Rows past rec::kMaxAdverts are logged and ignored; the loop stops at the cap, so rows beyond
    // it are never checked.
    if (rows.size() > rec::kMaxAdverts)
        rec::logDropped("advertResult", rows.size() - rec::kMaxAdverts, rec::kMaxAdverts);
    QStringList out;
    for (const QVariant &e : rows) {
        if (out.size() == rec::kMaxAdverts)
            break;
        // One malformed row among the kept ones fails the whole reply.
        if (e.typeId() != QMetaType::QVariantMap)
            return {};
        const QVariantMap m = e.toMap();
        const QVariant id = m.value(QStringLiteral("id"));
        const QVariant images = m.value(QStringLiteral("images"));
        // An absent or null "images" passes here and yields an empty name, which safeFileName
        // later rejects.
        const bool idOk = !id.isValid() || id.isNull() || id.typeId() == QMetaType::Int
            || id.typeId() == QMetaType::LongLong;
        const bool imagesOk = !images.isValid() || images.isNull() || images.typeId() == QMetaType::QString;
        if (!idOk || !imagesOk)
            return {};
        out << images.toString();
    }
    *ok = true;
    return out;
}

QString safeFileName(const QString &images)
{
    // The first character can't be a dot, so ".." and ".hidden" fail; no slash is allowed, so
    // "../x" fails; "a.jpg" passes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
    return plain.match(images).hasMatch() ? images : QString();
}

QUrl pictureUrl(const QString &advertBaseUrl, const QString &name)
{
    QString base = advertBaseUrl;
    // A trailing slash is added only when missing, so the name is always one segment below the
    // base.
    if (!base.endsWith(u'/'))
        base += u'/';
    return QUrl(base + QString::fromLatin1(QUrl::toPercentEncoding(name)), QUrl::StrictMode);
}

QString ensureFolder(const QString &path)
{
    // mkpath also succeeds when the folder already exists.
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
#ifdef Q_OS_UNIX
    // Owner-only rights are reapplied on every call, also to an existing folder; a failure here is
    // ignored.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    return QDir(path).absolutePath();
}

QString folder()
{
    const QString tmp = DeviceInfo::instance()->temporaryDir();
    // With no temporary directory the folder is empty, which the listing, clean-up and store
    // functions treat as no cache.
    if (tmp.isEmpty())
        return {};
    return ensureFolder(QDir(tmp).filePath(QStringLiteral("sliders")));
}

QStringList listFiles(const QString &folder)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo &fi : entries) {
        if (fi.isSymLink() || !fi.isFile() || safeFileName(fi.fileName()).isEmpty())
            continue;
        out << fi.absoluteFilePath();
    }
    return out;
}

int cleanUp(const QString &folder, const QStringList &adverts)
{
    // Answers success without deleting anything when there is no folder or no safe advert name, so
    // an empty reply never wipes the cache.
    if (folder.isEmpty() || adverts.isEmpty())
        return 1;
    QDir dir(folder);
    if (!dir.exists())
        return 1;
    QStringList keep;
    for (const QString &a : adverts) {
        const QString n = safeFileName(a);
        if (!n.isEmpty())
            keep << n;
    }
    if (keep.isEmpty())
        return 1;
    int ok = 1;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        // Only regular files of this folder; never through a link.
        if (fi.isSymLink() || !fi.isFile())
            continue;
        if (keep.contains(fi.fileName()))
            continue;
        // A failed removal marks the result but does not stop the loop.
        if (!QFile::remove(fi.absoluteFilePath()))
            ok = 0;
    }
    return ok;
}

bool store(const QString &folder, const QString &name, const QByteArray &data)
{
    const QString n = safeFileName(name);
    if (folder.isEmpty() || n.isEmpty())
        return false;
    const QString path = QDir(folder).filePath(n);
    const QFileInfo existing(path);
    // A link already sitting at the target path is refused rather than written through.
    if (existing.isSymLink())
        return false;
    // QSaveFile writes to a temporary file and renames it on commit; a write error makes commit
    // fail and leaves any old file in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(data);
    return f.commit();
}

} // namespace AdvertCache
