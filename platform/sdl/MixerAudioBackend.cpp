/*
 * Plays one music track and a pool of effect channels through SDL_mixer. open() starts SDL audio,
 * the MP3 decoder and the device in that order, undoing the earlier steps when a later one fails;
 * the destructor takes them down in reverse. Play calls go through music() or chunk(), which load
 * a path on first use and remember the result, failures included.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <cassert>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "platform/sdl/CheckedFile.h"

namespace qe {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// Samples per device buffer: about 23 ms at 44.1 kHz, short enough for click sounds.
constexpr int kBufferSamples = 1024;

// SDL_mixer's state is global to the process, so a second backend would share the first one's
// device and shut it down.
bool isOpen = false;

// Scales 0..1 to SDL_mixer's 0..128, to the nearest step: 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

namespace {

// The sound libraries under SDL write their own complaints straight to stderr (eight lines
// when there is no sound card); while a device is looked for they go nowhere, and the one
// line that matters is logged instead.
class QuietStderr {
  public:
    QuietStderr() {
        // Text buffered so far belongs to the real stderr, so it is written out before the switch.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy stderr could not be put back, so it is then left alone.
        if (saved_ >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~QuietStderr() {
        // Text buffered meanwhile has to reach the sink before the real stderr returns.
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    assert(!isOpen && "only one MixerAudioBackend may exist");
    std::string problem;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = std::string("no audio: ") + SDL_GetError();
        } else if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
            // Mix_Init returns a bit mask of the ready decoders, so only the MP3 bit is tested.
            problem = std::string("no MP3 decoder: ") + Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels,
                                 kBufferSamples) != 0) {
            problem = std::string("no sound, the audio device cannot be opened: ") + Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    // The scope above has ended, so stderr is restored before the problem is logged.
    if (!problem.empty()) {
        logError(problem);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    isOpen = true;
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first, because the sounds freed next may still be in use.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isOpen = false;
}

Mix_Music* MixerAudioBackend::music(const std::string& path) {
    if (path.empty()) return nullptr;
    // The null entry goes in before loading, so a file that fails is neither tried nor warned
    // about again.
    auto [it, inserted] = music_.try_emplace(path, nullptr);
    if (inserted) {
        SDL_RWops* file = openCheckedFile(path);
        it->second = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
        // Mix_GetError reads SDL's own error text, so a failed open reports the reason
        // openCheckedFile() set.
        if (!it->second) logWarning("cannot decode music " + path + ": " + Mix_GetError());
    }
    return it->second;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    if (path.empty()) return nullptr;
    auto [it, inserted] = chunks_.try_emplace(path, nullptr);
    if (inserted) {
        SDL_RWops* file = openCheckedFile(path);
        it->second = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
        if (!it->second) logWarning("cannot decode sound " + path + ": " + Mix_GetError());
    }
    return it->second;
}

void MixerAudioBackend::playMusic(const SoundFile& sound, bool loop) {
    Mix_Music* m = music(sound.path);
    if (!m) {
        // Silence replaces whatever played before, as a new track would.
        Mix_HaltMusic();
        return;
    }
    // Music counts plays, while playEffect() counts extra repeats: once is 1 here and 0 there. In
    // both, -1 loops without end.
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudioBackend::playEffect(const SoundFile& sound, bool loop) {
    if (Mix_Chunk* c = chunk(sound.path)) Mix_PlayChannel(-1, c, loop ? -1 : 0);
}

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    // Channel -1 means all channels, so effects already sounding change too.
    Mix_Volume(-1, mixerVolume(volume));
}

bool MixerAudioBackend::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

int MixerAudioBackend::playingEffects() const {
    return Mix_Playing(-1);
}

}  // namespace qe
