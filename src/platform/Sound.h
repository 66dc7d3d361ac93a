#pragma once

#include <QObject>
#include <QString>
#include <memory>


// The sound layer: one player per role of a game screen (theme, ticking, right and
// wrong answer). A player plays one application sound asset ("audio/correct.mp3"
// names ":/assets/audio/correct.mp3"), can loop, stop and be released. On a machine
// without audio output the players play nothing; that is logged once per run.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Starts the asset from its beginning (a playing sound is restarted).
    virtual void play(const QString &asset) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setLooping(bool loop) = 0;
    // Frees the media resources; the player may be used again afterwards.
    virtual void release() = 0;
};

enum class SoundRole { Theme, Ticking, Right, Wrong };

// Hands out the players of one screen, one per role.
class SoundBank
{
public:
    virtual ~SoundBank() = default;
    virtual SoundPlayer *player(SoundRole role) = 0;
    void stopAll();
    void releaseAll();
};

// The real players over Qt Multimedia (QMediaPlayer + QAudioOutput), in the media
// module that is loaded at the first sound (MediaLoader).
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString &asset) override;
    void stop() override;
    bool isPlaying() const override;
    void setLooping(bool loop) override;
    void release() override;

    // False when the machine has no audio output (logged once).
    static bool audioAvailable();
    // The resource URL of a sound asset: "audio/x.mp3" -> qrc:/assets/audio/x.mp3.
    static QString assetUrl(const QString &asset);

private:
    SoundPlayer *impl();
    std::unique_ptr<SoundPlayer> m_impl;
    bool m_loop = false;
};

class QtSoundBank : public SoundBank
{
public:
    SoundPlayer *player(SoundRole role) override;

private:
    QtSoundPlayer m_players[4];
};
