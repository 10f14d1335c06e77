#pragma once

#include <functional>
#include <span>
#include <string>

#include "kit/Popup.h"
#include "kit/RateUsBreak.h"

namespace qe {
class MenuItem;
class Node;
class ParticleSystem;
}  // namespace qe

namespace qm {

// Answer counts a row applies to, both ends included.
struct AnswerCountRange {
    int from, to;
};
struct VideoRate {
    AnswerCountRange answers;
    int coinsPerAnswer;
};
struct MultiplierLabel {
    AnswerCountRange answers;
    const char* text;
};

// What a finished level of a letter-wheel game pays: the base reward (continue, a video
// not watched to the end, or no video), the reward of a watched video instead of it, and
// the label on the video button. Rows are tried in order; the last takes every count.
struct LevelRewardTable {
    int baseCoinsPerAnswer;
    std::span<const VideoRate> videoRates;
    std::span<const MultiplierLabel> labels;
};
const LevelRewardTable& wordConnectRewards();
const LevelRewardTable& wordCrossRewards();

int baseReward(const LevelRewardTable& table, int answers);
int videoReward(const LevelRewardTable& table, int answers);
std::string multiplierLabel(const LevelRewardTable& table, int answers);

struct WheelLevelCompleteDef {
    const LevelRewardTable* rewards = nullptr;
    int answers = 0;
    // The game's level counter, already advanced: at a multiple of 3 the rate-us popup
    // comes first, once per installation ("FirstTimeRateUs").
    int counter = 0;
    // The level-complete particles, restarted when the popup shows.
    qe::ParticleSystem* effect = nullptr;
    std::function<void(bool)> setTouchEnabled;  // the screen's touch listener
    std::function<void(bool)> setBackKeyEnabled;
    std::function<void()> refreshCoins;
    // Leaves the level: the next level, or the selection screen after the last one.
    std::function<void()> leave;
    // The video button, pressed while a video was offered but none can be shown any more:
    // false pays the base reward, true the video's.
    bool videoUnavailablePaysVideo = false;
};

// The level-complete popup and its ways out, written once for both letter-wheel games.
// Its parts go into the screen's layer (blocker z 50, banner z 60, coins z 100, buttons
// z 250); its timers run on that layer. Every way out pays exactly once, then leaves
// 0.5 s later, through the rate-us popup when it is due: once that popup has closed by
// any of its exits, the level is left the same way.
class WheelLevelComplete {
  public:
    static constexpr int kBlockerZ = 50;
    static constexpr int kBannerZ = 60;
    static constexpr int kCoinZ = 100;
    static constexpr int kButtonsZ = 250;
    static constexpr float kLeaveDelay = 0.5f;  // seconds from the payment to leaving
    static constexpr float kRateUsDelay = qm::kRateUsDelay;
    static constexpr const char* kVideoPollKey = "lvlComExtraCoin";

    WheelLevelComplete(qe::Node* layer, WheelLevelCompleteDef def);

    // Shows the popup: banner, base amount, the video button (multiplier label) and the
    // continue button; the back key is off while it shows.
    void lvlComFun();
    // The video button while a video was available when the popup was built.
    void lvlComExtraCoinFun();
    // The video button when none was: pays the base reward.
    void funGOContinue1();
    // The continue button: pays the base reward.
    void funGOContinue();
    // Leaves (or shows the rate-us popup first); scheduled kLeaveDelay after a payment.
    void sceneReplaceFun();

    bool isShowing() const { return popup_.isOpen(); }
    qe::MenuItem* videoButton() const;
    qe::MenuItem* continueButton() const;

  private:
    void payBase(qe::Node* pressed);
    void pay(int coins);
    void leaveSoon();

    qe::Node* layer_;
    WheelLevelCompleteDef def_;
    Popup popup_;
    // A way out has been taken: the buttons do nothing more.
    bool decided_ = false;
};

}  // namespace qm
