/*
 * Asks for a store rating in a layer placed over the whole scene. init lets Popup build the
 * pictures and keeps pointers to the parts, then adds its own touch and back-key listeners. A tap
 * on the close button, the rate button or a star, or the back key, goes to leaveAfter, which sets
 * leaving_ and schedules leave; from then on further input is ignored. leave clears the global
 * isRateUsPopup flag, opens the store if asked, removes the popup and last calls the stored
 * onClosed_ callback.
 */
#include "app/RateUsPopup.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/PhoneSqueeze.h"
#include "kit/Popup.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"
#include "services/PluginBridge.h"

namespace qm {

namespace {

constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kPanel = "rate_pop.png";
constexpr const char* kEmptyStar = "rate_star_2.png";
constexpr const char* kFilledStar = "rate_star_1.png";
constexpr float kFirstStarX = 160;
constexpr float kStarSpacing = 110;
constexpr float kStarY = 520;
constexpr const char* kRateButton = "rate_us_button.png";
constexpr qe::Vec2 kRatePosition{384, 355};
constexpr const char* kCloseButton = "rate_close_btn.png";
constexpr qe::Vec2 kClosePosition{685, 683};

// The intro: the panel pops at once, the stars one after another, the buttons last (and
// until the rate button has settled, touches are ignored).
constexpr float kStarsPopDelay = 0.2f;
constexpr float kStarPopStagger = 0.1f;
constexpr float kButtonsPopDelay = 1.2f;

// A lit star waits its turn, then pulses.
constexpr float kLightStagger = 0.1f;
constexpr float kLightPulse = 1.1f;
constexpr float kLightStepSeconds = 0.1f;

// The popup's parts: the empty stars, the lit ones over them, the two buttons.
constexpr size_t kFirstEmptyStar = 0;
// These indexes mirror the order in which init appends the parts. With n stars the empty ones take
// 0 to n - 1, the filled ones n to 2n - 1, the rate button 2n and the close button 2n + 1, so a
// part inserted in init shifts the ones after it.
constexpr size_t kFirstFilledStar = kFirstEmptyStar + RateUsPopup::kStarCount;
constexpr size_t kRatePart = kFirstFilledStar + RateUsPopup::kStarCount;
constexpr size_t kClosePart = kRatePart + 1;

qe::Vec2 starPosition(int i) {
    // Stars run left to right from index 0: x is 160, then 270, then 380.
    return {kFirstStarX + kStarSpacing * i, kStarY};
}

bool animating(const qe::Node* node) {
    return node->getNumberOfRunningActions() != 0;
}

}  // namespace

RateUsPopup* RateUsPopup::show(qe::Node* node) {
    // Climbs to the topmost ancestor, so the popup lies over the whole scene even when node is
    // deep inside it. node must not be null.
    qe::Node* root = node;
    while (root->getParent()) root = root->getParent();
    // Recorded on opening, so the popup counts as shown however the player closes it.
    qe::UserDefault::getInstance().setBoolForKey(kShownKey, true);
    RateUsPopup* popup = RateUsPopup::create();
    root->addChild(popup, kZOrder);
    return popup;
}

bool RateUsPopup::init() {
    if (!qe::Layer::init()) return false;
    isRateUsPopup = true;

    PopupDef popup = defaultPopupDef();
    popup.blocker->swallows = false;  // the popup's own listener takes every tap
    popup.panel = PopupPicture{kPanel, kCentre, 0.0f};
    // Star i pops at 0.2 + 0.1 * i seconds, so the third one, i = 2, starts at 0.4 s.
    for (int i = 0; i < kStarCount; ++i)
        popup.parts.emplace_back(
            PopupPicture{kEmptyStar, starPosition(i), kStarsPopDelay + kStarPopStagger * i});
    // Same places as the empty stars, appended after them; they are hidden below until lightStars
    // shows them.
    for (int i = 0; i < kStarCount; ++i)
        popup.parts.emplace_back(PopupPicture{kFilledStar, starPosition(i)});
    popup.parts.emplace_back(PopupPicture{kRateButton, kRatePosition, kButtonsPopDelay});
    popup.parts.emplace_back(PopupPicture{kCloseButton, kClosePosition, kButtonsPopDelay});
    popup.scale = qe::Vec2(1, 1);  // the layer carries the squeeze
    // Dismissing removes this layer as well, which is why leave must not use its members after
    // that call.
    popup.dismiss = PopupDismiss::RemoveHost;
    popup_ = Popup::open(this, std::move(popup));
    for (int i = 0; i < kStarCount; ++i) {
        const auto star = static_cast<size_t>(i);
        emptyStars_[star] = popup_.part(kFirstEmptyStar + star);
        filledStars_[star] = popup_.part(kFirstFilledStar + star);
        filledStars_[star]->setVisible(false);
    }
    rate_ = popup_.part(kRatePart);
    close_ = popup_.part(kClosePart);

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        onTouchDown(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.swallowTouches = true;
    addTouchListener(std::move(touch));

    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        // The back key skips the button animation and does not wait for the intro, but it obeys
        // leaving_ like the taps do.
        if (key == qe::KeyCode::Back && !leaving_) leaveAfter(kBackExitDelay, false);
    };
    addKeyListener(std::move(keys));

    qe::Node* dimming = popup_.blocker();
    // The dimming is a child of this layer, so it takes on the layer's squeeze and lift. The
    // position set below subtracts the lift and divides by Scale_XY to cancel both.
    applyPhoneSqueeze(this, dimming, kRateUsLift);
    // NOTE: lifted 150 rather than 113, a dimming centred on the popup would leave the
    // bottom 14 units of the window bright; centred on the window it covers all of it.
    dimming->setPositionY((kCentre.y - kRateUsLift) / Scale_XY);
    return true;
}

void RateUsPopup::onEnter() {
    qe::Layer::onEnter();
    // The dispatcher is shared by the whole program; were it still switched off when the popup
    // appears, neither a tap nor the back key could close it.
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
}

void RateUsPopup::onTouchDown(qe::Vec2 point) {
    location = point;
    if (leaving_ || animating(rate_)) return;
    if (!animating(close_) && close_->getBoundingBox().containsPoint(point)) {
        clickedSound();
        playPress(close_, unsqueezedPressDef());
        leaveAfter(kButtonExitDelay, false);
        return;
    }
    if (rate_->getBoundingBox().containsPoint(point)) {
        clickedSound();
        playPress(rate_, unsqueezedPressDef());
        leaveAfter(kButtonExitDelay, true);
        return;
    }
    for (int i = 0; i < kStarCount; ++i) {
        // The empty star is the one tested, because its filled twin stays hidden until lit.
        if (!animating(emptyStars_[i]) && emptyStars_[i]->getBoundingBox().containsPoint(point)) {
            clickedSound();
            lightStars(i);
            leaveAfter(kStarExitDelay, true);
            return;
        }
    }
}

void RateUsPopup::lightStars(int upTo) {
    // Lights every star up to the tapped one, from the left. For upTo = 2 the last star waits 0.2
    // s, appears, grows for 0.1 s and shrinks for 0.1 s, so the row is done after 0.4 s.
    for (int d = 0; d <= upTo; ++d) {
        filledStars_[d]->runAction(
            qe::Sequence::create(qe::DelayTime::create(kLightStagger * d), qe::Show::create(),
                                 qe::ScaleTo::create(kLightStepSeconds, kLightPulse),
                                 qe::ScaleTo::create(kLightStepSeconds, 1.0f)));
    }
}

void RateUsPopup::leaveAfter(float seconds, bool openStore) {
    // Set now rather than in leave, so that no second exit can be scheduled during the wait.
    leaving_ = true;
    scheduleOnce([this, openStore](float) { leave(openStore); }, seconds, "leave");
}

void RateUsPopup::leave(bool openStore) {
    isRateUsPopup = false;
    if (openStore) PluginBridge::MoreGameLink(kStoreAddress);
    // NOTE: removal may free this popup; nothing of it is touched afterwards.
    std::function<void()> onClosed = std::move(onClosed_);
    popup_.dismiss();
    // Called last, when the flag is cleared and the popup dismissed, so the callback may open
    // another screen or popup.
    if (onClosed) onClosed();
}

void registerRateUsPopup() {
    qe::ScreenEntry entry;
    entry.layer = [] {
        // Without a running scene there is no node to attach to, and the request does nothing.
        if (qe::Scene* scene = qe::Director::getInstance().getRunningScene())
            RateUsPopup::show(scene);
    };
    qe::ScreenRegistry::getInstance().add(screen::kRateUs, std::move(entry));
}

}  // namespace qm
