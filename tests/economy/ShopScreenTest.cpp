/*
 * Opens the shop the two ways its callers do, as a layer on the running scene or as a pushed
 * scene, and checks payment and closing in both. A watched video adds 50 to the stored coins at
 * once, while the balance on screen follows later with the coin animation. isPushScene tells
 * whether the shop is up: it stays 1 through the slide out and falls to 0 when the shop has gone.
 * The caller's layer counts touches, so input that leaks through is noticed.
 */
#include "economy/ShopScreen.h"

#include <algorithm>

#include "engine/device/UserDefault.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/globals.h"
#include "support/GameTest.h"
#include "support/TouchCounter.h"

namespace qm::test {
namespace {

constexpr const char* kVideoButton = "free_video_button.png";

class ShopScreenTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        qe::UserDefault::getInstance().setIntegerForKey("globleCoin", 100);
        registerShopScreen();
        callerScene = qe::Scene::create();
        caller = TouchCounter::create();
        callerScene->addChild(caller);
        run(callerScene);
    }

    // As the main menu does (slid in from the left over 1.0 s), or as Word Battle does.
    void openShop(bool pushed) {
        const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find("ShopScreen");
        ASSERT_NE(entry, nullptr);
        // Set before opening, so that the shop is built with the same flag as when its real caller
        // opens it.
        isWordBattle = pushed;
        (pushed ? entry->push : entry->layer)();
        // Waits out the 1.0 s slide in, then drops the calls and sounds of the opening so tests
        // see only their own.
        advance(1.1f);
        kit->calls().clear();
        takeEffects();
    }
    // Searches by type and gives null when no shop is in the scene, which is how tests see that it
    // has closed.
    ShopScreen* shop() const {
        auto found = findAll([](qe::Node* n) { return dynamic_cast<ShopScreen*>(n) != nullptr; });
        return found.empty() ? nullptr : static_cast<ShopScreen*>(found.front());
    }
    int coins() { return qe::UserDefault::getInstance().getIntegerForKey("globleCoin"); }
    int adMobCalls(const std::string& name) {
        const auto& calls = kit->calls().recorded();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
            return c.name == name && !c.args.empty() && c.args[0].asString() == "rewarded";
        }));
    }
    // Runs frames until the coins change (the video's end), at most `seconds`.
    void waitForPayment(float seconds) {
        int before = coins();
        // At most 60 frames per second asked for, so 5 s is 300 frames. It stops on the frame that
        // pays, which makes that moment the zero for the animation times that follow.
        for (int i = 0; i < seconds * 60 && coins() == before; ++i) frames(1);
    }

    qe::Scene* callerScene = nullptr;
    TouchCounter* caller = nullptr;
};

TEST_F(ShopScreenTest, OpensAsALayerOrAsItsOwnScene) {
    struct Case {
        bool pushed;
        const char* backdrop;
        size_t stack;
    };
    for (const Case& c : {Case{false, "bg_blank.png", 1}, Case{true, "bg.png", 2}}) {
        SCOPED_TRACE(c.backdrop);
        openShop(c.pushed);
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(isPushScene, 1);
        EXPECT_NE(findByImage(c.backdrop), nullptr);
        EXPECT_EQ(director().getSceneStack().size(), c.stack);
        EXPECT_FLOAT_EQ(shop()->getPositionX(), 0);
        EXPECT_FLOAT_EQ(shop()->getPositionY(), 113);
        EXPECT_FLOAT_EQ(shop()->getScaleY(), Scale_XY);
        // A tap on the open shop must not reach the caller in either form.
        tap(384, 600);
        EXPECT_EQ(caller->touches, 0);
        back();
        advance(1.2f);
        EXPECT_EQ(isPushScene, 0);
    }
}

TEST_F(ShopScreenTest, OneVideoPaysOncePerOpening) {
    openShop(false);
    qe::Sprite* button = findByImage(kVideoButton);
    // Found by its text while that is still "100". The pointer is kept because the text changes
    // later.
    qe::Label* balance = findByText("100");
    qe::Sprite* coin = findByImage("coin_win.png");
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(coin, nullptr);
    tapNode(button);
    waitForPayment(5);
    // The stored coins are already 150 here, while the label still reads 100 until the animation
    // ends.
    ASSERT_EQ(coins(), 150);
    EXPECT_EQ(button->getOpacity(), ShopScreen::kSpentOpacity);

    // The coin shows after 0.5 s and lands; the balance changes with the sound at 1.5 s.
    EXPECT_FALSE(coin->isVisible());
    advance(0.7f);
    EXPECT_TRUE(coin->isVisible());
    EXPECT_EQ(balance->getString(), "100");
    // Drops earlier sounds, so that the check after the landing sees only the one played with the
    // new balance.
    takeEffects();
    // 1.7 s since the payment, past the landing at 1.5 s.
    advance(1.0f);
    EXPECT_FALSE(coin->isVisible());
    EXPECT_EQ(balance->getString(), "150");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"collect.mp3"});

    // Spent for this opening: taps ask for nothing, and stay spent.
    kit->calls().clear();
    tapNode(button);
    advance(5);
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(adMobCalls("AdMob.show"), 0);
    EXPECT_EQ(button->getOpacity(), ShopScreen::kSpentOpacity);

    // The next opening pays again.
    back();
    advance(1.2f);
    openShop(false);
    tapNode(findByImage(kVideoButton));
    waitForPayment(5);
    // 150 from the first opening plus 50 from this one.
    EXPECT_EQ(coins(), 200);
}

TEST_F(ShopScreenTest, NoRewardLeavesTheButtonArmed) {
    struct Case {
        const char* name;
        bool available;
        qe::VideoOutcome outcome;
    };
    const Case cases[] = {
        {"skipped", true, qe::VideoOutcome::Skipped},
        {"failed", true, qe::VideoOutcome::Failed},
        {"no video", false, qe::VideoOutcome::Completed},
    };
    // Opened once for all rows: each tap works only if the row before it left the button armed.
    openShop(false);
    qe::Sprite* button = findByImage(kVideoButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit->setVideoAvailable(c.available);
        kit->setNextOutcome(c.outcome);
        kit->calls().clear();
        tapNode(button);
        advance(5);
        EXPECT_EQ(coins(), 100);
        EXPECT_EQ(button->getOpacity(), 255);
        EXPECT_EQ(adMobCalls("AdMob.show"), c.available ? 1 : 0);
        if (!c.available) {
            // With no video ready, the tap asks for one to be loaded, once.
            EXPECT_EQ(adMobCalls("AdMob.cache"), 1);
        }
    }
}

TEST_F(ShopScreenTest, ClosesByButtonOrBackKey) {
    struct Case {
        const char* name;
        bool pushed;
        bool backKey;
    };
    const Case cases[] = {
        {"layer, close button", false, false},
        {"layer, back key", false, true},
        {"scene, close button", true, false},
        {"scene, back key", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openShop(c.pushed);
        if (c.backKey)
            back();
        else
            tapNode(findByImage("close_button.png"));
        // 0.8 s is inside the slide out and the 1.2 s reached below is past it, so the shop must
        // still exist now and be gone then.
        advance(0.8f);
        EXPECT_EQ(isPushScene, 1);  // still sliding out
        EXPECT_NE(shop(), nullptr);
        advance(0.4f);
        EXPECT_EQ(isPushScene, 0);
        EXPECT_EQ(director().getSceneStack().size(), 1u);
        // The caller is the same scene object as before, whether the shop was a layer on it or a
        // scene above it.
        EXPECT_EQ(director().getRunningScene(), callerScene);
        EXPECT_EQ(shop(), nullptr);
        // The tap on the close button and the slide out let nothing through to the caller.
        EXPECT_EQ(caller->touches, 0);
    }
}

TEST_F(ShopScreenTest, BackKeyIgnoredUnlessTheShopIsUp) {
    openShop(false);
    // Cleared by hand while the shop is still in the scene, to show that the back key goes by this
    // flag.
    isPushScene = 0;
    back();
    // Longer than the 1.2 s a close needs, so a shop that had begun to leave would be gone.
    advance(1.5f);
    EXPECT_NE(shop(), nullptr);
}

}  // namespace
}  // namespace qm::test
