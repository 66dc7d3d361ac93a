#pragma once

#include "DeviceInfo.h"

// Device and application information with fixed values; install() makes it the
// instance the clients ask, and the destructor puts the system one back.
class FakeDeviceInfo : public DeviceInfo
{
public:
    QString id = QStringLiteral("test-device-0001");
    PackageInfo package{QStringLiteral("Quillmere"), QStringLiteral("com.quillmere.app"),
                        QStringLiteral("1.0.0"), QStringLiteral("7")};
    QString documents;
    QString temporary;

    FakeDeviceInfo() { DeviceInfo::setInstance(this); }
    ~FakeDeviceInfo() override { DeviceInfo::setInstance(nullptr); }

    QString deviceId() const override { return id; }
    PackageInfo packageInfo() const override { return package; }
    QString documentsDir() const override { return documents; }
    QString temporaryDir() const override { return temporary; }
};
