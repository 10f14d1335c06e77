#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// What the game will hear: the MP3 decoded back with lame's gapless trimming.
struct SoundReport {
    double seconds = 0.0;
    std::uintmax_t bytes = 0;
    Level level;
    double tailDb = 0.0;       // loudest sample of the last 5 ms, dB full scale
    double seamRatio = 0.0;    // loops: high-pass level at the seam / 99.9th percentile inside
    double seamLevelDb = 0.0;  // loops: RMS of the last 0.1 s minus RMS of the first 0.1 s
    std::string problem;       // empty when the file passes
};

// Decodes `sound` from `mp3Dir` into `workDir` and measures it. A sound fails
// if it clips (peak above -0.3 dBFS), an effect does not end in silence, or a
// loop steps at its seam. Nothing if the file cannot be decoded.
std::optional<SoundReport> checkSound(const Sound& sound, const std::string& mp3Dir,
                                      const std::string& workDir);

}  // namespace soundgen
