#include "games/typing/LevelComplete.h"

#include <string>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/plugins/PluginKit.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/typing/Typing.h"
#include "kit/ButtonPress.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {
namespace {

struct LabelAt {
    qe::Vec2 position;
    bool hundreds;  // the score is shown as hundreds, the coins as they are
};
constexpr LabelAt kLabels[] = {{{410, 556}, true}, {{410, 411}, false}};
constexpr qe::Vec2 kBackdropAt{384, 512}, kPanelAt{384, 560}, kNextAt{384, 304};
// The backdrop is stretched so it still covers the window inside the squeezed layer.
constexpr float kBackdropStretch = 1.7f;
constexpr float kLabelFontSize = 40;
constexpr qe::Color3B kYellow{255, 255, 0};
constexpr float kVibrate = 0.1f;

}  // namespace

bool LevelComplete::init() {
    if (!qe::Layer::init()) return false;
    qe::AudioEngine::stopAllEffects();
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    addKeyListener(keys);
    auto& store = qe::UserDefault::getInstance();
    if (store.getIntegerForKey("globleScore") < SCORE) store.setIntegerForKey("globleScore", SCORE);

    auto* backdrop = qe::Sprite::create("bg_blank.png");
    backdrop->setPosition(kBackdropAt);
    backdrop->setScale(1, kBackdropStretch);
    addChild(backdrop);
    auto* panel = qe::Sprite::create("t_lvl_fail_pop.png");
    panel->setPosition(kPanelAt);
    addChild(panel);
    for (const LabelAt& at : kLabels) {
        std::string text = std::to_string(SCORE) + (at.hundreds ? "00" : "");
        auto* label = qe::Label::createWithTTF(text, "calibrib.ttf", kLabelFontSize);
        label->setColor(kYellow);
        label->setPosition(at.position);
        addChild(label);
    }
    nextButton_ = qe::Sprite::create("lvl_fail_next_button.png");
    nextButton_->setPosition(kNextAt);
    nextButton_->setScale(0);
    addChild(nextButton_);
    nextButton_->runAction(
        qe::Sequence::create(qe::DelayTime::create(kNextDelay),
                             qe::ScaleTo::create(0, kNextStartScale, kNextStartScale * Scale_XY),
                             qe::ScaleTo::create(kNextPopIn, 1)));

    auto& adMob = qe::pluginKit().adMob();
    if (!adMob.isAvailable(PluginBridge::kAdMobRewarded)) adMob.cache(PluginBridge::kAdMobRewarded);

    qe::EventListenerTouchOneByOne touches;
    auto track = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touches.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touches.onTouchMoved = track;
    touches.onTouchEnded = track;
    addTouchListener(touches);
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    return true;
}

bool LevelComplete::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (isRateUsPopup || !nextButton_->getBoundingBox().containsPoint(location) ||
        nextButton_->getNumberOfRunningActions() != 0 || !isArmed(nextButton_))
        return true;
    if (!payOnce()) return true;
    clickedSound();
    PressDef press = defaultPressDef();
    press.restScale = qe::Vec2(1, 1);
    playPress(nextButton_, press);
    isPushScene = 0;
    isTyping = false;
    qe::Director::getInstance().popScene();
    return true;
}

void LevelComplete::onBackKey() {
    if (!payOnce()) return;
    qe::Device::vibrate(kVibrate);
    qe::Director::getInstance().replaceScene(Typing::createScene());
}

bool LevelComplete::payOnce() {
    if (paid_) return false;
    paid_ = true;
    auto& store = qe::UserDefault::getInstance();
    store.setIntegerForKey("globleCoin", store.getIntegerForKey("globleCoin") + SCORE);
    return true;
}

void LevelComplete::clickedSound() {
    qm::clickedSound();
}

void registerLevelComplete() {
    qe::ScreenEntry entry;
    entry.layer = [] {
        qe::Scene* scene = qe::Director::getInstance().getRunningScene();
        auto* typing = scene ? dynamic_cast<Typing*>(scene->getMainLayer()) : nullptr;
        if (!typing) {
            qe::logWarning("LevelComplete: shown only over a running typing game");
            return;
        }
        typing->gameOver();
    };
    qe::ScreenRegistry::getInstance().add("LevelComplete", std::move(entry));
}

}  // namespace qm
