#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The application's two themes. Each theme is a map of the settings screens fall
// back to when they set no colour of their own (app bars, bottom navigation, icons,
// medium titles, screen backgrounds). Both use the brand colour and the app's text
// family (AppTheme::textFontFamily).
class ThemeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap lightTheme READ lightTheme CONSTANT)
    Q_PROPERTY(QVariantMap darkTheme READ darkTheme CONSTANT)

public:
    explicit ThemeModel(QObject *parent = nullptr);

    QVariantMap lightTheme() const { return m_light; }
    QVariantMap darkTheme() const { return m_dark; }

    static QVariantMap buildLight();
    static QVariantMap buildDark();

private:
    QVariantMap m_light;
    QVariantMap m_dark;
};
