#include "Speech.h"

#include <QDebug>
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#include <cmath>

namespace SpeechScale {
double qtRate(double rate)
{
    return qBound(-1.0, 2.0 * (rate - 0.5), 1.0);
}
double qtPitch(double pitch)
{
    if (!(pitch > 0.0))
        return -1.0;
    return qBound(-1.0, std::log2(pitch), 1.0);
}
double qtVolume(double volume)
{
    return qBound(0.0, volume, 1.0);
}
} // namespace SpeechScale

QtSpeechEngine::QtSpeechEngine() = default;
QtSpeechEngine::~QtSpeechEngine() = default;

QTextToSpeech *QtSpeechEngine::engine()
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
            qWarning("Speech: the text-to-speech engine reports an error (no audio output?); the word is not spoken");
        }
        return nullptr;
    }
    return m_tts.get();
}

bool QtSpeechEngine::usable()
{
    return engine() != nullptr;
}

void QtSpeechEngine::setLocale(const QString &bcp47)
{
    if (QTextToSpeech *t = engine())
        t->setLocale(QLocale(bcp47));
}

void QtSpeechEngine::setRate(double qtRate)
{
    if (QTextToSpeech *t = engine())
        t->setRate(qtRate);
}

void QtSpeechEngine::setVolume(double volume)
{
    if (QTextToSpeech *t = engine())
        t->setVolume(volume);
}

void QtSpeechEngine::setPitch(double qtPitch)
{
    if (QTextToSpeech *t = engine())
        t->setPitch(qtPitch);
}

void QtSpeechEngine::say(const QString &text)
{
    if (QTextToSpeech *t = engine())
        t->say(text);
}
