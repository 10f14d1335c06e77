#include "services/RewardedVideo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/Scene.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

// Two screens that offer a video, each counting what it is paid.
class RewardedVideoTest : public GameTest {
  protected:
    struct Screen {
        qe::Node* node = nullptr;
        int rewards = 0, noRewards = 0;
    };

    void SetUp() override {
        GameTest::SetUp();
        qe::Scene* scene = run(qe::Scene::create());
        for (Screen* s : {&first, &second}) {
            s->node = qe::Node::create();
            scene->addChild(s->node);
        }
    }
    bool ask(Screen& s) {
        return requestRewardedVideo(
            s.node, {.onReward = [&s] { ++s.rewards; }, .onNoReward = [&s] { ++s.noRewards; }});
    }
    int shows() const {
        const auto& calls = kit->calls().recorded();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [](const auto& c) { return c.name == "AdMob.show"; }));
    }

    Screen first, second;
};

// A second request (a second tap on the same button, or another screen's button) while
// the first video shows is refused and touches nothing: the video playing keeps its poll
// and is paid once, and the game stays paused under it. Once the first video is over, a
// second one is offered as usual.
TEST_F(RewardedVideoTest, ASecondRequestWaitsUntilTheFirstVideoIsOver) {
    struct Case {
        const char* name;
        qe::VideoOutcome firstEnds;
        float askAgainAfter;  // seconds after the first request
        bool fromSecondScreen;
        bool firstPollDropped;  // its popup closed by the back key, the video still on
        bool accepted;
        int paidFirst, unpaidFirst, paidSecond, shows;
    };
    constexpr float kOver = qe::SimulatedKit::kDefaultVideoSeconds + 1;
    using enum qe::VideoOutcome;
    const Case cases[] = {
        {"same frame, same button", Completed, 0, false, false, false, 1, 0, 0, 1},
        {"while showing, same button", Completed, 1, false, false, false, 1, 0, 0, 1},
        {"while showing, another screen", Completed, 1, true, false, false, 1, 0, 0, 1},
        {"while showing a video that is skipped", Skipped, 1, false, false, false, 0, 1, 0, 1},
        {"while showing, its poll dropped", Completed, 1, true, true, false, 0, 0, 0, 1},
        {"after completion", Completed, kOver, false, false, true, 2, 0, 0, 2},
        {"after completion, another screen", Completed, kOver, true, false, true, 1, 0, 1, 2},
        {"after a skip", Skipped, kOver, false, false, true, 1, 1, 0, 2},
        {"after a failure", Failed, kOver, false, false, true, 1, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first.rewards = first.noRewards = second.rewards = second.noRewards = 0;
        kit->calls().clear();
        kit->setNextOutcome(c.firstEnds);
        ASSERT_TRUE(ask(first));
        advance(c.askAgainAfter);
        if (c.firstPollDropped) cancelRewardedVideo(first.node);

        const int flagBefore = flgAds;
        const bool runningBefore = isVideoRunning;
        EXPECT_EQ(ask(c.fromSecondScreen ? second : first), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(flgAds, flagBefore);
            EXPECT_EQ(isVideoRunning, runningBefore);
            frames(1);
            EXPECT_TRUE(kit->isPresenting());
            EXPECT_TRUE(director().isPaused()) << "the game stays paused under the video";
        }
        advance(2 * kOver);
        EXPECT_EQ(first.rewards, c.paidFirst);
        EXPECT_EQ(first.noRewards, c.unpaidFirst);
        EXPECT_EQ(second.rewards, c.paidSecond);
        EXPECT_EQ(second.noRewards, 0);
        EXPECT_EQ(shows(), c.shows);
        EXPECT_FALSE(isRewardedVideoBusy());
        EXPECT_FALSE(director().isPaused());
    }
}

// Once AdMob has put the video on screen, a failure for the placement is the reload for
// next time finding nothing: the video plays on, and no second one is asked for until it
// is dismissed (here without a poll, its popup closed).
TEST_F(RewardedVideoTest, ANoFillForTheNextVideoDoesNotEndTheOneOnScreen) {
    ASSERT_TRUE(ask(first));
    frames(1);
    ASSERT_TRUE(kit->isPresenting());
    cancelRewardedVideo(first.node);
    PluginBridge::instance()->adViewDidFailToReceiveAdWithError(PluginBridge::kAdMobRewarded,
                                                                "no fill");
    EXPECT_TRUE(isRewardedVideoBusy());
    EXPECT_FALSE(ask(second));
    advance(qe::SimulatedKit::kDefaultVideoSeconds);
    EXPECT_FALSE(isRewardedVideoBusy());
    EXPECT_TRUE(ask(second));
    EXPECT_EQ(shows(), 2);
}

}  // namespace
}  // namespace qm::test
