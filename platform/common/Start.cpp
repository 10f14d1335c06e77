#include "platform/common/Start.h"

#include "engine/device/UserDefault.h"
#include "engine/render/FontCache.h"
#include "engine/runtime/Director.h"
#include "platform/common/SandboxScene.h"

namespace qm::host {

void startGame() {
    qe::FontCache::getInstance().setAlias("calibrib.ttf", "fonts/Carlito-Bold.ttf");
    registerSandboxScreen();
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
