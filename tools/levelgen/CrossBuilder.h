#pragma once

#include <string>
#include <vector>

#include "Blocklist.h"
#include "CrossGrid.h"
#include "Lexicon.h"

namespace levelgen {

inline constexpr int kCrossLevelCount = 371;

// One Word Cross level: wheel letters (lower case, in wheel order) and the words with
// their places on the grid, word k at placements[k]; `rejected`, for the report: the
// everyday words the wheel spells that are not on the grid.
struct CrossLevel {
    std::string wheel;
    std::vector<std::string> words;
    std::vector<CrossPlacement> placements;
    std::vector<std::string> rejected;
};

// Words per level: 3 at index 0 rising to 11 at index 99 on the small grid, 7 at index
// 100 rising to 14 at index 369 on the wide grid; index 370 is one of the fixed layouts.
int crossWordTarget(int levelIndex);

// Builds every level: the fixed layouts get words that fit them, the others are grown
// word by word from a wheel. Wheels are the letters of one common word, never the same
// multiset twice; every everyday word that uses the whole wheel is on the grid, and of
// the wheels at hand those that leave the fewest other everyday words out come first. Returns false
// with a message when a level cannot be built.
bool buildCrossLevels(const Lexicon& lexicon, const Blocklist& blocklist, uint64_t seed,
                      std::vector<CrossLevel>& levels, std::string& error);

}  // namespace levelgen
