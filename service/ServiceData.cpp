/*
 * Builds the demo data set by running each area's builder in turn, and finds a student by
 * username, id or email through a linear scan of students. It also draws striped test PNGs, loads
 * bundled demo pictures, and filters the shared notification list by the ids a student removed.
 */
#include "ServiceData.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

using Json = nlohmann::ordered_json;

ServiceData ServiceData::demo()
{
    ServiceData d;
    addAccounts(d);
    addPlaces(d);
    addShell(d);
    addContests(d);
    addContestGame(d);
    return d;
}

ServiceData::Account *ServiceData::findByUsername(const std::string &username)
{
    // Both sides are upper-cased, so "demo" finds "DEMO"; a record without "username" reads as
    // empty text.
    const QString wanted = QString::fromStdString(username).toUpper();
    for (auto &a : students)
        if (QString::fromStdString(a.record.value("username", "")).toUpper() == wanted)
            return &a;
    return nullptr;
}

ServiceData::Account *ServiceData::findById(qint64 id)
{
    for (auto &a : students)
        if (a.record.value("id", qint64(-1)) == id)
            return &a;
    return nullptr;
}

ServiceData::Account *ServiceData::findByEmail(const std::string &email)
{
    for (auto &a : students)
        if (a.record.value("email", "") == email)
            return &a;
    return nullptr;
}

QByteArray ServiceData::makePng(int width, int height, unsigned seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Worked example, seed 1: r0 = 110, g0 = 130, b0 = 130.
    const int r0 = 40 + int(seed * 70 % 180), g0 = 90 + int(seed * 40 % 120), b0 = 160 - int(seed * 30 % 100);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Diagonal stripes 40 pixels wide, shifted along by seed * 17.
            const bool stripe = ((x + y + int(seed) * 17) / 40) % 2 == 0;
            // Adds 0 at the left edge, rising to just under 80 at the right.
            const int shade = (x * 80) / width;
            line[x] = qRgb(qMin(255, r0 + shade + (stripe ? 30 : 0)), qMin(255, g0 + shade / 2),
                           qMin(255, b0 + (stripe ? 0 : 40)));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

ServiceData::Picture ServiceData::demoPicture(const QString &fileName)
{
    QFile file(QStringLiteral(":/service/pictures/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("local service: no demo picture %s", qPrintable(fileName));
        // A missing file gives empty bytes with the default "image/png" type.
        return {};
    }
    // Any name not ending in ".jpg" (the test is case-sensitive) is served as PNG.
    const QByteArray type = fileName.endsWith(QLatin1String(".jpg")) ? QByteArray("image/jpeg") : QByteArray("image/png");
    return Picture{file.readAll(), type};
}

Json ServiceData::notificationsOf(const std::string &userId) const
{
    const auto removed = notificationsRemoved.find(userId);
    // With no removals recorded, the whole shared list is returned.
    if (removed == notificationsRemoved.end())
        return notifications;
    Json list = Json::array();
    for (const Json &n : notifications)
        if (!removed->second.count(n.value("id", qint64(0))))
            list.push_back(n);
    return list;
}
