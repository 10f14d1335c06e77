/*
 * Moves a layer in from the left, and on closing plays a click, a wait, the slide out and the
 * removal. The close button and the back key differ in their waits and in what they stop, but both
 * go through startClosing and then slideOutAfter. init has to run before either, since it creates
 * the key listener they switch off.
 */
#include "kit/SlidingPanel.h"

#include <utility>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/StretchToWindow.h"

namespace qm {

namespace {

constexpr qe::Vec2 kWindowCentre{384, 512};

qe::EventDispatcher& touchSystem() {
    return qe::Director::getInstance().getEventDispatcher();
}

}  // namespace

void slideIn(qe::Node* node, float seconds) {
    node->runAction(qe::EaseIn(qe::MoveBy::create(seconds, kSlideBy), kSlideEaseRate));
}

SlidingPanelDef defaultSlidingPanelDef() {
    return {};
}

// The start at x = -768 plus the 768 of the slide ends at x = 0; y stays at 113.
void SlidingPanel::slideIn(qe::Node* parent, int z, float seconds) {
    setPosition(kSlideStart);
    parent->addChild(this, z);
    qm::slideIn(this, seconds);
}

bool SlidingPanel::init(SlidingPanelDef def) {
    if (!qe::Layer::init()) return false;
    def_ = std::move(def);
    if (def_.dimming) {
        dimming_ = qe::Sprite::create(def_.dimming);
        dimming_->setPosition(kWindowCentre);
        stretchToWindow(dimming_);
        addChild(dimming_);
    }
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    keyListener_ = addKeyListener(std::move(keys));
    applyPhoneSqueeze(this, dimming_);
    return true;
}

void SlidingPanel::listenForTouches(qe::EventListenerTouchOneByOne touches) {
    touchListener_ = addTouchListener(std::move(touches));
}

void SlidingPanel::setBackKeyEnabled(bool on) {
    keyListener_->enabled = on;
}

void SlidingPanel::closeByButton(qe::Node* button) {
    startClosing();
    PressDef press = plainPulseDef();
    press.restScale = qe::Vec2(1, 1);  // the panel carries the squeeze
    // With the defaults the slide out ends 0.5 + 0.5 = 1 s after the press, so the 2 s hold
    // outlasts the panel.
    press.holdSeconds = def_.closeHoldSeconds;
    pulse(button, press);
    slideOutAfter(def_.buttonCloseDelay);
}

void SlidingPanel::onBackKey() {
    if (closing_ || !overlayIsUp()) return;
    startClosing();
    // Has to come before slideOutAfter, whose own action it would otherwise stop too.
    stopAllActions();
    slideOutAfter(def_.backKeyCloseDelay);
}

void SlidingPanel::startClosing() {
    closing_ = true;
    // A panel may never have called listenForTouches; the key listener exists since init.
    if (touchListener_) touchListener_->enabled = false;
    keyListener_->enabled = false;
    if (def_.silencesTouches) touchSystem().setEnabled(false);
    clickedSound();
}

void SlidingPanel::slideOutAfter(float delay) {
    std::vector<qe::FiniteTimeAction*> steps{
        qe::DelayTime::create(delay),
        qe::EaseOut(qe::MoveBy::create(def_.slideOutSeconds, {-kSlideBy.x, -kSlideBy.y}),
                    kSlideEaseRate),
        qe::CallFunc::create([this] {
            // Touches come back before onClosed and before the panel goes, because nothing later
            // in the chain would switch them on.
            if (def_.silencesTouches) touchSystem().setEnabled(true);
            if (def_.onClosed) def_.onClosed();
            if (def_.popsScene) qe::Director::getInstance().popScene();
        })};
    if (!def_.popsScene) steps.push_back(qe::RemoveSelf::create());
    runAction(qe::Sequence::create(steps));
}

}  // namespace qm
