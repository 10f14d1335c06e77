#pragma once

#include <string>

#include "engine/plugins/AdMob.h"
#include "engine/plugins/OneSignal.h"
#include "engine/plugins/UnityAds.h"

namespace qm {

// The one meeting point with the outside services: it turns the ad callbacks into the
// reward signal the screens poll (`flgAds`, `isVideoRunning`), offers rewarded videos
// (AdMob first, Unity Ads as fall-back), and wraps the host's exit dialog, the store
// review and opening web pages. One instance, created at launch, never destroyed.
class PluginBridge : public qe::AdMobListener,
                     public qe::UnityAdsListener,
                     public qe::OneSignalListener {
  public:
    static constexpr const char* kAdMobRewarded = "rewarded";
    static constexpr const char* kUnityRewarded = "rewardedVideo";

    // Creates the bridge (once) and registers it with the AdMob and Unity Ads plug-ins.
    static void ShowBannerAds();
    static PluginBridge* instance();
    // Shows a rewarded video: AdMob if it has one, else Unity Ads (asking AdMob to load
    // for next time), else only asks AdMob to load.
    static void rewardAd();
    static void RateUs();
    // The host activity's exit dialog ("popup1", "()V").
    static void exitGame();
    static void MoreGameLink(std::string address);
    // True when a rewarded video can be shown now by either network.
    static bool isRewardedVideoAvailable();
    // True from rewardAd() showing a video until its network reports the end (dismissed,
    // failed to show, finished): the kit refuses a second one meanwhile.
    static bool isShowingVideo();

    // AdMob
    void adViewDidReceiveAd(const std::string& placement) override;
    void adViewDidFailToReceiveAdWithError(const std::string& placement,
                                           const std::string& message) override;
    void adViewWillPresentScreen(const std::string& placement) override;
    void adViewWillDismissScreen(const std::string& placement) override;
    void adViewDidDismissScreen(const std::string& placement) override;
    void adViewWillLeaveApplication(const std::string& placement) override {}
    void reward(const std::string& placement, const std::string& currency, double amount) override;
    // Unity Ads
    void unityAdsReady(const std::string&) override {}
    void unityAdsDidStart(const std::string&) override {}
    void unityAdsDidFinish(const std::string& placement, int state) override;
    void unityAdsDidError(int code, const std::string& message) override;
    void unityAdsDidClick(const std::string&) override {}
    void unityAdsPlacementStateChanged(const std::string&, int, int) override {}
    // OneSignal (no listener is registered; kept for the plug-in's interface)
    void onNotification(bool, const std::string&, const std::string&) override {}
    void onSendTag(bool, const std::string&, const std::string&) override {}
    void onGetTags(const std::string&) override {}
    void onIdsAvailable(const std::string&, const std::string&) override {}
    void onPostNotification(bool, const std::string&) override {}
};

}  // namespace qm
