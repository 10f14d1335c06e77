#include "engine/base/Random.h"

#include <stdlib.h>

#include <mutex>
#include <optional>

namespace qe {
namespace {

// splitmix64: a small, well-mixed generator for the seeded arc4random replacement.
struct SplitMix {
    uint64_t state;
    uint32_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
};

// The 48-bit linear congruential generator that lrand48 is defined by, kept here so a
// seeded run does not depend on (or disturb) the C library's hidden state.
// Unseeded, it starts where the C library's unseeded lrand48 starts (state 0), so the
// stream is the same as the library's at every launch.
struct Lcg48 {
    uint64_t x = 0;
    long next() {
        x = (lcg48::kMultiplier * x + lcg48::kIncrement) & lcg48::kMask;
        return static_cast<long>(x >> 17);
    }
};

struct Sources {
    std::mutex mutex;
    std::optional<SplitMix> arc;
    Lcg48 lcg;
};

Sources& sources() {
    static Sources s;
    return s;
}

}  // namespace

uint32_t arc4random() {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    if (s.arc) return s.arc->next();
    return ::arc4random();
}

long lrand48() {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    return s.lcg.next();
}

void seedRandomSources(uint64_t seed) {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    s.arc = SplitMix{seed};
    // srand48 semantics: the seed's low 32 bits become the high bits, then 0x330E.
    s.lcg = Lcg48{((seed & 0xFFFFFFFFull) << 16) | 0x330E};
}

Lrand48Run::Lrand48Run() {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    x_ = s.lcg.x;
}

Lrand48Run::~Lrand48Run() {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    s.lcg.x = x_;
}

void resetRandomSources() {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    s.arc.reset();
    s.lcg = Lcg48{};
}

float randomRange(float lo, float hi) {
    float unit = static_cast<float>(arc4random()) / 4294967295.0f;
    return lo + (hi - lo) * unit;
}

}  // namespace qe
