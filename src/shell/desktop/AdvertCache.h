#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <optional>

class QNetworkAccessManager;

// Where the carousel's pages come from, as a pure function of what is known.
namespace CarouselSource {

struct Decision
{
    // Each page: {kind: "builtin"|"network"|"download"|"file", source: url text,
    // name: the advert's file name (network/download), file: local path (download)}.
    QVariantList pages;
    QString caption;
};

// The eight pictures that ship with the application.
QStringList builtinPictures();

// online: unset while the connectivity state is not known. cachedFiles: paths of
// the files in the cache folder. adverts: the adverts' "images" names.
Decision decide(std::optional<bool> online, const QStringList &cachedFiles, const QStringList &adverts,
                const QString &advertBaseUrl, const QString &cacheDir);

} // namespace CarouselSource

// The advert picture cache "sliders".
namespace AdvertCache {

// The "images" of the adverts under "advertResult" of the advert reply. ok is false
// for a failed request (false) or a list that does not decode as adverts.
QStringList advertImages(const QVariant &reply, bool *ok);
// The advert's file name when it is a plain file name (letters, digits, '.', '_',
// '-', no leading dot, at most 128 characters); an empty text otherwise.
QString safeFileName(const QString &images);
// The download address: the base URL with the name percent-encoded as one segment.
QUrl pictureUrl(const QString &advertBaseUrl, const QString &name);
// The cache folder (created with mode 0700 on Unix). Empty when it can't be made.
QString folder();
QString ensureFolder(const QString &path);
// Regular files of the folder with plain names, sorted by name; links are skipped.
QStringList listFiles(const QString &folder);
// Deletes the regular files of the folder that are no current advert's picture.
// With no adverts nothing is deleted. Never follows a link. Answers 1, or 0 on any
// failure.
int cleanUp(const QString &folder, const QStringList &adverts);
// Writes the data whole (temporary file, then rename) as folder/name.
bool store(const QString &folder, const QString &name, const QByteArray &data);

} // namespace AdvertCache
