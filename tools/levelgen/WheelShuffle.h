#pragma once

#include <string>

#include "Random.h"

namespace levelgen {

// Tries before a wheel keeps whatever order it has: a handful of letters has few orders
// that read as a word.
inline constexpr int kWheelShuffles = 20;

// Shuffles the wheel letters until they no longer read as a word the level must not show
// at the start (an answer, a blocked word).
template <class Unwanted>
void shuffleWheel(std::string& wheel, Rng& rng, Unwanted unwanted) {
    for (int tries = 0; tries < kWheelShuffles; ++tries) {
        rng.shuffle(wheel);
        if (!unwanted(wheel)) return;
    }
}

}  // namespace levelgen
