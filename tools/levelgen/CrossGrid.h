#pragma once

#include <string>
#include <vector>

namespace levelgen {

// One word of a crossword: its first letter's cell and its direction.
struct CrossPlacement {
    bool down = false;
    int row = 0;
    int column = 0;
};

struct CrossGridShape {
    int rows = 7;
    int columns = 8;
};

// The grid a Word Cross level index uses: 8 columns below index 100, 13 from there on.
inline CrossGridShape crossShapeFor(int levelIndex) {
    return levelIndex < 100 ? CrossGridShape{7, 8} : CrossGridShape{7, 13};
}

// Checks a finished crossword against the house rules: inside the grid, crossings carry
// one letter, every pair of neighbouring filled cells belongs to one word (so parallel
// words never touch and no word runs into another), every word crosses another and all
// words form one connected piece, no word repeats. Returns "" when all hold, otherwise
// the first problem ("Word_3: ...").
std::string checkCrossGrid(CrossGridShape shape, const std::vector<std::string>& words,
                           const std::vector<CrossPlacement>& placements);

// True when every cell of word `k` is shared with another word: such a word is completed
// by its crossings before it can be traced, which the play screen counts twice.
bool isFullyCrossed(const std::vector<std::string>& words,
                    const std::vector<CrossPlacement>& placements, int k);

}  // namespace levelgen
