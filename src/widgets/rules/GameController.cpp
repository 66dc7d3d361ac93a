/*
 * Implements the game controllers' shared readers and helpers over GameCore: the option order, the
 * texts at each place, and the pointer hover.
 */
#include "GameController.h"

GameController::GameController(QObject *owner, int countdownSeconds) : m_core(owner, countdownSeconds)
{
}

GameController::~GameController() = default;

bool GameController::followApplication(bool on)
{
    // GameCore connects with the owner as context, so the call arrives on the game's thread.
    return m_core.setFollowApplicationState(on, [this](Qt::ApplicationState s) { applicationStateChanged(s); });
}

void GameController::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        resume();
    else
        pause();
}

QString GameController::hubFor(bool windows)
{
    return windows ? QStringLiteral("DesktopDasboardApp") : QStringLiteral("Home");
}

QString GameController::questionText() const
{
    return m_current.value(QStringLiteral("question")).toString();
}

QVariantList GameController::optionOrder() const
{
    QVariantList out;
    for (int p : m_order)
        out.append(p);
    return out;
}

int GameController::optionPosition(int place) const
{
    return place >= 0 && place < 4 ? m_order.at(place) : 0;
}

QString GameController::optionTextAt(int place) const
{
    const QVariantList options = m_current.value(QStringLiteral("options")).toList();
    const int p = optionPosition(place);
    // Position 0, which a place outside A to D gives, yields an empty text.
    return p > 0 && p < options.size() ? options.at(p).toString() : QString();
}

void GameController::shuffleOrder()
{
    // Starts from 1..4 each time; the chance source must be set first.
    m_order = {1, 2, 3, 4};
    m_core.random()->shuffle(m_order);
}

bool GameController::hover(int place)
{
    // With place 2 chosen, hover(2) clears the hover; hover(1) then sets it to 1 and drops the
    // choice.
    if (m_chosen == place) {
        m_hover = -1;
        return false;
    }
    m_hover = place;
    m_chosen = -1;
    return true;
}
