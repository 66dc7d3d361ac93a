/*
 * Builds the one Platform object that QML and C++ share, fixing the OS flags at compile time and
 * the layout from the build configuration.
 */
#include "Platform.h"

#include <QQmlEngine>
#include <QSysInfo>
#include <cstring>

#include "quillmere_config.h"

Platform::Platform(QObject *parent) : QObject(parent)
{
#if defined(Q_OS_ANDROID)
    m_android = true;
#elif defined(Q_OS_IOS)
    m_ios = true;
#endif
    // "windows" or "phone" decides; any other value gives the Windows layout on desktop and the
    // phone layout on Android or iOS.
    const char *layout = QuillmereConfig::layout;
    if (std::strcmp(layout, "windows") == 0)
        m_windows = true;
    else if (std::strcmp(layout, "phone") == 0)
        m_windows = false;
    else
        m_windows = !(m_android || m_ios);
}

Platform *Platform::instance()
{
    static Platform *p = new Platform;
    return p;
}

Platform *Platform::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QString Platform::osName() const
{
    return QSysInfo::productType();
}

void Platform::setWindowsLayout(bool windows)
{
    m_windows = windows;
}
