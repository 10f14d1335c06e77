#pragma once

#include "engine/plugins/AdMob.h"
#include "engine/plugins/OneSignal.h"
#include "engine/plugins/Review.h"
#include "engine/plugins/UnityAds.h"

namespace qe {

// The four plug-ins the game reaches the outside with, as one installable set.
class PluginKit {
  public:
    virtual ~PluginKit() = default;
    virtual AdMob& adMob() = 0;
    virtual UnityAds& unityAds() = 0;
    virtual Review& review() = 0;
    virtual OneSignal& oneSignal() = 0;
};

// The installed kit. Default: a kit that never has an ad, ignores every call and sends
// no callback (`--ads none`).
PluginKit& pluginKit();

// Installs `kit` (not owned; it must stay alive while installed); nullptr restores the
// default. Host or test set-up only, on the game thread.
void setPluginKit(PluginKit* kit);

}  // namespace qe
