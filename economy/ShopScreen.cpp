#include "economy/ShopScreen.h"

#include <iterator>
#include <utility>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/Overlay.h"
#include "kit/ScreenNames.h"
#include "kit/StretchToWindow.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {
namespace {

constexpr qe::Vec2 kWindowCentre{384, 512};

struct Element {
    const char* image;
    qe::Vec2 at;
};
enum ElementId { kPanel, kTitle, kClose, kVideo, kPlate, kElementCount };
// Positions inside the shop layer, before the phone squeeze; drawn in this order.
constexpr Element kElements[] = {
    {"shop_pop.png", {384, 610}},
    {"shop_text.png", {384, 945}},
    {"close_button.png", {670, 930}},
    {"free_video_button.png", {224, 160}},
    {"main_coin_button.png", {655.5f, 1141.75f}},
};
static_assert(std::size(kElements) == kElementCount);

// The balance on its plate, in the plate's own space.
constexpr qe::Vec2 kBalanceAt{115, 38};
constexpr float kBalanceFontSize = 35;
constexpr int kCoinZ = 100;
// Over everything a caller has in its scene.
constexpr int kShopZ = 100;
constexpr float kSlideInSeconds = 1.0f;
constexpr const char* kVideoPollKey = "update";

// The coin leaves the window centre half a second after the payment, pulses twice and
// lands on the balance plate; the balance changes with the "collect.mp3" at 1.5 s.
CoinFlightDef shopCoinFlight(qe::Vec2 plate) {
    CoinFlightDef def;
    def.start = kWindowCentre;
    def.target = plate;
    def.startDelay = 0.5f;
    def.pulseScale = 1.2f;
    def.pulseStep = 0.1f;
    def.pulses = 2;
    def.flightSeconds = 0.5f;
    def.returnToStart = true;
    def.soundDelay = 1.5f;
    return def;
}

}  // namespace

qe::Scene* ShopScreen::createScene() {
    qe::Scene* scene = qe::Scene::create();
    // The backdrop stays with the scene while the panel slides out, so the slide never
    // uncovers an empty window before the pop.
    qe::Sprite* backdrop = qe::Sprite::create("bg.png");
    backdrop->setPosition(kWindowCentre);
    stretchToWindow(backdrop);
    scene->addChild(backdrop);
    scene->addChild(qe::createAutoreleased<ShopScreen>(true));
    return scene;
}

bool ShopScreen::init(bool ownScene) {
    SlidingPanelDef panel = defaultSlidingPanelDef();
    // As a layer, the shop dims the screen it slides over.
    if (!ownScene) panel.dimming = "bg_blank.png";
    panel.popsScene = ownScene;
    panel.onClosed = [] { releaseOverlay(screen::kShop); };
    if (!SlidingPanel::init(std::move(panel))) return false;

    qe::Sprite* sprites[kElementCount] = {};
    for (int i = 0; i < kElementCount; ++i) {
        sprites[i] = qe::Sprite::create(kElements[i].image);
        sprites[i]->setPosition(kElements[i].at);
        addChild(sprites[i]);
    }
    closeButton_ = sprites[kClose];
    videoButton_ = sprites[kVideo];
    balancePlate_ = sprites[kPlate];

    balance_ = qe::Label::createWithTTF("", "calibrib.ttf", kBalanceFontSize);
    wallet::show(balance_);
    balance_->setColor(qe::Color3B::kWhite);
    balance_->setPosition(kBalanceAt);
    balancePlate_->addChild(balance_);

    flyingCoin_ = qe::Sprite::create("coin_win.png");
    flyingCoin_->setPosition(kWindowCentre);
    flyingCoin_->setVisible(false);
    addChild(flyingCoin_, kCoinZ);

    qe::EventListenerTouchOneByOne touches;
    touches.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touches.swallowTouches = true;
    listenForTouches(std::move(touches));
    return true;
}

bool ShopScreen::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (closeButton_->getBoundingBox().containsPoint(location) &&
        closeButton_->getNumberOfRunningActions() == 0) {
        closeByButton(closeButton_);
    } else if (videoButton_->getBoundingBox().containsPoint(location) &&
               videoButton_->getNumberOfRunningActions() == 0 && isArmed(videoButton_)) {
        clickedSound();
        playPress(videoButton_, unsqueezedPressDef());
        askForVideo();
    }
    return true;
}

void ShopScreen::askForVideo() {
    RewardedVideoRequest request;
    request.onReward = [this] { payVideo(); };
    request.pollKey = kVideoPollKey;
    requestRewardedVideo(this, std::move(request));
}

void ShopScreen::payVideo() {
    // The press may still be on its way back to 255: it must not re-arm the button.
    videoButton_->stopAllActions();
    videoButton_->setScale(1);
    videoButton_->setOpacity(kSpentOpacity);
    wallet::add(kVideoCoins);
    CoinFlightDef flight = shopCoinFlight(balancePlate_->getPosition());
    flight.onLanded = [this] { wallet::show(balance_); };
    playCoinFlight(flyingCoin_, this, flight);
}

void ShopScreen::clickedSound() {
    qm::clickedSound();
}

void registerShopScreen() {
    qe::ScreenEntry entry;
    entry.push = [] {
        holdOverlay(screen::kShop);
        qe::Director::getInstance().pushScene(ShopScreen::createScene());
    };
    entry.layer = [] {
        // The scene on top, also when it has not entered yet (a tool's first command).
        const auto& stack = qe::Director::getInstance().getSceneStack();
        if (stack.empty()) return;
        holdOverlay(screen::kShop);
        ShopScreen::create()->slideIn(stack.back(), kShopZ, kSlideInSeconds);
    };
    qe::ScreenRegistry::getInstance().add(screen::kShop, std::move(entry));
}

}  // namespace qm
