/*
 * Shows a panel over a background and goes away at the first touch or back key. The scene is
 * pushed, so the screen that asked for it stays on the director's stack and popScene brings it
 * back. Both input handlers end in close and share the closing_ flag with it.
 */
#include "app/InfoClass.h"

#include "engine/device/Device.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

struct PanelDef {
    const char* image;
    qe::Vec2 position;
};
constexpr PanelDef kBattlePanel{"t_info_pop.png", {384, 580}};
constexpr PanelDef kGeneralPanel{"info_pop.png", {384, 550}};
constexpr const char* kBackground = "bg.png";
constexpr qe::Vec2 kCentre{384, 512};

}  // namespace

qe::Scene* InfoClass::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(InfoClass::create());
    return scene;
}

bool InfoClass::init() {
    if (!qe::Layer::init()) return false;
    qe::Sprite* background = qe::Sprite::create(kBackground);
    background->setPosition(kCentre);
    addChild(background);
    // isWordBattle is read once here, so it has to be set before the scene is created.
    const PanelDef& panelDef = isWordBattle ? kBattlePanel : kGeneralPanel;
    qe::Sprite* panel = qe::Sprite::create(panelDef.image);
    panel->setPosition(panelDef.position);
    addChild(panel);
    applyPhoneSqueeze(this, background);

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        location = convertToNodeSpace(t->getLocation());
        if (!closing_) {
            clickedSound();
            close();
        }
        // Claims the touch even when the close is already under way, so that with swallowTouches
        // on it is not passed further down.
        return true;
    };
    touch.swallowTouches = true;
    addTouchListener(std::move(touch));

    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key != qe::KeyCode::Back || closing_) return;
        qe::Device::vibrate(kBackVibration);
        close();
    };
    addKeyListener(std::move(keys));
    return true;
}

void InfoClass::close() {
    // The flag goes up before the pop, since a handler may still run until the scene is gone.
    closing_ = true;
    qe::Director::getInstance().popScene();
}

void registerInfoClass() {
    qe::ScreenEntry entry;
    entry.push = [] { qe::Director::getInstance().pushScene(InfoClass::createScene()); };
    qe::ScreenRegistry::getInstance().add(screen::kInfo, std::move(entry));
}

}  // namespace qm
