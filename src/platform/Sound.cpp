/*
 * Drives the four role players of a bank and a Qt player whose backend comes from MediaLoader at
 * its first play. The player carries its looping flag over to each new backend and drops the
 * backend on release, so the next play makes a fresh one. Whether audio exists is decided once per
 * process.
 */
#include "Sound.h"

#include <QDebug>

#include "MediaLoader.h"
#include "PlatformLog.h"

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
    // Held in a function-local static, so the check runs and the warning is logged at most once
    // per run.
    static const bool available = [] {
        const bool any = MediaLoader::audioAvailable();
        if (!any)
            qCWarning(lcPlatform) << "Sound: no audio output on this machine; sounds are not played";
        return any;
    }();
    return available;
}

QString QtSoundPlayer::assetUrl(const QString &asset)
{
    QString path = asset;
    // Strips a leading "assets/" (mid(7) skips its seven characters), so "assets/audio/x.mp3" and
    // "audio/x.mp3" both give qrc:/assets/audio/x.mp3.
    if (path.startsWith(QLatin1String("assets/")))
        path = path.mid(7);
    return QStringLiteral("qrc:/assets/") + path;
}

SoundPlayer *QtSoundPlayer::impl()
{
    if (!m_impl) {
        m_impl.reset(MediaLoader::newSoundPlayer());
        // A null result leaves m_impl empty, so the next play tries again.
        if (m_impl)
            m_impl->setLooping(m_loop);
    }
    return m_impl.get();
}

void QtSoundPlayer::play(const QString &asset)
{
    if (!audioAvailable())
        return;
    if (SoundPlayer *p = impl())
        p->play(assetUrl(asset));
}

void QtSoundPlayer::stop()
{
    if (m_impl)
        m_impl->stop();
}

bool QtSoundPlayer::isPlaying() const
{
    return m_impl && m_impl->isPlaying();
}

void QtSoundPlayer::setLooping(bool loop)
{
    // Kept even without a backend, so one made later, or after release, starts with this setting.
    m_loop = loop;
    if (m_impl)
        m_impl->setLooping(loop);
}

void QtSoundPlayer::release()
{
    if (m_impl)
        m_impl->release();
    m_impl.reset();
}

SoundPlayer *QtSoundBank::player(SoundRole role)
{
    // Indexes by the enum's value, 0 to 3, which matches the four-element array.
    return &m_players[static_cast<int>(role)];
}
