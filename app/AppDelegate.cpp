/*
 * Brings the game up at launch and pauses and resumes it afterwards. Launch goes from saved data
 * to plug-ins, then to display and audio, and finally to the screens, so the splash is opened
 * last. Entering the background halts the frame loop and calls the store's background hook;
 * returning restarts the loop.
 */
#include "app/AppDelegate.h"

#include "app/FontAliases.h"
#include "app/ScreenImages.h"
#include "app/Screens.h"
#include "app/StoreSeeding.h"
#include "engine/base/Log.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/plugins/PluginKit.h"
#include "engine/runtime/Director.h"
#include "games/wheel/BonusJar.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {
namespace {

constexpr float kMusicVolumeAtLaunch = 0.3f;
constexpr const char* kAdMobPreloads[] = {"home", "gameover", "rewarded"};

void initPlugins() {
    qe::PluginKit& kit = qe::pluginKit();
    kit.oneSignal().init();
    kit.oneSignal().setSubscription(true);
    kit.oneSignal().idsAvailable();
    kit.oneSignal().enableInAppAlertNotification(true);
    kit.oneSignal().promptLocation();
    kit.review().init();
    kit.unityAds().init();
    kit.adMob().init();
    for (const char* placement : kAdMobPreloads) kit.adMob().cache(placement);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    qe::UserDefault& store = qe::UserDefault::getInstance();
    // Seeding comes before the wallet call and the two reads below, so they find a seeded store.
    seedStore(store);
    wallet::payPending();
    extraWordCount = store.getIntegerInRange("globleExtraWord", 0, BonusJar::kMaxTarget);
    extraWordBaseCount = store.getIntegerInRange("globleExtraWordBase", 0, BonusJar::kMaxTarget);

    initPlugins();
    PluginBridge::ShowBannerAds();

    Scale_XY = 0.76f;
    isIphone = true;
    isIphoneX = false;
    isAndroid = true;

    qe::Director& director = qe::Director::getInstance();
    director.setDesignResolutionSize({768, 1024});
    // The alias must be registered before a screen makes a label with "calibrib.ttf", a name that
    // stands for a bundled file.
    registerFontAliases();

    qe::AudioEngine::playBackgroundMusic("word_bg.mp3", true);
    qe::AudioEngine::setBackgroundMusicVolume(kMusicVolumeAtLaunch);

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    registerGlobals();
    qe::setScreenImages(screenImagesFromSources());
    registerScreens();
    // openScreen goes by a screen's registered name, so registerScreens has to run first; if the
    // splash does not open, the launch itself reports false.
    if (!openScreen(screen::kSplace)) {
        qe::logError("the splash screen is not registered; nothing to show");
        return false;
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    qe::Director::getInstance().stopAnimation();
    qe::UserDefault::getInstance().onEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    qe::Director::getInstance().startAnimation();
}

}  // namespace qm
