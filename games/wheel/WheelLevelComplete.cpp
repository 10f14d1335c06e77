/*
 * Works out what a finished level pays and runs the popup that pays it. The rewards come from
 * tables searched from the top, where the first matching row wins. lvlComFun() opens the popup, a
 * button leads to payBase() or lvlComExtraCoinFun(), and decided_ lets just one of these through.
 * Each path goes through pay() to leaveSoon(), which schedules sceneReplaceFun() on the layer. The
 * callbacks capture this, so the object has to outlive the popup, the timer and a video request.
 */
#include "games/wheel/WheelLevelComplete.h"

#include <cassert>
#include <climits>
#include <cstdio>
#include <utility>

#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "kit/ButtonPress.h"
#include "kit/PhoneSqueeze.h"
#include "kit/Wallet.h"
#include "services/PluginBridge.h"
#include "services/RewardedVideo.h"

namespace qm {

namespace {

// The exact rows must stand before the one that takes every count. 2 words pay 2 * 15 = 30, 3
// words pay 3 * 12 = 36, and 5 words fall through to 5 * 9 = 45.
constexpr VideoRate kWordConnectVideo[] = {
    {{2, 2}, 15},
    {{3, 3}, 12},
    {{0, INT_MAX}, 9},
};
// Each text is the video rate divided by the base rate of 3: 12 / 3 gives 4X, 15 / 3 gives 5X and
// 9 / 3 gives 3X. A changed rate needs its label changed here too.
constexpr MultiplierLabel kWordConnectLabels[] = {
    {{3, 3}, "4X"},
    {{2, 2}, "5X"},
    {{0, INT_MAX}, "3X"},
};
// {3, 3} has to come before {0, 5}, which covers 3 as well. 3 words pay 30, 4 pay 32, 6 pay 36 and
// 8 pay 32.
constexpr VideoRate kWordCrossVideo[] = {
    {{3, 3}, 10},
    {{0, 5}, 8},
    {{6, 7}, 6},
    {{0, INT_MAX}, 4},
};
// With 6 or 7 words the label says "2X" although a watched video pays 6 per word.
constexpr MultiplierLabel kWordCrossLabels[] = {
    {{3, 3}, "5X"},
    {{6, INT_MAX}, "2X"},
    {{0, INT_MAX}, "4X"},
};
// The table holds spans over the arrays above, not copies, so those arrays have to live as long as
// it does; as namespace constants they do.
constexpr LevelRewardTable kWordConnect{3, kWordConnectVideo, kWordConnectLabels};
constexpr LevelRewardTable kWordCross{2, kWordCrossVideo, kWordCrossLabels};

bool covers(AnswerCountRange range, int answers) {
    return answers >= range.from && answers <= range.to;
}

constexpr qe::Vec2 kBannerPosition{384, 830};
constexpr const char* kBannerFrameFormat = "level_clear_ani%d.png";
constexpr int kBannerFrames = 9;
constexpr float kBannerFrameSeconds = 0.05f;
constexpr float kBannerGrow = 1.05f;
constexpr float kBannerBreathSeconds = 1.5f;
constexpr const char* kCoinImage = "coin_win.png";
constexpr qe::Vec2 kCoinPosition{334, 570};
constexpr qe::Vec2 kAmountPosition{414, 570};
constexpr float kAmountFontSize = 100;
constexpr const char* kVideoButtonImage = "get_coin_with_video_button.png";
constexpr qe::Vec2 kVideoButtonPosition{384, 380};
constexpr qe::Vec2 kMultiplierPosition{146, 51};  // in the video button
constexpr float kMultiplierFontSize = 55;
constexpr qe::Color3B kMultiplierColour{193, 6, 6};
constexpr const char* kContinueImage = "level_c_continue_btn.png";
constexpr qe::Vec2 kContinuePosition{384, 220};
// A pressed button swells a little rather than shrinking.
constexpr float kPressGrow = 1.1f;

// Indexes into the popup's buttons: the order must match popup.buttons in lvlComFun().
enum Button { kVideo, kContinue };

std::string bannerFrame(int frame) {
    char name[40];
    std::snprintf(name, sizeof name, kBannerFrameFormat, frame);
    return name;
}

void swell(qe::Node* button) {
    PressDef press = plainPulseDef();
    press.squeeze = kPressGrow;
    pulse(button, press);
}

}  // namespace

const LevelRewardTable& wordConnectRewards() {
    return kWordConnect;
}

const LevelRewardTable& wordCrossRewards() {
    return kWordCross;
}

int baseReward(const LevelRewardTable& table, int answers) {
    return table.baseCoinsPerAnswer * answers;
}

// A negative count matches no row: the assert stops a debug build, and with NDEBUG the base rate
// is used instead.
int videoReward(const LevelRewardTable& table, int answers) {
    for (const VideoRate& rate : table.videoRates)
        if (covers(rate.answers, answers)) return rate.coinsPerAnswer * answers;
    assert(false && "the last row of a reward table takes every count");
    return baseReward(table, answers);
}

std::string multiplierLabel(const LevelRewardTable& table, int answers) {
    for (const MultiplierLabel& label : table.labels)
        if (covers(label.answers, answers)) return label.text;
    assert(false && "the last row of a label table takes every count");
    return {};
}

WheelLevelComplete::WheelLevelComplete(qe::Node* layer, WheelLevelCompleteDef def)
    : layer_(layer), def_(std::move(def)) {
    // Checks the members, since def has been moved from by now. setTouchEnabled and
    // setBackKeyEnabled are called later without a test, so they must be set as well; effect and
    // refreshCoins may stay empty.
    assert(layer_ && def_.rewards && def_.leave && "a level end needs its screen and its way out");
}

void WheelLevelComplete::lvlComFun() {
    if (isShowing()) return;
    // completeLevel() switched the screen's touch listener off; it is on again while the popup
    // shows, until payBase() turns it off.
    def_.setTouchEnabled(true);
    qe::AudioEngine::playEffect("level_complete.mp3");
    const qe::Vec2 rest = standardScale();

    PopupDef popup = defaultPopupDef();
    popup.blocker->z = kBlockerZ;
    PopupText amount{std::to_string(baseReward(*def_.rewards, def_.answers)), kAmountPosition,
                     kAmountFontSize};
    amount.anchor = {0, 0.5f};  // it reads on from the coin
    popup.parts = {PopupPicture{kCoinImage, kCoinPosition}, PopupLabel{amount}};
    popup.z = kCoinZ;
    const PopupText multiplier{multiplierLabel(*def_.rewards, def_.answers), kMultiplierPosition,
                               kMultiplierFontSize, kMultiplierColour};
    // Whether a video can be shown is asked once, when the popup is built.
    std::function<void()> onVideo = [this] { lvlComExtraCoinFun(); };
    if (!PluginBridge::isRewardedVideoAvailable()) onVideo = [this] { funGOContinue1(); };
    popup.buttons = {
        {kVideoButtonImage, kVideoButtonPosition, std::move(onVideo), {}, multiplier},
        {kContinueImage, kContinuePosition, [this] { funGOContinue(); }},
    };
    popup.buttonsZ = kButtonsZ;
    popup_ = Popup::open(layer_, std::move(popup));

    qe::Sprite* banner = qe::Sprite::create(bannerFrame(1));
    banner->setPosition(kBannerPosition);
    banner->setScale(rest.x, rest.y);
    popup_.add(banner, kBannerZ);
    if (def_.effect) def_.effect->resetSystem();
    qe::Animation frames;
    frames.delayPerFrame = kBannerFrameSeconds;
    // The frame files are numbered from 1, so the loop runs from 1 to 9 inclusive.
    for (int i = 1; i <= kBannerFrames; ++i) frames.frames.push_back(bannerFrame(i));
    // Two endless actions run side by side: the nine pictures repeat every 9 * 0.05 = 0.45 s,
    // while the scaling below takes 1.5 s up and 1.5 s down. Its targets are absolute, so the size
    // does not drift.
    banner->runAction(qe::RepeatForever::create(qe::Animate::create(frames)));
    banner->runAction(qe::RepeatForever::create(qe::Sequence::create(
        qe::ScaleTo::create(kBannerBreathSeconds, rest.x * kBannerGrow, rest.y * kBannerGrow),
        qe::ScaleTo::create(kBannerBreathSeconds, rest.x, rest.y))));
    def_.setBackKeyEnabled(false);
}

qe::MenuItem* WheelLevelComplete::videoButton() const {
    return isShowing() ? popup_.button(kVideo) : nullptr;
}

qe::MenuItem* WheelLevelComplete::continueButton() const {
    return isShowing() ? popup_.button(kContinue) : nullptr;
}

void WheelLevelComplete::funGOContinue() {
    payBase(continueButton());
}

void WheelLevelComplete::funGOContinue1() {
    payBase(videoButton());
}

// Both buttons that pay the base reward end here; pressed is the one that swells. decided_ is set
// before the payment, so another press during the 0.5 s before leaving cannot pay again.
void WheelLevelComplete::payBase(qe::Node* pressed) {
    if (decided_) return;
    decided_ = true;
    popup_.menu()->setEnabled(false);
    clickedSound();
    def_.setBackKeyEnabled(true);
    def_.setTouchEnabled(false);
    pay(baseReward(*def_.rewards, def_.answers));
    swell(pressed);
    leaveSoon();
}

// Pays nothing itself when a request starts: the payment then waits for onReward or onNoReward.
// decided_ already blocks the continue button during that wait.
void WheelLevelComplete::lvlComExtraCoinFun() {
    if (decided_) return;
    decided_ = true;
    popup_.menu()->setEnabled(false);
    clickedSound();
    def_.setBackKeyEnabled(false);
    swell(videoButton());
    RewardedVideoRequest request;
    request.pollKey = kVideoPollKey;
    request.onReward = [this] {
        pay(videoReward(*def_.rewards, def_.answers));
        qe::AudioEngine::playEffect("collect.mp3");
        leaveSoon();
    };
    request.onNoReward = [this] {
        pay(baseReward(*def_.rewards, def_.answers));
        leaveSoon();
    };
    // A refused request is paid on the spot. This relies on neither callback running after a false
    // result, or the level would pay twice.
    if (!requestRewardedVideo(layer_, std::move(request))) {
        pay(def_.videoUnavailablePaysVideo ? videoReward(*def_.rewards, def_.answers)
                                           : baseReward(*def_.rewards, def_.answers));
        leaveSoon();
    }
}

// Hands over the base reward along with the sum to pay, because completeLevel() promised the base
// beforehand. For Word Connect with 5 words and a watched video that is 15 and 45. The counter is
// refreshed afterwards, so it reads the new balance.
void WheelLevelComplete::pay(int coins) {
    wallet::collect(baseReward(*def_.rewards, def_.answers), coins);
    if (def_.refreshCoins) def_.refreshCoins();
}

void WheelLevelComplete::leaveSoon() {
    layer_->scheduleOnce([this](float) { sceneReplaceFun(); }, kLeaveDelay, "sceneReplaceFun");
}

void WheelLevelComplete::sceneReplaceFun() {
    leaveThroughRateUs(layer_, def_.counter, def_.leave);
}

}  // namespace qm
