/*
 * Builds the fixed scenery of a selection screen into a given layer and takes the player back to
 * one named screen. build must come first, since finish hangs its touch handler and the phone
 * squeeze on what build has stored. A touch on the back button goes through pressBack, a released
 * back key through onBackKey. Both set leaving_ and do nothing while it is set, and the owning
 * screen shares that flag through leaving and setLeaving.
 */
#include "games/search/SelectionFrame.h"

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "games/search/SearchActions.h"
#include "kit/ButtonPress.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/globals.h"

namespace qm {

namespace {

using search::setTouchSystem;

constexpr qe::Vec2 kCentre{384, 512};
constexpr int kLeafZ = 1;
constexpr int kBackZ = 100;
constexpr float kPanelAboveBack = 5;
constexpr float kLeafAboveBack = 70;
constexpr float kBackWaitSeconds = 1.0f;  // after the back button's pulse
// Leaf 0 hangs lower once the layer is squeezed.
constexpr qe::Vec2 kSqueezedLeaf0{384, -150};

qe::Sprite* addSprite(qe::Node* parent, const char* image, qe::Vec2 at, int z = 0) {
    qe::Sprite* sprite = qe::Sprite::create(image);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

void SelectionFrame::build(qe::Layer* layer, qe::Vec2 backPosition, const char* backScreen) {
    layer_ = layer;
    backScreen_ = backScreen;
    background_ = addSprite(layer, "word_s_bg.png", kCentre);
    // The panel takes only its height from the back button: with the button at (95, 1140) it sits
    // at (384, 1145).
    addSprite(layer, "word_s_level_ui_panel.png", backPosition + qe::Vec2(0, kPanelAboveBack))
        ->setPositionX(kCentre.x);
    leaf0_ = addSprite(layer, "word_s_bg_leaf_0.png", {kCentre.x, 0}, kLeafZ);
    leaf0_->setAnchorPoint({0.5f, 0});
    qe::Sprite* leaf1 = addSprite(layer, "word_s_bg_leaf_1.png",
                                  {kCentre.x, backPosition.y + kLeafAboveBack}, kLeafZ);
    leaf1->setAnchorPoint({0.5f, 1});
    back_ = addSprite(layer, "word_s_back_button.png", backPosition, kBackZ);

    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    keys_ = layer->addKeyListener(std::move(keys));
}

void SelectionFrame::finish(std::function<bool()> busy) {
    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this, busy = std::move(busy)](qe::Touch* t) {
        location = layer_->convertToNodeSpace(t->getLocation());
        // busy is asked at each touch, so it can follow a popup that opens later; an empty
        // function blocks nothing.
        if (!busy || !busy()) pressBack(location);
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) {
        location = layer_->convertToNodeSpace(t->getLocation());
    };
    touch.onTouchEnded = [this](qe::Touch* t) {
        location = layer_->convertToNodeSpace(t->getLocation());
    };
    layer_->addTouchListener(std::move(touch));
    applyPhoneSqueeze(layer_, background_);
    leaf0_->setPosition(kSqueezedLeaf0);
}

bool SelectionFrame::pressBack(qe::Vec2 point) {
    // The point must be in the layer's space, as the button's bounding box is. A button still
    // pulsing takes no press.
    if (leaving_ || !back_->getBoundingBox().containsPoint(point) ||
        back_->getNumberOfRunningActions() != 0)
        return false;
    leaving_ = true;
    PressDef press = plainPulseDef();
    press.restScale = qe::Vec2(1, 1);  // inside the squeezed layer
    press.afterPress = [this] {
        layer_->scheduleOnce(
            [this](float) {
                clickedSound();
                setTouchSystem(false);
                openScreenFaded(backScreen_, kButtonFadeSeconds);
            },
            kBackWaitSeconds, "backOut");
    };
    pulse(back_, std::move(press));
    return true;
}

void SelectionFrame::onBackKey() {
    // Without this test a key released during the button's pulse or its 1 s wait would open the
    // screen a second time.
    if (leaving_) return;
    leaving_ = true;
    keys_->enabled = false;
    setTouchSystem(false);
    openScreenFaded(backScreen_, kKeyFadeSeconds);
}

}  // namespace qm
