#include "games/wheel/WheelShortcuts.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "games/wheel/WheelHud.h"
#include "kit/ButtonPress.h"
#include "kit/ScreenLinks.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kSpinScreen = "SpinView";
constexpr const char* kTypingScreen = "Typing";
constexpr const char* kSpinBackKey = "spinShortcutBack";
constexpr const char* kTypingBackKey = "typingShortcutBack";
constexpr float kSpinSlideInSeconds = 0.5f;
constexpr float kPressSqueeze = 0.9f;
constexpr float kPressStepSeconds = 0.2f;
constexpr float kSpinRearmSeconds = 1.0f;
constexpr float kTypingPushDelay = 0.3f;

qe::ScaleTo* scaleToStandard(float seconds, float factor = 1) {
    return qe::ScaleTo::create(seconds, factor, factor * Scale_XY);
}

bool isStill(const qe::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

bool isParked(const qe::Node* node, qe::Vec2 park) {
    return std::abs(node->getPositionX() - park.x) < 0.5f;
}

}  // namespace

void WheelShortcuts::init(Def def) {
    assert(def.layer && def.spin && def.typing && "the shortcuts need their screen and icons");
    def_ = std::move(def);
}

void WheelShortcuts::wrongWord() {
    const bool bothParked = isParked(def_.spin, kSpinPark) && isParked(def_.typing, kTypingPark);
    if (wrongStreak_ == kStreakBeforeOffer && bothParked)
        offer();
    else if (wrongStreak_ < kStreakBeforeOffer)
        ++wrongStreak_;
}

void WheelShortcuts::offer() {
    offerToggle_ = !offerToggle_;
    const bool typing = offerToggle_;
    qe::Sprite* icon = typing ? def_.typing : def_.spin;
    const qe::Vec2 out = typing ? kTypingOut : kSpinOut;
    const qe::Vec2 park = typing ? kTypingPark : kSpinPark;
    const std::string backKey = typing ? kTypingBackKey : kSpinBackKey;
    // Once out it stands still (so that it can be tapped) until its time is up.
    icon->runAction(qe::Sequence::create(
        qe::MoveTo::create(kSlideSeconds, out), qe::CallFunc::create([this, icon, park, backKey] {
            def_.layer->scheduleOnce(
                [this, icon, park](float) {
                    icon->runAction(
                        qe::Sequence::create(qe::MoveTo::create(kSlideSeconds, park),
                                             qe::CallFunc::create([this] { wrongStreak_ = 0; })));
                },
                kOutSeconds, backKey);
        })));
}

bool WheelShortcuts::press(qe::Vec2 point) {
    if (def_.spin->getBoundingBox().containsPoint(point) && isArmed(def_.spin) &&
        isStill(def_.spin)) {
        takeSpin();
        return true;
    }
    if (def_.typing->getBoundingBox().containsPoint(point) && isStill(def_.typing)) {
        takeTyping();
        return true;
    }
    return false;
}

void WheelShortcuts::takeSpin() {
    isPushScene = 1;
    def_.waitForOverlay();
    clickedSound();
    def_.layer->unschedule(kSpinBackKey);
    def_.spin->runAction(qe::Sequence::create(
        qe::FadeTo::create(0, kBusy), scaleToStandard(kPressStepSeconds, kPressSqueeze),
        scaleToStandard(kPressStepSeconds), qe::MoveTo::create(kSlideSeconds, kSpinPark),
        qe::CallFunc::create([this] {
            if (!layerScreen(kSpinScreen, kSpinSlideInSeconds)) isPushScene = 0;
            wrongStreak_ = 0;
        }),
        qe::DelayTime::create(kSpinRearmSeconds), qe::FadeTo::create(0, kArmed)));
}

void WheelShortcuts::takeTyping() {
    clickedSound();
    isTyping = true;
    def_.waitForTyping();
    wrongStreak_ = 0;
    def_.layer->unschedule(kTypingBackKey);
    def_.typing->runAction(qe::Sequence::create(
        scaleToStandard(kPressStepSeconds, kPressSqueeze), scaleToStandard(kPressStepSeconds),
        qe::MoveTo::create(kSlideSeconds, kTypingPark), qe::DelayTime::create(kTypingPushDelay),
        qe::CallFunc::create([] {
            if (!pushScreen(kTypingScreen)) isTyping = false;
        })));
}

}  // namespace qm
