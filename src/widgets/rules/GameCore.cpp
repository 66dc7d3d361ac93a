/*
 * Holds the sources, countdown, application-state connection, sound players and change signals
 * that a game controller builds on. setSources() and then ensureSources() settle the sources
 * before the countdown gets its clock. close() or the destructor ends the following of the
 * application state.
 */
#include "GameCore.h"

#include <QGuiApplication>

#include "Sound.h"
#include "box/Box.h"

GameCore::GameCore(QObject *owner, int countdownSeconds) : m_owner(owner), m_countdown(countdownSeconds)
{
}

GameCore::~GameCore()
{
    // The connection's callback reaches into the game, so it must not outlive this core.
    QObject::disconnect(m_appConnection);
}

void GameCore::setSources(TimeSource *time, RandomSource *random, SoundBank *sounds, Box *box)
{
    m_time = time;
    m_random = random;
    m_sounds = sounds;
    m_box = box;
}

void GameCore::ensureSources()
{
    m_ownSources.fill(m_time, m_random, m_sounds);
    if (!m_box)
        m_box = Box::score();
    // Set after the fill, so the countdown counts on the clock actually in use.
    m_countdown.setTimeSource(m_time);
}

void GameCore::cancel(int &timer)
{
    if (timer && m_time)
        m_time->cancel(timer);
    timer = 0;
}

bool GameCore::setFollowApplicationState(bool on, std::function<void(Qt::ApplicationState)> onChange)
{
    if (m_follow == on)
        return false;
    m_follow = on;
    QObject::disconnect(m_appConnection);
    // Without an application the setting is still recorded and reported as changed, but nothing is
    // connected.
    if (on && qGuiApp)
        m_appConnection = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_owner,
                                           std::move(onChange));
    return true;
}

SoundPlayer *GameCore::player(SoundRole role) const
{
    return m_sounds ? m_sounds->player(role) : nullptr;
}

void GameCore::play(SoundRole role, const QString &asset)
{
    if (SoundPlayer *p = player(role))
        p->play(asset);
}

void GameCore::stop(SoundRole role)
{
    if (SoundPlayer *p = player(role))
        p->stop();
}

bool GameCore::setSound(SoundRole role, bool on, const QString &asset, bool loop)
{
    SoundPlayer *p = player(role);
    if (!p)
        return false;
    if (!on) {
        p->stop();
        // Stopping answers false as well, since nothing plays.
        return false;
    }
    p->setLooping(loop);
    p->play(asset);
    return true;
}

void GameCore::close()
{
    QObject::disconnect(m_appConnection);
    if (m_sounds)
        m_sounds->releaseAll();
}

void GameCore::notify(bool running, const QVariant &prize, const QVariant &subject)
{
    if (m_box && running) {
        if (m_box->get(QStringLiteral("4")) != prize)
            m_box->put(QStringLiteral("4"), prize);
        if (m_box->get(QStringLiteral("5")) != subject)
            m_box->put(QStringLiteral("5"), subject);
    }
    // Announces even when the game is not running or has no box.
    m_changes.announce();
}
