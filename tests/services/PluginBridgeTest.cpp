/*
 * Checks how ad callbacks turn into payments. A request starts a video, PluginBridge's callbacks
 * write flgAds and isVideoRunning, and a poll run by the frames turns that signal into onReward or
 * onNoReward. Some tests let the simulated kit play the video, others call the bridge by hand, so
 * it matters where frames are run between the calls. The last test covers the exit, review and
 * link requests.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/HostActivity.h"
#include "engine/nodes/Scene.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"
#include "services/RewardedVideo.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

class PluginBridgeTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        screen = run(qe::Scene::create());
    }
    // Asks for a video the way every screen does and counts what it is paid.
    bool ask() {
        return requestRewardedVideo(
            screen, {.onReward = [this] { ++rewards; }, .onNoReward = [this] { ++noRewards; }});
    }
    // Flattens each recorded kit call to its name and string arguments, leaving out arguments of
    // other types. take() empties the record, so a bare call to this discards what earlier steps
    // left.
    std::vector<std::string> adCalls() {
        std::vector<std::string> out;
        for (const auto& c : kit->calls().take()) {
            std::string s = c.name;
            for (const auto& a : c.args)
                if (a.isString()) s += " " + a.asString();
            out.push_back(s);
        }
        return out;
    }
    qe::Scene* screen = nullptr;
    int rewards = 0, noRewards = 0;
};

TEST_F(PluginBridgeTest, EachOutcomePaysExactlyOnceOrNotAtAll) {
    struct Case {
        qe::VideoOutcome outcome;
        int rewards, noRewards;
    };
    const Case cases[] = {
        {qe::VideoOutcome::Completed, 1, 0},
        {qe::VideoOutcome::Skipped, 0, 1},
        {qe::VideoOutcome::Failed, 0, 1},
    };
    for (const auto& c : cases) {
        rewards = noRewards = 0;
        kit->setNextOutcome(c.outcome);
        ASSERT_TRUE(ask());
        // One second past the default length, so the video has ended and later frames have polled
        // its result.
        advance(qe::SimulatedKit::kDefaultVideoSeconds + 1);
        EXPECT_EQ(rewards, c.rewards) << static_cast<int>(c.outcome);
        EXPECT_EQ(noRewards, c.noRewards) << static_cast<int>(c.outcome);
        EXPECT_EQ(flgAds, 0) << "the consumer clears the signal";
        EXPECT_FALSE(isVideoRunning);
        EXPECT_FALSE(director().isPaused()) << "the game runs again after the video";
    }
}

TEST_F(PluginBridgeTest, RewardBeforeTheDismissCallbacksStillPaysOnceThroughTheLatch) {
    PluginBridge& bridge = *PluginBridge::instance();
    ASSERT_TRUE(ask());
    kit->calls().clear();
    // The callbacks of a watched AdMob video, with a poll between each.
    bridge.adViewWillPresentScreen("rewarded");
    frames(1);
    // No frame runs between this call and the next, so the poll never sees flgAds at 1. At the
    // next frame it holds 2, the value an ad error also gives, yet the reward must be paid: it has
    // to be remembered apart from flgAds.
    bridge.reward("rewarded", "coins", 1);
    bridge.adViewWillDismissScreen("rewarded");  // writes 2 over the 1
    EXPECT_EQ(flgAds, 2);
    EXPECT_TRUE(isVideoRunning);
    frames(1);
    bridge.adViewDidDismissScreen("rewarded");
    frames(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(noRewards, 0);
}

TEST_F(PluginBridgeTest, UnityAdsStatesAndNoVideoAtAll) {
    auto& bridge = *PluginBridge::instance();
    flgAds = 0;
    // The numbers cross over: Unity state 1 sets flgAds to 2, and state 2 sets it to 1.
    bridge.unityAdsDidFinish("rewardedVideo", 1);
    EXPECT_EQ(flgAds, 2);
    bridge.unityAdsDidFinish("rewardedVideo", 2);
    EXPECT_EQ(flgAds, 1);
    EXPECT_TRUE(isVideoRunning);
    // No request was made here, so no poll will clear this before ask() below.
    isVideoRunning = false;
    flgAds = 0;
    bridge.unityAdsDidFinish("rewardedVideo", 7);  // unknown state: nothing
    EXPECT_EQ(flgAds, 0);
    bridge.unityAdsDidError(1, "no fill");
    EXPECT_EQ(flgAds, 2);

    kit->setVideoAvailable(false);
    adCalls();
    EXPECT_FALSE(ask());
    // AdMob is asked, then Unity, then AdMob once more; with no video anywhere, the last call has
    // AdMob cache one.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{
                             "AdMob.isAvailable rewarded", "UnityAds.isReady rewardedVideo",
                             "AdMob.isAvailable rewarded", "AdMob.cache rewarded"}));
    advance(5);
    EXPECT_EQ(rewards + noRewards, 0) << "without a video nothing is shown or paid";
}

TEST_F(PluginBridgeTest, HostServices) {
    PluginBridge::exitGame();
    ASSERT_EQ(qe::HostActivity::recorded().size(), 1u);
    EXPECT_EQ(qe::HostActivity::recorded()[0].method, "popup1");
    // JNI notation for a method that takes no arguments and returns void.
    EXPECT_EQ(qe::HostActivity::recorded()[0].signature, "()V");
    adCalls();
    PluginBridge::RateUs();
    EXPECT_EQ(adCalls(), std::vector<std::string>{"Review.show"});
    PluginBridge::MoreGameLink("https://example.org/quillmere");
    PluginBridge::MoreGameLink("javascript:alert(1)");
    // Two links went in and one is recorded: the javascript one leaves no entry.
    EXPECT_EQ(qe::Application::recorded(),
              std::vector<std::string>{"https://example.org/quillmere"});
}

}  // namespace
}  // namespace qm::test
