#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

// One file of assets/sounds/ and how it is made.
struct Sound {
    const char* file;   // name the game plays, e.g. "button_common.mp3"
    double loudnessDb;  // target loudness (Level::loudnessDb), dB full scale
    double maxPeakDb;   // loudest sample allowed, dB full scale; caps the loudness
    int kbps;           // MP3 bitrate, constant
    bool loops;         // played as a loop: no edge fades, seam checked
    Buffer (*render)();
};

// Leaves room for the MP3 encoder's overshoot, so a decoded file never clips.
inline constexpr double kMaxPeakDb = -3.0;

}  // namespace soundgen
