#pragma once

class SoundPlayer;
class SpeechEngine;

// The sound and speech implementations live in the module "quillmere_media", loaded
// at the first use so that Qt Multimedia, Qt TextToSpeech and the audio stack behind
// them are not loaded while the app starts. Without the module nothing is played or
// spoken, which is logged once.
namespace MediaLoader {
bool audioAvailable();
// nullptr when the module cannot be loaded.
SoundPlayer *newSoundPlayer();
SpeechEngine *newSpeechEngine();
bool speechUsable(SpeechEngine *engine);
} // namespace MediaLoader
