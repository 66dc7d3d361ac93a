/*
 * Loads the media module once, on the first call of any MediaLoader function, and resolves its
 * four entry points into one static table. Each function then calls through that table and answers
 * false or nullptr when the module or any entry point is missing, so callers need no checks of
 * their own.
 */
#include "MediaLoader.h"

#include <QDebug>
#include <QDir>
#include <QLibrary>

#include "LibraryFolder.h"

namespace {
struct Module
{
    bool (*audioAvailable)() = nullptr;
    SoundPlayer *(*soundPlayer)() = nullptr;
    SpeechEngine *(*speechEngine)() = nullptr;
    bool (*speechUsable)(SpeechEngine *) = nullptr;
    bool loaded = false;
};

const Module &module()
{
    // A function-local static is built once, at first use and thread-safely; a failed load is kept
    // too, so the warning appears once and loading is never retried.
    static const Module m = [] {
        Module out;
        QLibrary lib(QDir(libraryFolder()).filePath(QStringLiteral("libquillmere_media")));
        if (!lib.load()) {
            lib.setFileName(QStringLiteral("quillmere_media")); // the library path
            if (!lib.load()) {
                qWarning().noquote() << "Sound and speech are off: the media module does not load:" << lib.errorString();
                return out;
            }
        }
        out.audioAvailable = reinterpret_cast<bool (*)()>(lib.resolve("quillmere_media_audio_available"));
        out.soundPlayer = reinterpret_cast<SoundPlayer *(*)()>(lib.resolve("quillmere_media_sound_player"));
        out.speechEngine = reinterpret_cast<SpeechEngine *(*)()>(lib.resolve("quillmere_media_speech_engine"));
        out.speechUsable = reinterpret_cast<bool (*)(SpeechEngine *)>(lib.resolve("quillmere_media_speech_usable"));
        // loaded requires all four symbols, so the wrappers below call any of them without a null
        // check.
        out.loaded = out.audioAvailable && out.soundPlayer && out.speechEngine && out.speechUsable;
        if (!out.loaded)
            qWarning().noquote() << "Sound and speech are off: the media module lacks its entry points";
        return out; // the library stays loaded for the rest of the run
    }();
    return m;
}
} // namespace

bool MediaLoader::audioAvailable()
{
    return module().loaded && module().audioAvailable();
}

SoundPlayer *MediaLoader::newSoundPlayer()
{
    return module().loaded ? module().soundPlayer() : nullptr;
}

SpeechEngine *MediaLoader::newSpeechEngine()
{
    return module().loaded ? module().speechEngine() : nullptr;
}

bool MediaLoader::speechUsable(SpeechEngine *engine)
{
    return module().loaded && module().speechUsable(engine);
}
