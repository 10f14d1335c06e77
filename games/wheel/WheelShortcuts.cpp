/*
 * Runs the offers that bring two parked icons on screen after repeated wrong words. wrongWord()
 * counts up to the limit and then calls offer(), which slides one icon out and sets a timer on the
 * layer to send it home. press() hands a tap on a still icon to takeSpin() or takeTyping(), which
 * stop that timer, slide the icon back and open the overlay. The streak and the icons' positions
 * are the shared state: a new offer needs a full streak and both icons at home.
 */
#include "games/wheel/WheelShortcuts.h"

#include <cassert>
#include <cmath>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "games/wheel/WheelHud.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/ScreenNames.h"

namespace qm {

namespace {

constexpr const char* kSpinBackKey = "spinShortcutBack";
constexpr const char* kTypingBackKey = "typingShortcutBack";
constexpr float kSpinSlideInSeconds = 0.5f;
constexpr float kSpinRearmSeconds = 1.0f;
constexpr float kTypingPushDelay = 0.3f;

// A running slide or press effect counts as motion, so an icon refuses taps until its actions have
// ended.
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

// With the limit at 2, the first two wrong words raise the streak to 1 and 2 and the third calls
// offer(). While an icon is out the streak stays at 2 and further wrong words change nothing.
void WheelShortcuts::wrongWord() {
    const bool bothParked = isParked(def_.spin, kSpinPark) && isParked(def_.typing, kTypingPark);
    if (wrongStreak_ == kStreakBeforeOffer && bothParked)
        offer();
    else if (wrongStreak_ < kStreakBeforeOffer)
        ++wrongStreak_;
}

void WheelShortcuts::offer() {
    // The flag flips before it is read, so its initial false makes the typing icon the first
    // offer.
    offerToggle_ = !offerToggle_;
    const bool typing = offerToggle_;
    qe::Sprite* icon = typing ? def_.typing : def_.spin;
    const qe::Vec2 out = typing ? kTypingOut : kSpinOut;
    const qe::Vec2 park = typing ? kTypingPark : kSpinPark;
    const std::string backKey = typing ? kTypingBackKey : kSpinBackKey;
    // Once out it stands still (so that it can be tapped) until its time is up.
    icon->runAction(qe::Sequence::create(
        qe::MoveTo::create(kSlideSeconds, out), qe::CallFunc::create([this, icon, park, backKey] {
            // The wait is a timer on the layer, not an action on the icon, because a running
            // action would make isStill() false and block the tap. Its key lets a tap cancel it.
            // An untouched offer takes 1 + 10 + 1 = 12 s, and only then does the streak return to
            // 0.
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
    holdOverlay(screen::kSpin);
    def_.waitForOverlay(screen::kSpin);
    clickedSound();
    // Without this the timer would still fire after the tap, sliding the icon again and clearing a
    // streak that may have begun anew.
    def_.layer->unschedule(kSpinBackKey);
    // After its press the icon slides home, then the wheel slides in; the icon stays busy
    // until a second after that.
    PressDef press = defaultPressDef();
    // 1 s of slide plus 1 s of margin gives 2 s, which covers the way home before the icon can be
    // armed again.
    press.rearmDelay = kSlideSeconds + kSpinRearmSeconds;
    playPress(def_.spin, press);
    auto slideIn = [this] {
        OverlayDef spin;
        spin.way = OverlayWay::Layer;
        spin.slideSeconds = kSpinSlideInSeconds;
        openOverlay(screen::kSpin, std::move(spin));
        wrongStreak_ = 0;
    };
    def_.spin->runAction(qe::Sequence::create(qe::DelayTime::create(2 * press.stepSeconds),
                                              qe::MoveTo::create(kSlideSeconds, kSpinPark),
                                              qe::CallFunc::create(slideIn)));
}

void WheelShortcuts::takeTyping() {
    clickedSound();
    holdOverlay(screen::kTyping);
    def_.waitForOverlay(screen::kTyping);
    // Cleared at once here, while takeSpin() clears it when the wheel opens. Wrong words may count
    // again during the slide, but isParked() holds back a new offer until the icon is home.
    wrongStreak_ = 0;
    def_.layer->unschedule(kTypingBackKey);
    const PressDef press = plainPulseDef();
    pulse(def_.typing, press);
    def_.typing->runAction(qe::Sequence::create(
        qe::DelayTime::create(2 * press.stepSeconds),
        qe::MoveTo::create(kSlideSeconds, kTypingPark), qe::DelayTime::create(kTypingPushDelay),
        qe::CallFunc::create([] { openOverlay(screen::kTyping, defaultOverlayDef()); })));
}

}  // namespace qm
