/*
 * Builds word lists from small invented tables and checks which words the opponent may play, which
 * hints the player gets, and how played words drop out of both. The opponent's limit on word
 * length grows with the level, while hints are not bound by it. The opponent's draws are random,
 * so the first test seeds the source and draws many times.
 */
#include "games/battle/BattleWords.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "games/battle/BattleFixture.h"

namespace qm::test {
namespace {

TEST(BattleWords, TheOpponentKeepsToItsBandAndReachesItsLimit) {
    struct Case {
        int level;
        int longest;
    };
    // A word is its middle plus two letters, so each letter has one word of each length from 3 to
    // 9.
    const auto tables = sameLetterTables({"a", "bb", "ccc", "dddd", "eeeee", "ffffff", "ggggggg"});
    // The levels stand at the edges of the bands: 9 still has the limit 5 and 10 has 6; 99 has 8
    // and 100 has 9.
    for (Case c : {Case{0, 5}, Case{9, 5}, Case{10, 6}, Case{19, 6}, Case{20, 7}, Case{39, 7},
                   Case{40, 8}, Case{99, 8}, Case{100, 9}, Case{199, 9}}) {
        qe::seedRandomSources(3);
        BattleWords words(tables, c.level);
        EXPECT_EQ(BattleWords::opponentLimitFor(c.level), c.longest);
        size_t longest = 0;
        for (int i = 0; i < 200; ++i) {
            auto word = words.opponentWord('m');
            ASSERT_TRUE(word);
            EXPECT_LE(word->size(), static_cast<size_t>(c.longest)) << "level " << c.level;
            longest = std::max(longest, word->size());
        }
        // The limit must also be reached; without this, an opponent that kept to short words would
        // pass.
        EXPECT_EQ(longest, static_cast<size_t>(c.longest)) << "level " << c.level;
    }
}

TEST(BattleWords, AnExhaustedLetterGivesNoWordAndAnEmptyTableIsNoFault) {
    BattleWords::Tables tables;
    tables['x' - 'a'] = {"xis", "xylophone", "xu"};  // the long one is not the opponent's at 0
    BattleWords words(tables, 0);
    auto first = words.opponentWord('x');
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "xis") << "xu is too short to type";
    // Drawing a word does not use it up; markPlayed is what takes it out of later draws.
    words.markPlayed(*first);
    EXPECT_FALSE(words.opponentWord('x'));
    EXPECT_FALSE(words.opponentWord('q')) << "an empty table";
    EXPECT_TRUE(words.hintChoices('q').empty());
    EXPECT_EQ(words.letterCount('q'), 0);
    EXPECT_EQ(words.hintChoices('x'), (std::vector<std::string>{"xylophone"}));
}

TEST(BattleWords, HintsOfferDifferentUnplayedWordsFewerOnlyWhenFewerRemain) {
    const auto tables = sameLetterTables({"a", "e", "i", "o"});
    BattleWords words(tables, 0);
    // Four words begin with k and three are offered, so repeated rounds would show a choice that
    // comes twice.
    for (int i = 0; i < 50; ++i) {
        auto choices = words.hintChoices('k');
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 3u);
    }
    words.markPlayed("kak");
    words.markPlayed("kek");
    const auto left = words.hintChoices('k');
    EXPECT_EQ(std::set<std::string>(left.begin(), left.end()),
              (std::set<std::string>{"kik", "kok"}));
    EXPECT_TRUE(words.isPlayed("kak"));
    EXPECT_TRUE(words.inDictionary("kok"));
    EXPECT_FALSE(words.inDictionary("kzk"));
    EXPECT_FALSE(words.inDictionary(""));
}

}  // namespace
}  // namespace qm::test
