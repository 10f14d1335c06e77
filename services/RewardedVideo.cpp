#include "services/RewardedVideo.h"

#include "engine/nodes/Node.h"
#include "engine/plugins/PluginKit.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {

bool requestRewardedVideo(qe::Node* owner, RewardedVideoRequest request) {
    flgAds = 0;
    isVideoRunning = false;
    if (!PluginBridge::isRewardedVideoAvailable()) {
        auto& adMob = qe::pluginKit().adMob();
        if (!adMob.isAvailable(PluginBridge::kAdMobRewarded))
            adMob.cache(PluginBridge::kAdMobRewarded);
        return false;
    }
    PluginBridge::rewardAd();
    std::string key = request.pollKey;
    owner->schedule(
        [owner, key, request = std::move(request)](float) {
            if (isVideoRunning || flgAds == 1) {
                flgAds = 0;
                isVideoRunning = false;
                owner->unschedule(key);
                if (request.onReward) request.onReward();
            } else if (flgAds == 2) {
                flgAds = 0;
                owner->unschedule(key);
                if (request.onNoReward) request.onNoReward();
            }
        },
        0, key);
    return true;
}

void cancelRewardedVideo(qe::Node* owner, const std::string& pollKey) {
    owner->unschedule(pollKey);
}

}  // namespace qm
