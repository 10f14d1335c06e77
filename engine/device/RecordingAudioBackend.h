#pragma once

#include "engine/device/AudioBackend.h"
#include "engine/device/CallRecorder.h"

namespace qe {

// The default audio backend: plays nothing and records every call as an event:
//   {"music", file, loop}       {"stopMusic"}     {"musicVolume", v}
//   {"effect", file}            {"stopEffects"}   {"effectsVolume", v}
// A looping effect is {"effect", file, true}. `file` is the name the game used, found
// or not. Volumes are recorded as the decimal the game wrote (0.01f as 0.01).
class RecordingAudioBackend final : public AudioBackend {
  public:
    void playMusic(const SoundFile& sound, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const SoundFile& sound, bool loop) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    CallRecorder* recorder() override { return &events_; }

  private:
    CallRecorder events_;
};

}  // namespace qe
