/*
 * Holds one pointer to the installed kit and falls back to a built-in set of do-nothing plug-ins
 * while that pointer is null. setPluginKit() writes the pointer and pluginKit() reads it afresh on
 * each call. A newly installed kit is therefore seen from the next call on, while a reference
 * obtained earlier still leads to the previous kit.
 */
#include "engine/plugins/PluginKit.h"

namespace qe {
namespace {

class NoAdMob final : public AdMob {
  public:
    void init() override {}
    void setListener(AdMobListener*) override {}
    void cache(const std::string&) override {}
    bool isAvailable(const std::string&) override { return false; }
    void show(const std::string&) override {}
};

class NoUnityAds final : public UnityAds {
  public:
    void init() override {}
    void setListener(UnityAdsListener*) override {}
    bool isReady(const std::string&) override { return false; }
    void show(const std::string&) override {}
};

class NoReview final : public Review {
  public:
    void init() override {}
    void show(bool) override {}
};

class NoOneSignal final : public OneSignal {
  public:
    void init() override {}
    void setSubscription(bool) override {}
    void idsAvailable() override {}
    void enableInAppAlertNotification(bool) override {}
    void promptLocation() override {}
};

class NoKit final : public PluginKit {
  public:
    AdMob& adMob() override { return adMob_; }
    UnityAds& unityAds() override { return unityAds_; }
    Review& review() override { return review_; }
    OneSignal& oneSignal() override { return oneSignal_; }

  private:
    NoAdMob adMob_;
    NoUnityAds unityAds_;
    NoReview review_;
    NoOneSignal oneSignal_;
};

// Built on first use, so it also works for a caller that runs during static initialisation.
NoKit& noKit() {
    static NoKit kit;
    return kit;
}

// Returns the pointer by reference so that setPluginKit() can assign through it.
PluginKit*& installed() {
    static PluginKit* kit = nullptr;
    return kit;
}

}  // namespace

PluginKit& pluginKit() {
    return installed() ? *installed() : noKit();
}

void setPluginKit(PluginKit* kit) {
    installed() = kit;
}

}  // namespace qe
