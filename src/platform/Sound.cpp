#include "Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDebug>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

void SoundBank::stopAll()
{
    for (SoundRole r : {SoundRole::Theme, SoundRole::Ticking, SoundRole::Right, SoundRole::Wrong})
        if (SoundPlayer *p = player(r))
            p->stop();
}

void SoundBank::releaseAll()
{
    for (SoundRole r : {SoundRole::Theme, SoundRole::Ticking, SoundRole::Right, SoundRole::Wrong})
        if (SoundPlayer *p = player(r)) {
            p->stop();
            p->release();
        }
}

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer()
{
    release();
}

bool QtSoundPlayer::audioAvailable()
{
    static const bool available = [] {
        const bool any = !QMediaDevices::audioOutputs().isEmpty();
        if (!any)
            qInfo() << "Sound: no audio output on this machine; sounds are not played";
        return any;
    }();
    return available;
}

QString QtSoundPlayer::assetUrl(const QString &asset)
{
    QString path = asset;
    if (path.startsWith(QLatin1String("assets/")))
        path = path.mid(7);
    return QStringLiteral("qrc:/assets/") + path;
}

void QtSoundPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    m_player->setLoops(m_loop ? QMediaPlayer::Infinite : 1);
}

void QtSoundPlayer::play(const QString &asset)
{
    if (!audioAvailable())
        return;
    ensurePlayer();
    const QUrl url(assetUrl(asset));
    if (m_player->source() != url)
        m_player->setSource(url);
    m_player->stop();
    m_player->setPosition(0);
    m_player->play();
}

void QtSoundPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

bool QtSoundPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void QtSoundPlayer::setLooping(bool loop)
{
    m_loop = loop;
    if (m_player)
        m_player->setLoops(loop ? QMediaPlayer::Infinite : 1);
}

void QtSoundPlayer::release()
{
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_player.reset();
    m_output.reset();
}

SoundPlayer *QtSoundBank::player(SoundRole role)
{
    return &m_players[static_cast<int>(role)];
}
