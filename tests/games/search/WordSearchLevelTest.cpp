/*
 * Tests how a Word Search level is planned and its words drawn, without opening a screen.
 * planLevel turns a category and a level into grid size, word count and seconds per word;
 * drawWords then picks the words for that grid from numbered groups. Most draws run on made-up
 * words that spell their own origin, so a drawn word can be traced back to its category, group and
 * key. The fixture seeds the random sources and collects log lines, since a refused draw reports
 * its reason in the log.
 */
#include "games/search/WordSearchLevel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace qm {
namespace {

// Category c, group g, key k reads "<c><g><k>" in letters (A = 0), so a drawn word tells
// where it came from.
WordSearchWords taggedWords(int groupSize = 12) {
    // Category 2, group index 1, key index 0 gives "CBA", which categoryOf, groupOf and keyOf read
    // back as 2, 2 and 1. No two tagged words are equal, so a draw from them has no duplicates to
    // replace.
    WordSearchWords words;
    for (int c = 0; c < kWordSearchCategories; ++c)
        for (int g = 0; g < kWordSearchGroups; ++g)
            for (int k = 0; k < groupSize; ++k)
                words.categories[c].groups[g].push_back({static_cast<char>('A' + c),
                                                         static_cast<char>('A' + g),
                                                         static_cast<char>('A' + k)});
    return words;
}
int categoryOf(const std::string& w) {
    return w[0] - 'A';
}
// Counts from 1 like the log lines, while groups[] counts from 0: groups[3] is group 4.
int groupOf(const std::string& w) {
    return w[1] - 'A' + 1;
}
// The key number as the draw addresses it: from 0 in group 1, from 1 in the others.
int keyOf(const std::string& w) {
    return w[2] - 'A' + (groupOf(w) == 1 ? 0 : 1);
}

class WordSearchLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the repeated draws below come out the same on every run.
        qe::seedRandomSources(5);
        qe::setLogSink([this](qe::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to go before the fixture is destroyed.
        qe::resetLogSink();
        qe::resetRandomSources();
    }
    std::vector<std::string> log;
};

TEST(WordSearchLevelPlan, FollowsTheLevelTable) {
    struct Case {
        int category, level, grid, words;
        float seconds;
    };
    // The levels sit on the edges of the bands: 0 and 4 for the 6 grid, 5 and 9 for 7, 10 and 19
    // for 8, 20 and 24 for 9. Category 8 follows the same table in its first 25 levels.
    const Case cases[] = {
        {0, 0, 6, 6, 28},  {0, 4, 6, 6, 28},  {3, 5, 7, 6, 28},  {3, 9, 7, 6, 28},
        {7, 10, 8, 6, 35}, {7, 19, 8, 6, 35}, {1, 20, 9, 9, 40}, {1, 24, 9, 9, 40},
        {8, 0, 6, 6, 28},  {8, 24, 9, 9, 40},
    };
    for (const Case& c : cases) {
        const LevelPlan plan = planLevel(c.category, c.level);
        EXPECT_EQ(plan.gridSize, c.grid) << c.category << "/" << c.level;
        EXPECT_EQ(plan.words, c.words) << c.category << "/" << c.level;
        EXPECT_EQ(plan.secondsPerWord, c.seconds) << c.category << "/" << c.level;
    }
    EXPECT_EQ(levelCount(0), 25);
    EXPECT_EQ(levelCount(kInfinityCategory), 500);
}

TEST_F(WordSearchLevelTest, InfinityModeDrawsItsGridFromLevel26On) {
    std::set<int> sizes;
    for (int i = 0; i < 200; ++i) {
        // Levels are 0-based, so 25 is level 26. The 200 rounds cover 25 to 224, enough for each
        // of the three sizes to turn up.
        const LevelPlan plan = planLevel(kInfinityCategory, 25 + i % 475);
        sizes.insert(plan.gridSize);
        EXPECT_EQ(plan.words, plan.gridSize == 9 ? 9 : 6);
        EXPECT_EQ(plan.secondsPerWord, plan.gridSize == 7 ? 28 : plan.gridSize == 8 ? 35 : 40);
    }
    EXPECT_EQ(sizes, (std::set<int>{7, 8, 9}));
}

TEST_F(WordSearchLevelTest, EachWordComesFromItsGroupAndItsShareOfTheGroup) {
    // Groups of 12: thirds 1-4, 5-8, 9-12; halves 1-6, 7-12; the first word follows the
    // level number.
    struct Case {
        int grid;
        std::vector<int> groups;
        std::vector<KeyRange> keys;
    };
    // Groups are listed in draw order with an inclusive key range for each word. Three words from
    // one group split it into thirds and two into halves, so no two words share a range. Level 19
    // gives first key 7, as 19 wraps round a group of twelve. A single word from group 4 still
    // keeps to the upper half, while group 5 is open from 1 to 12.
    const Case cases[] = {
        {6, {1, 2, 2, 2, 3, 3}, {{7, 7}, {1, 4}, {5, 8}, {9, 12}, {1, 6}, {7, 12}}},
        {8, {1, 2, 2, 3, 3, 4}, {{7, 7}, {1, 6}, {7, 12}, {1, 6}, {7, 12}, {7, 12}}},
        {9,
         {1, 2, 2, 2, 3, 3, 4, 4, 5},
         {{7, 7}, {1, 4}, {5, 8}, {9, 12}, {1, 6}, {7, 12}, {1, 6}, {7, 12}, {1, 12}}},
    };
    const WordSearchWords words = taggedWords();
    for (const Case& c : cases) {
        for (int round = 0; round < 50; ++round) {
            const auto drawn = drawWords(words, 2, 19, c.grid);
            ASSERT_TRUE(drawn) << c.grid;
            ASSERT_EQ(drawn->size(), c.groups.size());
            for (size_t i = 0; i < drawn->size(); ++i) {
                const std::string& w = (*drawn)[i];
                EXPECT_EQ(categoryOf(w), 2);
                EXPECT_EQ(groupOf(w), c.groups[i]) << c.grid << " word " << i;
                EXPECT_GE(keyOf(w), c.keys[i].first) << c.grid << " word " << i;
                EXPECT_LE(keyOf(w), c.keys[i].last) << c.grid << " word " << i;
            }
        }
    }
}

TEST_F(WordSearchLevelTest, InfinityModeTakesEightDifferentCategories) {
    const WordSearchWords words = taggedWords();
    for (int round = 0; round < 50; ++round) {
        const auto drawn = drawWords(words, kInfinityCategory, 30, 9);
        ASSERT_TRUE(drawn);
        std::set<int> categories;
        // Nine words meet eight categories, so only the first eight can all differ; the ninth may
        // repeat any of them.
        for (size_t i = 0; i < 8; ++i) categories.insert(categoryOf((*drawn)[i]));
        EXPECT_EQ(categories.size(), 8u);
        EXPECT_LT(categoryOf((*drawn)[8]), 8);
    }
}

TEST_F(WordSearchLevelTest, AWordDrawnTwiceIsDrawnAgain) {
    // "TWIN" stands in every share of every group: a level still hides six words.
    WordSearchWords words = taggedWords();
    // Group 1 always yields TWIN. Group 2 then has thirds TWIN/OWL, TWIN/HAWK and TWIN/KITE, group
    // 3 halves TWIN/EMU and TWIN/JAY, so exactly one free word is left in each share and the
    // result is the same set every time.
    for (auto& category : words.categories) {
        category.groups[0] = {"TWIN"};
        category.groups[1] = {"TWIN", "OWL", "TWIN", "HAWK", "TWIN", "KITE"};
        category.groups[2] = {"TWIN", "EMU", "TWIN", "JAY"};
    }
    for (int category : {0, kInfinityCategory}) {
        for (int round = 0; round < 50; ++round) {
            const auto drawn = drawWords(words, category, 0, 6);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(std::set<std::string>(drawn->begin(), drawn->end()),
                      (std::set<std::string>{"TWIN", "OWL", "HAWK", "KITE", "EMU", "JAY"}));
        }
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(WordSearchLevelTest, ALevelThatCannotBeHiddenIsRefusedWithOneLineNamingTheWord) {
    // Both entries of group 4 have nine letters, so whichever is drawn is one too long for the 8
    // grid.
    WordSearchWords tooLong = taggedWords();
    tooLong.categories[4].groups[3] = {"ABCDEFGHI", "ABCDEFGHI"};
    WordSearchWords allTaken = taggedWords();
    allTaken.categories[1].groups[0] = {"TWIN"};
    // The first word already takes TWIN, which leaves group 2 nothing to offer.
    allTaken.categories[1].groups[1] = {"TWIN", "TWIN", "TWIN"};
    struct Case {
        const WordSearchWords& words;
        int category, level, grid;
        const char* logged;
    };
    const Case cases[] = {
        {tooLong, 4, 12, 8,
         "Word Search: category 4, group 4: word \"ABCDEFGHI\" does not fit a 8 x 8 grid"},
        {allTaken, 1, 0, 6, "Word Search: category 1, group 2: every word is taken, \"TWIN\" too"},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_FALSE(drawWords(c.words, c.category, c.level, c.grid)) << c.logged;
        // Comparing the whole log also catches a second line for the same failure.
        EXPECT_EQ(log, std::vector<std::string>{c.logged});
    }
}

TEST_F(WordSearchLevelTest, ARandomOrderHoldsEachSlotOnce) {
    for (int n : {6, 8, 9}) {
        std::vector<int> order = randomOrder(n);
        // Sorted, a permutation of n slots must read 0 to n-1; a repeated or lost slot would show
        // as a difference.
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) all[static_cast<size_t>(i)] = i;
        EXPECT_EQ(order, all);
    }
}

}  // namespace
}  // namespace qm
