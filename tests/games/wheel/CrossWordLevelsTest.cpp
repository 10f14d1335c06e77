/*
 * Checks the shipped Word Cross levels against the fixed layouts, and the loader against broken
 * data. Each level pairs a word list with a layout that gives every word a start cell and a
 * direction; layOut joins the two into a grid that remembers the letter and the words of each
 * cell. The crossword rules and the solving test both read that grid. Refused input is made by
 * changing one thing in the shipped data or layouts, so the error message shows which check caught
 * it.
 */
#include "games/wheel/CrossWordLevels.h"

#include <gtest/gtest.h>

#include <set>

#include "app/ContentTestSupport.h"

namespace qm {
namespace {

using test::dictionaryAt;
using test::shippedPlist;

const CrossWordLevels& shipped() {
    static const ContentResult<CrossWordLevels> levels = loadCrossWordLevels();
    EXPECT_TRUE(levels.ok()) << levels.error.message();
    return *levels.value;
}

// A letter of 0 means the cell is empty; across and down hold the index of the word running that
// way, or -1. A crossing is a cell with both set. The grid made of these cells has the wide size
// for every level, and layOut holds narrow levels to their own column count.
struct Cell {
    char letter = 0;
    int across = -1;
    int down = -1;
};
using Grid = std::array<std::array<Cell, kCrossWideGridColumns>, kCrossGridRows>;

// Lays the level's words on its grid as the play screen does; fails the test on a word
// outside the grid or a shared cell with two letters.
bool layOut(int index, const CrossWordLevel& level, Grid& grid) {
    const CrossLayout& layout = *crossLayoutFor(index);
    const int columns = crossGridColumnsFor(index);
    // Cleared first, so a caller may pass a grid it never initialised. After a false return it
    // holds only what was laid so far.
    grid = {};
    for (int k = 0; k < layout.wordCount; ++k) {
        const auto& p = layout.words[k];
        const bool down = p.direction == CrossDirection::Down;
        for (int i = 0; i < static_cast<int>(level.words[k].size()); ++i) {
            const int r = p.row + (down ? i : 0), c = p.column + (down ? 0 : i);
            if (r < 0 || c < 0 || r >= kCrossGridRows || c >= columns) {
                ADD_FAILURE() << "lvl_" << index + 1 << " Word_" << k << " leaves the grid";
                return false;
            }
            Cell& cell = grid[r][c];
            // A free cell holds 0 and takes any letter; a taken one must already hold the same
            // letter, as at a crossing.
            if (cell.letter && cell.letter != level.words[k][i]) {
                ADD_FAILURE() << "lvl_" << index + 1 << " Word_" << k << " crossing letter";
                return false;
            }
            cell.letter = level.words[k][i];
            (down ? cell.down : cell.across) = k;
        }
    }
    return true;
}

TEST(CrossWordLevels, ReportsTheKeyPathOfABadFile) {
    const test::BadFileCase cases[] = {
        {"letter off the wheel",
         [](qe::Value& r) {
             dictionaryAt(r, {"lvl_12", "Word"}).set("Word_3", "QEA");
         },
         "CrossWordData.plist: lvl_12/Word/Word_3: letter 'Q' is not on the wheel \""},
        {"crossing letters differ",
         [](qe::Value& r) {
             // Level index 0: word 1 crosses word 0's first letter with its second one.
             auto& words = dictionaryAt(r, {"lvl_1", "Word"});
             std::string w = words.find("Word_1")->asString();
             // Swapping keeps the word's letters on the wheel, so that check still passes and only
             // the crossing is wrong.
             std::swap(w[0], w[1]);
             words.set("Word_1", w);
         },
         "CrossWordData.plist: lvl_1/Word/Word_1: has '"},
        {"more words than the layout places",
         [](qe::Value& r) {
             auto& words = dictionaryAt(r, {"lvl_2", "Word"});
             words.set("Word_3", *words.find("Word_0"));
         },
         "CrossWordData.plist: lvl_2/Word: 4 words, but the layout places 3"},
        {"word numbering from 1",
         [](qe::Value& r) {
             auto& words = dictionaryAt(r, {"lvl_5", "Word"});
             // Renaming in place would overwrite Word_1 before it is copied to Word_2, so the
             // shifted map is built apart and assigned at the end.
             qe::ValueMap shifted;
             for (int k = 0; k < static_cast<int>(words.size()); ++k) {
                 shifted.set("Word_" + std::to_string(k + 1),
                             *words.find("Word_" + std::to_string(k)));
             }
             words = shifted;
         },
         "CrossWordData.plist: lvl_5/Word/Word_0: is missing"},
    };
    test::expectRefused(
        "CrossWordData.plist", [](const qe::Value& r) { return parseCrossWordLevels(r); }, cases);
    // A word that runs off the grid is reported with the cell it would need.
    CrossLayout layouts[kCrossLayoutCount];
    // The change goes into a copy, which the parser takes in place of kCrossLayouts. Word 0 runs
    // across from (3, 2); moved to column 6 it needs columns 6, 7 and 8, and its third letter
    // falls past column 7, the last of the narrow grid.
    std::copy(kCrossLayouts.begin(), kCrossLayouts.end(), layouts);
    layouts[0].words[0].column = 6;
    const auto result = parseCrossWordLevels(shippedPlist("CrossWordData.plist"), layouts);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(
        result.error.message(),
        "CrossWordData.plist: lvl_1/Word/Word_0: letter 3 falls outside the 7 x 8 grid at (3, 8)");
}

TEST(CrossWordLevels, FixedLayoutsAreKept) {
    using enum CrossDirection;
    struct Fixed {
        int index;
        std::vector<CrossWordPlace> words;
    };
    // Pins the first three layouts, the first on the wide grid and the last in the table.
    const Fixed fixed[] = {
        {0, {{Across, 3, 2}, {Down, 2, 2}, {Down, 3, 4}}},
        {1, {{Across, 2, 2}, {Down, 2, 2}, {Down, 1, 4}}},
        {2, {{Across, 2, 3}, {Across, 4, 1}, {Down, 2, 3}}},
        {100,
         {{Across, 0, 4},
          {Across, 4, 3},
          {Across, 2, 5},
          {Down, 2, 3},
          {Down, 0, 5},
          {Down, 2, 6},
          {Down, 0, 8}}},
        {370,
         {{Across, 1, 1},
          {Across, 2, 8},
          {Across, 3, 4},
          {Across, 5, 6},
          {Across, 6, 2},
          {Down, 0, 2},
          {Down, 1, 4},
          {Down, 0, 6},
          {Down, 3, 7},
          {Down, 0, 8},
          {Down, 0, 10}}},
    };
    for (const auto& f : fixed) {
        const CrossLayout& layout = kCrossLayouts[f.index];
        ASSERT_EQ(layout.wordCount, static_cast<int>(f.words.size())) << f.index;
        for (size_t k = 0; k < f.words.size(); ++k) {
            EXPECT_EQ(layout.words[k].direction, f.words[k].direction) << f.index << " word " << k;
            EXPECT_EQ(layout.words[k].row, f.words[k].row) << f.index << " word " << k;
            EXPECT_EQ(layout.words[k].column, f.words[k].column) << f.index << " word " << k;
        }
    }
    // Level 0: word 1's second letter and word 2's first sit on word 0's first and third.
    const auto& w = shipped().levels[0].words;
    EXPECT_EQ(w[1][1], w[0][0]);
    EXPECT_EQ(w[2][0], w[0][2]);
}

TEST(CrossWordLevels, WordCountsGrowAlongTheTable) {
    const auto& levels = shipped().levels;
    EXPECT_EQ(levels[0].words.size(), 3u);
    EXPECT_EQ(levels[99].words.size(), 11u);
    EXPECT_EQ(levels[100].words.size(), 7u);
    EXPECT_EQ(levels[369].words.size(), 14u);
    // The count drops from 11 to 7 where the wide grid begins, so that step is skipped. The loop
    // also stops short of the last level, index 370, which has 11 words after the 14 of index 369.
    for (int i = 1; i < kCrossLayoutCount - 1; ++i) {
        if (i == kCrossWideGridFirstLevel) continue;
        EXPECT_GE(levels[i].words.size(), levels[i - 1].words.size()) << "lvl_" << i + 1;
    }
}

TEST(CrossWordLevels, ShippedLevelsFormProperCrosswords) {
    const auto blocked = test::excludedWords();
    std::set<std::string> multisets;
    for (int index = 0; index < kCrossLayoutCount; ++index) {
        const CrossWordLevel& level = shipped().levels[index];
        const std::string at = "lvl_" + std::to_string(index + 1);
        const int n = static_cast<int>(level.words.size());
        if (index < 100) {
            EXPECT_GE(n, 3) << at;
            EXPECT_LE(n, 11) << at;
        } else {
            EXPECT_GE(n, 7) << at;
            EXPECT_LE(n, 14) << at;
        }
        // Sorting makes wheels with the same letters equal: TEA and EAT both become AET, and the
        // second insert fails.
        std::string sorted = level.option;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(multisets.insert(sorted).second) << at << ": wheel letters repeat";
        EXPECT_FALSE(blocked.count(test::lower(level.option)))
            << at << ": the wheel reads " << level.option;
        std::set<std::string> distinct(level.words.begin(), level.words.end());
        EXPECT_EQ(static_cast<int>(distinct.size()), n) << at << ": a word repeats";
        for (const auto& w : level.words) {
            EXPECT_GE(w.size(), 3u) << at << " " << w;
            EXPECT_TRUE(test::traceable(level.option, w)) << at << " " << w;
            EXPECT_FALSE(blocked.count(test::lower(w))) << at << " " << w;
        }
        Grid grid;
        // layOut has already recorded the failure; a half-filled grid would only add misleading
        // ones.
        if (!layOut(index, level, grid)) continue;
        // Every pair of neighbouring letters is part of one word: parallel words never
        // touch and no word runs into another.
        for (int r = 0; r < kCrossGridRows; ++r) {
            for (int c = 0; c < kCrossWideGridColumns; ++c) {
                const Cell& a = grid[r][c];
                if (!a.letter) continue;
                if (c + 1 < kCrossWideGridColumns && grid[r][c + 1].letter) {
                    // The -1 test matters: two down words side by side both have across == -1 and
                    // would otherwise compare as one word.
                    EXPECT_TRUE(a.across != -1 && a.across == grid[r][c + 1].across)
                        << at << ": (" << r << ", " << c << ") touches the cell to its right";
                }
                if (r + 1 < kCrossGridRows && grid[r + 1][c].letter) {
                    EXPECT_TRUE(a.down != -1 && a.down == grid[r + 1][c].down)
                        << at << ": (" << r << ", " << c << ") touches the cell below";
                }
            }
        }
        // All words hang together through crossings.
        std::vector<int> parent(n);
        // Disjoint sets over the word indexes: each word starts as its own root, and each crossing
        // joins the sets of its two words.
        for (int k = 0; k < n; ++k) parent[k] = k;
        // std::function lets the lambda call itself. The assignment on the way back points k
        // straight at its root and shortens later lookups.
        std::function<int(int)> root = [&](int k) {
            return parent[k] == k ? k : parent[k] = root(parent[k]);
        };
        std::vector<bool> crosses(n, false);
        for (const auto& row : grid) {
            for (const Cell& cell : row) {
                if (cell.across == -1 || cell.down == -1) continue;
                crosses[cell.across] = crosses[cell.down] = true;
                parent[root(cell.across)] = root(cell.down);
            }
        }
        // crosses finds a word with no crossing at all; the root comparison also catches a group
        // of words that cross each other but not the rest.
        for (int k = 0; k < n; ++k) {
            EXPECT_TRUE(crosses[k]) << at << ": Word_" << k << " crosses nothing";
            EXPECT_EQ(root(k), root(0)) << at << ": Word_" << k << " is cut off";
        }
    }
}

// Solves each level as a player would: trace every word on the wheel and fill its
// cells; every cell of the grid ends up with the letter the layout expects.
TEST(CrossWordLevels, EveryLevelIsSolvableFromItsWheel) {
    for (int index = 0; index < kCrossLayoutCount; ++index) {
        const CrossWordLevel& level = shipped().levels[index];
        Grid expected;
        ASSERT_TRUE(layOut(index, level, expected));
        // Starts at 0, the value of an empty cell in the expected grid, so cells without a word
        // compare equal as well.
        std::array<std::array<char, kCrossWideGridColumns>, kCrossGridRows> filled{};
        const CrossLayout& layout = kCrossLayouts[index];
        for (int k = 0; k < layout.wordCount; ++k) {
            ASSERT_TRUE(test::traceable(level.option, level.words[k])) << index << " " << k;
            const auto& p = layout.words[k];
            const bool down = p.direction == CrossDirection::Down;
            for (int i = 0; i < static_cast<int>(level.words[k].size()); ++i) {
                // Written without a range check, since layOut above has already placed the same
                // cells inside the grid. At a crossing the later word writes the same letter
                // again.
                filled[p.row + (down ? i : 0)][p.column + (down ? 0 : i)] = level.words[k][i];
            }
        }
        for (int r = 0; r < kCrossGridRows; ++r) {
            for (int c = 0; c < kCrossWideGridColumns; ++c) {
                EXPECT_EQ(filled[r][c], expected[r][c].letter) << "lvl_" << index + 1;
            }
        }
    }
}

}  // namespace
}  // namespace qm
