#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <Qt>

#include "GameCore.h"

class QObject;

// The second base of the game controllers (Millionaire, Fame, the contest game), after
// QObject: what every game runs on and shows beneath its own rules.
//  - the game core (sources, countdown, sounds, change signals);
//  - the following of the application's state (the game pauses and resumes);
//  - the question on display, its option order over the places A to D, the place
//    chosen and the place under the pointer, and the readers of them.
// Each game declares its own properties, signals and actions (its page binds to them
// and calls them); the readers here serve as their READ functions.
class GameController
{
public:
    virtual ~GameController();
    GameController(const GameController &) = delete;
    GameController &operator=(const GameController &) = delete;

    bool followApplicationState() const { return m_core.followsApplicationState(); }
    bool started() const { return m_started; }
    int questionNumber() const { return m_number; }
    QVariantMap currentQuestion() const { return m_current; }
    QString questionText() const;
    // The option positions (1 to 4) shown at the places A to D.
    QVariantList optionOrder() const;
    int chosenPlace() const { return m_chosen; }
    int hoverIndex() const { return m_hover; }
    int remainingSeconds() const { return m_core.countdown().remaining(); }
    bool countdownRunning() const { return m_core.countdown().running(); }

    // Application lifecycle: leaving and returning to the foreground.
    virtual void pause() = 0;
    virtual void resume() = 0;

    // The hub a game returns to: the Windows dashboard or the phone's home.
    static QString hubFor(bool windows);

protected:
    // owner: the game itself; it receives the application's state changes.
    GameController(QObject *owner, int countdownSeconds);

    // Follows the application's state while on; answers whether the setting changed.
    bool followApplication(bool on);
    // A change of the application's state while it is followed: active resumes, any
    // other state pauses.
    virtual void applicationStateChanged(Qt::ApplicationState state);

    // The option position at a place (0 = A ... 3 = D; 0 outside) and its text.
    int optionPosition(int place) const;
    QString optionTextAt(int place) const;
    // A new option order for the places, drawn from the game's chance.
    void shuffleOrder();
    // The pointer entered or left a place: over the chosen place it only clears the
    // hover (answers false), elsewhere the hover moves there and the choice is dropped.
    bool hover(int place);

    GameCore m_core;
    bool m_started = false;
    int m_number = 1;             // the question's number in the game (or subject)
    QVariantMap m_current;
    QList<int> m_order{1, 2, 3, 4};
    int m_chosen = -1;            // the place chosen, -1 none
    int m_hover = -1;             // the place under the pointer (Windows), -1 none
};
