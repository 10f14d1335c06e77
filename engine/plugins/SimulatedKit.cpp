/*
 * Plays the part of both ad networks by recording calls, running a simulated clock and queueing
 * callbacks. The plug-in objects write to one shared Core: a call made by the game never answers
 * directly but appends a callback to `due`. update() advances the clock, lets a finished video
 * append its closing callbacks, and then hands the whole list to the game-thread queue, either
 * directly or through the worker thread. Because everything passes through that one list,
 * callbacks keep the order in which they were caused. Without regular update() calls nothing is
 * delivered and no video ends.
 */
#include "engine/plugins/SimulatedKit.h"

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/GameThread.h"

namespace qe {
namespace {

// Float frame times add up to slightly less than the whole; without slack a 3 s video
// at 1/60 s per frame would end one frame late.
constexpr double kDueSlack = 1e-6;

constexpr const char* kRewardCurrency = "coins";
constexpr double kRewardAmount = 1;

enum class Network { AdMob, UnityAds };

// The one video in progress. The outcome and end time are fixed when it starts, so later changes
// to the next outcome or the video length leave it alone; only close() rewrites them.
struct Showing {
    Network network;
    std::string placement;
    VideoOutcome outcome;
    double endsAt;  // simulated seconds
};

}  // namespace

// The kit's whole state, held by shared_ptr so that queued callbacks can refer to it weakly. The
// plug-in objects at the end keep a reference back to it, so it has to stay at one address.
struct SimulatedKit::Core {
    using Callback = std::function<void(Core&)>;

    class SimAdMob final : public AdMob {
      public:
        explicit SimAdMob(Core& core) : core_(core) {}
        void init() override { core_.calls.record("AdMob.init"); }
        void setListener(AdMobListener* listener) override {
            core_.calls.record("AdMob.setListener");
            core_.adMobListener = listener;
        }
        void cache(const std::string& placement) override {
            core_.calls.record("AdMob.cache", {placement});
            if (core_.videoAvailable) {
                core_.toAdMob([placement](AdMobListener& l) { l.adViewDidReceiveAd(placement); });
            } else {
                core_.adMobFailure(placement, "no fill");
            }
        }
        bool isAvailable(const std::string& placement) override {
            core_.calls.record("AdMob.isAvailable", {placement});
            return core_.videoAvailable;
        }
        void show(const std::string& placement) override {
            core_.calls.record("AdMob.show", {placement});
            // Both networks share the `showing` slot, so a running Unity Ads video also blocks
            // this call. A refused show does not reach startShowing() and so leaves the next
            // outcome unspent. When both reasons apply, the message names the running ad.
            if (!core_.videoAvailable || core_.showing) {
                core_.adMobFailure(placement, core_.showing ? "another ad is showing" : "no fill");
                return;
            }
            VideoOutcome outcome = core_.startShowing(Network::AdMob, placement);
            // A failing video occupies the slot until its end time but never covers the game, so
            // the presentation hook must not be told; finishShowing() reports the failure.
            if (outcome == VideoOutcome::Failed) return;
            core_.toAdMob([placement](AdMobListener& l) { l.adViewWillPresentScreen(placement); });
            core_.present(true);
        }

      private:
        Core& core_;
    };

    class SimUnityAds final : public UnityAds {
      public:
        explicit SimUnityAds(Core& core) : core_(core) {}
        void init() override { core_.calls.record("UnityAds.init"); }
        void setListener(UnityAdsListener* listener) override {
            core_.calls.record("UnityAds.setListener");
            core_.unityAdsListener = listener;
        }
        bool isReady(const std::string& placement) override {
            core_.calls.record("UnityAds.isReady", {placement});
            return core_.videoAvailable;
        }
        void show(const std::string& placement) override {
            core_.calls.record("UnityAds.show", {placement});
            if (!core_.videoAvailable || core_.showing) {
                std::string message = "placement \"" + placement + "\" is not ready";
                core_.toUnityAds([message](UnityAdsListener& l) {
                    l.unityAdsDidError(kShowErrorCode, message);
                });
                return;
            }
            // The outcome is not looked at here: a failing Unity Ads video is presented like the
            // others and differs only in the state it finishes with.
            core_.startShowing(Network::UnityAds, placement);
            core_.present(true);
            core_.toUnityAds([placement](UnityAdsListener& l) { l.unityAdsDidStart(placement); });
        }

      private:
        Core& core_;
    };

    class SimReview final : public Review {
      public:
        explicit SimReview(Core& core) : core_(core) {}
        void init() override { core_.calls.record("Review.init"); }
        void show(bool force) override { core_.calls.record("Review.show", {force}); }

      private:
        Core& core_;
    };

    class SimOneSignal final : public OneSignal {
      public:
        explicit SimOneSignal(Core& core) : core_(core) {}
        void init() override { core_.calls.record("OneSignal.init"); }
        void setSubscription(bool subscribed) override {
            core_.calls.record("OneSignal.setSubscription", {subscribed});
        }
        void idsAvailable() override { core_.calls.record("OneSignal.idsAvailable"); }
        void enableInAppAlertNotification(bool enabled) override {
            core_.calls.record("OneSignal.enableInAppAlertNotification", {enabled});
        }
        void promptLocation() override { core_.calls.record("OneSignal.promptLocation"); }

      private:
        Core& core_;
    };

    // Queues a call to the AdMob listener. The listener is looked up on delivery, not here, so a
    // callback goes to whichever one is set by then, and is dropped if there is none.
    void toAdMob(std::function<void(AdMobListener&)> fn) {
        due.push_back([fn = std::move(fn)](Core& c) {
            if (c.adMobListener) fn(*c.adMobListener);
        });
    }

    void toUnityAds(std::function<void(UnityAdsListener&)> fn) {
        due.push_back([fn = std::move(fn)](Core& c) {
            if (c.unityAdsListener) fn(*c.unityAdsListener);
        });
    }

    void adMobFailure(const std::string& placement, const std::string& message) {
        toAdMob([placement, message](AdMobListener& l) {
            l.adViewDidFailToReceiveAdWithError(placement, message);
        });
    }

    // Goes through the same list as the listener callbacks, so the host pauses and resumes at a
    // fixed place among them.
    void present(bool presenting) {
        due.push_back([presenting](Core& c) {
            if (c.presentationHook) c.presentationHook(presenting);
        });
    }

    // Takes the outcome and puts Completed back in one step, which limits setNextOutcome() to a
    // single video. Started at clock 2.0 with a length of 3, the video gets endsAt 5.0.
    VideoOutcome startShowing(Network network, const std::string& placement) {
        VideoOutcome outcome = std::exchange(nextOutcome, VideoOutcome::Completed);
        showing = Showing{network, placement, outcome, clock + videoSeconds};
        return outcome;
    }

    // Requires a running video. The slot is emptied first, and the lambdas copy the placement
    // through `p`, since they run long after the local `s` is gone.
    void finishShowing() {
        Showing s = std::move(*showing);
        showing.reset();
        const std::string& p = s.placement;
        if (s.network == Network::UnityAds) {
            int state = s.outcome == VideoOutcome::Completed ? kUnityAdsFinishCompleted
                        : s.outcome == VideoOutcome::Skipped ? kUnityAdsFinishSkipped
                                                             : kUnityAdsFinishError;
            present(false);
            toUnityAds([p, state](UnityAdsListener& l) { l.unityAdsDidFinish(p, state); });
            return;
        }
        if (s.outcome == VideoOutcome::Failed) {
            adMobFailure(p, "the video failed to play");
            return;
        }
        if (s.outcome == VideoOutcome::Completed) {
            toAdMob([p](AdMobListener& l) { l.reward(p, kRewardCurrency, kRewardAmount); });
        }
        toAdMob([p](AdMobListener& l) { l.adViewWillDismissScreen(p); });
        present(false);
        toAdMob([p](AdMobListener& l) { l.adViewDidDismissScreen(p); });
    }

    // An AdMob video bound to fail fills the slot without covering the game, so it does not count.
    bool isPresenting() const {
        return showing &&
               !(showing->network == Network::AdMob && showing->outcome == VideoOutcome::Failed);
    }

    CallRecorder calls;
    bool videoAvailable = true;
    VideoOutcome nextOutcome = VideoOutcome::Completed;
    double videoSeconds = kDefaultVideoSeconds;
    double clock = 0;  // simulated seconds since the kit was made
    std::function<void(bool)> presentationHook;
    AdMobListener* adMobListener = nullptr;
    UnityAdsListener* unityAdsListener = nullptr;
    std::vector<Callback> due;  // sent at the next update()
    std::optional<Showing> showing;

    SimAdMob adMob{*this};
    SimUnityAds unityAds{*this};
    SimReview review{*this};
    SimOneSignal oneSignal{*this};
};

// Moves each batch of callbacks onto the game-thread queue from a thread of its own.
// post() returns once the whole batch is queued, so delivery does not depend on how the
// two threads happen to be scheduled.
class SimulatedKit::Worker {
  public:
    Worker() : thread_([this] { run(); }) {}

    // The flag is set under the mutex so that the worker cannot miss the wake-up between testing
    // its condition and going to sleep. The join must finish before the members that the thread
    // uses are destroyed.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Meant for one caller at a time, as there is a single inbox and a single busy flag. Waiting
    // for `busy_` to fall also keeps successive batches in order.
    void post(std::vector<std::function<void()>> batch) {
        std::unique_lock lock(mutex_);
        inbox_ = std::move(batch);
        busy_ = true;
        wake_.notify_all();
        wake_.wait(lock, [this] { return !busy_; });
    }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return busy_ || stopping_; });
            // Reached without work only when stopping; a batch already handed over is still queued
            // before the thread ends.
            if (!busy_) return;
            auto batch = std::move(inbox_);
            inbox_.clear();
            // The batch is local by now, so the queue is called without holding this mutex.
            lock.unlock();
            for (auto& fn : batch) runOnGameThread(std::move(fn));
            lock.lock();
            busy_ = false;
            // Both directions share one condition variable; this wakes the caller waiting in
            // post().
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::function<void()>> inbox_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the members above exist
};

SimulatedKit::SimulatedKit(CallbackThread thread) : core_(std::make_shared<Core>()) {
    if (thread == CallbackThread::Worker) worker_ = std::make_unique<Worker>();
}

// Defined here because destroying the unique_ptr needs the complete Worker type. The worker is
// declared after the core, so it is joined before the core is released.
SimulatedKit::~SimulatedKit() = default;

AdMob& SimulatedKit::adMob() {
    return core_->adMob;
}
UnityAds& SimulatedKit::unityAds() {
    return core_->unityAds;
}
Review& SimulatedKit::review() {
    return core_->review;
}
OneSignal& SimulatedKit::oneSignal() {
    return core_->oneSignal;
}

void SimulatedKit::setVideoAvailable(bool available) {
    core_->videoAvailable = available;
}
bool SimulatedKit::isVideoAvailable() const {
    return core_->videoAvailable;
}
void SimulatedKit::setNextOutcome(VideoOutcome outcome) {
    core_->nextOutcome = outcome;
}

void SimulatedKit::setVideoSeconds(float seconds) {
    assert(seconds >= 0 && "a video lasts zero or more seconds");
    core_->videoSeconds = seconds;
}

void SimulatedKit::setPresentationHook(std::function<void(bool)> hook) {
    core_->presentationHook = std::move(hook);
}

// The end of a video is checked before the batch is built, so its closing callbacks leave in this
// same update, behind those already waiting. With length 0, the opening and closing callbacks
// therefore travel together.
void SimulatedKit::update(float dt) {
    assert(dt >= 0 && "simulated time runs forward");
    Core& core = *core_;
    core.clock += dt;
    if (core.showing && core.clock + kDueSlack >= core.showing->endsAt) core.finishShowing();
    if (core.due.empty()) return;

    std::vector<std::function<void()>> batch;
    batch.reserve(core.due.size());
    // The weak pointer lets a callback outlive the kit harmlessly; the lock keeps the core alive
    // while a callback runs, even if that callback destroys the kit.
    std::weak_ptr<Core> weak = core_;
    for (auto& callback : core.due) {
        batch.push_back([weak, callback = std::move(callback)] {
            if (auto c = weak.lock()) callback(*c);
        });
    }
    // Calls made by the listeners during delivery start a new list, which goes out at a later
    // update.
    core.due.clear();

    if (worker_) {
        worker_->post(std::move(batch));
    } else {
        for (auto& fn : batch) runOnGameThread(std::move(fn));
    }
}

bool SimulatedKit::isPresenting() const {
    return core_->isPresenting();
}

// With endsAt 5.0 and the clock at 4.0 this gives 1. It also counts down for an AdMob video that
// is going to fail, although isPresenting() is false then.
float SimulatedKit::remainingSeconds() const {
    const auto& showing = core_->showing;
    return showing ? static_cast<float>(std::max(0.0, showing->endsAt - core_->clock)) : 0.0f;
}

// Only moves the end to the present moment; the next update(), even with dt 0, finds the video due
// and sends the callbacks. A Unity Ads video that was set to fail ends as skipped too.
void SimulatedKit::close() {
    if (!core_->isPresenting()) return;
    core_->showing->endsAt = core_->clock;
    core_->showing->outcome = VideoOutcome::Skipped;
}

CallRecorder& SimulatedKit::calls() {
    return core_->calls;
}

}  // namespace qe
