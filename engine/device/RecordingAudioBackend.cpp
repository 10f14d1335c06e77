#include "engine/device/RecordingAudioBackend.h"

#include <charconv>

namespace qe {
namespace {

// The double nearest to the shortest decimal that reads back as `f`, so a volume of
// 0.01f is reported as 0.01 rather than 0.009999999776482582.
double shortestDecimal(float f) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, f);
    double d = f;
    std::from_chars(text, written.ptr, d);
    return d;
}

}  // namespace

void RecordingAudioBackend::playMusic(const SoundFile& sound, bool loop) {
    events_.record("music", {sound.name, loop});
}

void RecordingAudioBackend::stopMusic() {
    events_.record("stopMusic");
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    events_.record("musicVolume", {shortestDecimal(volume)});
}

void RecordingAudioBackend::playEffect(const SoundFile& sound, bool loop) {
    if (loop) {
        events_.record("effect", {sound.name, true});
    } else {
        events_.record("effect", {sound.name});
    }
}

void RecordingAudioBackend::stopAllEffects() {
    events_.record("stopEffects");
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    events_.record("effectsVolume", {shortestDecimal(volume)});
}

}  // namespace qe
