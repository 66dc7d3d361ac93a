#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The one place that knows which platform the build runs on. The Windows layout is
// used on Windows and every other desktop; phones use the phone layout. The CMake
// option QUILLMERE_LAYOUT forces either one.
class Platform : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isWindows READ isWindows CONSTANT)
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)
    Q_PROPERTY(bool isAndroid READ isAndroid CONSTANT)
    Q_PROPERTY(bool isIos READ isIos CONSTANT)
    Q_PROPERTY(QString osName READ osName CONSTANT)

public:
    static Platform *instance();
    static Platform *create(QQmlEngine *, QJSEngine *);

    bool isWindows() const { return m_windows; }
    bool isPhone() const { return !m_windows; }
    bool isAndroid() const { return m_android; }
    bool isIos() const { return m_ios; }
    QString osName() const;

    // Tests switch the layout per test.
    Q_INVOKABLE void setWindowsLayout(bool windows);

private:
    explicit Platform(QObject *parent = nullptr);
    bool m_windows = true;
    bool m_android = false;
    bool m_ios = false;
};
