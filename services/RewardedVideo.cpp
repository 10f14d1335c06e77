#include "services/RewardedVideo.h"

#include <memory>

#include "engine/nodes/Node.h"
#include "engine/plugins/PluginKit.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {

namespace {

// The poll of the video asked for. The poll's callback holds it, so it goes when the poll
// is unscheduled or its owner is destroyed; `done` marks it over at once (a callback is
// freed only after the frame's schedules have run).
struct Poll {
    const qe::Node* owner;
    std::string key;
    bool done = false;
};

std::weak_ptr<Poll> pendingPoll;

bool pollIsPending() {
    const std::shared_ptr<Poll> poll = pendingPoll.lock();
    return poll && !poll->done;
}

}  // namespace

bool isRewardedVideoBusy() {
    return PluginBridge::isShowingVideo() || pollIsPending();
}

bool requestRewardedVideo(qe::Node* owner, RewardedVideoRequest request) {
    // NOTE: before anything is touched. Asked again, the kit refuses; its refusal would end
    // the pending poll unpaid (the signal reads "closed"), resume the game under the video,
    // and leave the reward of the video still playing with no one to collect it.
    if (isRewardedVideoBusy()) return false;
    flgAds = 0;
    isVideoRunning = false;
    if (!PluginBridge::isRewardedVideoAvailable()) {
        auto& adMob = qe::pluginKit().adMob();
        if (!adMob.isAvailable(PluginBridge::kAdMobRewarded))
            adMob.cache(PluginBridge::kAdMobRewarded);
        return false;
    }
    PluginBridge::rewardAd();
    auto poll = std::make_shared<Poll>(Poll{owner, request.pollKey});
    pendingPoll = poll;
    owner->schedule(
        [owner, poll, request = std::move(request)](float) {
            if (isVideoRunning || flgAds == 1) {
                flgAds = 0;
                isVideoRunning = false;
                poll->done = true;
                owner->unschedule(poll->key);
                if (request.onReward) request.onReward();
            } else if (flgAds == 2) {
                flgAds = 0;
                poll->done = true;
                owner->unschedule(poll->key);
                if (request.onNoReward) request.onNoReward();
            }
        },
        0, poll->key);
    return true;
}

void cancelRewardedVideo(qe::Node* owner, const std::string& pollKey) {
    if (const std::shared_ptr<Poll> poll = pendingPoll.lock();
        poll && poll->owner == owner && poll->key == pollKey)
        poll->done = true;
    owner->unschedule(pollKey);
}

}  // namespace qm
