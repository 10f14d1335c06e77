#pragma once

#include <string>

namespace qe {

// The `state` of unityAdsDidFinish. Other values may arrive and mean nothing.
inline constexpr int kUnityAdsFinishError = 0;
inline constexpr int kUnityAdsFinishSkipped = 1;
inline constexpr int kUnityAdsFinishCompleted = 2;

// Receives the Unity Ads plug-in's callbacks, always on the game thread.
class UnityAdsListener {
  public:
    virtual ~UnityAdsListener() = default;
    virtual void unityAdsReady(const std::string& placement) = 0;
    virtual void unityAdsDidStart(const std::string& placement) = 0;
    // state: kUnityAdsFinishError, kUnityAdsFinishSkipped or kUnityAdsFinishCompleted.
    virtual void unityAdsDidFinish(const std::string& placement, int state) = 0;
    virtual void unityAdsDidError(int code, const std::string& message) = 0;
    virtual void unityAdsDidClick(const std::string& placement) = 0;
    virtual void unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                               int newState) = 0;
};

// The Unity Ads plug-in. Placements are names ("rewardedVideo"). Game thread only.
class UnityAds {
  public:
    virtual ~UnityAds() = default;
    // Once at launch, before the other calls.
    virtual void init() = 0;
    // All callbacks go to `listener` (not owned; nullptr drops them).
    virtual void setListener(UnityAdsListener* listener) = 0;
    // True when the placement can play now.
    virtual bool isReady(const std::string& placement) = 0;
    // Plays the placement full screen; the game is paused meanwhile.
    virtual void show(const std::string& placement) = 0;
};

}  // namespace qe
