/*
 * Tests the popup that follows a finished typing game: the stored best score, the texts shown, and
 * the two ways out. Next pays the coins and goes back to the scene below, while the back key pays
 * and starts another game over that same scene. endGame() ends the running game and waits until
 * the popup has set the global `lc`, after which a test can use `next`.
 */
#include "games/typing/LevelComplete.h"

#include "engine/device/Device.h"
#include "engine/nodes/Label.h"
#include "games/typing/TypingFixture.h"

namespace qm::test {
namespace {

class LevelCompleteTest : public TypingFixture {
  protected:
    // Ends the running typing game with `score` words; the popup is up 1 s later.
    void endGame(int score) {
        typing->gameOver();
        // Set after the game has ended but before the popup appears 1 s later, so this is the
        // score it shows.
        SCORE = score;
        advance(1.05f);
        ASSERT_NE(lc, nullptr);
        next = findByImage("lvl_fail_next_button.png");
        ASSERT_NE(next, nullptr);
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> out;
        // Labels are collected in child order, which the expected lists follow.
        for (qe::Node* child : lc->getChildren())
            if (auto* label = dynamic_cast<qe::Label*>(child)) out.push_back(label->getString());
        return out;
    }
    void afterPopIn() { advance(LevelComplete::kNextDelay + LevelComplete::kNextPopIn + 0.05f); }

    qe::Sprite* next = nullptr;
};

TEST_F(LevelCompleteTest, KeepsTheBestScoreAndShowsThisOne) {
    struct Case {
        int best, score, bestAfter;
        std::vector<std::string> shown;
    };
    // The first text is the score with two zeros added, the second the plain number of words. The
    // best score rises to 5 in the second case and stays at 5 when the new score is 3 or 5.
    const Case cases[] = {
        {0, 0, 0, {"000", "0"}},
        {3, 5, 5, {"500", "5"}},
        {5, 3, 5, {"300", "3"}},
        {5, 5, 5, {"500", "5"}},
    };
    auto& store = qe::UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", score " + std::to_string(c.score));
        restart(1);
        store.setIntegerForKey("globleScore", c.best);
        endGame(c.score);
        EXPECT_EQ(store.getIntegerForKey("globleScore"), c.bestAfter);
        EXPECT_EQ(shownTexts(), c.shown);
    }
}

TEST_F(LevelCompleteTest, NextPaysOnceAfterItsPopInAndReturnsToTheGameBelow) {
    endGame(4);
    // The button has no size until its pop-in starts, and a tap on the popup's picture must not
    // leave.
    EXPECT_EQ(next->getScale(), 0);
    tapNode(findByImage("t_lvl_fail_pop.png"));
    EXPECT_EQ(runningTyping(), typing);

    // The rate-us popup holds the button back.
    afterPopIn();
    EXPECT_FLOAT_EQ(next->getScaleX(), 1);
    EXPECT_FLOAT_EQ(next->getScaleY(), 1);
    isRateUsPopup = true;
    tapNode(next);
    EXPECT_EQ(runningTyping(), typing);
    EXPECT_EQ(coins(), kStartCoins);
    isRateUsPopup = false;

    // The button and the back key in one frame: one way out, one payment.
    const qe::Rect box = next->getWorldBoundingBox();
    dispatcher().touchBegan({box.midX(), box.midY()});
    dispatcher().keyPressed(qe::KeyCode::Back);
    dispatcher().keyReleased(qe::KeyCode::Back);
    frames(1);
    EXPECT_TRUE(played(takeEffects(), "button_common.mp3"));
    // The finger lifts after the back key has come and gone. The button was touched first and
    // wins: the base scene returns, where the back key would have started a new game.
    dispatcher().touchEnded({box.midX(), box.midY()});
    frames(2);
    // One coin per word, paid once: 100 + 4, not 108.
    EXPECT_EQ(coins(), kStartCoins + 4);
    EXPECT_EQ(director().getRunningScene(), base);
    EXPECT_EQ(director().getSceneStack().size(), 1u);
    EXPECT_FALSE(isTyping);
    EXPECT_EQ(isPushScene, 0);
    EXPECT_EQ(lc, nullptr) << "the popup went with its typing scene";
}

TEST_F(LevelCompleteTest, BackKeyPaysAndStartsANewGameOverTheSameGame) {
    endGame(3);
    back();
    frames(1);
    EXPECT_EQ(coins(), kStartCoins + 3);
    EXPECT_EQ(qe::Device::recorded(), std::vector<float>{0.1f});
    Typing* again = runningTyping();
    ASSERT_NE(again, nullptr);
    // The old game may be freed by now, so its pointer is compared and not followed.
    EXPECT_NE(again, typing);
    EXPECT_EQ(director().getSceneStack().size(), 2u);
    EXPECT_EQ(director().getSceneStack().front(), base);
    EXPECT_EQ(SCORE, 0);
    EXPECT_TRUE(isTyping);
    EXPECT_EQ(isPushScene, 0);
    EXPECT_EQ(again->heartHalvesLeft(), Typing::kHeartHalves);
}

}  // namespace
}  // namespace qm::test
