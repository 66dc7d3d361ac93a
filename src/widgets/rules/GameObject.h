#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "GameController.h"

// The QObject base of the game controllers (Millionaire, Fame, the contest game): what
// their pages bind to and call alike, declared once over the shared controller.
//  - the change signals by what changes together: the page's inputs (setupChanged),
//    the running clock (clockChanged, every second), the question on display, the
//    answer to it, and the outcome; each fires only when one of its properties changed;
//  - the properties of the shared state that notify through them;
//  - the actions every game has, and what a place shows.
// Time, chance, sounds and the box are injected with each game's own sources through
// its setSources (C++ only): the pointers stay owned by the caller, and a page that
// sets none gets the real ones when the game starts. Navigation is asked for through
// leaveRequested(hub).
class GameObject : public QObject, public GameController
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool followApplicationState READ followApplicationState WRITE setFollowApplicationState NOTIFY setupChanged)
    Q_PROPERTY(bool started READ started NOTIFY outcomeChanged)
    Q_PROPERTY(int questionNumber READ questionNumber NOTIFY questionChanged)
    Q_PROPERTY(QVariantMap currentQuestion READ currentQuestion NOTIFY questionChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY questionChanged)
    Q_PROPERTY(QVariantList optionOrder READ optionOrder NOTIFY questionChanged)
    Q_PROPERTY(int chosenPlace READ chosenPlace NOTIFY answerChanged)
    Q_PROPERTY(int hoverIndex READ hoverIndex NOTIFY answerChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY clockChanged)
    Q_PROPERTY(bool countdownRunning READ countdownRunning NOTIFY clockChanged)

public:
    void setFollowApplicationState(bool on);

    // The start-up step: the first question and its option order.
    Q_INVOKABLE virtual void start() = 0;
    // After the first frame: the theme music and the start dialog.
    Q_INVOKABLE virtual void showIntro() = 0;
    // "Start" of the start dialog.
    Q_INVOKABLE virtual void beginPlay() = 0;
    // A tap (phone) or click (Windows) on a place, 0 = A ... 3 = D.
    Q_INVOKABLE virtual void answer(int place) = 0;
    // The pointer entered or left a place (Windows).
    Q_INVOKABLE virtual void hoverPlace(int place) = 0;
    // "Yes" of the exit question.
    Q_INVOKABLE virtual void confirmExit() = 0;
    // The screen is closed: timers dropped, sounds released.
    Q_INVOKABLE virtual void close() = 0;
    // Application lifecycle: leaving and returning to the foreground.
    Q_INVOKABLE void pause() override = 0;
    Q_INVOKABLE void resume() override = 0;

    // What a place shows.
    Q_INVOKABLE int positionAt(int place) const { return optionPosition(place); }
    Q_INVOKABLE QString optionText(int place) const { return optionTextAt(place); }
    Q_INVOKABLE virtual bool placeHidden(int place) const = 0;
    Q_INVOKABLE virtual bool placeIsRight(int place) const = 0;
    // Phone: the option button's picture of a place.
    Q_INVOKABLE virtual QString phonePicture(int place) const = 0;
    // Windows: the picture of an option row (0: A and B, 1: C and D).
    Q_INVOKABLE virtual QString rowPicture(int row) const = 0;

Q_SIGNALS:
    void setupChanged();
    void clockChanged();
    void questionChanged();
    void answerChanged();
    void outcomeChanged();
    void introRequested();
    // The game is over or left; the page replaces the stack with that hub.
    void leaveRequested(const QString &hub);

protected:
    GameObject(QObject *parent, int countdownSeconds);
};
