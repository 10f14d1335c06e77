/*
 * Turns the game's sound calls into calls on one installed backend. Names are resolved to paths
 * through a cache, and volumes are clamped and kept here as well as passed on, so a backend
 * installed later starts at the same levels. The shared state always holds a backend: it begins
 * with a recorder, and a null replacement becomes one.
 */
#include "engine/device/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/RecordingAudioBackend.h"

namespace qe {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    unsigned lastEffectId = 0;
    // Name -> resolved path ("" when missing, which has been logged).
    std::unordered_map<std::string, std::string> resolved;
};

State& state() {
    static State s;
    return s;
}

// Empty results are cached too, so a missing sound is searched for and warned about once. A file
// added later under that name stays unheard until reset().
SoundFile resolve(const std::string& name) {
    auto& known = state().resolved;
    if (auto it = known.find(name); it != known.end()) return {name, it->second};
    // FileUtils logs a refused name on every look-up; checking first keeps it to one line.
    std::string path =
        FileUtils::isSafeName(name) ? FileUtils::getInstance().fullPathForFilename(name) : "";
    if (path.empty()) logWarning("missing sound \"" + name + "\": played as silence");
    known.emplace(name, path);
    return {name, path};
}

float clampVolume(float volume) {
    // NaN fails both comparisons inside std::clamp and would come back unchanged, so it is caught
    // first.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    state().backend->playMusic(resolve(file), loop);
}

void AudioEngine::stopBackgroundMusic() {
    state().backend->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    auto& s = state();
    s.musicVolume = clampVolume(volume);
    s.backend->setMusicVolume(s.musicVolume);
}

float AudioEngine::getBackgroundMusicVolume() {
    return state().musicVolume;
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    auto& s = state();
    s.backend->playEffect(resolve(file), loop);
    // Ids run from 1 upwards; when the unsigned counter wraps to 0, that value is skipped and 1
    // follows.
    if (++s.lastEffectId == 0) s.lastEffectId = 1;
    return s.lastEffectId;
}

void AudioEngine::stopAllEffects() {
    state().backend->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    auto& s = state();
    s.effectsVolume = clampVolume(volume);
    s.backend->setEffectsVolume(s.effectsVolume);
}

float AudioEngine::getEffectsVolume() {
    return state().effectsVolume;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = state();
    // The old backend is destroyed here, so a pointer obtained earlier from recorder() must not be
    // used afterwards.
    s.backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // A recorder installed this way starts its log with these two volume events, while the one
    // made by reset() starts empty.
    s.backend->setMusicVolume(s.musicVolume);
    s.backend->setEffectsVolume(s.effectsVolume);
}

CallRecorder* AudioEngine::recorder() {
    return state().backend->recorder();
}

void AudioEngine::reset() {
    state() = State{};
}

}  // namespace qe
