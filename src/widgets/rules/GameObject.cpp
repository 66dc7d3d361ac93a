/*
 * Builds the shared controller on this QObject and emits setupChanged only when followApplication
 * returns true.
 */
#include "GameObject.h"

GameObject::GameObject(QObject *parent, int countdownSeconds) : QObject(parent), GameController(this, countdownSeconds)
{
}

void GameObject::setFollowApplicationState(bool on)
{
    if (followApplication(on))
        Q_EMIT setupChanged();
}
