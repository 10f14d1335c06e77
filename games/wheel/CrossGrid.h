#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "games/wheel/CrossLayouts.h"

namespace qm {

// One of the two Word Cross grids: 8 columns of big cells for level indexes 0 … 99, 13
// columns of small cells from 100. Design units, y up; row 0 is the top row.
struct CrossGridLook {
    int columns;
    qe::Vec2 firstCell;  // centre of cell (row 0, column 0)
    qe::Vec2 step;       // to the next column (x) and the next row down (y, negative)
    const char* emptyImage;
    const char* filledImage;
    float letterSize;  // "calibrib.ttf"
};
const CrossGridLook& crossGridLookFor(int levelIndex);

// A cell of the grid.
struct CrossCell {
    int row = 0;
    int column = 0;
    bool operator==(const CrossCell&) const = default;
};
qe::Vec2 crossCellCentre(const CrossGridLook& look, CrossCell cell);

// Where a level's letters lie (`funLevels`): letter i of word k sits in cell
// `cells[k][i]`, whose centre is `cellPos[k][i]`. A letter whose cell an earlier word
// (lower index) also uses carries `sharedMark` 1: only the later word of a crossing is
// marked. A word the layout does not list (or every word, without a layout) has no cells.
struct CrossPlacement {
    std::vector<std::vector<qe::Vec2>> cellPos;
    // The cells again, as grid cells: what the crossing rules compare.
    std::vector<std::vector<CrossCell>> cells;
    std::vector<std::vector<int>> sharedMark;
};
CrossPlacement funLevels(int levelIndex, const std::vector<std::string>& words,
                         const CrossLayout* layout);

}  // namespace qm
