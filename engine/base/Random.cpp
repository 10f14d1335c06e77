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
struct Lcg48 {
    uint64_t x;
    long next() {
        x = (0x5DEECE66Dull * x + 0xB) & ((1ull << 48) - 1);
        return static_cast<long>(x >> 17);
    }
};

struct Sources {
    std::mutex mutex;
    std::optional<SplitMix> arc;
    std::optional<Lcg48> lcg;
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
    if (s.lcg) return s.lcg->next();
    return ::lrand48();
}

void seedRandomSources(uint64_t seed) {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    s.arc = SplitMix{seed};
    // srand48 semantics: the seed's low 32 bits become the high bits, then 0x330E.
    s.lcg = Lcg48{((seed & 0xFFFFFFFFull) << 16) | 0x330E};
}

void resetRandomSources() {
    auto& s = sources();
    std::lock_guard lock(s.mutex);
    s.arc.reset();
    s.lcg.reset();
}

float randomRange(float lo, float hi) {
    float unit = static_cast<float>(arc4random()) / 4294967295.0f;
    return lo + (hi - lo) * unit;
}

}  // namespace qe
