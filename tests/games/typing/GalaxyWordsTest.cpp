/*
 * Checks the four word pools of the typing game as shipped, and the messages given for a broken
 * file. The shipped pools must have their fixed sizes, hold no repeated or excluded word and grow
 * in mean word length from pool to pool. The refusal test edits the plist tree once per case and
 * expects the parser to name the pool and, for a bad word, its key.
 */
#include "games/typing/GalaxyWords.h"

#include <gtest/gtest.h>

#include <set>

#include "app/ContentTestSupport.h"

namespace qm {
namespace {

using test::dictionaryAt;
using test::shippedPlist;

TEST(GalaxyWords, ShippedPoolsHoldDistinctPlainWords) {
    const auto result = loadGalaxyWords();
    ASSERT_TRUE(result.ok()) << result.error.message();
    const auto blocked = test::excludedWords();
    double previousMeanLength = 0;
    for (int p = 0; p < 4; ++p) {
        const auto& pool = result.value->pools[p];
        EXPECT_EQ(static_cast<int>(pool.size()), kGalaxyPoolSizes[p]);
        // The set drops repeats, so it comes out smaller than the pool if a word occurs twice.
        // Words shared between two pools are not caught here.
        std::set<std::string> distinct(pool.begin(), pool.end());
        EXPECT_EQ(distinct.size(), pool.size()) << "pool " << p << " repeats a word";
        double mean = 0;
        for (const auto& w : pool) {
            EXPECT_FALSE(blocked.count(w)) << w;
            mean += static_cast<double>(w.size());
        }
        mean /= static_cast<double>(pool.size());
        // The mean must grow strictly from pool to pool. The first pool is compared with 0, so it
        // passes with any words in it.
        EXPECT_GT(mean, previousMeanLength) << "pool " << p << " is not harder than the last";
        previousMeanLength = mean;
    }
    // Words are numbered from 1 within a pool, so the number equal to the pool size gives the last
    // word.
    EXPECT_EQ(result.value->word(3, kGalaxyPoolSizes[3]), result.value->pools[3].back());
}

// Entries an editor found in earlier pools: letter names and interjections that read as
// typing mistakes, and rarities no player knows.
TEST(GalaxyWords, PoolsHoldNoJunkOrRareEntries) {
    const auto result = loadGalaxyWords();
    ASSERT_TRUE(result.ok()) << result.error.message();
    std::set<std::string> all;
    for (const auto& pool : result.value->pools) all.insert(pool.begin(), pool.end());
    for (const char* w : {"cs", "ms", "es", "gs", "ks", "ls", "rs", "ts", "sh", "uh", "um",
                          "carpus", "viols", "prating"}) {
        EXPECT_FALSE(all.count(w)) << w;
    }
}

TEST(GalaxyWords, ReportsTheKeyPathOfABadFile) {
    const test::BadFileCase cases[] = {
        {"capital letter", [](qe::Value& r) { dictionaryAt(r, {"2"}).set("17", "Moon"); },
         "galaxy.plist: 2/17: \"Moon\" is not 2 to 10 lower-case letters a-z"},
        {"one letter", [](qe::Value& r) { dictionaryAt(r, {"0"}).set("5", "a"); },
         "galaxy.plist: 0/5: \"a\" is not 2 to 10 lower-case letters a-z"},
        {"short pool",
         [](qe::Value& r) {
             // The three words are valid and keyed from 1, so the parser can object only to the
             // count. Their being the same word does not matter for the message.
             qe::ValueMap three;
             for (const char* k : {"1", "2", "3"}) three.set(k, "cat");
             r.asDictionary().set("1", qe::Value(std::move(three)));
         },
         "galaxy.plist: 1: 3 words, expected 5454"},
    };
    test::expectRefused("galaxy.plist", parseGalaxyWords, cases, test::MessageMatch::Whole);
}

}  // namespace
}  // namespace qm
