#pragma once

#include <cstdint>
#include <functional>

namespace qe {

// The two random sources the games use, by the names the game knows them by.
// Default: arc4random from the C library (OS entropy); lrand48 unseeded (its default
// state at every launch). Tests and `--seed N` replace both with seeded generators.
uint32_t arc4random();
long lrand48();

// Seeds both sources deterministically from one number.
void seedRandomSources(uint64_t seed);
// Back to the defaults described above.
void resetRandomSources();

// Uniform float in [lo, hi] from the arc4random source (effects, particles).
float randomRange(float lo, float hi);

}  // namespace qe
