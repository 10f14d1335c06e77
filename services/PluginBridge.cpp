#include "services/PluginBridge.h"

#include "engine/device/Application.h"
#include "engine/device/HostActivity.h"
#include "engine/plugins/PluginKit.h"
#include "engine/runtime/Director.h"
#include "kit/globals.h"

namespace qm {
namespace {

// The activity class the game runs in; the exit dialog is its static method.
constexpr const char* kHostActivityClass = "org/quillmere/app/AppActivity";

// Returns a reference so that ShowBannerAds can fill the slot; it holds null until then.
PluginBridge*& bridge() {
    static PluginBridge* instance = nullptr;
    return instance;
}

// The rewarded video on its way or on screen. An AdMob failure before anything is
// presented is the end of that video; once presented, a failure can only be the reload
// for next time, and the video plays on until it is dismissed.
enum class Showing { None, AdMobAsked, AdMobPresented, UnityAds };
Showing showing = Showing::None;

bool isAdMobVideo() {
    return showing == Showing::AdMobAsked || showing == Showing::AdMobPresented;
}

qe::AdMob& adMob() {
    return qe::pluginKit().adMob();
}
qe::UnityAds& unityAds() {
    return qe::pluginKit().unityAds();
}

// The check keeps the many callbacks that call this from requesting a video that is already
// loaded.
void reloadRewardedIfNeeded() {
    if (!adMob().isAvailable(PluginBridge::kAdMobRewarded))
        adMob().cache(PluginBridge::kAdMobRewarded);
}

// Several callbacks can follow one video, so only the first finds the director paused and resumes
// it.
void resumeDirectorIfPaused() {
    auto& director = qe::Director::getInstance();
    if (director.isPaused()) director.resume();
}

}  // namespace

void PluginBridge::ShowBannerAds() {
    if (!bridge()) bridge() = new PluginBridge();  // lives until the process ends
    // A kit just registered with has no video of ours on screen.
    showing = Showing::None;
    adMob().setListener(bridge());
    unityAds().setListener(bridge());
}

PluginBridge* PluginBridge::instance() {
    return bridge();
}

bool PluginBridge::isRewardedVideoAvailable() {
    return adMob().isAvailable(kAdMobRewarded) || unityAds().isReady(kUnityRewarded);
}

bool PluginBridge::isShowingVideo() {
    return showing != Showing::None;
}

void PluginBridge::rewardAd() {
    if (adMob().isAvailable(kAdMobRewarded)) {
        showing = Showing::AdMobAsked;
        adMob().show(kAdMobRewarded);
        return;
    }
    if (unityAds().isReady(kUnityRewarded)) {
        adMob().cache(kAdMobRewarded);
        showing = Showing::UnityAds;
        unityAds().show(kUnityRewarded);
        return;
    }
    if (!adMob().isAvailable(kAdMobRewarded) && !unityAds().isReady(kUnityRewarded))
        adMob().cache(kAdMobRewarded);
}

void PluginBridge::RateUs() {
    qe::pluginKit().review().show(true);
}

void PluginBridge::exitGame() {
    qe::HostActivity::callStaticVoidMethod(kHostActivityClass, "popup1", "()V");
}

void PluginBridge::MoreGameLink(std::string address) {
    qe::Application::openURL(address);
}

void PluginBridge::adViewDidReceiveAd(const std::string&) {
    reloadRewardedIfNeeded();
}

void PluginBridge::adViewDidFailToReceiveAdWithError(const std::string& placement,
                                                     const std::string&) {
    if (placement == kAdMobRewarded && showing == Showing::AdMobAsked) showing = Showing::None;
    flgAds = 2;
    resumeDirectorIfPaused();
}

void PluginBridge::adViewWillPresentScreen(const std::string&) {
    if (showing == Showing::AdMobAsked) showing = Showing::AdMobPresented;
    flgAds = 3;
    reloadRewardedIfNeeded();
    resumeDirectorIfPaused();
}

void PluginBridge::adViewWillDismissScreen(const std::string&) {
    flgAds = 2;
    reloadRewardedIfNeeded();
    resumeDirectorIfPaused();
}

void PluginBridge::adViewDidDismissScreen(const std::string&) {
    if (isAdMobVideo()) showing = Showing::None;
    flgAds = isVideoRunning ? 1 : 2;
    reloadRewardedIfNeeded();
    resumeDirectorIfPaused();
}

// The amount and currency are ignored, and resuming is left to the dismiss callbacks.
void PluginBridge::reward(const std::string&, const std::string&, double) {
    flgAds = 1;
    isVideoRunning = true;
    reloadRewardedIfNeeded();
}

void PluginBridge::unityAdsDidFinish(const std::string&, int state) {
    if (showing == Showing::UnityAds) showing = Showing::None;
    if (state == 0 || state == 1) {
        resumeDirectorIfPaused();
        flgAds = 2;
    } else if (state == 2) {
        resumeDirectorIfPaused();
        isVideoRunning = true;
        flgAds = 1;
    }
}

void PluginBridge::unityAdsDidError(int, const std::string&) {
    if (showing == Showing::UnityAds) showing = Showing::None;
    flgAds = 2;
    resumeDirectorIfPaused();
}

}  // namespace qm
