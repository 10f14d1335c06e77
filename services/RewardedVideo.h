#pragma once

#include <functional>
#include <string>

namespace qe {
class Node;
}

namespace qm {

// The consumer side of the reward signal, written once for every screen that offers a
// video: clear the signal, check that a video can be shown, ask the bridge for it and
// poll every frame on `owner` until the result arrives; the reward is granted at most
// once (a set latch counts as a completed video even after a later "closed").
struct RewardedVideoRequest {
    std::function<void()> onReward;    // watched to the end
    std::function<void()> onNoReward;  // closed, skipped or failed
    std::string pollKey = "rewardedVideoPoll";
};

// Returns false (and asks AdMob to load for next time) when no video can be shown;
// nothing is scheduled then, and the caller does what its screen does without a video.
// One video at a time: while one shows or its poll waits for the result (a second tap,
// another screen) the call returns false and touches nothing (the signal, the poll of the
// video playing, the paused game), so that video is still paid once.
bool requestRewardedVideo(qe::Node* owner, RewardedVideoRequest request);
// True while a video shows or the poll of one waits for its result.
bool isRewardedVideoBusy();
// Drops a pending poll (a popup closed by the back key before the result).
void cancelRewardedVideo(qe::Node* owner, const std::string& pollKey = "rewardedVideoPoll");

}  // namespace qm
