#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The theme in force (the light or the dark theme of the app root), for the views
// that leave their colours to it: app bars, bottom navigation bars, icons, medium
// titles and page backgrounds. The root hands it over at start and at every change.
//   ToolBar { background: Rectangle { color: AppTheme.appBarBackgroundColor } }
//   AppIcon { color: AppTheme.iconColor }
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap theme READ theme NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
    Q_PROPERTY(QColor scaffoldBackgroundColor READ scaffoldBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor canvasColor READ canvasColor NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    Q_PROPERTY(QColor appBarBackgroundColor READ appBarBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor appBarIconColor READ appBarIconColor NOTIFY changed)
    Q_PROPERTY(QColor appBarActionsIconColor READ appBarActionsIconColor NOTIFY changed)
    Q_PROPERTY(QColor titleMediumColor READ titleMediumColor NOTIFY changed)
    Q_PROPERTY(int titleMediumSize READ titleMediumSize NOTIFY changed)
    Q_PROPERTY(int titleMediumWeight READ titleMediumWeight NOTIFY changed)
    Q_PROPERTY(QColor bottomNavBackgroundColor READ bottomNavBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor bottomNavSelectedItemColor READ bottomNavSelectedItemColor NOTIFY changed)
    Q_PROPERTY(QColor bottomNavUnselectedItemColor READ bottomNavUnselectedItemColor NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)

public:
    // No default constructor: QML takes the one instance through create().
    explicit AppTheme(QObject *parent);

    static AppTheme *instance();
    // The light and the dark theme (the light one is in force until the root says).
    static QVariantMap lightTheme();
    static QVariantMap darkTheme();
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    QVariantMap theme() const { return m_theme; }
    void setTheme(const QVariantMap &theme);

    bool dark() const { return m_theme.value(QStringLiteral("brightness")).toString() == QLatin1String("dark"); }
    QColor primaryColor() const { return colour("primaryColor"); }
    QColor scaffoldBackgroundColor() const { return colour("scaffoldBackgroundColor"); }
    QColor canvasColor() const { return colour("canvasColor"); }
    QColor iconColor() const { return colour("iconColor"); }
    QColor appBarBackgroundColor() const { return colour("appBarBackgroundColor"); }
    QColor appBarIconColor() const { return colour("appBarIconColor"); }
    QColor appBarActionsIconColor() const { return colour("appBarActionsIconColor"); }
    QColor titleMediumColor() const { return colour("titleMediumColor"); }
    int titleMediumSize() const { return m_theme.value(QStringLiteral("titleMediumSize"), 16).toInt(); }
    int titleMediumWeight() const { return m_theme.value(QStringLiteral("titleMediumWeight"), 500).toInt(); }
    QColor bottomNavBackgroundColor() const { return colour("bottomNavBackgroundColor"); }
    QColor bottomNavSelectedItemColor() const { return colour("bottomNavSelectedItemColor"); }
    QColor bottomNavUnselectedItemColor() const { return colour("bottomNavUnselectedItemColor"); }
    QString fontFamily() const { return m_theme.value(QStringLiteral("fontFamily")).toString(); }

    // The contrast ratio of two colours (1 to 21), translucent ones laid over the
    // second, which counts as opaque: text needs 4.5 against what is behind it.
    Q_INVOKABLE static double contrast(const QColor &foreground, const QColor &background);
    // The preferred colour when it reaches the minimum contrast on the background,
    // else the fallback (an icon needs 3, a text 4.5).
    Q_INVOKABLE static QColor readableOn(const QColor &preferred, const QColor &background,
                                         const QColor &fallback, double minimum = 4.5);
    // A colour laid over another (alpha compositing), opaque.
    Q_INVOKABLE static QColor over(const QColor &top, const QColor &below);

Q_SIGNALS:
    void changed();

private:
    QColor colour(const char *key) const;
    QVariantMap m_theme;
};
