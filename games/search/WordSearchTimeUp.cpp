/*
 * Ends a word-search level whose time ran out and carries out the player's one choice.
 * lvlFailFun() opens the popup and settles what the video button will do; each button then leads
 * to a handler that must first pass decide(), so one choice shuts out the others. Try again and
 * the video both end in leaveSoon(), which restarts the level after a short wait, while home calls
 * its callback at once. Button, video and timer callbacks all capture this object, so it must
 * outlive them.
 */
#include "games/search/WordSearchTimeUp.h"

#include <cassert>
#include <utility>

#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/plugins/PluginKit.h"
#include "kit/ButtonPress.h"
#include "kit/PhoneSqueeze.h"
#include "kit/Wallet.h"
#include "services/PluginBridge.h"
#include "services/RewardedVideo.h"

namespace qm {

namespace {

constexpr int kBlockerZ = 50;
constexpr int kPictureZ = 60;
constexpr int kLabelZ = 100;
constexpr int kButtonsZ = 250;

constexpr const char* kBanner = "ws_level_fail.png";
constexpr qe::Vec2 kBannerPosition{384, 840};
constexpr float kBannerGrow = 1.05f;
constexpr float kBannerBreathSeconds = 1.5f;
constexpr const char* kEmoji = "sad_emoji.png";
constexpr qe::Vec2 kEmojiPosition{384, 550};
constexpr const char* kTears = "eye_drop_particle2.plist";
constexpr qe::Vec2 kTearPositions[] = {{92, 63}, {45, 63}};  // in the emoji
constexpr qe::Vec2 kTextPosition{384, 670};
constexpr float kTextSize = 60;

// Each pops to twice its size in 0.1 s and settles in 0.2 s, one after another.
constexpr float kPopPeak = 2.0f;
constexpr float kPopGrowSeconds = 0.1f;
constexpr float kPopSettleSeconds = 0.2f;
// Delays in seconds before each pop, 0.2 s apart. A pop lasts 0.1 + 0.2 = 0.3 s, so neighbours
// overlap: the emoji runs from 0.1 to 0.4 s and the text starts at 0.3 s.
constexpr float kEmojiPop = 0.1f;
constexpr float kTextPop = 0.3f;
constexpr float kVideoPop = 0.5f;
constexpr float kTryAgainPop = 0.7f;
constexpr float kHomePop = 0.9f;
constexpr float kPressGrow = 1.1f;

// Both enums index the popup's lists in the order lvlFailFun() fills them; reorder one and the
// other must follow.
enum Part { kBannerPart, kEmojiPart, kTextPart };
enum Button { kVideo, kTryAgain, kHome };

void swell(qe::Node* button) {
    PressDef press = plainPulseDef();
    press.squeeze = kPressGrow;
    pulse(button, press);
}

}  // namespace

WordSearchTimeUp::WordSearchTimeUp(qe::Node* layer, WordSearchTimeUpDef def)
    : layer_(layer), def_(std::move(def)) {
    // setBackKeyEnabled must be set too, since it is called without a test; only refreshCoins may
    // be empty.
    assert(layer_ && def_.sceneReplaceFun && def_.home && "a level end needs its ways out");
}

void WordSearchTimeUp::lvlFailFun() {
    if (isShowing()) return;
    qe::AudioEngine::playEffect("level_complete.mp3");
    PopupDef popup = defaultPopupDef();
    popup.blocker->z = kBlockerZ;
    popup.parts = {
        PopupPicture{kBanner, kBannerPosition},
        PopupPicture{kEmoji, kEmojiPosition, kEmojiPop},
        PopupLabel{{"Oops, time's up", kTextPosition, kTextSize}, kTextPop},
    };
    popup.z = kPictureZ;
    std::function<void()> onVideo = [this] { lvlFailExtraCoinFun(); };
    // Availability is read once, as the popup opens. Without a video the button becomes a second
    // try again, and stays one even if the video asked for here arrives while the popup is up.
    if (!PluginBridge::isRewardedVideoAvailable()) {
        qe::pluginKit().adMob().cache(PluginBridge::kAdMobRewarded);
        onVideo = [this] { funGOContinue1(); };
    }
    popup.buttons = {
        {"try_again_with_coin_video_button.png", {384, 400}, std::move(onVideo), kVideoPop},
        {"wstry_again_button.png", {384, 270}, [this] { funGOContinue(); }, kTryAgainPop},
        {"home_button.png", {70, 970}, [this] { lvlHome(); }, kHomePop},
    };
    popup.buttonsZ = kButtonsZ;
    popup.pop.overshoot = kPopPeak;
    popup.pop.growSeconds = kPopGrowSeconds;
    popup.pop.settleSeconds = kPopSettleSeconds;
    // The banner grows the same way, at once.
    PopInDef grow = popup.pop;
    grow.delay = 0;
    // popup is moved away here, so grow had to be copied from it before this line.
    popup_ = Popup::open(layer_, std::move(popup));
    popup_.part(kTextPart)->setLocalZOrder(kLabelZ);

    qe::Node* banner = popup_.part(kBannerPart);
    const qe::Vec2 rest = standardScale();
    popIn(banner, grow);
    // One breath takes 3 s: 1.5 s up to 1.05 times the standard scale and 1.5 s back.
    banner->runAction(qe::RepeatForever::create(qe::Sequence::create(
        qe::ScaleTo::create(kBannerBreathSeconds, rest.x * kBannerGrow, rest.y * kBannerGrow),
        qe::ScaleTo::create(kBannerBreathSeconds, rest.x, rest.y))));
    for (qe::Vec2 at : kTearPositions) {
        qe::ParticleSystem* tears = qe::ParticleSystem::create(kTears);
        tears->setPosition(at);
        popup_.part(kEmojiPart)->addChild(tears);
    }
    def_.setBackKeyEnabled(false);
}

qe::MenuItem* WordSearchTimeUp::videoButton() const {
    return isShowing() ? popup_.button(kVideo) : nullptr;
}
qe::MenuItem* WordSearchTimeUp::tryAgainButton() const {
    return isShowing() ? popup_.button(kTryAgain) : nullptr;
}
qe::MenuItem* WordSearchTimeUp::homeButton() const {
    return isShowing() ? popup_.button(kHome) : nullptr;
}

// Lets the first caller through and turns away the rest. The flag is not cleared again, so one
// object grants one choice.
bool WordSearchTimeUp::decide() {
    if (decided_) return false;
    decided_ = true;
    popup_.menu()->setEnabled(false);
    return true;
}

void WordSearchTimeUp::funGOContinue() {
    tryAgain(tryAgainButton());
}

void WordSearchTimeUp::funGOContinue1() {
    tryAgain(videoButton());
}

void WordSearchTimeUp::tryAgain(qe::Node* pressed) {
    if (!decide()) return;
    clickedSound();
    def_.setBackKeyEnabled(true);
    // A level of 6 words pays 2 * 6 = 12 coins. The payment comes before refreshCoins so that the
    // display can show the new sum.
    wallet::add(kCoinsPerWord * def_.words);
    if (def_.refreshCoins) def_.refreshCoins();
    swell(pressed);
    leaveSoon();
}

void WordSearchTimeUp::lvlFailExtraCoinFun() {
    if (!decide()) return;
    clickedSound();
    swell(videoButton());
    def_.setBackKeyEnabled(false);
    RewardedVideoRequest request;
    request.pollKey = kVideoPollKey;
    request.onReward = [this] {
        wallet::add(kVideoCoins);
        if (def_.refreshCoins) def_.refreshCoins();
        qe::AudioEngine::playEffect("collect.mp3");
        leaveSoon();
    };
    // A closed video pays nothing, and the level starts again all the same.
    request.onNoReward = [this] { leaveSoon(); };
    // A request that returns false still has to leave, because decide() has already disabled the
    // menu and no other button could end the level.
    if (!requestRewardedVideo(layer_, std::move(request))) leaveSoon();
}

void WordSearchTimeUp::lvlHome() {
    if (!decide()) return;
    pulse(homeButton(), plainPulseDef());
    def_.home();
}

void WordSearchTimeUp::leaveSoon() {
    layer_->scheduleOnce([this](float) { def_.sceneReplaceFun(); }, kLeaveDelay, "sceneReplaceFun");
}

}  // namespace qm
