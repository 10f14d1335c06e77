#pragma once

#include <functional>
#include <memory>

#include "engine/device/CallRecorder.h"
#include "engine/plugins/PluginKit.h"

namespace qe {

// How the next shown video ends.
enum class VideoOutcome { Completed, Skipped, Failed };

// Which thread hands the callbacks to the game-thread queue: the thread that calls update()
// (the game thread), or a worker thread of the kit's own, the way a real kit's callbacks
// arrive from the platform's threads. Both deliver at the same frame.
enum class CallbackThread { Game, Worker };

// A stand-in for the ad and notification kit, for the headless driver, the tests and the
// desktop host's `--ads simulated`.
//
// Every call is recorded as {"AdMob.show", {"rewarded"}}, {"UnityAds.isReady",
// {"rewardedVideo"}}, {"Review.show", {true}}, {"OneSignal.setSubscription", {true}}, ...
// (queries included) in calls().
//
// Ads: while the video is available (default: yes) every AdMob placement is available
// and every Unity Ads placement ready, and every shown placement plays as a rewarded
// video of videoSeconds (default kDefaultVideoSeconds) that ends with the outcome set by
// setNextOutcome (it applies to one video; default: completed). Callbacks, in order:
//
//   AdMob shown       adViewWillPresentScreen, presenting(true)
//     completed       reward(placement, "coins", 1), adViewWillDismissScreen,
//                     presenting(false), adViewDidDismissScreen
//     skipped         adViewWillDismissScreen, presenting(false), adViewDidDismissScreen
//     failed          nothing presented; at the end adViewDidFailToReceiveAdWithError
//   AdMob cache       adViewDidReceiveAd, or the failure callback (no video)
//   AdMob show without a video, or while an ad shows: the failure callback
//   Unity Ads shown   presenting(true), unityAdsDidStart; at the end presenting(false),
//                     unityAdsDidFinish(placement, 2 completed | 1 skipped | 0 failed)
//   Unity Ads show without a video, or while an ad shows: unityAdsDidError(1, message)
//
// presenting(bool) is the presentation hook: the host pauses and resumes the game with it.
// Nothing else is ever sent (unityAdsReady, clicks, leaving the application, OneSignal).
//
// Time is simulated: update(dt) advances it and sends what is due; the host calls it every
// frame, also while the director is paused. Callbacks due at an update() (those of calls
// made since the previous one, and the end of a video) are queued with runOnGameThread and
// so reach the listeners at the next drain of that queue, on the game thread. Pending
// callbacks of a destroyed kit are dropped.
//
// Game thread only (the worker never touches the kit's state).
class SimulatedKit final : public PluginKit {
  public:
    static constexpr float kDefaultVideoSeconds = 3.0f;
    // The code unityAdsDidError carries when a placement cannot be shown.
    static constexpr int kShowErrorCode = 1;

    explicit SimulatedKit(CallbackThread thread = CallbackThread::Game);
    ~SimulatedKit() override;
    SimulatedKit(const SimulatedKit&) = delete;
    SimulatedKit& operator=(const SimulatedKit&) = delete;

    AdMob& adMob() override;
    UnityAds& unityAds() override;
    Review& review() override;
    OneSignal& oneSignal() override;

    // Whether the networks have a rewarded video to give (`ads on|off`). Default: true.
    void setVideoAvailable(bool available);
    bool isVideoAvailable() const;
    // The end of the next shown video only (`ads next complete|skip|fail`).
    void setNextOutcome(VideoOutcome outcome);
    // Length of a shown video in simulated seconds, >= 0; also the time a failing AdMob
    // video takes to report its failure.
    void setVideoSeconds(float seconds);
    void setPresentationHook(std::function<void(bool presenting)> hook);

    // Advances simulated time by dt seconds (>= 0) and sends what is due.
    void update(float dt);

    // A video covers the game (the desktop host draws it with a countdown).
    bool isPresenting() const;
    // Seconds until the shown video ends; 0 when none is shown.
    float remainingSeconds() const;
    // The player closes the presented video now: it ends as skipped at the next update().
    void close();

    CallRecorder& calls();

  private:
    struct Core;
    class Worker;
    std::shared_ptr<Core> core_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace qe
