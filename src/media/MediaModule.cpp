// The sound players and the speech engine over Qt Multimedia and Qt TextToSpeech. The
// platform layer loads this module on first use (MediaLoader) and reaches it through
// the C functions at the end.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QDebug>
#include <QLocale>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QUrl>
#include <memory>

#include "Sound.h"
#include "Speech.h"

namespace {

class MediaSoundPlayer : public SoundPlayer
{
public:
    ~MediaSoundPlayer() override { release(); }

    // `asset` arrives as its resource URL (QtSoundPlayer resolves it).
    void play(const QString &asset) override
    {
        ensurePlayer();
        const QUrl url(asset);
        if (m_player->source() != url)
            m_player->setSource(url);
        m_player->stop();
        m_player->setPosition(0);
        m_player->play();
    }
    void stop() override
    {
        if (m_player)
            m_player->stop();
    }
    bool isPlaying() const override { return m_player && m_player->playbackState() == QMediaPlayer::PlayingState; }
    void setLooping(bool loop) override
    {
        m_loop = loop;
        if (m_player)
            m_player->setLoops(loop ? QMediaPlayer::Infinite : 1);
    }
    void release() override
    {
        if (m_player) {
            m_player->stop();
            m_player->setSource(QUrl());
        }
        m_player.reset();
        m_output.reset();
    }

private:
    void ensurePlayer()
    {
        if (m_player)
            return;
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        m_player->setLoops(m_loop ? QMediaPlayer::Infinite : 1);
    }
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    bool m_loop = false;
};

// The flite engine (offline) where it exists. Made at the first use; when it is missing
// or reports an error (flite does so without audio output), that is logged once and
// every call does nothing.
class MediaSpeechEngine : public SpeechEngine
{
public:
    void setLocale(const QString &bcp47) override
    {
        if (QTextToSpeech *t = engine())
            t->setLocale(QLocale(bcp47));
    }
    void setRate(double qtRate) override
    {
        if (QTextToSpeech *t = engine())
            t->setRate(qtRate);
    }
    void setVolume(double volume) override
    {
        if (QTextToSpeech *t = engine())
            t->setVolume(volume);
    }
    void setPitch(double qtPitch) override
    {
        if (QTextToSpeech *t = engine())
            t->setPitch(qtPitch);
    }
    void say(const QString &text) override
    {
        if (QTextToSpeech *t = engine())
            t->say(text);
    }
    bool usable() { return engine() != nullptr; }

private:
    QTextToSpeech *engine()
    {
        if (!m_tried) {
            m_tried = true;
            const QStringList engines = QTextToSpeech::availableEngines();
            if (engines.isEmpty()) {
                qWarning("Speech: no text-to-speech engine on this machine; the word is not spoken");
                m_reported = true;
                return nullptr;
            }
            const QString name = engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString();
            m_tts = std::make_unique<QTextToSpeech>(name);
        }
        if (m_tts && m_tts->state() == QTextToSpeech::Error) {
            if (!m_reported) {
                m_reported = true;
                qWarning("Speech: the text-to-speech engine reports an error (no audio output?); the word is not "
                         "spoken");
            }
            return nullptr;
        }
        return m_tts.get();
    }
    std::unique_ptr<QTextToSpeech> m_tts;
    bool m_tried = false;
    bool m_reported = false;
};

} // namespace

extern "C" {
Q_DECL_EXPORT bool quillmere_media_audio_available()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}
Q_DECL_EXPORT SoundPlayer *quillmere_media_sound_player()
{
    return new MediaSoundPlayer;
}
Q_DECL_EXPORT SpeechEngine *quillmere_media_speech_engine()
{
    return new MediaSpeechEngine;
}
Q_DECL_EXPORT bool quillmere_media_speech_usable(SpeechEngine *engine)
{
    return engine && static_cast<MediaSpeechEngine *>(engine)->usable();
}
}
