#pragma once

#include <string>

namespace qe {

// Receives the AdMob plug-in's callbacks, always on the game thread (a kit that learns of
// them elsewhere hands them over with runOnGameThread). After every full-screen ad that was
// presented a dismiss callback follows; `reward` comes only for a video watched to the end.
class AdMobListener {
  public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& placement) = 0;
    virtual void adViewDidFailToReceiveAdWithError(const std::string& placement,
                                                   const std::string& message) = 0;
    virtual void adViewWillPresentScreen(const std::string& placement) = 0;
    virtual void adViewWillDismissScreen(const std::string& placement) = 0;
    virtual void adViewDidDismissScreen(const std::string& placement) = 0;
    virtual void adViewWillLeaveApplication(const std::string& placement) = 0;
    virtual void reward(const std::string& placement, const std::string& currency,
                        double amount) = 0;
};

// The AdMob plug-in. Placements are names ("rewarded", "home", "gameover"). Game thread only.
class AdMob {
  public:
    virtual ~AdMob() = default;
    // Once at launch, before the other calls.
    virtual void init() = 0;
    // All callbacks go to `listener` (not owned; nullptr drops them).
    virtual void setListener(AdMobListener* listener) = 0;
    // Starts loading the placement; answered by adViewDidReceiveAd or the failure callback.
    // Safe to repeat.
    virtual void cache(const std::string& placement) = 0;
    // True only when a loaded ad of the placement can be shown now.
    virtual bool isAvailable(const std::string& placement) = 0;
    // Shows the ad full screen; the game is paused meanwhile.
    virtual void show(const std::string& placement) = 0;
};

}  // namespace qe
