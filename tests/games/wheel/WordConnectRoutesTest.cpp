// Word Connect with the real screens of the rest of the game: the menu, the pause popup,
// the shop, the spin wheel, the typing game and the rate-us popup.
#include <gtest/gtest.h>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "games/wheel/WheelGameFixture.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::WheelGameFixture;

class WordConnectRoutesTest : public WheelGameFixture {
  protected:
    // Set in the constructor because it runs before SetUp, where the fixture prepares the game.
    WordConnectRoutesTest() { withStandIns = false; }
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    void tapImage(const std::string& image) {
        qe::Sprite* sprite = findByImage(image);
        ASSERT_NE(sprite, nullptr) << image;
        tapNode(sprite);
    }
    qe::Node* shop() const {
        auto found = findAll([](qe::Node* n) { return n->getTypeName() == "ShopScreen"; });
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(WordConnectRoutesTest, ThePausePopupLeadsToTheLevelGridOfTheEpisodeAndHome) {
    play(1, 0);
    back();
    frames(1);
    ASSERT_EQ(runningScreen(), "PauseGame");
    // The episode is zero-based here but counted from 1 in the image names, hence episode_2.png
    // below.
    EXPECT_EQ(whichLevel, 1);
    tapImage("pause_level_button.png");
    advance(4.0f);
    EXPECT_EQ(runningScreen(), "SubLevelSceneWordConnect");
    // The pause screen lay on top of the game, so leaving for the grid has to clear both from the
    // stack.
    EXPECT_EQ(director().getSceneStack().size(), 1u) << "the game does not stay underneath";
    EXPECT_NE(findByImage("episode_2.png"), nullptr);

    play(0, 0);
    tapNode(screen()->hud().part(HudPart::Pause));
    frames(1);
    ASSERT_EQ(runningScreen(), "PauseGame");
    tapImage("pause_home_button.png");
    advance(4.0f);
    ASSERT_EQ(runningScreen(), "MainScreen");
    tapImage("word_connect_btn.png");
    advance(0.3f + 1.1f);
    EXPECT_EQ(runningScreen(), "LevelSceneWordConnect");
}

TEST_F(WordConnectRoutesTest, TheShopSlidesInOverTheGameAndItsCloseRefreshesTheCoins) {
    WordConnect* game = play(0, 0);
    tapNode(game->hud().part(HudPart::CoinCounter));
    advance(0.4f + 0.55f);
    qe::Node* panel = shop();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), qe::Vec2(0, 113)) << "half a second over a game";
    // Changes the coins while the shop covers the game, so the label can be right at the end only
    // if closing the shop refreshes it.
    setCoins(4321);
    tapImage("close_button.png");
    advance(2.0f);
    EXPECT_EQ(isPushScene, 0);
    EXPECT_EQ(game->hud().coinLabel()->getString(), "4321");
}

TEST_F(WordConnectRoutesTest, ARateUsPopupClosedByItsButtonLetsTheGameGoOn) {
    WordConnect* game = play(0, 2);
    solve();
    advance(WordConnect::kLevelCompleteDelay);
    tapNode(game->levelComplete()->continueButton());
    advance(WheelLevelComplete::kLeaveDelay + WheelLevelComplete::kRateUsDelay + 0.1f);
    ASSERT_TRUE(isRateUsPopup);
    // The game must still be waiting after this pause, and closing the real popup is what clears
    // isRateUsPopup.
    advance(2.0f);
    tapImage("rate_close_btn.png");
    advance(1.0f);
    EXPECT_FALSE(isRateUsPopup);
    ASSERT_EQ(runningScreen(), "WordConnect");
    EXPECT_EQ(screen()->level().option, "UNR") << "level 4";
    EXPECT_TRUE(qe::UserDefault::getInstance().getBoolForKey("FirstTimeRateUs"));
}

TEST_F(WordConnectRoutesTest, TheShortcutsOpenTheTypingGameAndTheSpinWheel) {
    WordConnect* game = play(0, 0);
    // AT is neither an answer nor a bonus word of this level. Three misses in a row come before
    // each tap on a shortcut.
    for (int i = 0; i < 3; ++i) trace("AT", 1.2f);
    advance(0.2f);
    tapNode(game->hud().part(HudPart::TypingShortcut));
    advance(1.0f + 0.4f + 0.3f + 0.1f);
    EXPECT_EQ(runningScreen(), "Typing");
    EXPECT_TRUE(isTyping);
    // Popping the scene directly skips the typing game's own way out, so the test resets isTyping
    // itself. The wheel game stayed underneath, which keeps the game pointer valid for the second
    // half.
    director().popScene();
    isTyping = false;
    frames(2);
    ASSERT_EQ(runningScreen(), "WordConnect");

    for (int i = 0; i < 3; ++i) trace("AT", 1.2f);
    advance(0.2f);
    tapNode(game->hud().part(HudPart::SpinShortcut));
    advance(0.4f + 1.0f + 0.6f);
    // The spin wheel opens over the game without replacing it: the push flag is set and its view
    // is found in the tree.
    EXPECT_EQ(isPushScene, 1);
    EXPECT_FALSE(findAll([](qe::Node* n) { return n->getTypeName() == "SpinView"; }).empty());
}

}  // namespace
}  // namespace qm
