#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The built-in advert pictures of the desktop home page.
namespace offlineImageModel {

struct OfflineImages
{
    QString path; // asset path, e.g. "assets/advert/1678653028.jpg"

    static QList<OfflineImages> all();
    static QStringList allPaths();
};

} // namespace offlineImageModel

using offlineImageModel::OfflineImages;
