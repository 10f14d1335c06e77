/*
 * Drives the main menu through taps, the back key and simulated time, and checks what it sets,
 * plays, logs and opens. Target screens are replaced by stubs that only record being opened, so
 * the menu stays the running scene and can be tapped again. Many checks depend on elapsed time,
 * since a button acts some time after its tap and ignores further taps until it is armed again.
 */
#include "app/MainScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MoreApp.h"
#include "app/ScopedScreen.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/HostActivity.h"
#include "engine/runtime/Transition.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using Button = MainScreen::Button;
using test::ScopedScreen;

constexpr const char* kClick = "button_common.mp3";

class MainScreenTest : public test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Scale_XY = 0.76f;
        // The menu leads to the more-games screen by its name.
        registerMoreApp();
    }

    // Effects played so far are dropped here, so a later takeEffects() reports only what the test
    // itself caused.
    MainScreen* openMenu() {
        run(MainScreen::createScene());
        takeEffects();
        return menu();
    }
    // Looks the menu up afresh on each call, because openMenu() replaces it. The cast gives null
    // once another screen is running, so call it only while the menu is up.
    MainScreen* menu() const {
        return dynamic_cast<MainScreen*>(
            qe::Director::getInstance().getRunningScene()->getMainLayer());
    }
    void tapButton(Button b) { tapNode(menu()->button(b)); }

    // Stands in for a screen that other code writes: records every `open` / `layer`.
    std::unique_ptr<ScopedScreen> stubScreen(const std::string& name) {
        // Both callbacks write to this fixture's vectors, and the entry stays registered only as
        // long as the returned object lives, so a test must keep it in a variable.
        qe::ScreenEntry entry;
        entry.open = [this, name] { opened.push_back(name); };
        entry.layer = [this, name] { layered.push_back(name); };
        return std::make_unique<ScopedScreen>(name, std::move(entry));
    }

    bool logged(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::vector<std::string> opened;
    std::vector<std::string> layered;
};

TEST_F(MainScreenTest, TogglesSetTheirVolumesAndClickOnlyWhenSwitchedBackOn) {
    struct Case {
        Button button;
        bool* flag;
        const char* onImage;
        const char* offImage;
        float onVolume;
        float offVolume;
        float (*volume)();
    };
    const Case cases[] = {
        {Button::Sound, &SFX, "sound_on_button.png", "sound_off_button.png", 0.8f, 0.01f,
         &qe::AudioEngine::getEffectsVolume},
        {Button::Music, &MUSIC, "music_on_button.png", "music_off_button.png", 0.5f, 0.0f,
         &qe::AudioEngine::getBackgroundMusicVolume},
    };
    // Each round starts with the flag on and ends with it on again. For sound, the effects volume
    // goes from 0.01 when off to 0.8 when on, and only the second tap plays the click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onImage);
        openMenu();
        EXPECT_EQ(menu()->button(c.button)->getImageName(), c.onImage);

        tapButton(c.button);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(menu()->button(c.button)->getImageName(), c.offImage);
        EXPECT_FLOAT_EQ(c.volume(), c.offVolume);
        EXPECT_TRUE(takeEffects().empty()) << "switching off must not click";

        // A new menu shows the remembered choice.
        openMenu();
        EXPECT_EQ(menu()->button(c.button)->getImageName(), c.offImage);

        tapButton(c.button);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(menu()->button(c.button)->getImageName(), c.onImage);
        EXPECT_FLOAT_EQ(c.volume(), c.onVolume);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{kClick});
    }
}

TEST_F(MainScreenTest, EachGameButtonOpensItsSelectionScreenAfterItsPress) {
    struct Case {
        Button button;
        const char* screen;
    };
    const Case cases[] = {
        {Button::WordConnect, "LevelSceneWordConnect"},
        {Button::WordCross, "LevelScreenWordCross"},
        {Button::WordBattle, "LevelSceneWordBattle"},
        {Button::WordSearch, "LevelSceneWordSearch"},
    };
    // All four stubs stay registered for the whole loop, so a button wired to the wrong game is
    // recorded under that other name and fails the comparison.
    std::vector<std::unique_ptr<ScopedScreen>> stubs;
    for (const Case& c : cases) stubs.push_back(stubScreen(c.screen));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        openMenu();
        opened.clear();
        tapButton(c.button);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{kClick});
        // Nothing may open by 0.2 s after the tap, and the screen must have opened by 0.35 s.
        advance(0.2f);
        EXPECT_TRUE(opened.empty()) << "the screen changes only after the press";
        advance(0.15f);
        EXPECT_EQ(opened, std::vector<std::string>{c.screen});
    }
}

TEST_F(MainScreenTest, OnceAGameButtonLeadsAwayNoOtherButtonStartsASecondSceneChange) {
    auto stub = stubScreen("LevelSceneWordConnect");
    openMenu();
    tapButton(Button::WordConnect);
    // The stub has been opened by now but changes no scene, so the menu is still there to take the
    // two extra taps. One recorded name and one click show that both were ignored.
    advance(0.5f);
    tapButton(Button::WordConnect);
    tapButton(Button::WordCross);  // another game while the first is on its way
    advance(1.0f);
    EXPECT_EQ(opened, std::vector<std::string>{"LevelSceneWordConnect"});
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kClick});
}

TEST_F(MainScreenTest, UnregisteredScreenLeavesAnInertButtonThatStillPressesAndRearms) {
    // An empty entry stands for a screen that cannot be opened, whatever was registered under the
    // name before.
    ScopedScreen missing("LevelSceneWordBattle", {});
    // Counts log lines rather than just finding one: log lines add up over the test, so each
    // accepted tap must raise the count by exactly one.
    auto mentions = [this] {
        return std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) {
            return l.find("LevelSceneWordBattle") != std::string::npos;
        });
    };
    openMenu();
    tapButton(Button::WordBattle);
    advance(0.5f);
    EXPECT_EQ(runningScreen(), "MainScreen");
    EXPECT_EQ(mentions(), 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kClick});

    advance(0.7f);  // 1.2 s after the tap: still pressing
    tapButton(Button::WordBattle);
    // This brings the time to 1.7 s after the first tap. The tap at 1.2 s added neither a click
    // nor a log line, and the next one must work.
    advance(0.5f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(mentions(), 1);

    tapButton(Button::WordBattle);  // re-armed
    advance(0.5f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kClick});
    EXPECT_EQ(mentions(), 2);
}

TEST_F(MainScreenTest, StoreOpensTheShopAfterTheTwoScaleStepsAndBlocksTheMenu) {
    auto shop = stubScreen("ShopScreen");
    auto connect = stubScreen("LevelSceneWordConnect");
    openMenu();
    tapButton(Button::Store);
    // The flag is set at the tap itself, before the shop is added, so the menu is already blocked
    // during the 0.4 s it takes to appear.
    EXPECT_EQ(isPushScene, 1);
    advance(0.3f);
    EXPECT_TRUE(layered.empty());
    advance(0.1f);
    EXPECT_EQ(layered, std::vector<std::string>{"ShopScreen"});

    takeEffects();
    // Waiting this long rules out the press delay as the reason the next taps do nothing; only the
    // open shop can be holding them back.
    advance(2.0f);  // every button armed again
    tapButton(Button::WordConnect);
    tapButton(Button::Sound);
    back();
    advance(1.0f);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(SFX);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_TRUE(qe::HostActivity::recorded().empty());
}

TEST_F(MainScreenTest, StoreWithoutAShopLogsAndGivesTheMenuBack) {
    ScopedScreen missing("ShopScreen", {});
    openMenu();
    tapButton(Button::Store);
    advance(0.5f);
    // With no shop to close, nothing else would clear the flag, and the menu would stay blocked.
    // The sound tap below proves that it answers again.
    EXPECT_EQ(isPushScene, 0);
    EXPECT_TRUE(logged("ShopScreen"));
    advance(1.0f);
    tapButton(Button::Sound);
    EXPECT_FALSE(SFX);
}

TEST_F(MainScreenTest, BackKeyAsksTheHostForItsExitDialog) {
    openMenu();
    back();
    ASSERT_EQ(qe::HostActivity::recorded().size(), 1u);
    EXPECT_EQ(qe::HostActivity::recorded()[0].method, "popup1");
    EXPECT_EQ(qe::HostActivity::recorded()[0].signature, "()V");
}

TEST_F(MainScreenTest, MoreGamesAndRateUs) {
    openMenu();
    tapButton(Button::RateUs);
    const auto& calls = kit->calls().recorded();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const qe::RecordedCall& c) { return c.name == "Review.show"; }));

    tapButton(Button::MoreGames);
    // The change comes between 0.3 s and 0.5 s after the tap, and leads to the real screen
    // registered in SetUp.
    advance(0.3f);
    EXPECT_EQ(runningScreen(), "MainScreen");
    advance(0.2f);
    EXPECT_EQ(runningScreen(), "MoreApp");
}

TEST_F(MainScreenTest, CreationClearsTheGameFlags) {
    bool* flags[] = {&isWordBattle, &isWordCross,  &isWordConnect,
                     &isTyping,     &isWordSearch, &isRateUsPopup};
    // Every flag is set first, so that a flag the menu forgets to clear shows up as still true.
    for (bool* f : flags) *f = true;
    isPushScene = 1;
    openMenu();
    for (bool* f : flags) EXPECT_FALSE(*f);
    EXPECT_EQ(isPushScene, 0);
}

// The Word Battle and Word Search selection screens switch the touch system off as they
// fade back to the menu.
TEST_F(MainScreenTest, AnswersAfterAScreenThatSwitchedTheTouchSystemOff) {
    runEmptyScene();
    director().replaceScene(qe::TransitionFade::create(1.0f, MainScreen::createScene()));
    // Switched off after the fade has begun, when the new menu already exists, so turning it on at
    // creation alone would not be enough. The 1.1 s below outlasts the 1.0 s fade.
    dispatcher().setEnabled(false);
    advance(1.1f);
    ASSERT_EQ(runningScreen(), "MainScreen");
    back();
    EXPECT_EQ(qe::HostActivity::recorded().size(), 1u);
}

}  // namespace
}  // namespace qm
