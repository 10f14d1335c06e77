#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/ContentFile.h"

namespace qm {

// The typing game's four pools ("0" … "3") and the keys "1" … N it draws from each.
inline constexpr std::array<int, 4> kGalaxyPoolSizes = {1291, 5454, 12478, 22157};
// Words of lower-case a–z (typing compares with 'a' + key index), at least two letters
// (the first only picks the tile) and at most ten (the tile's width).
inline constexpr int kGalaxyMinLength = 2;
inline constexpr int kGalaxyMaxLength = 10;

struct GalaxyWords {
    std::array<std::vector<std::string>, 4> pools;  // pools[p][k - 1] is key "k"

    // Pool 0 … 3, key 1 … N as the game draws them; asserts the range.
    const std::string& word(int pool, int key) const;
};

ContentResult<GalaxyWords> parseGalaxyWords(const qe::Value& root);
// Reads "galaxy.plist" through FileUtils; logs one line on failure.
ContentResult<GalaxyWords> loadGalaxyWords();
// Starts reading the words every game shares in the background (once per process), so a
// typing game pushed later finds them ready instead of reading the file in its frame.
void preloadGalaxyWords();
// The shared words, read once per process (waiting for a read still running); nullptr
// when the file does not read, and the next call tries again.
const GalaxyWords* sharedGalaxyWords();

}  // namespace qm
