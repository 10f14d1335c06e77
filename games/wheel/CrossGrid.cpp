/*
 * Turns a level's layout table into cell positions for the board. The level index picks one of two
 * fixed grids, and funLevels walks each listed word across or down from its start cell, then marks
 * the letters that fall on an earlier word's cell. Nothing is kept between calls.
 */
#include "games/wheel/CrossGrid.h"

#include <algorithm>

namespace qm {

namespace {

constexpr CrossGridLook kSmallGrid{
    kCrossSmallGridColumns,      {119, 913}, {76, -56}, "word_cross_box_big.png",
    "word_cross_box_up_big.png", 50};
constexpr CrossGridLook kWideGrid{kCrossWideGridColumns, {53, 870}, {55, -43}, "box.png",
                                  "box_2.png",           40};

}  // namespace

const CrossGridLook& crossGridLookFor(int levelIndex) {
    return crossGridColumnsFor(levelIndex) == kCrossWideGridColumns ? kWideGrid : kSmallGrid;
}

// On the wide grid, row 2, column 3 lies at x = 53 + 3 * 55 = 218 and y = 870 - 2 * 43 = 784.
qe::Vec2 crossCellCentre(const CrossGridLook& look, CrossCell cell) {
    return {look.firstCell.x + look.step.x * static_cast<float>(cell.column),
            look.firstCell.y + look.step.y * static_cast<float>(cell.row)};
}

CrossPlacement funLevels(int levelIndex, const std::vector<std::string>& words,
                         const CrossLayout* layout) {
    const CrossGridLook& look = crossGridLookFor(levelIndex);
    const size_t n = words.size();
    CrossPlacement out;
    out.cellPos.resize(n);
    out.cells.resize(n);
    out.sharedMark.resize(n);
    // Words beyond the layout's count, or all of them when it is null, keep empty lists, yet the
    // outer vectors still have one entry per word.
    const size_t listed = layout ? std::min(n, static_cast<size_t>(layout->wordCount)) : 0;
    for (size_t k = 0; k < listed; ++k) {
        const CrossWordPlace& place = layout->words[k];
        const bool down = place.direction == CrossDirection::Down;
        for (int i = 0; i < static_cast<int>(words[k].size()); ++i) {
            const CrossCell cell{place.row + (down ? i : 0), place.column + (down ? 0 : i)};
            out.cells[k].push_back(cell);
            out.cellPos[k].push_back(crossCellCentre(look, cell));
        }
        out.sharedMark[k].assign(out.cells[k].size(), 0);
    }
    // This needs every word's cells in place, hence the second pass. Comparing only with later
    // words leaves the first user of a cell at 0, while a second and a third both get 1.
    for (size_t k = 0; k < n; ++k) {
        for (const CrossCell& cell : out.cells[k]) {
            for (size_t later = k + 1; later < n; ++later) {
                const auto& theirs = out.cells[later];
                for (size_t j = 0; j < theirs.size(); ++j)
                    if (theirs[j] == cell) out.sharedMark[later][j] = 1;
            }
        }
    }
    return out;
}

}  // namespace qm
