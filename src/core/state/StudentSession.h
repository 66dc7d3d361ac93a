#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The signed-in student's session on this device: the keys of the box "score" that
// name the student, and the sign-out that forgets them. Every screen that signs a
// student out goes through here, so that no half signed-in state is left behind.
class StudentSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static StudentSession *instance();
    static StudentSession *create(QQmlEngine *, QJSEngine *);

    // The session keys that sign-out deletes, in order.
    Q_INVOKABLE static QStringList keys();
    // Deletes those keys from the box "score" and resets the shared state of the
    // previous student. Navigation is the caller's.
    Q_INVOKABLE static void signOut();
    // Signs out and replaces the whole stack with "Login".
    Q_INVOKABLE static void signOutToLogin();

private:
    explicit StudentSession(QObject *parent = nullptr) : QObject(parent) {}
};
