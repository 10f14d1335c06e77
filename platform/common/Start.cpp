#include "platform/common/Start.h"

#include "app/AppDelegate.h"
#include "app/Screens.h"
#include "app/globals.h"
#include "engine/device/UserDefault.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "platform/common/SandboxScene.h"

namespace qm::host {

void startGame() {
    qe::FontCache::getInstance().setAlias("calibrib.ttf", "fonts/Carlito-Bold.ttf");
    registerSandboxScreen();
    registerScreens();
    if (qe::ScreenRegistry::getInstance().find("SplaceScreen")) {
        AppDelegate::applicationDidFinishLaunching();
        return;
    }
    // Without a launch screen the game's screens can still be opened over the sandbox.
    registerGlobals();
    qe::Director::getInstance().runWithScene(SandboxScene::createScene());
}

void enterBackground() {
    qe::Director::getInstance().stopAnimation();
    qe::UserDefault::getInstance().onEnterBackground();
}

void enterForeground() {
    qe::Director::getInstance().startAnimation();
}

}  // namespace qm::host
