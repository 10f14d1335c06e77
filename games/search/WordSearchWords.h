#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/ContentFile.h"

namespace qm {

inline constexpr int kWordSearchCategories = 8;  // "0" … "7"; Infinity Mode mixes them
inline constexpr int kWordSearchGroups = 5;      // "item_1" … "item_5"
// Longest word per group: groups 1–3 are hidden in 6 × 6 grids, group 4 from 8 × 8 on,
// group 5 only in 9 × 9.
inline constexpr std::array<int, kWordSearchGroups> kWordSearchMaxLength = {6, 6, 6, 8, 9};
// Fewest words per group the level draw works with: group 2 gives three words from its
// thirds, groups 3 and 4 two from their halves.
inline constexpr std::array<int, kWordSearchGroups> kWordSearchMinWords = {1, 3, 2, 2, 1};

struct WordSearchCategory {
    // groups[g] is "item_<g + 1>"; its words in key order: group 1 from "item_0", the
    // others from "item_1".
    std::array<std::vector<std::string>, kWordSearchGroups> groups;
};

struct WordSearchWords {
    std::array<WordSearchCategory, kWordSearchCategories> categories;

    // The word as the level draw addresses it: group 1 … 5 and the key number of
    // "item_<key>" (from 0 in group 1, from 1 in the others). Asserts the range.
    const std::string& word(int category, int group, int key) const;
};

// Checks the layout the level draw relies on: categories "0" … "7", groups "item_1" …
// "item_5" with their key numbering, words of capitals A–Z within the group's length
// limit, and enough words per group.
ContentResult<WordSearchWords> parseWordSearchWords(const qe::Value& root);
// Reads "wordSearch.plist" through FileUtils; logs one line on failure.
ContentResult<WordSearchWords> loadWordSearchWords();

}  // namespace qm
