/*
 * Walks through the Word Battle tutorial, once by taps and once by keys, and follows it into the
 * first match. The tutorial takes only the key it highlights at that moment, so each right letter
 * is followed by a wait before the next one. The stored WordBattleHint flag stays false until the
 * match has begun, so leaving early keeps the tutorial due.
 */
#include "games/battle/WordBattleDemo.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "games/battle/BattleFixture.h"

namespace qm::test {
namespace {

class WordBattleDemoTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        lvlData = sameLetterTables({"a", "e", "i"});
        start();
    }
    // Also called in the middle of a test: it replaces the running scene, so demo must be read
    // anew each time.
    void start() {
        run(WordBattleDemo::createScene());
        demo = dynamic_cast<WordBattleDemo*>(director().getRunningScene()->getMainLayer());
        advance(2.1f);
    }
    // Hides the fixture's press, which taps the keyboard of battle; that pointer is null here, and
    // the keys belong to demo.
    void press(char letter, Way way) {
        if (way == Way::Tap) return tapNode(demo->stage().keyboard.key(letter - 'a'));
        dispatcher().keyPressed(qe::letterKey(letter));
        dispatcher().keyReleased(qe::letterKey(letter));
        frames(1);
    }

    WordBattleDemo* demo = nullptr;
};

TEST_F(WordBattleDemoTest, OnlyTheHighlightedKeyCountsThenTheMatchStartsWithItsCountdown) {
    for (Way way : kWays) {
        start();
        // The fixture's SetUp stored true, so starting the tutorial has to have cleared the flag.
        EXPECT_FALSE(qe::UserDefault::getInstance().getBoolForKey("WordBattleHint"));
        EXPECT_EQ(demo->rows().word(BattleRows::kOpponent, 0)->getString(), "chef");
        // The letters a and t belong to fat, but they are refused too, because f is due first.
        for (char wrong : {'a', 't', 'q'}) press(wrong, way);
        tapNode(demo->stage().pauseButton);
        tapNode(demo->stage().infoButton);
        tapNode(demo->stage().doneButton);
        EXPECT_EQ(demo->typed(), "");
        EXPECT_EQ(runningScreen(), "WordBattleDemo");

        for (char c : std::string("fat")) {
            press(c, way);
            press(c, way);  // the same key again: no longer highlighted
            // Gives the highlight time to move on; without the wait the next letter would come too
            // early.
            advance(0.8f);
        }
        EXPECT_EQ(demo->typed(), "fat");
        EXPECT_EQ(demo->demoStep(), WordBattleDemo::kDoneStep);
        if (way == Way::Tap) {
            tapNode(demo->stage().doneButton);
        } else {
            dispatcher().keyPressed(qe::KeyCode::Done);
            dispatcher().keyReleased(qe::KeyCode::Done);
            frames(1);
        }
        advance(0.6f);
        ASSERT_EQ(runningScreen(), "WordBattle");
        WordBattle* match = runningBattle();
        EXPECT_EQ(whichLevel, 0);
        EXPECT_TRUE(qe::UserDefault::getInstance().getBoolForKey("WordBattleHint"));
        advance(0.15f);
        EXPECT_EQ(match->countdown()->getString(), "3");
        EXPECT_GT(match->countdown()->getScale(), 0.5f);
        // Some 3 s into the match the countdown has reached Go and shrunk to nothing, and the
        // opening word's box is at full size.
        advance(2.9f);
        EXPECT_EQ(match->countdown()->getString(), "Go");
        EXPECT_EQ(match->countdown()->getScale(), 0);
        EXPECT_EQ(match->rows().box(BattleRows::kOpponent, 0)->getScale(), 1);
        // Then the timer drains.
        advance(5);
        EXPECT_LT(match->turnTimer()->getPercentage(), 100);
    }
}

TEST_F(WordBattleDemoTest, TheBackKeyReturnsToTheListAndTheTutorialStaysDue) {
    // One right letter first, so that the back key leaves a tutorial already under way.
    press('f', Way::Tap);
    back();
    advance(0.2f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordBattle");
    EXPECT_FALSE(qe::UserDefault::getInstance().getBoolForKey("WordBattleHint"));
}

}  // namespace
}  // namespace qm::test
