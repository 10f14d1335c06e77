#include "economy/ShopScreen.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/PhoneSqueeze.h"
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
constexpr float kSlideEaseRate = 0.3f;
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

// An image centred on the window and scaled to cover it (a missing image stays empty).
qe::Sprite* fullWindowImage(const char* name) {
    qe::Sprite* sprite = qe::Sprite::create(name);
    sprite->setPosition(kWindowCentre);
    qe::Size win = qe::Director::getInstance().getWinSize();
    qe::Size image = sprite->getContentSize();
    if (image.width > 0 && image.height > 0)
        sprite->setScale(win.width / image.width, win.height / image.height);
    return sprite;
}

int coins() {
    return qe::UserDefault::getInstance().getIntegerForKey("globleCoin");
}

}  // namespace

qe::Scene* ShopScreen::createScene() {
    qe::Scene* scene = qe::Scene::create();
    // The backdrop stays with the scene while the panel slides out, so the slide never
    // uncovers an empty window before the pop.
    scene->addChild(fullWindowImage("bg.png"));
    scene->addChild(qe::createAutoreleased<ShopScreen>(true));
    return scene;
}

bool ShopScreen::init(bool ownScene) {
    if (!qe::Layer::init()) return false;
    ownScene_ = ownScene;

    // As a layer, the shop dims the screen it slides over.
    qe::Sprite* dimming = nullptr;
    if (!ownScene_) {
        dimming = fullWindowImage("bg_blank.png");
        addChild(dimming);
    }

    qe::Sprite* sprites[kElementCount] = {};
    for (int i = 0; i < kElementCount; ++i) {
        sprites[i] = qe::Sprite::create(kElements[i].image);
        sprites[i]->setPosition(kElements[i].at);
        addChild(sprites[i]);
    }
    closeButton_ = sprites[kClose];
    videoButton_ = sprites[kVideo];
    balancePlate_ = sprites[kPlate];

    balance_ = qe::Label::createWithTTF(std::to_string(coins()), "calibrib.ttf", kBalanceFontSize);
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
    touchListener_ = addTouchListener(std::move(touches));
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    keyListener_ = addKeyListener(std::move(keys));
    applyPhoneSqueeze(this, dimming);
    return true;
}

bool ShopScreen::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (closeButton_->getBoundingBox().containsPoint(location) &&
        closeButton_->getNumberOfRunningActions() == 0) {
        closeShop();
    } else if (videoButton_->getBoundingBox().containsPoint(location) &&
               videoButton_->getNumberOfRunningActions() == 0 && isArmed(videoButton_)) {
        clickedSound();
        PressDef press = defaultPressDef();
        press.restScale = qe::Vec2(1, 1);
        playPress(videoButton_, press);
        askForVideo();
    }
    return true;
}

void ShopScreen::closeShop() {
    closing_ = true;
    touchListener_->enabled = false;
    keyListener_->enabled = false;
    clickedSound();
    closeButton_->runAction(qe::Sequence::create(qe::ScaleTo::create(0.2f, 0.9f),
                                                 qe::ScaleTo::create(0.2f, 1.0f),
                                                 qe::DelayTime::create(2.0f)));
    slideOutAndClose();
}

void ShopScreen::onBackKey() {
    if (closing_ || isPushScene != 1) return;
    closing_ = true;
    touchListener_->enabled = false;
    keyListener_->enabled = false;
    clickedSound();
    // The caller's slide-in, if it is still running.
    stopAllActions();
    slideOutAndClose();
}

void ShopScreen::slideOutAndClose() {
    std::vector<qe::FiniteTimeAction*> steps{
        qe::DelayTime::create(kCloseDelay),
        qe::EaseOut(qe::MoveBy::create(kSlideSeconds, {-kSlideIn.x, -kSlideIn.y}), kSlideEaseRate),
        qe::CallFunc::create([this] {
            isPushScene = 0;
            if (ownScene_) qe::Director::getInstance().popScene();
        })};
    if (!ownScene_) steps.push_back(qe::RemoveSelf::create());
    runAction(qe::Sequence::create(steps));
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
    auto& store = qe::UserDefault::getInstance();
    store.setIntegerForKey("globleCoin", store.getIntegerForKey("globleCoin") + kVideoCoins);
    CoinFlightDef flight = shopCoinFlight(balancePlate_->getPosition());
    flight.onLanded = [this] { balance_->setString(std::to_string(coins())); };
    playCoinFlight(flyingCoin_, this, flight);
}

void ShopScreen::clickedSound() {
    qm::clickedSound();
}

void registerShopScreen() {
    qe::ScreenEntry entry;
    entry.push = [] {
        isPushScene = 1;
        qe::Director::getInstance().pushScene(ShopScreen::createScene());
    };
    entry.layer = [] {
        // The scene on top, also when it has not entered yet (a tool's first command).
        const auto& stack = qe::Director::getInstance().getSceneStack();
        if (stack.empty()) return;
        qe::Scene* scene = stack.back();
        isPushScene = 1;
        ShopScreen* shop = ShopScreen::create();
        shop->setPosition(ShopScreen::kSlideStart);
        scene->addChild(shop, kShopZ);
        shop->runAction(
            qe::EaseIn(qe::MoveBy::create(kSlideInSeconds, ShopScreen::kSlideIn), kSlideEaseRate));
    };
    qe::ScreenRegistry::getInstance().add("ShopScreen", std::move(entry));
}

}  // namespace qm
