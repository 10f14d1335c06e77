#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Lexicon.h"

namespace levelgen {

// The typing game's four pools; the game draws keys 1 … N of each.
inline constexpr std::array<int, 4> kGalaxyPoolSizes = {1291, 5454, 12478, 22157};
inline constexpr int kGalaxySize = 50;
inline constexpr int kGalaxyMinLength = 2;
inline constexpr int kGalaxyMaxLength = 10;

// The two-letter words a player knows; SCOWL's others are letter names and
// interjections (cs, ms, sh, um) that read as typing mistakes.
inline constexpr std::array<std::string_view, 27> kGalaxyTwoLetterWords = {
    "am", "an", "as", "at", "be", "by", "do", "go", "he", "hi", "if", "in", "is", "it",
    "me", "my", "no", "of", "oh", "on", "or", "ox", "so", "to", "up", "us", "we"};

using GalaxyPools = std::array<std::vector<std::string>, 4>;

// How familiar a word is, lower first: its SCOWL size level, except that a word of the
// rarer levels (above 35) formed from a common word by a usual ending or prefix
// (abruptly, unsaddled) ranks before the other rare words (carpus, viols).
int galaxyRank(const Lexicon& lexicon, const std::string& word);

// Words ranked by familiarity, then length, cut into the four pools in that order, so
// the pools are disjoint and each is harder than the one before. Alphabetical inside a
// pool. Returns false when the lexicon is too small.
bool buildGalaxy(const Lexicon& lexicon, GalaxyPools& pools, std::string& error);

}  // namespace levelgen
