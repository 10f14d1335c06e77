#pragma once

#include <array>
#include <string>
#include <vector>

#include "Lexicon.h"

namespace levelgen {

// The typing game's four pools; the game draws keys 1 … N of each.
inline constexpr std::array<int, 4> kGalaxyPoolSizes = {1291, 5454, 12478, 22157};
inline constexpr int kGalaxySize = 60;
inline constexpr int kGalaxyMinLength = 2;
inline constexpr int kGalaxyMaxLength = 10;

using GalaxyPools = std::array<std::vector<std::string>, 4>;

// Words ranked by SCOWL size level, then length, cut into the four pools in that order, so
// the pools are disjoint and each is harder than the one before. Alphabetical inside a pool.
// Returns false when the lexicon is too small.
bool buildGalaxy(const Lexicon& lexicon, GalaxyPools& pools, std::string& error);

}  // namespace levelgen
