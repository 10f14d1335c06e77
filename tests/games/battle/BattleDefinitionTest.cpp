// Taps on played words of a Word Battle match: the definition bubble, with the turn going
// on underneath.
#include <gtest/gtest.h>

#include "engine/nodes/ProgressTimer.h"
#include "games/battle/BattleFixture.h"
#include "games/battle/WordBattleParts.h"
#include "kit/DefinitionBubble.h"

namespace qm::test {
namespace {

class BattleDefinitionTest : public BattleFixture {
  protected:
    // The opponent's row 0 holds the opening word, which is there before the player has typed
    // anything.
    void tapOpeningWord() { tapNode(battle->rows().box(BattleRows::kOpponent, 0)); }
    qe::Label* label(const char* name) const { return findLabelByName(name); }
};

TEST_F(BattleDefinitionTest, APlayedWordShowsItsBubbleWhileTheTurnTimerDrains) {
    // The middle zzq makes invented words such as kzzqk, so the bubble has no definition to show.
    startMatch({"zzq"});
    // The extra second makes sure the timer is already draining when its value is taken.
    advance(battle::kStartTimerWait + 1);
    const float before = battle->turnTimer()->getPercentage();
    tapOpeningWord();
    ASSERT_NE(label("definitionWord"), nullptr);
    std::string opening = battle->oppWords[0];
    // The bubble writes the word in capitals while oppWords keeps small letters. This shift is
    // right for a to z only.
    for (char& c : opening) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(label("definitionWord")->getString(), opening);
    // Not a dictionary word of the definitions.
    EXPECT_EQ(label("definitionText")->getString(), DefinitionBubble::kNoDefinition);
    advance(1);
    EXPECT_LT(battle->turnTimer()->getPercentage(), before - 4);
    EXPECT_NE(label("definitionWord"), nullptr);
}

TEST_F(BattleDefinitionTest, AKeyTappedWhileItShowsClosesItAndTypes) {
    startMatch({"a"});
    advance(battle::kStartTimerWait);
    tapOpeningWord();
    ASSERT_NE(label("definitionWord"), nullptr);
    // A single tap has to do both: close the bubble and enter its letter.
    press(battle->startLetter);
    EXPECT_EQ(label("definitionWord"), nullptr);
    EXPECT_EQ(battle->typedWord, std::string(1, battle->startLetter));
}

TEST_F(BattleDefinitionTest, AnEmptyBoxShowsNothing) {
    startMatch({"a"});
    advance(battle::kStartTimerWait);
    // The player has not answered yet, so the first box on this side holds no word.
    tapNode(battle->rows().box(BattleRows::kPlayer, 0));
    EXPECT_EQ(label("definitionWord"), nullptr);
}

}  // namespace
}  // namespace qm::test
