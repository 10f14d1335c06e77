/*
 * Drives the prize wheel panel with taps, the back key and simulated time, and checks stored spins
 * and coins, labels, sounds and the isPushScene flag. A test usually calls open() to store a spin
 * count and 1000 coins and let the panel slide in, then spinToPopup() to reach the prize popup and
 * collect() to take the prize, in that order. The checks read three places: nodes found by image
 * name or text, the UserDefault store, and the calls recorded by the simulated kit. Time moves
 * through advance() and frames(), so the waits must match the panel's own animation lengths.
 */
#include "economy/SpinView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/Screens.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm {
namespace {

constexpr const char* kSpinButton = "spin_stand_6.png";
constexpr const char* kFreeSpinButton = "free_spin_button.png";
constexpr const char* kBackButton = "spin_back_button.png";
// From the press until every popup element has popped in.
constexpr float kPressToCollect = 6.5f + 1.3f;

class SpinViewTest : public test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The base SetUp runs first. The screens must be registered before open() can look up
        // "SpinView", and the empty scene gives the panel something to be laid over.
        Scale_XY = 0.76f;
        registerScreens();
        runEmptyScene();
    }

    qe::UserDefault& store() { return qe::UserDefault::getInstance(); }
    int coins() { return store().getIntegerForKey("globleCoin"); }
    int spins() { return store().getIntegerForKey("globleSpin"); }

    // Opens the panel the way the letter-wheel games do and lets it slide in.
    void open(int storedSpins) {
        // Both values are stored before the layer is opened, because the panel corrects and shows
        // the spin count on opening. The 1000 coins are the base of the totals the tests expect.
        store().setIntegerForKey("globleSpin", storedSpins);
        store().setIntegerForKey("globleCoin", 1000);
        const qe::ScreenEntry* entry = qe::ScreenRegistry::getInstance().find("SpinView");
        ASSERT_TRUE(entry && entry->layer);
        entry->layer();
        advance(0.6f);
        // An ASSERT in a helper returns from the helper only, so the test goes on after a failure
        // here and may then use a null panel.
        ASSERT_NE(panel(), nullptr);
    }
    // Searches the node tree on each call, so the result follows the panel's life: null before it
    // is opened and again once it has been removed. The cast needs no check because the filter has
    // already matched the type.
    SpinView* panel() const {
        auto found = findAll([](qe::Node* n) { return dynamic_cast<SpinView*>(n) != nullptr; });
        return found.empty() ? nullptr : static_cast<SpinView*>(found.front());
    }
    qe::Sprite* image(const char* name) const { return findByImage(name); }
    bool popupShows() const { return image("clam_popup.png") != nullptr; }
    std::string coinLabel() const {
        // Relies on the label being the first child of the coin button. The cast is unchecked, so
        // a child added before the label would break it.
        return static_cast<qe::Label*>(image("main_coin_button.png")->getChildren().front())
            ->getString();
    }
    // The prize under the pointer: sector k lies 60·k degrees clockwise of it at rotation 0.
    int prizeUnderPointer() const {
        // Turning the wheel clockwise by r brings the sector that lay 360 - r degrees clockwise
        // under the pointer. At rotation 300 that is 60 / 60, sector 1. At rotation 0 the division
        // gives 6, which the % 6 turns into sector 0. Rounding absorbs small float errors in the
        // angle.
        float rotation = std::fmod(image("spin_stand_1.png")->getRotation(), 360.0f);
        int sector = static_cast<int>(std::lround((360.0f - rotation) / 60.0f)) % 6;
        return kSpinPrizes[sector].coins;
    }
    // Counts shows from both ad networks, whichever was picked. The record keeps growing during a
    // test, so callers compare with an earlier count or clear the record first.
    int videosShown() const {
        const auto& calls = kit->calls().recorded();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const auto& c) {
            return c.name == "AdMob.show" || c.name == "UnityAds.show";
        }));
    }
    // A spin from the press until the popup can be tapped.
    void spinToPopup() {
        tapNode(image(kSpinButton));
        advance(kPressToCollect);
        ASSERT_TRUE(popupShows());
    }
    // The close button of the popup, then until the spin button is free again.
    int collect() {
        // The coins are read again right after the tap, before the wait, so the returned amount is
        // what the tap itself stored and not something paid later by an animation.
        int before = coins();
        tapNode(image("close_button.png"));
        int paid = coins() - before;
        advance(0.6f);
        return paid;
    }
};

// A stored count below 1 is raised to 1, both in the store and on the label, while 1 and 3 stay as
// they are. Each case closes the panel fully so that the next one opens a new panel.
TEST_F(SpinViewTest, OpeningWithoutSpinsGivesOne) {
    struct Case {
        int stored, shown;
    };
    for (Case c : {Case{0, 1}, Case{-2, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.stored);
        open(c.stored);
        EXPECT_EQ(spins(), c.shown);
        EXPECT_NE(findByText(std::to_string(c.shown) + " SPIN LEFT"), nullptr);
        back();
        advance(2);
        ASSERT_EQ(panel(), nullptr);
    }
}

// No frame runs between replaceScene() and layer(), so the panel is requested during the change of
// scenes. It must end up in the new scene, at its resting place, and not vanish with the old one.
TEST_F(SpinViewTest, LayerGoesOverTheScreenOpenedInTheSameFrame) {
    qe::Scene* opened = qe::Scene::create();
    director().replaceScene(opened);
    qe::ScreenRegistry::getInstance().find("SpinView")->layer();
    advance(0.6f);
    ASSERT_EQ(director().getRunningScene(), opened);
    ASSERT_NE(panel(), nullptr);
    EXPECT_NEAR(panel()->getPositionX(), 0, 1e-3);
    EXPECT_EQ(panel()->getPositionY(), 113);
    EXPECT_EQ(isPushScene, 1);
}

// Steps through one spin in frames at 60 per second, checking just before and just after a sound
// or the popup is due. Since takeEffects() also empties the list, each check sees only the sounds
// since the previous one.
TEST_F(SpinViewTest, SpinTimeline) {
    open(3);
    takeEffects();
    // Only the touch-down is sent: the spin is taken and the tap sound played on the press,
    // without waiting for the release.
    down(image(kSpinButton)->getWorldBoundingBox().midX(),
         image(kSpinButton)->getWorldBoundingBox().midY());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"spin_tap.mp3"});
    EXPECT_EQ(spins(), 2);
    EXPECT_NE(findByText("2 SPIN LEFT"), nullptr);
    frames(56);  // 0.95 s after the press
    EXPECT_TRUE(takeEffects().empty());
    frames(6);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"spinaudio.mp3"});
    // By now 362 frames have passed, about 6 s, and the win sound has come before the popup.
    frames(300);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"game_win_star_3.mp3"});
    frames(22);  // 6.4 s
    EXPECT_FALSE(popupShows());
    // This makes 394 frames, about 6.57 s, just past the 6.5 s at which the popup is due.
    frames(10);
    EXPECT_TRUE(popupShows());
    // The popup is up but its prize label still has scale 0. That is why kPressToCollect adds
    // another 1.3 s before anything in the popup is tapped.
    EXPECT_EQ(findByText(std::to_string(kSpinPrizes[panel()->prizeIndex()].coins))->getScale(), 0);
}

// Plays 240 spins and compares each payout with the sector the wheel visibly stopped on, then
// checks how often each prize came up. The seed is set before the panel opens so that the run can
// be repeated.
TEST_F(SpinViewTest, SeededSpinsPayTheSectorUnderThePointer) {
    constexpr int kSpins = 240;
    qe::seedRandomSources(7);
    open(kSpins);
    std::map<int, int> paid;
    for (int i = 0; i < kSpins; ++i) {
        spinToPopup();
        // The prize is read from the wheel before collect(), so the expected amount does not
        // depend on the panel's own prizeIndex().
        int shown = prizeUnderPointer();
        int coinsPaid = collect();
        ASSERT_EQ(coinsPaid, shown) << "spin " << i;
        ++paid[coinsPaid];
    }
    EXPECT_EQ(spins(), 0);
    // Expected 40 each for 15, 25 and 50 and 120 for 75 (binomial spread about 6 and 8).
    for (int prize : {15, 25, 50}) {
        // The limits lie three spreads from the expected count: 40 ± 18 here, and 120 ± 24 for the
        // prize of 75.
        EXPECT_GE(paid[prize], 22) << prize;
        EXPECT_LE(paid[prize], 58) << prize;
    }
    EXPECT_GE(paid[75], 96);
    EXPECT_LE(paid[75], 144);
    // The prizes of 100 and 150 must not come up at all. Indexing a std::map with an absent key
    // yields 0, so these lines need no look-up first, and the sum below rules out a payout of some
    // other amount.
    EXPECT_EQ(paid[100], 0);
    EXPECT_EQ(paid[150], 0);
    EXPECT_EQ(paid[15] + paid[25] + paid[50] + paid[75], kSpins);
}

TEST_F(SpinViewTest, CollectPaysOnceAndTheCounterCatchesUp) {
    open(1);
    spinToPopup();
    int prize = kSpinPrizes[panel()->prizeIndex()].coins;
    takeEffects();
    // The position is kept because the popup, and the button with it, is gone after collect(). The
    // later tap needs the same spot.
    qe::Vec2 close = image("close_button.png")->getWorldBoundingBox().origin;
    EXPECT_EQ(collect(), prize);
    EXPECT_FALSE(popupShows());
    // The store already holds the prize, but 0.6 s after the tap the label still shows the old
    // amount. It catches up within the next 1.3 s.
    EXPECT_EQ(coinLabel(), "1000");
    advance(1.3f);
    EXPECT_EQ(coinLabel(), std::to_string(1000 + prize));
    auto effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "collect.mp3"), 1);
    // Taps where the close button was, 5 units inside its corner. A second payment would show in
    // the coin total two seconds later.
    tap(close.x + 5, close.y + 5);
    advance(2);
    EXPECT_EQ(coins(), 1000 + prize);
}

// A video watched to the end pays the doubled amount from the prize table. Skipped, failed or
// unavailable, it still pays the plain prize, so a prize of 75 leaves 1075 coins.
TEST_F(SpinViewTest, DoublingVideo) {
    struct Case {
        const char* name;
        bool available;
        qe::VideoOutcome outcome;
        bool doubled;
    };
    const Case cases[] = {
        {"watched", true, qe::VideoOutcome::Completed, true},
        {"skipped", true, qe::VideoOutcome::Skipped, false},
        {"failed", true, qe::VideoOutcome::Failed, false},
        // The prize is the player's even when no video can be shown.
        {"no video", false, qe::VideoOutcome::Completed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(1);
        spinToPopup();
        // Taken while the panel exists, since panel() is null once the case has closed it. The
        // reference points into the prize table and not into the panel.
        const SpinPrize& prize = kSpinPrizes[panel()->prizeIndex()];
        kit->setVideoAvailable(c.available);
        kit->setNextOutcome(c.outcome);
        tapNode(image("clam_video_button.png"));
        EXPECT_FALSE(popupShows());
        advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.5f);
        int expected = 1000 + (c.doubled ? prize.doubled : prize.coins);
        EXPECT_EQ(coins(), expected);
        // The extra time lets the coin label finish counting, and the second look at the store
        // shows that nothing more was paid meanwhile.
        advance(2);
        EXPECT_EQ(coinLabel(), std::to_string(expected));
        EXPECT_EQ(coins(), expected);
        // The kit is shared by the cases, so availability is put back for the next one.
        kit->setVideoAvailable(true);
        back();
        advance(2);
        ASSERT_EQ(panel(), nullptr);
    }
}

TEST_F(SpinViewTest, NoNewSpinWhileTheDoublingVideoIsPending) {
    // A video that fails only after a while, without covering the game meanwhile.
    kit->setVideoSeconds(5);
    kit->setNextOutcome(qe::VideoOutcome::Failed);
    open(3);
    spinToPopup();
    int prize = kSpinPrizes[panel()->prizeIndex()].coins;
    tapNode(image("clam_video_button.png"));
    // One second into the five the video takes, its outcome is still open. Neither a spin nor a
    // free spin may start now: the count stays at 2, that is 3 less the first spin, and the free
    // spin button is not used up.
    advance(1);
    tapNode(image(kSpinButton));
    tapNode(image(kFreeSpinButton));
    EXPECT_EQ(spins(), 2);
    EXPECT_EQ(image(kFreeSpinButton)->getOpacity(), 255);
    // 5.5 s after the video was asked for, the failure has arrived. It pays the plain prize and
    // frees the spin button, so the next tap takes the count from 2 to 1.
    advance(4.5f);
    EXPECT_EQ(coins(), 1000 + prize);
    tapNode(image(kSpinButton));
    EXPECT_EQ(spins(), 1);
}

TEST_F(SpinViewTest, LastSpinDimsTheButtonUntilAFreeSpin) {
    open(1);
    spinToPopup();
    EXPECT_NE(findByText("0 SPIN LEFT"), nullptr);
    EXPECT_EQ(image(kSpinButton)->getOpacity(), 100);
    collect();
    // Drops the sounds of the finished spin, so that a tap sound counted below could only come
    // from the dimmed button.
    takeEffects();
    tapNode(image(kSpinButton));
    advance(1);
    auto effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "spin_tap.mp3"), 0);
    EXPECT_EQ(spins(), 0);

    // A skipped video gives no spin and leaves the free spin button at full opacity, so it can be
    // tried again. The outcome holds for one video only: the next one completes without being told
    // to.
    kit->setNextOutcome(qe::VideoOutcome::Skipped);
    tapNode(image(kFreeSpinButton));
    advance(qe::SimulatedKit::kDefaultVideoSeconds + 2);
    EXPECT_EQ(spins(), 0);
    EXPECT_EQ(image(kFreeSpinButton)->getOpacity(), 255);

    tapNode(image(kFreeSpinButton));
    advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.5f);
    EXPECT_EQ(spins(), 1);
    EXPECT_NE(findByText("1 SPIN LEFT"), nullptr);
    EXPECT_EQ(image(kSpinButton)->getOpacity(), 255);
    EXPECT_EQ(image(kFreeSpinButton)->getOpacity(), 100);
    // The button stays dimmed after a spin has been granted, and the tap below must not ask for
    // another video.
    advance(2);
    EXPECT_EQ(image(kFreeSpinButton)->getOpacity(), 100);

    int shown = videosShown();
    tapNode(image(kFreeSpinButton));
    advance(qe::SimulatedKit::kDefaultVideoSeconds + 1.5f);
    EXPECT_EQ(videosShown(), shown);
    EXPECT_EQ(spins(), 1);
    spinToPopup();
}

TEST_F(SpinViewTest, ASecondFreeSpinTapAsksForNoSecondVideo) {
    struct Case {
        const char* name;
        bool waitForTheVideo;
    };
    for (Case c : {Case{"in the same frame", false}, Case{"while the video shows", true}}) {
        SCOPED_TRACE(c.name);
        open(1);
        // The box is measured once so that press() can send touches straight to the dispatcher,
        // with no frame of its own in between. In the first case both presses therefore fall in
        // the same frame.
        const qe::Rect box = image(kFreeSpinButton)->getWorldBoundingBox();
        auto press = [&] {
            dispatcher().touchBegan({box.midX(), box.midY()});
            dispatcher().touchEnded({box.midX(), box.midY()});
        };
        const int shown = videosShown();
        press();
        if (c.waitForTheVideo) {
            advance(1);
            ASSERT_TRUE(kit->isPresenting());
        }
        press();
        advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.5f);
        // Two presses give one more video and one more spin: 1 + 1 = 2.
        EXPECT_EQ(videosShown(), shown + 1);
        EXPECT_EQ(spins(), 2);
        back();
        advance(2);
        ASSERT_EQ(panel(), nullptr);
    }
}

// The one free spin is counted per opening of the panel: after closing and opening again the
// button is bright and grants another.
TEST_F(SpinViewTest, FreeSpinComesBackWithTheNextOpening) {
    open(3);
    tapNode(image(kFreeSpinButton));
    advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.5f);
    EXPECT_EQ(spins(), 4);
    back();
    advance(2);
    open(4);
    EXPECT_EQ(image(kFreeSpinButton)->getOpacity(), 255);
    tapNode(image(kFreeSpinButton));
    advance(qe::SimulatedKit::kDefaultVideoSeconds + 0.5f);
    EXPECT_EQ(spins(), 5);
}

TEST_F(SpinViewTest, FreeSpinWithoutVideoAsksAdMobToLoad) {
    open(1);
    kit->setVideoAvailable(false);
    // Cleared so that a cache request found below stems from the tap and not from opening the
    // panel.
    kit->calls().clear();
    tapNode(image(kFreeSpinButton));
    advance(2);
    EXPECT_EQ(videosShown(), 0);
    const auto& calls = kit->calls().recorded();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& c) { return c.name == "AdMob.cache"; }));
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(image(kFreeSpinButton)->getOpacity(), 255);
}

// The spin is used up, 3 to 2, but no prize is paid, no popup appears and no win sound follows. At
// 6.2 s the popup is due only 0.3 s later, while the panel is still sliding out.
TEST_F(SpinViewTest, BackKeyDuringASpinPaysNothing) {
    // Early in the turn, and late enough that the popup would be due during the slide-out.
    for (float pressedAt : {0.5f, 3.0f, 6.2f}) {
        SCOPED_TRACE(pressedAt);
        open(3);
        tapNode(image(kSpinButton));
        advance(pressedAt);
        back();
        // Drops what was heard before the key press. In the 6.2 s case that includes the win
        // sound, which would spoil the count below.
        takeEffects();
        // Checks after each frame, because a popup that came and went would escape a single check
        // at the end. It stops when the panel is gone, after 3 s at the latest.
        for (int frame = 0; frame < 180 && panel(); ++frame) {
            frames(1);
            ASSERT_FALSE(popupShows());
        }
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(isPushScene, 0);
        EXPECT_EQ(coins(), 1000);
        EXPECT_EQ(spins(), 2);
        auto effects = takeEffects();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "game_win_star_3.mp3"), 0);
        EXPECT_TRUE(dispatcher().isEnabled());
    }
}

// The flag is cleared only when the panel has gone: between 1.4 and 1.6 s after the back key,
// between 0.9 and 1.1 s after the back button. Touches are off until then.
TEST_F(SpinViewTest, ClosingClearsIsPushScene) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        open(3);
        ASSERT_EQ(isPushScene, 1);
        if (byKey)
            back();
        else
            tapNode(image(kBackButton));
        EXPECT_FALSE(dispatcher().isEnabled());
        advance(byKey ? 1.4f : 0.9f);
        EXPECT_EQ(isPushScene, 1);
        advance(0.2f);
        EXPECT_EQ(isPushScene, 0);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_TRUE(dispatcher().isEnabled());
    }
}

TEST_F(SpinViewTest, BackButtonWaitsForTheSlideInAndTheSpinSounds) {
    store().setIntegerForKey("globleSpin", 3);
    // Opened by hand because open() would wait out the slide-in, and the first tap must fall in
    // the middle of it.
    qe::ScreenRegistry::getInstance().find("SpinView")->layer();
    advance(0.3f);
    tapNode(image(kBackButton));
    advance(0.3f);
    tapNode(image(kSpinButton));
    advance(3);
    tapNode(image(kBackButton));
    // Waits out the rest of the spin, 7.8 - 3 = 4.8 s. The popup appearing shows that the back
    // button was ignored while the wheel turned.
    advance(kPressToCollect - 3);
    EXPECT_TRUE(popupShows());
    EXPECT_EQ(isPushScene, 1);
    collect();
    tapNode(image(kBackButton));
    advance(1.5f);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(isPushScene, 0);
}

// With the popup up the back key does nothing, so an earned prize cannot be lost that way. After
// collect() the key closes the panel again.
TEST_F(SpinViewTest, BackKeyIsOffWhileThePopupShows) {
    open(1);
    spinToPopup();
    back();
    advance(2);
    EXPECT_TRUE(popupShows());
    collect();
    back();
    advance(2);
    EXPECT_EQ(panel(), nullptr);
}

}  // namespace
}  // namespace qm
