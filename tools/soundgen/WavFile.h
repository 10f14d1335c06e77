#pragma once

#include <optional>
#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// 16-bit PCM mono WAV. Samples outside -1..1 are clamped on writing.
bool writeWav(const std::string& path, const Buffer& samples);

// Reads a 16-bit PCM WAV (the first channel if there are more) at any rate;
// logs one line and returns nothing for a file it cannot read.
struct WavData {
    Buffer samples;
    int sampleRate = 0;
};
std::optional<WavData> readWav(const std::string& path);

}  // namespace soundgen
