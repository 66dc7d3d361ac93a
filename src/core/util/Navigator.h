#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The root navigator. Screens and C++ flows ask for navigation by screen name; the
// root's StackView answers the signals. Screen names resolve to the QML file of the
// same name in any room ("Login" -> qrc:/qt/qml/Quillmere/Accounts/Login.qml); asking
// for a screen of a feature room loads that room (RoomLoader) if it is not loaded yet.
//
// Verbs: push adds a page above the current one; replaceAll pushes a page and removes
// every page below it, so back cannot return; replaceTop replaces the current page;
// pop closes the top page. A replacement that changes the window's shape (the splash's
// window becoming the sign-in's) goes without a transition (withTransition false), so
// that the first frame at the new size already shows the new page. The named routes
// "/" and "/notificationScreen" push Splash and NotificationsScreen. A notification list asked for while the splash is
// still the current screen waits until the splash has been replaced by its route, so
// that it lands on top of that route (Back from it leads there).
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY depthChanged)

public:
    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QUrl urlOf(const QString &name) const;
    // A screen registered by name (tests put their own pages in) comes before the rooms'.
    Q_INVOKABLE void registerScreen(const QString &name, const QUrl &url);

    Q_INVOKABLE void push(const QString &name, const QVariantMap &properties = {});
    Q_INVOKABLE void replaceAll(const QString &name, const QVariantMap &properties = {});
    Q_INVOKABLE void replaceTop(const QString &name, const QVariantMap &properties = {},
                                bool withTransition = true);
    Q_INVOKABLE void pop();
    Q_INVOKABLE void pushNamed(const QString &route);

    int depth() const { return m_depth; }
    QString currentName() const { return m_current; }
    // The root's StackView reports what it shows.
    Q_INVOKABLE void report(int depth, const QString &currentName);

signals:
    void pushRequested(const QUrl &url, const QVariantMap &properties, const QString &name);
    void replaceAllRequested(const QUrl &url, const QVariantMap &properties, const QString &name);
    void replaceTopRequested(const QUrl &url, const QVariantMap &properties, const QString &name,
                             bool withTransition);
    void popRequested();
    void depthChanged();

private:
    explicit Navigator(QObject *parent = nullptr);
    QHash<QString, QUrl> m_screens;
    int m_heldNotificationLists = 0;
    int m_depth = 0;
    QString m_current;
};
