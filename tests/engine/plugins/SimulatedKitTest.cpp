/*
 * Drives a simulated ad kit frame by frame and compares the callbacks it sends, as text, with the
 * expected order. A show or cache call sends nothing by itself: the kit's update puts the
 * callbacks on the game-thread queue, and draining that queue runs them into the log. Host joins
 * kit, log and presentation hook, so listener callbacks and presentation changes land in one
 * sequence. The queue is shared by the whole process, so the fixture empties it around each test.
 */
#include "engine/plugins/SimulatedKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/GameThread.h"

namespace qe {
namespace {

constexpr float kFrame = 1.0f / 60;
// Tests that loop over both values expect the same result, whichever thread the kit calls back
// from.
constexpr CallbackThread kThreads[] = {CallbackThread::Game, CallbackThread::Worker};

const char* threadName(CallbackThread t) {
    return t == CallbackThread::Game ? "game" : "worker";
}

// Writes every callback as text, with the thread it ran on.
class CallbackLog final : public AdMobListener, public UnityAdsListener {
  public:
    void adViewDidReceiveAd(const std::string& p) override { add("adViewDidReceiveAd(" + p + ")"); }
    // The error text is left out of the log, so expectations don't depend on its wording.
    void adViewDidFailToReceiveAdWithError(const std::string& p, const std::string&) override {
        add("adViewDidFailToReceiveAdWithError(" + p + ")");
    }
    void adViewWillPresentScreen(const std::string& p) override {
        add("adViewWillPresentScreen(" + p + ")");
    }
    void adViewWillDismissScreen(const std::string& p) override {
        add("adViewWillDismissScreen(" + p + ")");
    }
    void adViewDidDismissScreen(const std::string& p) override {
        add("adViewDidDismissScreen(" + p + ")");
    }
    void adViewWillLeaveApplication(const std::string& p) override {
        add("adViewWillLeaveApplication(" + p + ")");
    }
    void reward(const std::string& p, const std::string& currency, double amount) override {
        // Rounding first makes an amount of 1.0 read as 1, where std::to_string on the double
        // would give 1.000000.
        add("reward(" + p + "," + currency + "," + std::to_string(std::lround(amount)) + ")");
    }
    void unityAdsReady(const std::string& p) override { add("unityAdsReady(" + p + ")"); }
    void unityAdsDidStart(const std::string& p) override { add("unityAdsDidStart(" + p + ")"); }
    void unityAdsDidFinish(const std::string& p, int state) override {
        add("unityAdsDidFinish(" + p + "," + std::to_string(state) + ")");
    }
    void unityAdsDidError(int code, const std::string&) override {
        add("unityAdsDidError(" + std::to_string(code) + ")");
    }
    void unityAdsDidClick(const std::string& p) override { add("unityAdsDidClick(" + p + ")"); }
    void unityAdsPlacementStateChanged(const std::string& p, int, int) override {
        add("unityAdsPlacementStateChanged(" + p + ")");
    }

    // Keeps the two vectors in step: threads[i] is the thread that delivered events[i]. There is
    // no lock, so callbacks must arrive on the thread that drains the queue and reads the log.
    void add(std::string event) {
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

// A kit wired the way the host wires it, with the host's frame: the kit's update, then the
// director's drain of the game-thread queue.
struct Host {
    // The hook captures this, so a Host must stay where it was built. Setting the listeners is
    // itself recorded as calls, hence the clear at the end: a test starts with an empty record.
    explicit Host(CallbackThread thread) : kit(thread) {
        kit.setPresentationHook(
            [this](bool on) { log.add(on ? "presenting(true)" : "presenting(false)"); });
        kit.adMob().setListener(&log);
        kit.unityAds().setListener(&log);
        kit.calls().clear();
    }
    void frame() {
        // Updating before draining lets a callback queued in this frame reach the log in the same
        // frame; the other way round it would arrive one frame late.
        kit.update(kFrame);
        drainGameThreadQueue();
    }
    void advance(float seconds) {
        // Rounds to whole frames, so 1 s is 60 frames. Plain truncation could lose a frame when
        // the float division lands just under a whole number.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) frame();
    }

    // Declared before the kit and so destroyed after it: the kit holds the log as its listener and
    // must not outlive it.
    CallbackLog log;
    SimulatedKit kit;
};

class SimulatedKitTest : public ::testing::Test {
  protected:
    // Clearing on both sides keeps callbacks left over by one test from running in another, where
    // the log they point to may be gone.
    void SetUp() override { clearGameThreadQueue(); }
    void TearDown() override { clearGameThreadQueue(); }
};

using Events = std::vector<std::string>;

// Takes the left side by value, so joining two expected lists leaves the case table unchanged for
// the next thread's run.
Events operator+(Events a, const Events& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

enum class Network { AdMob, UnityAds };

// Runs the eight cases on both callback threads, with a new Host for each of the 16 runs so that
// no outcome or log carries over.
TEST_F(SimulatedKitTest, ShownVideoSendsTheCallbacksOfItsOutcomeInOrder) {
    struct Case {
        const char* name;
        Network network;
        bool available;
        VideoOutcome outcome;
        // Whether an ad is on screen after the first frame.
        bool presents;
        // Events of the first frame after show; atEnd holds those of the frame in which the
        // video's length is reached.
        Events atStart;
        Events atEnd;
    };
    // The networks differ on failure. AdMob stays silent at the start, never presents and reports
    // the error at the end; Unity Ads presents as usual and finishes with state 0, next to 1 for
    // skipped and 2 for completed. Without a video both refuse in the first frame and nothing
    // follows.
    const Case cases[] = {
        {"AdMob completed",
         Network::AdMob,
         true,
         VideoOutcome::Completed,
         true,
         {"adViewWillPresentScreen(rewarded)", "presenting(true)"},
         {"reward(rewarded,coins,1)", "adViewWillDismissScreen(rewarded)", "presenting(false)",
          "adViewDidDismissScreen(rewarded)"}},
        {"AdMob skipped",
         Network::AdMob,
         true,
         VideoOutcome::Skipped,
         true,
         {"adViewWillPresentScreen(rewarded)", "presenting(true)"},
         {"adViewWillDismissScreen(rewarded)", "presenting(false)",
          "adViewDidDismissScreen(rewarded)"}},
        {"AdMob failed",
         Network::AdMob,
         true,
         VideoOutcome::Failed,
         false,
         {},
         {"adViewDidFailToReceiveAdWithError(rewarded)"}},
        {"AdMob without video",
         Network::AdMob,
         false,
         VideoOutcome::Completed,
         false,
         {"adViewDidFailToReceiveAdWithError(rewarded)"},
         {}},
        {"Unity Ads completed",
         Network::UnityAds,
         true,
         VideoOutcome::Completed,
         true,
         {"presenting(true)", "unityAdsDidStart(rewardedVideo)"},
         {"presenting(false)", "unityAdsDidFinish(rewardedVideo,2)"}},
        {"Unity Ads skipped",
         Network::UnityAds,
         true,
         VideoOutcome::Skipped,
         true,
         {"presenting(true)", "unityAdsDidStart(rewardedVideo)"},
         {"presenting(false)", "unityAdsDidFinish(rewardedVideo,1)"}},
        {"Unity Ads failed",
         Network::UnityAds,
         true,
         VideoOutcome::Failed,
         true,
         {"presenting(true)", "unityAdsDidStart(rewardedVideo)"},
         {"presenting(false)", "unityAdsDidFinish(rewardedVideo,0)"}},
        {"Unity Ads without video",
         Network::UnityAds,
         false,
         VideoOutcome::Completed,
         false,
         {"unityAdsDidError(1)"},
         {}},
    };
    for (CallbackThread thread : kThreads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", callbacks from the " + threadName(thread) +
                         " thread");
            Host host(thread);
            host.kit.setVideoAvailable(c.available);
            host.kit.setNextOutcome(c.outcome);
            if (c.network == Network::AdMob) {
                host.kit.adMob().show("rewarded");
            } else {
                host.kit.unityAds().show("rewardedVideo");
            }
            // Update and drain are called apart here, instead of through frame, to show that
            // neither is enough alone: draining before the update finds nothing, and updating
            // without draining leaves the log empty.
            drainGameThreadQueue();
            EXPECT_TRUE(host.log.events.empty()) << "sent before the kit's update";
            host.kit.update(kFrame);
            EXPECT_TRUE(host.log.events.empty()) << "reached the game outside the queue";
            drainGameThreadQueue();
            EXPECT_EQ(host.log.events, c.atStart);
            EXPECT_EQ(host.kit.isPresenting(), c.presents);

            // The first frame took one; the video ends in the frame that reaches its length.
            host.advance(SimulatedKit::kDefaultVideoSeconds - 2 * kFrame);
            EXPECT_EQ(host.log.events, c.atStart) << "ended early";
            // For a video of N frames, the update above, the N - 2 frames just advanced and this
            // one make N.
            host.frame();
            EXPECT_EQ(host.log.events, c.atStart + c.atEnd);
            EXPECT_FALSE(host.kit.isPresenting());

            // Holds for the worker setting too: the queue moves the callbacks to the thread that
            // drains it.
            for (auto id : host.log.threads) EXPECT_EQ(id, std::this_thread::get_id());
        }
    }
}

TEST_F(SimulatedKitTest, NextOutcomeAppliesToOneVideo) {
    Host host(CallbackThread::Game);
    host.kit.setNextOutcome(VideoOutcome::Skipped);
    // The outcome is set once, before the loop, so the second video falls back to Completed. The
    // extra frame of advance makes sure the first video is over before the next show.
    for (int video = 0; video < 2; ++video) {
        host.kit.adMob().show("rewarded");
        host.advance(SimulatedKit::kDefaultVideoSeconds + kFrame);
    }
    Events skipped = {"adViewWillPresentScreen(rewarded)", "presenting(true)",
                      "adViewWillDismissScreen(rewarded)", "presenting(false)",
                      "adViewDidDismissScreen(rewarded)"};
    Events completed = skipped;
    // A completed video differs from a skipped one by the reward alone, which goes to index 2:
    // after the two opening events and before the dismissal.
    completed.insert(completed.begin() + 2, "reward(rewarded,coins,1)");
    EXPECT_EQ(host.log.events, skipped + completed);
}

TEST_F(SimulatedKitTest, ClosingThePresentedVideoSkipsIt) {
    Host host(CallbackThread::Game);
    host.kit.setVideoSeconds(5);
    host.kit.unityAds().show("rewardedVideo");
    host.advance(1);
    // 60 frames of 1/60 s out of 5 s leave 4 s; the tolerance allows for rounding summed over the
    // steps.
    EXPECT_NEAR(host.kit.remainingSeconds(), 4, 1e-3);
    host.kit.close();
    host.frame();
    // Closing early ends with state 1, the same as a Skipped outcome, not with the 2 of a
    // completed video.
    EXPECT_EQ(host.log.events, (Events{"presenting(true)", "unityAdsDidStart(rewardedVideo)",
                                       "presenting(false)", "unityAdsDidFinish(rewardedVideo,1)"}));
    EXPECT_FALSE(host.kit.isPresenting());
    EXPECT_EQ(host.kit.remainingSeconds(), 0);
}

TEST_F(SimulatedKitTest, OneAdAtATime) {
    Host host(CallbackThread::Game);
    host.kit.adMob().show("rewarded");
    host.frame();
    EXPECT_TRUE(host.kit.adMob().isAvailable("rewarded")) << "the next ad is loaded meanwhile";
    host.kit.unityAds().show("rewardedVideo");
    host.kit.adMob().show("rewarded");
    host.frame();
    // The first frame's two events are followed by the two refusals, in the order of the show
    // calls. They match the answers given when no video is available, although isAvailable has
    // just returned true.
    EXPECT_EQ(host.log.events,
              (Events{"adViewWillPresentScreen(rewarded)", "presenting(true)",
                      "unityAdsDidError(1)", "adViewDidFailToReceiveAdWithError(rewarded)"}));
    host.advance(SimulatedKit::kDefaultVideoSeconds);
    // The refused requests must not disturb the running ad, which still plays to its normal end.
    EXPECT_EQ(host.log.events.back(), "adViewDidDismissScreen(rewarded)");
}

TEST_F(SimulatedKitTest, CacheIsAnsweredAtTheNextFrame) {
    struct Case {
        bool available;
        const char* answer;
    };
    const Case cases[] = {{true, "adViewDidReceiveAd(home)"},
                          {false, "adViewDidFailToReceiveAdWithError(home)"}};
    for (const auto& c : cases) {
        Host host(CallbackThread::Game);
        host.kit.setVideoAvailable(c.available);
        // Availability is one setting for both networks and can be read at once, without a frame;
        // the answer to cache needs one.
        EXPECT_EQ(host.kit.adMob().isAvailable("rewarded"), c.available);
        EXPECT_EQ(host.kit.unityAds().isReady("rewardedVideo"), c.available);
        host.kit.adMob().cache("home");
        host.frame();
        EXPECT_EQ(host.log.events, Events{c.answer});
    }
}

TEST_F(SimulatedKitTest, RecordsEveryCallUnderItsPluginsName) {
    // A bare kit instead of a Host, whose constructor clears the record, so the setListener calls
    // can be checked too. No update runs: calls are recorded when made, not when answered.
    SimulatedKit kit;
    CallbackLog log;
    kit.oneSignal().init();
    kit.oneSignal().setSubscription(true);
    kit.oneSignal().idsAvailable();
    kit.oneSignal().enableInAppAlertNotification(true);
    kit.oneSignal().promptLocation();
    kit.review().init();
    kit.unityAds().init();
    kit.adMob().init();
    kit.adMob().cache("home");
    kit.adMob().setListener(&log);
    kit.unityAds().setListener(&log);
    kit.adMob().isAvailable("rewarded");
    kit.unityAds().isReady("rewardedVideo");
    kit.adMob().show("rewarded");
    kit.unityAds().show("rewardedVideo");
    kit.review().show(true);

    // Order, names and arguments must all match. Queries such as isAvailable are recorded like
    // commands, while setListener appears without its argument.
    EXPECT_EQ(kit.calls().take(),
              (std::vector<RecordedCall>{{"OneSignal.init"},
                                         {"OneSignal.setSubscription", {true}},
                                         {"OneSignal.idsAvailable"},
                                         {"OneSignal.enableInAppAlertNotification", {true}},
                                         {"OneSignal.promptLocation"},
                                         {"Review.init"},
                                         {"UnityAds.init"},
                                         {"AdMob.init"},
                                         {"AdMob.cache", {"home"}},
                                         {"AdMob.setListener"},
                                         {"UnityAds.setListener"},
                                         {"AdMob.isAvailable", {"rewarded"}},
                                         {"UnityAds.isReady", {"rewardedVideo"}},
                                         {"AdMob.show", {"rewarded"}},
                                         {"UnityAds.show", {"rewardedVideo"}},
                                         {"Review.show", {true}}}));
}

TEST_F(SimulatedKitTest, CallbacksWithoutListenerOrKitAreDropped) {
    for (CallbackThread thread : kThreads) {
        SCOPED_TRACE(threadName(thread));
        // Declared outside the kit's lifetime, so it is still there to be checked after the kit is
        // destroyed.
        CallbackLog log;
        auto kit = std::make_unique<SimulatedKit>(thread);
        // First half: the answer is queued and drained while no listener is set. It must be
        // dropped, not kept for the listener set afterwards.
        kit->adMob().cache("home");
        kit->update(kFrame);
        drainGameThreadQueue();

        kit->adMob().setListener(&log);
        kit->setVideoSeconds(0);
        kit->adMob().show("rewarded");
        kit->update(kFrame);
        // Second half: the kit goes away between update and drain, so callbacks still in the queue
        // outlive it. Draining them must neither touch the destroyed kit nor reach the listener.
        kit.reset();
        drainGameThreadQueue();
        EXPECT_TRUE(log.events.empty());
    }
}

}  // namespace
}  // namespace qe
