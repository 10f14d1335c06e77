#pragma once

#include <string>

namespace qe {

class CallRecorder;

// A sound as AudioEngine hands it over: the name the game used ("button_common.mp3")
// and the file it resolved to, "" when the asset is missing (the backend stays silent).
struct SoundFile {
    std::string name;
    std::string path;
};

// Where AudioEngine's calls end up: the recorder (headless, tests) or a real mixer
// (desktop). Volumes are 0..1, already clamped. Called on the game thread only.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Replaces the music that plays, if any.
    virtual void playMusic(const SoundFile& sound, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const SoundFile& sound, bool loop) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // The log of calls when this backend records them; nullptr when it plays them.
    virtual CallRecorder* recorder() { return nullptr; }
};

}  // namespace qe
