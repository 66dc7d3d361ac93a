#pragma once

#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>
#include <initializer_list>

#include "ChangeSignals.h"
#include "Countdown.h"
#include "GameSources.h"

class Box;
class QObject;
class SoundBank;
class SoundPlayer;
enum class SoundRole;

// What every game controller runs on beneath its own rules, as one member of it:
//  - the injected sources (time, chance, sounds, the box) and, for whatever was left
//    out, the real ones, made when the game starts and owned for its lifetime;
//  - the game's countdown, counting on that clock;
//  - the following of the application's state (the game pauses and resumes);
//  - the sound players by role;
//  - the change signals (ChangeSignals) and the box entries a running game keeps up.
// The game keeps its rules, its own sources (stores, report sinks) and its signals.
class GameCore
{
public:
    // owner: the game; it receives the application's state changes.
    GameCore(QObject *owner, int countdownSeconds);
    ~GameCore();
    GameCore(const GameCore &) = delete;
    GameCore &operator=(const GameCore &) = delete;

    // Pointers stay owned by the caller; any left null is replaced by ensureSources().
    void setSources(TimeSource *time, RandomSource *random, SoundBank *sounds, Box *box);
    // Makes the missing sources (the box: the score box) and sets the countdown's clock.
    void ensureSources();
    TimeSource *time() const { return m_time; }
    RandomSource *random() const { return m_random; }
    SoundBank *sounds() const { return m_sounds; }
    Box *box() const { return m_box; }

    Countdown &countdown() { return m_countdown; }
    const Countdown &countdown() const { return m_countdown; }
    // Cancels a pending wait of the clock, if any; the id becomes 0.
    void cancel(int &timer);

    bool followsApplicationState() const { return m_follow; }
    // While on, every change of the application's state is handed to onChange (on the
    // owner's thread). Answers whether the setting changed.
    bool setFollowApplicationState(bool on, std::function<void(Qt::ApplicationState)> onChange);

    // The player of a role, or null when there is none.
    SoundPlayer *player(SoundRole role) const;
    void play(SoundRole role, const QString &asset);
    void stop(SoundRole role);
    // on: sets the player's looping, then plays asset; off: stops the player. Answers
    // whether it played (false also when the role has no player).
    bool setSound(SoundRole role, bool on, const QString &asset, bool loop);

    // The screen is closed: the application's state is no longer followed and every
    // sound player is released.
    void close();

    template <typename Obj> void watch(Obj *object, std::initializer_list<void (Obj::*)()> groups)
    {
        m_changes.watch(object, groups);
    }
    void announce() { m_changes.announce(); }
    // A running game keeps its prize under "4" and its subject under "5" in the box
    // (written only when they differ), then announces its changes.
    void notify(bool running, const QVariant &prize, const QVariant &subject);

private:
    QObject *m_owner;
    TimeSource *m_time = nullptr;
    RandomSource *m_random = nullptr;
    SoundBank *m_sounds = nullptr;
    Box *m_box = nullptr;
    DefaultGameSources m_ownSources;
    bool m_follow = false;
    QMetaObject::Connection m_appConnection;
    // After the sources: it may run on the clock they own.
    Countdown m_countdown;
    ChangeSignals m_changes;
};
