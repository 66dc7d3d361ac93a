/*
 * Converts the game's speech values to Qt's scale and forwards each call to a backend that
 * MediaLoader makes at the first use. When the backend could not be made, every call does nothing.
 */
#include "Speech.h"

#include <QtGlobal>
#include <cmath>

#include "MediaLoader.h"

namespace SpeechScale {
double qtRate(double rate)
{
    // Example: a rate of 0.2 gives 2 * (0.2 - 0.5) = -0.6; values outside 0..1 are clamped to -1
    // or 1.
    return qBound(-1.0, 2.0 * (rate - 0.5), 1.0);
}
double qtPitch(double pitch)
{
    // Written as !(pitch > 0) so that zero, negative values and NaN all give the lowest pitch, -1,
    // rather than log2's -inf or NaN.
    if (!(pitch > 0.0))
        return -1.0;
    // Example: 0.5 gives -1, 2.0 gives 1, and 4.0 gives 2, which is clamped to 1.
    return qBound(-1.0, std::log2(pitch), 1.0);
}
double qtVolume(double volume)
{
    return qBound(0.0, volume, 1.0);
}
} // namespace SpeechScale

QtSpeechEngine::QtSpeechEngine() = default;
QtSpeechEngine::~QtSpeechEngine() = default;

SpeechEngine *QtSpeechEngine::engine()
{
    if (!m_tried) {
        // Set before the attempt, so a failed creation is not retried and m_impl stays null for
        // the rest of the object's life.
        m_tried = true;
        m_impl.reset(MediaLoader::newSpeechEngine());
    }
    return m_impl.get();
}

bool QtSpeechEngine::usable()
{
    SpeechEngine *e = engine();
    return e && MediaLoader::speechUsable(e);
}

void QtSpeechEngine::setLocale(const QString &bcp47)
{
    if (SpeechEngine *e = engine())
        e->setLocale(bcp47);
}

void QtSpeechEngine::setRate(double qtRate)
{
    if (SpeechEngine *e = engine())
        e->setRate(qtRate);
}

void QtSpeechEngine::setVolume(double volume)
{
    if (SpeechEngine *e = engine())
        e->setVolume(volume);
}

void QtSpeechEngine::setPitch(double qtPitch)
{
    if (SpeechEngine *e = engine())
        e->setPitch(qtPitch);
}

void QtSpeechEngine::say(const QString &text)
{
    if (SpeechEngine *e = engine())
        e->say(text);
}
