#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace qe {

// The two random sources the games use, by the names the game knows them by.
// Default: arc4random from the C library (OS entropy); lrand48 unseeded (its default
// state at every launch). Tests and `--seed N` replace both with seeded generators.
uint32_t arc4random();
long lrand48();

// The 48-bit linear congruential generator lrand48 is defined by.
namespace lcg48 {
inline constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
inline constexpr uint64_t kIncrement = 0xB;
inline constexpr uint64_t kMask = (1ull << 48) - 1;
// k steps in one: x -> A^k x + (A^(k-1) + ... + 1) C, modulo 2^48; kJumps[k - 1].
struct Jump {
    uint64_t multiplier, increment;
};
inline constexpr int kMaxJump = 6;
constexpr std::array<Jump, kMaxJump> jumps() {
    std::array<Jump, kMaxJump> j{};
    uint64_t a = kMultiplier, c = kIncrement;
    for (auto& step : j) {
        step = {a, c};
        c = (kMultiplier * c + kIncrement) & kMask;
        a = (kMultiplier * a) & kMask;
    }
    return j;
}
inline constexpr std::array<Jump, kMaxJump> kJumps = jumps();
}  // namespace lcg48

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
        x_ = (lcg48::kMultiplier * x_ + lcg48::kIncrement) & lcg48::kMask;
        return static_cast<long>(x_ >> 17);
    }

    // The next K (at most kMaxPeek) draws, each computed from the current state so they do
    // not wait for one another, without taking them: skip() takes them.
    template <int K>
    void peek(long (&out)[K]) const {
        static_assert(K >= 1 && K <= kMaxPeek);
        for (int k = 0; k < K; ++k)
            out[k] = static_cast<long>(((lcg48::kJumps[static_cast<size_t>(k)].multiplier * x_ +
                                         lcg48::kJumps[static_cast<size_t>(k)].increment) &
                                        lcg48::kMask) >>
                                       17);
    }
    void skip(int k) {
        const lcg48::Jump& jump = lcg48::kJumps[static_cast<size_t>(k - 1)];
        x_ = (jump.multiplier * x_ + jump.increment) & lcg48::kMask;
    }

    static constexpr int kMaxPeek = lcg48::kMaxJump;

    uint64_t x_;
};

// Seeds both sources deterministically from one number.
void seedRandomSources(uint64_t seed);
// Back to the defaults described above.
void resetRandomSources();

// Uniform float in [lo, hi] from the arc4random source (effects, particles).
float randomRange(float lo, float hi);

}  // namespace qe
