#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// SplitMix64: tiny, fast and fully specified, so a seed gives the same content on every
// compiler and standard library (std::uniform_int_distribution does not).
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0 … n-1 (n > 0), without modulo bias.
    int below(int n) {
        const uint64_t bound = static_cast<uint64_t>(n);
        const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t r;
        do r = next();
        while (r >= limit);
        return static_cast<int>(r % bound);
    }

    // Any container with size() and operator[] (std::vector, std::string).
    template <class Container>
    void shuffle(Container& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[below(i + 1)]);
        }
    }

    // An independent stream for one part of the content, so changing how one file is
    // built does not reshuffle the others.
    Rng fork(uint64_t salt) { return Rng(next() ^ (salt * 0xD1B54A32D192ED03ull)); }

  private:
    uint64_t state_;
};

}  // namespace levelgen
