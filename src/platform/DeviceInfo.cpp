/*
 * Gives callers one DeviceInfo: the one installed with setInstance, or else a static
 * SystemDeviceInfo that reads the device id, package details and folders from Qt. Passing null to
 * setInstance brings the system object back.
 */
#include "DeviceInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include "quillmere_config.h"

namespace {
// Holds the installed object, which is not owned here; null while none is installed.
DeviceInfo *&installed()
{
    static DeviceInfo *info = nullptr;
    return info;
}
} // namespace

DeviceInfo::~DeviceInfo() = default;

DeviceInfo *DeviceInfo::instance()
{
    static SystemDeviceInfo system;
    return installed() ? installed() : &system;
}

void DeviceInfo::setInstance(DeviceInfo *info)
{
    installed() = info;
}

QString SystemDeviceInfo::deviceId() const
{
    // Falls back from the machine id to the boot id, then to the host name, so the hash always has
    // input.
    QByteArray id = QSysInfo::machineUniqueId();
    if (id.isEmpty())
        id = QSysInfo::bootUniqueId();
    if (id.isEmpty())
        id = QSysInfo::machineHostName().toUtf8();
    // The machine id itself is not sent as it is: a hash of it, tied to the application,
    // identifies the device just as stably.
    return QString::fromLatin1(
        QCryptographicHash::hash("quillmere:" + id, QCryptographicHash::Sha256).toHex().left(32));
}

PackageInfo SystemDeviceInfo::packageInfo() const
{
    PackageInfo p;
    p.appName = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Quillmere")
                                                              : QCoreApplication::applicationName();
    p.packageName = QCoreApplication::organizationDomain().isEmpty()
                        ? QStringLiteral("com.quillmere.app")
                        : QCoreApplication::organizationDomain();
    p.version = QCoreApplication::applicationVersion().isEmpty()
                    ? QString::fromUtf8(QuillmereConfig::appVersion)
                    : QCoreApplication::applicationVersion();
    const QStringList parts = p.version.split(QLatin1Char('.'));
    // The third dot-separated part of the version: "2.4.17" gives "17", while "2.4" has no third
    // part and gives "0".
    p.buildNumber = parts.size() >= 3 ? parts.at(2) : QStringLiteral("0");
    return p;
}

QString SystemDeviceInfo::documentsDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SystemDeviceInfo::temporaryDir() const
{
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    // Elsewhere the per-application cache folder is used, created when missing and opened to its
    // owner only.
    QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
#endif
}
