#pragma once

#include <array>
#include <string>
#include <vector>

#include "Blocklist.h"
#include "Lexicon.h"

namespace levelgen {

inline constexpr int kSearchCategories = 8;
inline constexpr int kSearchGroups = 5;

// Theme names, in category order; the curated lists are "<index>-<slug>.txt".
inline constexpr const char* kSearchThemes[kSearchCategories] = {
    "Birds & Animal",   "Fruits & Veg.", "River & Mountain",  "Plants & Flower", "Sci. & Astronomy",
    "City & Countries", "Car",           "Fish & Ocean Ani.",
};

// Longest word and fewest words per group (group 1 first): groups 1–3 go into 6 × 6
// grids, group 4 first appears at 8 × 8 and group 5 only at 9 × 9.
inline constexpr std::array<int, kSearchGroups> kSearchMaxLength = {6, 6, 6, 8, 9};
inline constexpr std::array<int, kSearchGroups> kSearchMinWords = {25, 12, 12, 12, 12};

struct SearchCategory {
    std::string theme;
    std::array<std::vector<std::string>, kSearchGroups> groups;  // capitals A–Z
};

// Reads tools/data/wordsearch/<n>-*.txt: "[group N]" lines open a group, one word per
// line. Checks every rule (letters, lengths, counts, duplicates, no word inside another
// of its category read either way, no word in two categories, blocklist, and outside the two
// place-name themes every word must be a plain dictionary word, not a name). All problems are
// listed.
bool buildSearchCategories(const std::string& dir, const Lexicon& fullLexicon,
                           const Blocklist& blocklist, std::vector<SearchCategory>& categories,
                           std::string& error);

}  // namespace levelgen
