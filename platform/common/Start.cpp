#include "platform/common/Start.h"

#include "app/Screens.h"
#include "app/globals.h"
#include "engine/device/UserDefault.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "platform/common/SandboxScene.h"

namespace qm::host {

void startGame() {
    qe::FontCache::getInstance().setAlias("calibrib.ttf", "fonts/Carlito-Bold.ttf");
    registerSandboxScreen();
    // The game's screens and globals, so scripts can show them over the sandbox and
    // `set` / `dump` the globals.
    registerGlobals();
    registerScreens();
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
