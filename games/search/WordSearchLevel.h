#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/search/Generator.h"
#include "games/search/WordSearchWords.h"

namespace qm {

inline constexpr int kInfinityCategory = 8;
inline constexpr int kCategoryLevels = 25;
inline constexpr int kInfinityLevels = 500;

// `format` with one "%d" filled in: store keys and picture names by index.
std::string formatted(const char* format, int value);

// Levels of a category: 25, or 500 in Infinity Mode.
int levelCount(int category);
// The category's title, as its level list and play screen head it.
const char* categoryTitle(int category);

// What a level is played with, from its category and its 0-based number.
struct LevelPlan {
    int gridSize = 6;
    int words = 6;
    float secondsPerWord = 28;  // the timer bar drains in this, refilled after each word
};
// Infinity Mode from level 26 on draws its grid size (7, 8 or 9) from arc4random.
LevelPlan planLevel(int category, int level);

// The word groups (1 … 5) the words of a level come from, by grid size.
std::vector<int> groupsForGrid(int gridSize);

// The keys a word of a level may have in its group: first … last.
struct KeyRange {
    int first, last;
};
// Word `slot` of a `gridSize` level whose group holds `groupSize` words: word 0 follows
// the level number, the others come from thirds or halves of their group.
KeyRange keyRange(int gridSize, int slot, int groupSize, int level);

// The words of one level, drawn from the categories 0 … 7 on arc4random (Infinity Mode
// first draws eight distinct categories). A word drawn twice is drawn again. Empty (one log
// line naming the category, group and word) when the words cannot be hidden in the grid.
std::optional<std::vector<std::string>> drawWords(const WordSearchWords& words, int category,
                                                  int level, int gridSize);

// A random order of 0 … count - 1: arc4random mod count, drawing again on repeats (for the
// eight categories the same as arc4random & 7).
std::vector<int> randomOrder(int count);

}  // namespace qm
