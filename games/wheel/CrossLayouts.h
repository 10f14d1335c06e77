#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qm {

// The built-in Word Cross layout table (`funLevels`): for each level index, where each
// answer word of "CrossWordData.plist" lies on the 7-row grid. Row 0 is the top row.
enum class CrossDirection : uint8_t {
    Across,  // letter i at (row, column + i)
    Down,    // letter i at (row + i, column)
};

struct CrossWordPlace {
    CrossDirection direction;
    int8_t row;     // start cell, 0 … 6
    int8_t column;  // start cell, 0 … 7 (small grid) or 0 … 12 (wide grid)
};

inline constexpr int kCrossLayoutCount = 371;    // level indexes 0 … 370
inline constexpr int kCrossMaxPlacedWords = 14;  // words 0 … 13 of a level are placed
inline constexpr int kCrossGridRows = 7;
inline constexpr int kCrossSmallGridColumns = 8;  // level indexes 0 … 99
inline constexpr int kCrossWideGridColumns = 13;  // level indexes 100 and above
inline constexpr int kCrossWideGridFirstLevel = 100;

struct CrossLayout {
    int wordCount;  // entries of `words` in use
    std::array<CrossWordPlace, kCrossMaxPlacedWords> words;
};

// Generated with the level file by tools/levelgen (CrossLayoutTable.cpp).
extern const std::array<CrossLayout, kCrossLayoutCount> kCrossLayouts;

// The layout of a level index; nullptr outside 0 … 370 (such a level places nothing).
inline const CrossLayout* crossLayoutFor(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= kCrossLayoutCount) return nullptr;
    return &kCrossLayouts[static_cast<std::size_t>(levelIndex)];
}

inline int crossGridColumnsFor(int levelIndex) {
    return levelIndex < kCrossWideGridFirstLevel ? kCrossSmallGridColumns : kCrossWideGridColumns;
}

}  // namespace qm
