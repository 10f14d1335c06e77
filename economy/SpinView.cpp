#include "economy/SpinView.h"

#include <iterator>
#include <utility>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/Transition.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {
namespace {

constexpr qe::Vec2 kWindowCentre{384, 512};
constexpr const char* kFont = "calibrib.ttf";

struct Element {
    const char* image;
    qe::Vec2 at;
    int z;
};
enum ElementId {
    kPanelBackground,
    kBackButton,
    kCoinBox,
    kStandBack,
    kWheel,
    kRim,
    kLights,
    kHub,
    kBanner,
    kSpinButton,
    kFreeSpinButton,
    kFlyingCoin,
    kElementCount
};
// The panel's own coordinates, before the squeeze; added in this order, over the dimming.
constexpr Element kElements[] = {
    {"spin-wheel_bg.png", kWindowCentre, 0},     {"spin_back_button.png", {50, 1115}, 100},
    {"main_coin_button.png", {655.5f, 1120}, 0}, {"spin_stand_0.png", {416, 716.5f}, 0},
    {"spin_stand_1.png", {383.5f, 734}, 0},      {"spin_stand_2.png", {415, 721.5f}, 0},
    {"spin_stand_3.png", {416.5f, 713.5f}, 0},   {"spin_stand_4.png", {384, 735.5f}, 0},
    {"spin_stand_5.png", {385, 155}, 0},         {"spin_stand_6.png", {383.5f, 298.5f}, 0},
    {"free_spin_button.png", {688, 155}, 0},     {"coin_2.png", kWindowCentre, 100},
};
static_assert(std::size(kElements) == kElementCount);

constexpr uint8_t kPanelOpacity = 225;
// The balance, in the coin box's own space.
constexpr qe::Vec2 kCoinLabelAt{130, 38};
constexpr float kCoinFontSize = 35;
// The spins count sits this far below the banner's centre.
constexpr float kSpinsLabelDrop = 6;
constexpr float kSpinsFontSize = 60;
constexpr qe::Color3B kYellow{255, 255, 0};
// A spin button with no spin left, and a free-spin button already used this opening.
constexpr uint8_t kDimmedOpacity = 100;
constexpr int kDimTag = 1;

// The prize popup: each element pops in its own time after the popup opens (seconds).
constexpr const char* kPrizePanel = "clam_popup.png";
constexpr qe::Vec2 kPrizePanelAt{384, 540};
constexpr float kPrizePanelPop = 0.3f;
constexpr qe::Vec2 kTitleAt{384, 670};
constexpr float kTitlePop = 0.4f;
constexpr const char* kPrizeCoin = "clam_coin.png";
constexpr qe::Vec2 kPrizeCoinAt{324, 560};
constexpr qe::Vec2 kPrizeAmountAt{394, 560};
constexpr float kPrizePop = 0.5f;  // the coin and its amount
constexpr const char* kDoublingButton = "clam_video_button.png";
constexpr qe::Vec2 kDoublingButtonAt{384, 395};
constexpr float kDoublingButtonPop = 0.6f;
constexpr const char* kPrizeCloseButton = "close_button.png";
constexpr qe::Vec2 kPrizeCloseAt{665, 750};
constexpr float kPrizeClosePop = 0.7f;
constexpr float kPopupFontSize = 100;
// The caption in the video button's own space.
constexpr qe::Vec2 kCaptionAt{142, 45};
constexpr float kCaptionFontSize = 56;
constexpr qe::Color3B kCaptionColor{121, 0, 0};
// The blocker's dimmer grows past the squeezed window so it still covers all of it.
constexpr float kBlockerStretch = 1.6f;
constexpr int kPopupButtonsZ = 250;
// Every element of the popup grows from nothing past its size and settles, 0.3 s each.
constexpr float kPopOvershoot = 1.1f;
constexpr float kPopStepSeconds = 0.3f;
// The back key lets the panel stand a second before it slides out.
constexpr float kBackKeyCloseDelay = 1.0f;
// The spin button's press holds it busy for 8.4 s in all, well past the popup.
constexpr float kSpinPressHold = 8.0f;
// Poll keys of the two videos.
constexpr const char* kDoublingPoll = "funExtraCoin";
constexpr const char* kFreeSpinPoll = "funFreeSpin";

int storedSpins() {
    return qe::UserDefault::getInstance().getIntegerForKey("globleSpin");
}
void storeSpins(int spins) {
    qe::UserDefault::getInstance().setIntegerForKey("globleSpin", spins);
}

// The coin pulses twice at the window centre and flies to the coin box in a second; the
// balance there changes with "collect.mp3" 1.8 s after the payment.
CoinFlightDef spinCoinFlight(qe::Vec2 coinBox) {
    CoinFlightDef def;
    def.start = kWindowCentre;
    def.target = coinBox;
    def.startDelay = 0;
    def.pulseScale = 1.2f;
    def.pulseStep = 0.2f;
    def.pulses = 2;
    def.flightSeconds = 1.0f;
    def.returnToStart = false;
    def.soundDelay = 1.8f;
    return def;
}

qe::EventDispatcher& touchSystem() {
    return qe::Director::getInstance().getEventDispatcher();
}

}  // namespace

bool SpinView::init() {
    SlidingPanelDef panel = defaultSlidingPanelDef();
    panel.dimming = "bg_blank.png";
    panel.backKeyCloseDelay = kBackKeyCloseDelay;
    panel.silencesTouches = true;
    panel.onClosed = [] { releaseOverlay(screen::kSpin); };
    if (!SlidingPanel::init(std::move(panel))) return false;
    // A player with no spin left is given one at every opening.
    if (storedSpins() < 1) storeSpins(1);

    qe::Sprite* sprites[kElementCount] = {};
    for (int i = 0; i < kElementCount; ++i) {
        sprites[i] = qe::Sprite::create(kElements[i].image);
        sprites[i]->setPosition(kElements[i].at);
        addChild(sprites[i], kElements[i].z);
    }
    sprites[kPanelBackground]->setOpacity(kPanelOpacity);
    backButton_ = sprites[kBackButton];
    coinBox_ = sprites[kCoinBox];
    wheel_ = sprites[kWheel];
    spinButton_ = sprites[kSpinButton];
    freeSpinButton_ = sprites[kFreeSpinButton];
    flyingCoin_ = sprites[kFlyingCoin];
    flyingCoin_->setVisible(false);

    coinLabel_ = qe::Label::createWithTTF("", kFont, kCoinFontSize);
    wallet::show(coinLabel_);
    coinLabel_->setColor(qe::Color3B::kWhite);
    coinLabel_->setPosition(kCoinLabelAt);
    coinBox_->addChild(coinLabel_);

    qe::Sprite* banner = sprites[kBanner];
    spinsLabel_ = qe::Label::createWithTTF("", kFont, kSpinsFontSize);
    spinsLabel_->setColor(kYellow);
    qe::Size bannerSize = banner->getContentSize();
    spinsLabel_->setPosition(bannerSize.width / 2, bannerSize.height / 2 - kSpinsLabelDrop);
    banner->addChild(spinsLabel_);
    showSpins();

    auto track = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    qe::EventListenerTouchOneByOne touches;
    touches.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touches.onTouchMoved = track;
    touches.onTouchEnded = track;
    touches.swallowTouches = true;
    listenForTouches(std::move(touches));
    touchSystem().setEnabled(true);

    // Like the dimming, the panel's own background must still cover the window.
    sprites[kPanelBackground]->setScaleY(sprites[kPanelBackground]->getScaleY() *
                                         kBackgroundStretch);
    return true;
}

bool SpinView::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    auto hit = [](const qe::Node* button) {
        return button->getBoundingBox().containsPoint(location);
    };
    if (hit(backButton_)) {
        // Not during the slide-in nor while the spin sounds are still due.
        if (backButton_->getNumberOfRunningActions() == 0 && getNumberOfRunningActions() == 0)
            closeByButton(backButton_);
    } else if (isScheduled(kDoublingPoll)) {
        // The last prize is still being collected: a new spin or video would take its place.
    } else if (hit(freeSpinButton_)) {
        if (isArmed(freeSpinButton_)) askForFreeSpin();
    } else if (hit(spinButton_)) {
        if (spinButton_->getNumberOfRunningActions() == 0 && storedSpins() > 0) spin();
    }
    return true;
}

void SpinView::spin() {
    qe::AudioEngine::playEffect("spin_tap.mp3");
    PressDef press = plainPulseDef();
    press.restScale = qe::Vec2(1, 1);
    press.holdSeconds = kSpinPressHold;
    pulse(spinButton_, press);
    prizeIndex_ = sectorForDraw(qe::arc4random());
    // The prize is the player's from the press on: a kill while the wheel turns or the prize
    // shows pays it at the next launch.
    wallet::promise(kSpinPrizes[prizeIndex_].coins, [] { storeSpins(storedSpins() - 1); });
    showSpins();

    wheel_->setRotation(0);
    // 6.5 s from the press to the popup: a second's wait, four full turns, the last turn
    // to the prize, half a second at rest.
    wheel_->runAction(qe::Sequence::create(
        qe::DelayTime::create(1.0f), qe::Repeat::create(qe::RotateBy::create(1.0f, 360), 4),
        qe::RotateBy::create(1.0f, stopTurn(prizeIndex_)), qe::DelayTime::create(0.5f),
        qe::CallFunc::create([this] {
            if (!isClosing()) funClamPopup();
        })));
    // On the panel itself: the back button waits until both have played.
    runAction(qe::Sequence::create(
        qe::DelayTime::create(1.0f),
        qe::CallFunc::create([] { qe::AudioEngine::playEffect("spinaudio.mp3"); }),
        qe::DelayTime::create(5.0f),
        qe::CallFunc::create([] { qe::AudioEngine::playEffect("game_win_star_3.mp3"); })));
    if (storedSpins() == 0) {
        qe::Action* dim = qe::Sequence::create(qe::DelayTime::create(1.0f),
                                               qe::FadeTo::create(0.3f, kDimmedOpacity));
        dim->setTag(kDimTag);
        spinButton_->runAction(dim);
    }
}

void SpinView::funClamPopup() {
    PopupDef popup = defaultPopupDef();
    popup.blocker->stretch = qe::Vec2(1, kBlockerStretch);
    popup.panel = PopupPicture{kPrizePanel, kPrizePanelAt, kPrizePanelPop};
    PopupText amount{std::to_string(kSpinPrizes[prizeIndex_].coins), kPrizeAmountAt,
                     kPopupFontSize};
    amount.anchor = {0, 0.5f};  // it reads on from the coin
    popup.parts = {
        PopupLabel{{"YOU WIN", kTitleAt, kPopupFontSize}, kTitlePop},
        PopupPicture{kPrizeCoin, kPrizeCoinAt, kPrizePop},
        PopupLabel{amount, kPrizePop},
    };
    popup.buttons = {
        {kDoublingButton, kDoublingButtonAt, [this] { ResumeBtnClicked(); }, kDoublingButtonPop,
         PopupText{"CLAIM 2X", kCaptionAt, kCaptionFontSize, kCaptionColor}},
        {kPrizeCloseButton, kPrizeCloseAt, [this] { cancleBtnClicked(); }, kPrizeClosePop},
    };
    popup.buttonsZ = kPopupButtonsZ;
    popup.scale = qe::Vec2(1, 1);  // the panel carries the squeeze
    popup.pop.overshoot = kPopOvershoot;
    popup.pop.growSeconds = kPopStepSeconds;
    popup.pop.settleSeconds = kPopStepSeconds;
    popup_ = Popup::open(this, std::move(popup));
    setBackKeyEnabled(false);
}

void SpinView::cancleBtnClicked() {
    clickedSound();
    popup_.dismiss();
    touchSystem().setEnabled(true);
    setBackKeyEnabled(true);
    pay(kSpinPrizes[prizeIndex_].coins);
}

void SpinView::ResumeBtnClicked() {
    clickedSound();
    popup_.dismiss();
    setBackKeyEnabled(true);
    RewardedVideoRequest request;
    request.onReward = [this] { funExtraCoin(true); };
    request.onNoReward = [this] { funExtraCoin(false); };
    request.pollKey = kDoublingPoll;
    // Without a video to double it, the prize is still the player's.
    if (!requestRewardedVideo(this, std::move(request))) pay(kSpinPrizes[prizeIndex_].coins);
}

void SpinView::funExtraCoin(bool rewarded) {
    const SpinPrize& prize = kSpinPrizes[prizeIndex_];
    pay(rewarded ? prize.doubled : prize.coins);
}

void SpinView::askForFreeSpin() {
    clickedSound();
    playPress(freeSpinButton_, unsqueezedPressDef());
    RewardedVideoRequest request;
    request.onReward = [this] { funFreeSpin(); };
    // Without a reward the press re-arms the button.
    request.pollKey = kFreeSpinPoll;
    requestRewardedVideo(this, std::move(request));
}

void SpinView::funFreeSpin() {
    // The press may still be on its way back to 255: it must not re-arm the button.
    freeSpinButton_->stopAllActions();
    freeSpinButton_->setScale(1);
    freeSpinButton_->setOpacity(kDimmedOpacity);
    spinButton_->stopActionByTag(kDimTag);
    spinButton_->setOpacity(kArmed);
    storeSpins(storedSpins() + 1);
    showSpins();
}

void SpinView::pay(int coins) {
    wallet::collect(kSpinPrizes[prizeIndex_].coins, coins);
    CoinFlightDef flight = spinCoinFlight(coinBox_->getPosition());
    flight.onLanded = [this] { wallet::show(coinLabel_); };
    playCoinFlight(flyingCoin_, this, flight);
}

void SpinView::showSpins() {
    spinsLabel_->setString(std::to_string(storedSpins()) + " SPIN LEFT");
}

void SpinView::clickedSound() {
    qm::clickedSound();
}

void registerSpinView() {
    qe::ScreenEntry entry;
    entry.layer = [] {
        // The scene on top, or the one about to be: a script may open a screen and add the
        // panel over it in the same frame.
        const auto& stack = qe::Director::getInstance().getSceneStack();
        if (stack.empty()) return;
        qe::Scene* scene = stack.back();
        if (auto* transition = dynamic_cast<qe::TransitionScene*>(scene))
            scene = transition->getInScene();
        holdOverlay(screen::kSpin);
        SpinView::create()->slideIn(scene, SpinView::kOpenerZ, SpinView::kSlideSeconds);
    };
    qe::ScreenRegistry::getInstance().add(screen::kSpin, std::move(entry));
}

}  // namespace qm
