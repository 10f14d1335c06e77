#pragma once

#include <cstdint>
#include <functional>

namespace qe {

// The two random sources the games use, by the names the game knows them by.
// Default: arc4random from the C library (OS entropy); lrand48 unseeded (its default
// state at every launch). Tests and `--seed N` replace both with seeded generators.
uint32_t arc4random();
long lrand48();

// A run of lrand48 draws for a hot loop (the word-search generator draws tens of
// thousands per grid): the stream's state is taken once and handed back when the run
// ends, so the draws are exactly those lrand48() would give, without a lock each. One run
// at a time, on the game thread; lrand48() is not to be called while a run lives.
class Lrand48Run {
  public:
    Lrand48Run();
    ~Lrand48Run();
    Lrand48Run(const Lrand48Run&) = delete;
    Lrand48Run& operator=(const Lrand48Run&) = delete;

    long next() {
        x_ = (kMultiplier * x_ + kIncrement) & kMask;
        return static_cast<long>(x_ >> 17);
    }

    // The next three draws at once: each is computed from the current state, so they do
    // not wait for one another (the same values as three calls of next()).
    void next3(long& a, long& b, long& c) {
        const uint64_t x = x_;
        a = static_cast<long>(((kMultiplier * x + kIncrement) & kMask) >> 17);
        b = static_cast<long>(((kMultiplier2 * x + kIncrement2) & kMask) >> 17);
        x_ = (kMultiplier3 * x + kIncrement3) & kMask;
        c = static_cast<long>(x_ >> 17);
    }

    static constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
    static constexpr uint64_t kIncrement = 0xB;
    static constexpr uint64_t kMask = (1ull << 48) - 1;
    // Two and three steps in one: x -> A^k x + (A^(k-1) + ... + 1) C, modulo 2^48.
    static constexpr uint64_t kMultiplier2 = (kMultiplier * kMultiplier) & kMask;
    static constexpr uint64_t kIncrement2 = ((kMultiplier + 1) * kIncrement) & kMask;
    static constexpr uint64_t kMultiplier3 = (kMultiplier2 * kMultiplier) & kMask;
    static constexpr uint64_t kIncrement3 = ((kMultiplier2 + kMultiplier + 1) * kIncrement) & kMask;

  private:
    uint64_t x_;
};

// Seeds both sources deterministically from one number.
void seedRandomSources(uint64_t seed);
// Back to the defaults described above.
void resetRandomSources();

// Uniform float in [lo, hi] from the arc4random source (effects, particles).
float randomRange(float lo, float hi);

}  // namespace qe
