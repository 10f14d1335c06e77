/*
 * Checks the word-search lists in three ways: edited copies of the plist must be refused with the
 * key path of the fault, the shipped lists must keep their content rules, and the longest words of
 * each category must fit their grids. The refusal test gives each edit and the parser to a shared
 * helper. The other two read one copy of the shipped lists, loaded on first use. The fit test is a
 * simulation: it picks the longest words per group and lets restartsToHide place them at random.
 */
#include "games/search/WordSearchWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "app/ContentTestSupport.h"

namespace qm {
namespace {

using test::dictionaryAt;
using test::shippedPlist;

// The local static loads the lists on the first call and keeps them until the program ends, so the
// returned reference stays valid across tests. The load result is checked on each call, so each
// test that reads the lists reports a failed load.
const WordSearchWords& shipped() {
    static const ContentResult<WordSearchWords> words = loadWordSearchWords();
    EXPECT_TRUE(words.ok()) << words.error.message();
    return *words.value;
}

TEST(WordSearchWords, ReportsTheKeyPathOfABadFile) {
    // Each case is a label, an edit of the plist tree and the message it must cause. Paths in the
    // messages read category, group, word: 3/item_2/item_4 is word key item_4 in group item_2 of
    // category 3.
    const test::BadFileCase cases[] = {
        {"lower-case word",
         [](qe::Value& r) {
             dictionaryAt(r, {"3", "item_2"}).set("item_4", "Rose");
         },
         "wordSearch.plist: 3/item_2/item_4: \"Rose\" holds 'o', not only capitals A-Z"},
        {"too long for a 6 x 6 grid",
         [](qe::Value& r) {
             dictionaryAt(r, {"0", "item_1"}).set("item_0", "ELEPHANT");
         },
         "wordSearch.plist: 0/item_1/item_0: \"ELEPHANT\" is not 1 to 6 letters long"},
        {"group 1 numbered from 1",
         [](qe::Value& r) {
             auto& group = dictionaryAt(r, {"6", "item_1"});
             // The renumbered group is built apart because the loop still looks up the old keys.
             // Old item_0 becomes item_1 and so on, which leaves item_0 absent, and that is the
             // key the message names.
             qe::ValueMap shifted;
             for (int k = 0; k < static_cast<int>(group.size()); ++k) {
                 shifted.set("item_" + std::to_string(k + 1),
                             *group.find("item_" + std::to_string(k)));
             }
             group = shifted;
         },
         "wordSearch.plist: 6/item_1/item_0: is missing"},
        {"group too small to split in thirds",
         [](qe::Value& r) {
             // Both words are capitals and the keys start at item_1, as groups after the first do,
             // so the count of 2 is the only thing left to refuse.
             qe::ValueMap two;
             two.set("item_1", "PEAK");
             two.set("item_2", "RIDGE");
             dictionaryAt(r, {"2"}).set("item_2", qe::Value(std::move(two)));
         },
         "wordSearch.plist: 2/item_2: 2 words, needs at least 3"},
        {"missing category",
         [](qe::Value& r) {
             qe::ValueMap without;
             for (const auto& [k, v] : r.asDictionary()) {
                 if (k != "7") without.set(k, v);
             }
             // Assigned only after the loop, which walks the dictionary that r itself holds.
             r = qe::Value(std::move(without));
         },
         "wordSearch.plist: 7: is missing"},
    };
    test::expectRefused("wordSearch.plist", parseWordSearchWords, cases);
}

TEST(WordSearchWords, ShippedListsKeepTheContentRules) {
    // Smallest allowed size per group: 25 words for group 1 and 12 for each of the other four.
    constexpr int kMinWords[] = {25, 12, 12, 12, 12};
    const auto blocked = test::excludedWords();
    for (int c = 0; c < kWordSearchCategories; ++c) {
        std::vector<std::string> all;
        for (int g = 0; g < kWordSearchGroups; ++g) {
            const auto& group = shipped().categories[c].groups[g];
            EXPECT_GE(static_cast<int>(group.size()), kMinWords[g]) << c << " group " << g + 1;
            for (const auto& w : group) {
                EXPECT_FALSE(blocked.count(test::lower(w))) << c << " " << w;
                all.push_back(w);
            }
        }
        // Both orders of a pair are tried because containment works one way only: CAT is inside
        // CATTLE, not the reverse. The reversed spelling counts too, since words can run backwards
        // in the grid. A word listed twice in a category also fails here, as the two copies have
        // different indices.
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = 0; j < all.size(); ++j) {
                if (i == j) continue;
                std::string reversed(all[i].rbegin(), all[i].rend());
                EXPECT_TRUE(all[j].find(all[i]) == std::string::npos &&
                            all[j].find(reversed) == std::string::npos)
                    << "category " << c << ": " << all[i] << " can be read inside " << all[j];
            }
        }
    }
    // The level draw addresses group 1 from key 0 and the others from key 1.
    EXPECT_EQ(shipped().word(0, 1, 0), shippedPlist("wordSearch.plist")
                                           .asDictionary()
                                           .find("0")
                                           ->asDictionary()
                                           .find("item_1")
                                           ->asDictionary()
                                           .find("item_0")
                                           ->asString());
}

// A word found in one category's puzzle is never the answer of another's.
// Hides `words` the way the puzzle generator does: random start and direction, no
// shared cells, a fresh grid after 5000 collisions of one word. Returns the number of
// fresh grids needed, or -1 when even 100 were not enough.
int restartsToHide(const std::vector<std::string>& words, int size, std::mt19937& rng) {
    // Row and column steps for the eight directions: four straight, then four diagonal.
    constexpr int kSteps[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                  {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // Each restart begins with an empty grid, but the generator carries on from where it was, so
    // the next attempt draws other positions.
    for (int restart = 0; restart < 100; ++restart) {
        std::vector<std::vector<bool>> taken(size, std::vector<bool>(size, false));
        bool placedAll = true;
        for (const auto& w : words) {
            int collisions = 0;
            bool placed = false;
            // Only landing on a taken cell uses up the 5000 tries; running off the edge is retried
            // without being counted. The words must therefore be no longer than size, because the
            // first word meets no taken cells that could end its loop.
            while (!placed && collisions < 5000) {
                const int r0 = static_cast<int>(rng() % size), c0 = static_cast<int>(rng() % size);
                const auto& step = kSteps[rng() % 8];
                bool fits = true;
                for (int i = 0; i < static_cast<int>(w.size()) && fits; ++i) {
                    const int r = r0 + step[0] * i, c = c0 + step[1] * i;
                    // The bounds test has to come before taken is indexed. The loop stops at the
                    // first bad cell, so one try adds at most one collision.
                    if (r < 0 || c < 0 || r >= size || c >= size) {
                        fits = false;
                    } else if (taken[r][c]) {
                        fits = false;
                        ++collisions;
                    }
                }
                if (!fits) continue;
                // Cells are marked only once the whole word fits, so a failed try leaves nothing
                // behind.
                for (int i = 0; i < static_cast<int>(w.size()); ++i) {
                    taken[r0 + step[0] * i][c0 + step[1] * i] = true;
                }
                placed = true;
            }
            if (!placed) {
                placedAll = false;
                break;
            }
        }
        if (placedAll) return restart;
    }
    return -1;
}

// The longest words a level can draw still fit its grid without the generator going
// round in circles.
TEST(WordSearchWords, LongestDrawsFitTheirGrids) {
    struct Grid {
        int size;
        std::vector<int> groups;  // group of words 0, 1, 2, …
    };
    // One entry per word to draw: the 6 x 6 grid takes one word from group 1, three from group 2
    // and two from group 3.
    const Grid grids[] = {{6, {1, 2, 2, 2, 3, 3}},
                          {7, {1, 2, 2, 2, 3, 3}},
                          {8, {1, 2, 2, 3, 3, 4}},
                          {9, {1, 2, 2, 2, 3, 3, 4, 4, 5}}};
    // The fixed seed repeats the same run each time. One generator serves all categories and
    // grids, so changing their order changes the later layouts.
    std::mt19937 rng(7);
    for (int c = 0; c < kWordSearchCategories; ++c) {
        for (const auto& grid : grids) {
            // One slot more than there are groups, so that group numbers index it directly; slot 0
            // stays empty.
            std::vector<std::vector<std::string>> longest(kWordSearchGroups + 1);
            for (int g = 1; g <= kWordSearchGroups; ++g) {
                longest[g] = shipped().categories[c].groups[g - 1];
                // The stable sort keeps words of equal length in list order, so the same words are
                // picked on each run.
                std::stable_sort(longest[g].begin(), longest[g].end(),
                                 [](const auto& a, const auto& b) { return a.size() > b.size(); });
            }
            std::vector<std::string> words;
            std::vector<size_t> used(kWordSearchGroups + 1, 0);
            // used counts the words already taken per group, so a repeated group moves on to its
            // next longest: 1, 2, 2 takes longest[1][0], longest[2][0] and longest[2][1].
            for (int g : grid.groups) words.push_back(longest[g][used[g]++]);
            EXPECT_GE(restartsToHide(words, grid.size, rng), 0)
                << "category " << c << ", grid " << grid.size;
        }
    }
}

}  // namespace
}  // namespace qm
