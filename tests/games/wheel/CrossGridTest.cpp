/*
 * Checks how words and a layout turn into grid cells, screen positions and shared-cell marks.
 * funLevels does the placing from a level index, words and a layout, crossLayoutFor supplies the
 * fixed layouts, and the index alone picks the look of the grid. The cases cover both grid sizes,
 * a missing layout and a crossing where the down word comes first.
 */
#include "games/wheel/CrossGrid.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Cells = std::vector<CrossCell>;

TEST(CrossGridTest, LevelZeroLiesWhereItsLayoutSaysAndOnlyTheLaterWordsAreMarked) {
    const CrossPlacement p = funLevels(0, {"TIE", "ITEM", "EMIT"}, crossLayoutFor(0));
    EXPECT_EQ(p.cells[0], (Cells{{3, 2}, {3, 3}, {3, 4}}));
    EXPECT_EQ(p.cells[1], (Cells{{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
    EXPECT_EQ(p.cells[2], (Cells{{3, 4}, {4, 4}, {5, 4}, {6, 4}}));
    EXPECT_EQ(p.sharedMark[0], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(p.sharedMark[1], (std::vector<int>{0, 1, 0, 0})) << "its second letter";
    EXPECT_EQ(p.sharedMark[2], (std::vector<int>{1, 0, 0, 0})) << "its first letter";
    // Columns move right and rows move down from the origin: cell (3, 2) gives 119 + 152 = 271 and
    // 913 - 168 = 745.
    EXPECT_EQ(p.cellPos[0][0], qe::Vec2(119 + 76 * 2, 913 - 56 * 3));
    EXPECT_EQ(p.cellPos[2][3], qe::Vec2(119 + 76 * 4, 913 - 56 * 6));
}

TEST(CrossGridTest, TheWideGridOfSmallCellsStartsAtLevelIndexOneHundred) {
    struct Case {
        int index;
        int columns;
        const char* empty;
        const char* filled;
        float letterSize;
        qe::Vec2 cellTwoThree;  // row 2, column 3
    };
    // Indexes 99 and 100 stand on either side of the change; 0 and 370 are the ends of the layout
    // table.
    const Case cases[] = {
        {0,
         8,
         "word_cross_box_big.png",
         "word_cross_box_up_big.png",
         50,
         {119 + 76 * 3, 913 - 56 * 2}},
        {99,
         8,
         "word_cross_box_big.png",
         "word_cross_box_up_big.png",
         50,
         {119 + 76 * 3, 913 - 56 * 2}},
        {100, 13, "box.png", "box_2.png", 40, {53 + 55 * 3, 870 - 43 * 2}},
        {370, 13, "box.png", "box_2.png", 40, {53 + 55 * 3, 870 - 43 * 2}},
    };
    for (const Case& c : cases) {
        const CrossGridLook& look = crossGridLookFor(c.index);
        EXPECT_EQ(look.columns, c.columns) << c.index;
        EXPECT_STREQ(look.emptyImage, c.empty) << c.index;
        EXPECT_STREQ(look.filledImage, c.filled) << c.index;
        EXPECT_EQ(look.letterSize, c.letterSize) << c.index;
        EXPECT_EQ(crossCellCentre(look, {2, 3}), c.cellTwoThree) << c.index;
    }
    // Seven equal words do not agree at their crossings; cells and positions are still expected,
    // since the layout decides them.
    const CrossPlacement wide =
        funLevels(100, std::vector<std::string>(7, "ABC"), crossLayoutFor(100));
    EXPECT_EQ(wide.cells[0][0], (CrossCell{0, 4}));
    EXPECT_EQ(wide.cellPos[0][0], qe::Vec2(53 + 55 * 4, 870));
    EXPECT_EQ(wide.cells[6][2], (CrossCell{2, 8})) << "word 6 runs down from (0, 8)";
}

TEST(CrossGridTest, ALevelWithoutALayoutPlacesNothing) {
    for (const CrossLayout* layout : {crossLayoutFor(371), crossLayoutFor(-1)}) {
        ASSERT_EQ(layout, nullptr);
        const CrossPlacement p = funLevels(371, {"TEA", "ATE"}, layout);
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_TRUE(p.cells[k].empty());
            EXPECT_TRUE(p.cellPos[k].empty());
            EXPECT_TRUE(p.sharedMark[k].empty()) << "nothing lies on the same cell";
        }
    }
}

TEST(CrossGridTest, AnEarlierDownWordCrossedByALaterAcrossWordIsNotMarked) {
    // EAT runs down through (0, 1), (1, 1), (2, 1) and TAE across through (1, 0), (1, 1), (1, 2).
    // Both have their A on (1, 1), and the mark goes to word 1 because of its number, not its
    // direction.
    CrossLayout layout{2, {}};
    layout.words[0] = {CrossDirection::Down, 0, 1};
    layout.words[1] = {CrossDirection::Across, 1, 0};
    const CrossPlacement p = funLevels(0, {"EAT", "TAE"}, &layout);
    EXPECT_EQ(p.sharedMark[0], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(p.sharedMark[1], (std::vector<int>{0, 1, 0}));
}

}  // namespace
}  // namespace qm
