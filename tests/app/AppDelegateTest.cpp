/*
 * Runs the launch and the background and foreground callbacks, then checks the recorded plug-in
 * calls, the globals, the store and the running screen's name. Each test launches first and then
 * moves time with frames or advance, because the screens change only as frames run. One test
 * launches twice in the same process, so it resets the director and the globals in between to
 * imitate a restart.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

using AppDelegateTest = GameTest;

TEST_F(AppDelegateTest, LaunchSequenceInOrderThenTheSplashThenTheMenu) {
    // Earlier calls would shift the list, which is compared from its first entry.
    kit->calls().clear();
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());

    std::vector<std::string> calls;
    for (const auto& c : kit->calls().take()) {
        std::string s = c.name;
        // Arguments other than strings and booleans become "?", so they show up in the comparison
        // without their value.
        for (const auto& a : c.args)
            s += " " + (a.isString() ? a.asString()
                        : a.isBool() ? (a.asBool() ? "true" : "false")
                                     : "?");
        calls.push_back(s);
    }
    const std::vector<std::string> expected = {"OneSignal.init",
                                               "OneSignal.setSubscription true",
                                               "OneSignal.idsAvailable",
                                               "OneSignal.enableInAppAlertNotification true",
                                               "OneSignal.promptLocation",
                                               "Review.init",
                                               "UnityAds.init",
                                               "AdMob.init",
                                               "AdMob.cache home",
                                               "AdMob.cache gameover",
                                               "AdMob.cache rewarded"};
    // Stops the test when calls are too few, as the range below would run past the vector's end.
    // Calls after the expected ones are allowed.
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(
        std::vector<std::string>(calls.begin(), calls.begin() + static_cast<long>(expected.size())),
        expected);

    EXPECT_FLOAT_EQ(Scale_XY, 0.76f);
    EXPECT_TRUE(isIphone && isAndroid && !isIphoneX);
    EXPECT_EQ(extraWordCount, 0);
    EXPECT_EQ(extraWordBaseCount, 5);
    EXPECT_FLOAT_EQ(qe::AudioEngine::getBackgroundMusicVolume(), 0.3f);
    EXPECT_EQ(qe::UserDefault::getInstance().getIntegerForKey("globleCoin"), 1000);

    frames(1);
    EXPECT_EQ(runningScreen(), "SplaceScreen");
    advance(0.6f);
    EXPECT_EQ(runningScreen(), "MainScreen");
}

TEST_F(AppDelegateTest, ALaterLaunchKeepsTheStoreAndCopiesTheJarCounters) {
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());
    auto& store = qe::UserDefault::getInstance();
    // These differ from the 0, 5 and 1000 expected after a first launch, so writing the defaults
    // again would be noticed.
    store.setIntegerForKey("globleExtraWord", 4);
    store.setIntegerForKey("globleExtraWordBase", 10);
    store.setIntegerForKey("globleCoin", 20);
    // Turned off so that the last check cannot pass on values left by the first launch.
    SFX = MUSIC = false;
    director().reset();
    resetGlobals();  // a new process
    reopenStore();
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());
    EXPECT_EQ(extraWordCount, 4);
    EXPECT_EQ(extraWordBaseCount, 10);
    EXPECT_EQ(store.getIntegerForKey("globleCoin"), 20);
    EXPECT_TRUE(SFX && MUSIC);
}

TEST_F(AppDelegateTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());
    frames(1);
    AppDelegate::applicationDidEnterBackground();
    // Well past the 0.6 seconds that otherwise bring the menu, so a splash still running means the
    // time passed without frames.
    advance(2);
    EXPECT_EQ(runningScreen(), "SplaceScreen") << "no frames run in the background";
    AppDelegate::applicationWillEnterForeground();
    advance(0.6f);
    EXPECT_EQ(runningScreen(), "MainScreen");
}

}  // namespace
}  // namespace qm::test
