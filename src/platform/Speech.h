#pragma once

#include <QString>
#include <memory>


// The speech layer: speaks a text with a locale, rate, volume and pitch. The game's
// values use a scale of their own; SpeechScale turns them into Qt's.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;
    // Each setter takes Qt's scale (see SpeechScale) and applies at once.
    virtual void setLocale(const QString &bcp47) = 0; // "en-US"
    virtual void setRate(double qtRate) = 0;          // -1.0 .. 1.0, 0.0 normal
    virtual void setVolume(double volume) = 0;        // 0.0 .. 1.0
    virtual void setPitch(double qtPitch) = 0;        // -1.0 .. 1.0, 0.0 normal
    // Starts speaking and returns at once; never throws. A machine without a speech
    // engine or audio output speaks nothing.
    virtual void say(const QString &text) = 0;
};

// The game's speech values and Qt's. The game speaks at a rate of 0.2 on a scale where
// 0.5 is the normal pace (0 the slowest, 1 the fastest), and at a pitch of 1.0 on a
// scale where 1.0 is the normal voice (0.5 an octave down, 2.0 an octave up). Qt's
// QTextToSpeech takes both from -1.0 to 1.0 with 0.0 normal:
//   rate:  qt = 2 * (rate - 0.5)            0.2 -> -0.6 (slow), 0.5 -> 0.0, 1.0 -> 1.0
//   pitch: qt = log2(pitch), within -1..1   1.0 -> 0.0, 2.0 -> 1.0, 0.5 -> -1.0
//   volume: the same 0..1 scale on both sides.
namespace SpeechScale {
double qtRate(double rate);
double qtPitch(double pitch);
double qtVolume(double volume);
} // namespace SpeechScale

// Qt TextToSpeech over the flite engine (offline), in the media module that is loaded
// at the first use (MediaLoader). The engine is made at the first use; when it is
// missing or reports an error (flite does so without audio output), that is logged
// once and every call does nothing.
class QtSpeechEngine : public SpeechEngine
{
public:
    QtSpeechEngine();
    ~QtSpeechEngine() override;
    void setLocale(const QString &bcp47) override;
    void setRate(double qtRate) override;
    void setVolume(double volume) override;
    void setPitch(double qtPitch) override;
    void say(const QString &text) override;

    // True when the engine could be made and is not in its error state.
    bool usable();

private:
    SpeechEngine *engine();
    std::unique_ptr<SpeechEngine> m_impl;
    bool m_tried = false;
};
