#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_mixer.h>

#include "engine/device/AudioBackend.h"

namespace qe {

// Plays AudioEngine's music and effects through SDL2_mixer (MP3 and WAV), decoding each
// file once and keeping it until the backend is destroyed. A file that does not decode is
// silence plus one warning. At most one instance exists; it owns SDL's audio subsystem, so
// uninstall it (AudioEngine::setBackend(nullptr)) before SDL_Quit.
class MixerAudioBackend final : public AudioBackend {
  public:
    // Effects that can sound at once; a further effect is dropped while all are busy.
    static constexpr int kEffectChannels = 16;

    // Opens the default audio device at 44.1 kHz stereo (SDL_AUDIODRIVER=dummy works
    // without sound hardware). nullptr, with one error line, when audio or MP3 decoding
    // is unavailable.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void playMusic(const SoundFile& sound, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const SoundFile& sound, bool loop) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool isMusicPlaying() const;
    // Effects sounding now.
    int playingEffects() const;

  private:
    MixerAudioBackend() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    // Path -> decoded sound; nullptr when the file did not decode (logged once).
    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace qe
