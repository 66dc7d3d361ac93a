#pragma once

#include <QString>

// The installed application's identity.
struct PackageInfo
{
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;
};

// Device and application information: the device identifier that sign-in and
// registration send, the application's name, package name, version and build number,
// and the documents and temporary folders. Tests install a fake with setInstance.
class DeviceInfo
{
public:
    virtual ~DeviceInfo();

    // A stable identifier text of this device.
    virtual QString deviceId() const = 0;
    virtual PackageInfo packageInfo() const = 0;
    // The user's documents folder.
    virtual QString documentsDir() const = 0;
    // The folder for files the application keeps "temporarily" (local database,
    // advert cache): a per-user folder, created on demand with mode 0700.
    virtual QString temporaryDir() const = 0;

    // The installed instance (the system one unless a test installed its own).
    static DeviceInfo *instance();
    // Installs `info` (not owned); nullptr restores the system instance.
    static void setInstance(DeviceInfo *info);
};

// The implementation of this machine: QSysInfo and QStandardPaths.
class SystemDeviceInfo : public DeviceInfo
{
public:
    QString deviceId() const override;
    PackageInfo packageInfo() const override;
    QString documentsDir() const override;
    QString temporaryDir() const override;
};
