#include "games/wheel/WordConnect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "games/wheel/BonusJarPopup.h"
#include "games/wheel/FreeCoinsPopup.h"
#include "games/wheel/WheelGameFixture.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/globals.h"

namespace qm {
namespace {

using test::WheelGameFixture;

class WordConnectTest : public WheelGameFixture {
  protected:
    // Hides the fixture's play() in order to keep the pointer, which part() needs while another
    // scene is on top. A second call points game_ at the new game.
    WordConnect* play(int episode, int level) {
        game_ = WheelGameFixture::play(episode, level);
        return game_;
    }
    // Parts of the screen under test, also while another scene is pushed over it.
    qe::Sprite* part(HudPart which) const { return game_->hud().part(which); }
    void tapPart(HudPart which) { tapNode(part(which)); }
    // Looks for the exact file name anywhere in the list; order and repeats don't matter.
    bool played(const std::vector<std::string>& effects, const std::string& file) const {
        return std::find(effects.begin(), effects.end(), file) != effects.end();
    }
    // A word on the "TAE" wheel that is neither an answer nor a bonus word.
    void traceWrong() { trace("AT", 1.2f); }
    // The shortcuts move sideways, so x alone tells whether one is parked or out.
    float x(HudPart which) const { return part(which)->getPositionX(); }

    // Null until play() has run, so part(), tapPart() and x() must not be used before it.
    WordConnect* game_ = nullptr;
};

TEST_F(WordConnectTest, ABonusWordCountsOnceAndIsAWrongWordTheSecondTime) {
    WordConnect* game = play(0, 0);
    takeEffects();
    trace("EAT");
    EXPECT_TRUE(played(takeEffects(), "bones.mp3"));
    EXPECT_EQ(extraWordCount, 1);
    // The count is kept twice, in the global and in the saved value, and both must move together.
    EXPECT_EQ(qe::UserDefault::getInstance().getIntegerForKey("globleExtraWord"), 1);
    EXPECT_NE(game->bonusLabel(0)->getOpacity(), 0);
    EXPECT_EQ(game->wrongStreak(), 0);
    // The same word again earns nothing and starts the streak of wrong words at 1.
    trace("EAT");
    EXPECT_TRUE(played(takeEffects(), "wrong_item.mp3"));
    EXPECT_EQ(extraWordCount, 1);
    EXPECT_EQ(game->wrongStreak(), 1);
}

TEST_F(WordConnectTest, AFoundAnswerTracedAgainPulsesAndDoesNotCount) {
    WordConnect* game = play(0, 2);  // HAT, WHAT, THAW
    trace("HAT");
    takeEffects();
    // No time is allowed after this trace, so the pulse is still running when the actions are
    // counted below.
    trace("HAT", 0);
    EXPECT_EQ(game->foundCount(), 1);
    EXPECT_EQ(game->wrongStreak(), 0) << "a found answer is not a wrong word";
    EXPECT_FALSE(played(takeEffects(), "tap_dumbbell.mp3"));
    EXPECT_GT(game->answerLetter(0, 0)->getNumberOfRunningActions(), 0u);
    advance(1.2f);
    // The pulse must end at the scale it began with, or each repeat would leave the letter a
    // different size.
    EXPECT_FLOAT_EQ(game->answerLetter(0, 0)->getScaleY(), Scale_XY);
}

TEST_F(WordConnectTest, TheThirdWrongWordOffersTypingThenSpinOneAtATimeForTenSeconds) {
    WordConnect* game = play(0, 0);
    traceWrong();
    traceWrong();
    EXPECT_EQ(x(HudPart::TypingShortcut), kTypingPark.x);
    traceWrong();
    advance(0.2f);
    EXPECT_EQ(x(HudPart::TypingShortcut), kTypingOut.x);
    EXPECT_EQ(x(HudPart::SpinShortcut), kSpinPark.x);
    // Three more wrong words would be enough for another offer, but the typing shortcut is still
    // out, so the spin shortcut stays parked.
    for (int i = 0; i < 3; ++i) traceWrong();
    EXPECT_EQ(x(HudPart::SpinShortcut), kSpinPark.x) << "never two shortcuts at once";
    advance(WheelShortcuts::kOutSeconds);
    EXPECT_EQ(x(HudPart::TypingShortcut), kTypingPark.x);
    // The streak is back to 0 once the offer has gone, so it takes three new wrong words to bring
    // the spin shortcut.
    EXPECT_EQ(game->wrongStreak(), 0);
    for (int i = 0; i < 3; ++i) traceWrong();
    advance(0.2f);
    EXPECT_EQ(x(HudPart::SpinShortcut), kSpinOut.x);
    EXPECT_EQ(x(HudPart::TypingShortcut), kTypingPark.x);
}

TEST_F(WordConnectTest, TheTypingShortcutPushesTheGameAndTheCoinsRefreshWhenItEnds) {
    play(0, 0);
    for (int i = 0; i < 3; ++i) traceWrong();
    advance(0.2f);
    tapPart(HudPart::TypingShortcut);
    // The flag is set by the tap itself, well before the typing screen appears.
    EXPECT_TRUE(isTyping);
    advance(1.0f + 0.4f + 0.3f);
    EXPECT_EQ(standIns.count("Typing"), 1);
    EXPECT_EQ(x(HudPart::TypingShortcut), kTypingPark.x);
    // The coins change while the game is covered. The label must pick up the new amount within two
    // frames of the game's return.
    setCoins(1234);
    isTyping = false;
    director().popScene();
    frames(2);
    EXPECT_EQ(game_->hud().coinLabel()->getString(), "1234");
}

TEST_F(WordConnectTest, TheSpinShortcutSlidesTheWheelInOverHalfASecond) {
    play(0, 0);
    // The first three wrong words bring out the typing shortcut and the next three bring nothing,
    // because it is still showing. The spin shortcut needs three more after it has left.
    for (int i = 0; i < 6; ++i) traceWrong();
    advance(WheelShortcuts::kOutSeconds);  // the typing offer comes and goes
    for (int i = 0; i < 3; ++i) traceWrong();
    advance(0.2f);
    ASSERT_EQ(x(HudPart::SpinShortcut), kSpinOut.x);
    tapPart(HudPart::SpinShortcut);
    EXPECT_EQ(isPushScene, 1);
    advance(0.4f + 1.0f);
    ASSERT_EQ(standIns.count("SpinView"), 1);
    qe::Node* spin = director().getRunningScene()->getChildByName("SpinStandIn");
    ASSERT_NE(spin, nullptr);
    // Just over the half second the slide takes, so the view must have reached its final place.
    advance(0.55f);
    EXPECT_EQ(spin->getPosition(), qe::Vec2(0, 113));
}

TEST_F(WordConnectTest, AHintRevealingTheLastLetterCompletesTheAnswerWithItsEffects) {
    WordConnect* game = play(0, 2);  // HAT first
    const int before = coins();
    for (int press = 0; press < 2; ++press) {
        tapPart(HudPart::Hint);
        advance(1.5f);
        // A letter shown by a hint has opacity 254, a letter of a found answer 255 and a hidden
        // one 0. Tests must compare exact values, as 254 and 255 look alike on screen.
        EXPECT_EQ(game->answerLetter(0, press)->getOpacity(), 254) << press;
    }
    EXPECT_EQ(game->answerLetter(0, 2)->getOpacity(), 0);
    EXPECT_FALSE(game->isFound(0));
    takeEffects();
    tapPart(HudPart::Hint);
    // The third letter completes HAT at once, before any animation has run. The sounds and the
    // change from 254 to 255 follow later.
    EXPECT_TRUE(game->isFound(0));
    EXPECT_EQ(game->foundCount(), 1);
    // The hint that completes the answer costs as much as the others.
    EXPECT_EQ(coins(), before - 3 * WordConnect::kHintCost);
    advance(1.5f);
    const auto effects = takeEffects();
    EXPECT_TRUE(played(effects, "tap_dumbbell.mp3"));
    EXPECT_TRUE(played(effects, "particle_SFX.mp3"));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(game->answerLetter(0, j)->getOpacity(), 255) << j;
    tapPart(HudPart::Hint);
    EXPECT_EQ(game->answerLetter(1, 0)->getOpacity(), 254) << "the next hint goes to WHAT";
}

TEST_F(WordConnectTest, FiftyCoinsBuyAHintAndFortyNineOpenTheShop) {
    struct Case {
        int coins;
        bool bought;
    };
    // The edge of the price: 50 coins buy the letter and leave 0, while 49 stay untouched and open
    // the shop instead.
    for (const Case c : {Case{50, true}, Case{49, false}}) {
        setCoins(c.coins);
        WordConnect* game = play(0, 2);
        tapPart(HudPart::Hint);
        advance(0.5f);
        EXPECT_EQ(game->answerLetter(0, 0)->getOpacity(), c.bought ? 254 : 0) << c.coins;
        EXPECT_EQ(coins(), c.bought ? 0 : 49) << c.coins;
        EXPECT_EQ(standIns.count("ShopScreen"), c.bought ? 0 : 1) << c.coins;
        EXPECT_EQ(isPushScene, c.bought ? 0 : 1) << c.coins;
        // Cleared so that the next round counts its own screens and starts without a pushed scene.
        standIns.shown.clear();
        isPushScene = 0;
    }
}

TEST_F(WordConnectTest, TheJarPaysFiftyThenAHundredAtTenWithCarryOver) {
    // Global and saved value are seeded alike. One bonus word then makes 5, which fills the first
    // jar.
    extraWordCount = 4;
    qe::UserDefault::getInstance().setIntegerForKey("globleExtraWord", 4);
    WordConnect* game = play(0, 0);
    trace("EAT");
    ASSERT_EQ(extraWordCount, 5);
    tapPart(HudPart::Jar);
    ASSERT_NE(game->jarPopup(), nullptr);
    // A full jar can only be collected: the close button is hidden until the reward is taken.
    EXPECT_TRUE(game->jarPopup()->collectButton()->isVisible());
    EXPECT_FALSE(game->jarPopup()->closeButton()->isVisible());
    const int before = coins();
    tapNode(game->jarPopup()->collectButton());
    EXPECT_EQ(coins(), before + 50);
    // 5 - 5 leaves 0, and the next jar needs 10.
    EXPECT_EQ(extraWordCount, 0);
    EXPECT_EQ(extraWordBaseCount, 10);
    // The coins are paid at once, but the label gets time to catch up.
    advance(2.0f);
    EXPECT_EQ(game->hud().coinLabel()->getString(), std::to_string(before + 50));

    // One more than the 10 needed: the jar pays 100, which makes 150 in all, carries 11 - 10 = 1
    // over and raises the target to 15.
    extraWordCount = 11;
    qe::UserDefault::getInstance().setIntegerForKey("globleExtraWord", 11);
    tapPart(HudPart::Jar);
    tapNode(game->jarPopup()->collectButton());
    EXPECT_EQ(coins(), before + 150);
    EXPECT_EQ(extraWordCount, 1);
    EXPECT_EQ(extraWordBaseCount, 15);
    EXPECT_EQ(qe::UserDefault::getInstance().getIntegerForKey("globleExtraWord"), 1);
    EXPECT_EQ(qe::UserDefault::getInstance().getIntegerForKey("globleExtraWordBase"), 15);
    advance(2.0f);

    tapPart(HudPart::Jar);
    ASSERT_NE(game->jarPopup(), nullptr);
    EXPECT_FALSE(game->jarPopup()->collectButton()->isVisible()) << "1 of 15: not full";
    tapNode(game->jarPopup()->closeButton());
    // Closing resets the pointer to null, and an unfilled jar pays nothing.
    EXPECT_EQ(game->jarPopup(), nullptr);
    EXPECT_EQ(coins(), before + 150);
}

TEST_F(WordConnectTest, TheJarPopupSwallowsTapsAndTheBackKeyWhileItShows) {
    WordConnect* game = play(0, 0);
    tapPart(HudPart::Jar);
    ASSERT_NE(game->jarPopup(), nullptr);
    back();
    EXPECT_EQ(standIns.count("PauseGame"), 0);
    tapPart(HudPart::Hint);
    EXPECT_EQ(game->answerLetter(0, 0)->getOpacity(), 0) << "the hint under the popup";
    // Once the popup is gone, the same key opens the pause menu, so it was the popup that held it
    // back.
    tapNode(game->jarPopup()->cornerClose());
    back();
    EXPECT_EQ(standIns.count("PauseGame"), 1);
    EXPECT_EQ(whichLevel, 0);
}

TEST_F(WordConnectTest, FreeCoinsPayFiftyForAWatchedVideoAndOfferTheButtonAgainOtherwise) {
    struct Case {
        const char* what;
        bool available;
        qe::VideoOutcome outcome;
        int paid;
    };
    // The last case would complete if a video played. It pays nothing because none is available,
    // so the outcome alone must not earn coins.
    const Case cases[] = {
        {"watched", true, qe::VideoOutcome::Completed, 50},
        {"skipped", true, qe::VideoOutcome::Skipped, 0},
        {"no video", false, qe::VideoOutcome::Completed, 0},
    };
    for (const Case& c : cases) {
        kit->setVideoAvailable(c.available);
        kit->setNextOutcome(c.outcome);
        WordConnect* game = play(0, 0);
        const int before = coins();
        tapPart(HudPart::FreeCoins);
        ASSERT_NE(game->freeCoinsPopup(), nullptr) << c.what;
        // The button is set to 254 while the offer is open and returns to 255 in all three cases,
        // paid or not.
        EXPECT_EQ(part(HudPart::FreeCoins)->getOpacity(), 254) << c.what;
        advance(0.5f);
        tapNode(game->freeCoinsPopup()->watchButton());
        advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.5f);
        EXPECT_EQ(coins(), before + c.paid) << c.what;
        EXPECT_EQ(part(HudPart::FreeCoins)->getOpacity(), 255) << c.what;
        advance(2.5f);
        EXPECT_EQ(game->hud().coinLabel()->getString(), std::to_string(before + c.paid)) << c.what;
    }
}

TEST_F(WordConnectTest, TheCoinCounterSlidesTheShopInOverHalfASecond) {
    play(0, 0);
    tapPart(HudPart::CoinCounter);
    EXPECT_EQ(isPushScene, 1);
    advance(0.4f);
    ASSERT_EQ(standIns.count("ShopScreen"), 1);
    qe::Node* shop = director().getRunningScene()->getChildByName("ShopStandIn");
    ASSERT_NE(shop, nullptr);
    advance(0.55f);
    EXPECT_EQ(shop->getPosition(), qe::Vec2(0, 113));
    tapPart(HudPart::Hint);
    EXPECT_EQ(screen()->answerLetter(0, 0)->getOpacity(), 0) << "the game waits for the shop";
    setCoins(777);
    // Clearing isPushScene ends the wait for the shop. One frame later the label shows the amount
    // set in the meantime.
    isPushScene = 0;
    frames(1);
    EXPECT_EQ(screen()->hud().coinLabel()->getString(), "777");
}

TEST_F(WordConnectTest, TheBackKeyAndTouchesWaitForTheLettersToLand) {
    whichLevel = 0;
    whichSubLevel = 0;
    // Started with run() rather than play(), so that the key and the tap arrive while the letters
    // are still on their way.
    run(WordConnect::createScene());
    back();
    tapNode(screen()->hud().part(HudPart::Hint));
    EXPECT_EQ(standIns.count("PauseGame"), 0);
    EXPECT_EQ(screen()->answerLetter(0, 0)->getOpacity(), 0);
    advance(1.0f);
    back();
    // The count is 1 and not 2: the early key press was dropped, not kept for later.
    EXPECT_EQ(standIns.count("PauseGame"), 1);
    EXPECT_EQ(isPushScene, 1);
}

}  // namespace
}  // namespace qm
