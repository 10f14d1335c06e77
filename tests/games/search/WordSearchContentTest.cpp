#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "games/search/Generator.h"
#include "games/search/WordSearchLevel.h"
#include "games/search/WordSearchWords.h"
#include "kit/globals.h"

namespace qm {
namespace {

const WordSearchWords& shipped() {
    static const ContentResult<WordSearchWords> words = loadWordSearchWords();
    EXPECT_TRUE(words.ok()) << words.error.message();
    return *words.value;
}

// Words listed twice in one category, as "category: WORD".
std::vector<std::string> repeatsInACategory(const WordSearchWords& words) {
    std::vector<std::string> repeats;
    for (int c = 0; c < kWordSearchCategories; ++c) {
        std::set<std::string> seen;
        for (const auto& group : words.categories[static_cast<size_t>(c)].groups)
            for (const std::string& w : group)
                if (!seen.insert(w).second) repeats.push_back(std::to_string(c) + ": " + w);
    }
    return repeats;
}

// Words of more than one category (Infinity Mode mixes them and could hide one twice), as
// "WORD in 1, 3".
std::vector<std::string> wordsOfTwoCategories(const WordSearchWords& words) {
    std::map<std::string, std::set<int>> where;
    for (int c = 0; c < kWordSearchCategories; ++c)
        for (const auto& group : words.categories[static_cast<size_t>(c)].groups)
            for (const std::string& w : group) where[w].insert(c);
    std::vector<std::string> shared;
    for (const auto& [w, categories] : where) {
        if (categories.size() < 2) continue;
        std::string line = w + " in";
        for (int c : categories) line += " " + std::to_string(c);
        shared.push_back(line);
    }
    return shared;
}

// The longest word each slot of a `grid` level can draw from `category` (any category in
// Infinity Mode), over every level of that grid size.
std::vector<std::string> longestDraw(const WordSearchWords& words, int category, int grid) {
    const std::vector<int> groups = groupsForGrid(grid);
    std::vector<std::string> longest(groups.size());
    for (int c = 0; c < kWordSearchCategories; ++c) {
        if (category != kInfinityCategory && c != category) continue;
        for (size_t slot = 0; slot < groups.size(); ++slot) {
            const auto& group = words.categories[static_cast<size_t>(c)]
                                    .groups[static_cast<size_t>(groups[slot] - 1)];
            const int size = static_cast<int>(group.size());
            for (int level = 0; level < kInfinityLevels; ++level) {
                const KeyRange keys = keyRange(grid, static_cast<int>(slot), size, level);
                for (int k = keys.first; k <= keys.last; ++k) {
                    const std::string& w = words.word(c, groups[slot], k);
                    if (w.size() > longest[slot].size()) longest[slot] = w;
                }
            }
        }
    }
    return longest;
}

TEST(WordSearchContent, EveryLevelTheDrawCanProduceFitsItsGrid) {
    // A shorter word fits wherever a longer one of its slot did, so the longest draw of
    // every slot stands for every level.
    qe::seedRandomSources(3);
    for (int category = 0; category <= kInfinityCategory; ++category) {
        for (int grid = 6; grid <= 9; ++grid) {
            const std::vector<std::string> words = longestDraw(shipped(), category, grid);
            EXPECT_EQ(refuseWords(words.data(), static_cast<int>(words.size()), grid), "")
                << "category " << category << ", " << grid << " x " << grid;
            resetGlobals();
            GRID_SIZE = grid;
            std::copy(words.begin(), words.end(), pzl.begin());
            Generator generator;
            EXPECT_TRUE(generator.pzlGenerat()) << "category " << category << ", " << grid;
        }
    }
    qe::resetRandomSources();
}

TEST(WordSearchContent, NoWordTwiceInACategory) {
    EXPECT_EQ(repeatsInACategory(shipped()), std::vector<std::string>{});
}

TEST(WordSearchContent, TheChecksCatchARepeatAndAWordOfTwoCategories) {
    WordSearchWords words = shipped();
    words.categories[2].groups[4].push_back(words.categories[2].groups[1][0]);
    words.categories[5].groups[3].push_back("PEBBLE");
    words.categories[7].groups[2].push_back("PEBBLE");
    const std::string repeated = "2: " + words.categories[2].groups[1][0];
    const std::vector<std::string> repeats = repeatsInACategory(words);
    EXPECT_NE(std::find(repeats.begin(), repeats.end(), repeated), repeats.end());
    const std::vector<std::string> shared = wordsOfTwoCategories(words);
    EXPECT_NE(std::find(shared.begin(), shared.end(), "PEBBLE in 5 7"), shared.end());
}

// Infinity Mode mixes the categories: a word of two would be hidden twice in one grid.
TEST(WordSearchContent, NoWordInTwoCategories) {
    EXPECT_EQ(wordsOfTwoCategories(shipped()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qm
