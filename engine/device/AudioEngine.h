#pragma once

#include <memory>
#include <string>

#include "engine/device/AudioBackend.h"

namespace qe {

// Background music and sound effects, as the game calls them. Game thread only.
//
// Sound names are asset names ("button_common.mp3") resolved through FileUtils once and
// remembered until reset(). A missing sound is silence plus one warning per name; the call
// still reaches the backend (the recorder records it, a mixer stays silent), because the
// game did make it.
//
// The default backend is a RecordingAudioBackend; the desktop host installs a mixer.
class AudioEngine {
  public:
    // Replaces the music that plays. Default: loop = true.
    static void playBackgroundMusic(const std::string& file, bool loop = true);
    static void stopBackgroundMusic();
    // 0 silent .. 1 full (default); values outside are clamped, NaN counts as 0.
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();

    // Returns a nonzero id for the effect, also when its file is missing.
    static unsigned playEffect(const std::string& file, bool loop = false);
    static void stopAllEffects();
    // 0 silent .. 1 full (default); clamped like the music volume.
    static void setEffectsVolume(float volume);
    static float getEffectsVolume();

    // Installs a backend and tells it the current volumes; nullptr installs a fresh recorder.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // The installed backend's log of calls, or nullptr when the backend plays for real.
    static CallRecorder* recorder();

    // Back to the start state: a fresh recorder, both volumes 1, no remembered names.
    static void reset();
};

}  // namespace qe
