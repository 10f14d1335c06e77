// The paid hint of the match: its button, panel and popup with the video that pays coins.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/battle/WordBattle.h"
#include "games/battle/WordBattleParts.h"
#include "kit/ButtonPress.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {

using namespace battle;

namespace {

constexpr qe::Vec2 kHintButton{680, BattleStage::kTypingPanel.y};
constexpr qe::Vec2 kHintPanel = BattleStage::kTypingPanel;
// Layer units: the first label is at x 133, the second at 133 + 246 = 379.
constexpr float kHintLabelX = 133, kHintLabelPitch = 246;
constexpr qe::Color3B kHintInk{189, 0, 0};
constexpr float kFrameSeconds = 0.3f;
constexpr int kAnimationTag = 0x68696e74;  // "hint"
constexpr int kHiddenZ = 0, kButtonZ = 3;

// The panel waits, slides, and rests before it counts as still again.
constexpr float kOpenWait = 1.0f, kOpenRest = 0.3f, kCloseWait = 1.0f, kCloseRest = 1.0f;
// With its waits, opening takes 1.0 + 0.5 + 0.3 = 1.8 s and closing 1.0 + 0.5 + 1.0 = 2.5 s.
constexpr float kPanelSlide = 0.5f;
constexpr float kButtonHold = 2.0f;
// Longer than the 2.5 s the panel needs to close, so the panel is still again by the time the
// button is ready.
constexpr float kCooldown = 3.0f;
constexpr float kChoicePulse = 1.1f, kChoiceStep = 0.1f;

constexpr qe::Vec2 kPopupPanel{384, 600};
constexpr qe::Vec2 kWatchButton{384, 376}, kCloseButton{670, 860};
constexpr float kPopupPanelDelay = 0.1f, kPopupButtonsDelay = 0.3f;
constexpr int kPopupZ = 150, kPopupButtonsZ = 250;
// The blocker still covers the window once the layer is squeezed.
constexpr float kBlockerStretch = 1.65f;
constexpr const char* kRewardKey = "reward";

// Returns the two pictures of the button's animation, the coin version or the video version. The
// longer name takes 26 bytes with its terminator, within the 40 of the buffer.
std::vector<std::string> frames(bool coins) {
    const char* format = coins ? "t_hint_button_%d.png" : "t_hint_video_button_%d.png";
    std::vector<std::string> out;
    for (int i = 1; i <= 2; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, format, i);
        out.emplace_back(name);
    }
    return out;
}

}  // namespace

void WordBattle::buildHint() {
    const bool coins = wallet::balance() >= kHintCost;
    hintButton_ = qe::Sprite::create(frames(coins)[1]);
    hintButton_->setPosition(kHintButton);
    addChild(hintButton_, kButtonZ);
    coinFrames_ = !coins;  // so that setHintFrames starts the animation
    setHintFrames(coins);

    hintPanel_ = qe::Sprite::create("hint_tex_panel.png");
    hintPanel_->setPosition(kHintPanel);
    addChild(hintPanel_, kHiddenZ);
    // The labels are children of the panel, so they slide with it and need x measured from its
    // left edge. With that edge at 4, the first label goes to 133 - 4 = 129.
    for (int i = 0; i < BattleWords::kHintChoices; ++i) {
        qe::Label* label = qe::Label::createWithTTF("", kFont, 35);
        label->setColor(kHintInk);
        // The panel's own space: it spans the screen's width minus 4 units each side.
        label->setPosition(kHintLabelX + kHintLabelPitch * static_cast<float>(i) -
                               (kHintPanel.x - hintPanel_->getContentSize().width / 2),
                           hintPanel_->getContentSize().height / 2);
        hintPanel_->addChild(label);
        hintLabels_[i] = label;
    }
}

// Does nothing when the wanted pictures already run, so repeated calls don't restart the loop.
// Only the tagged animation is stopped, which leaves a press pulse on the button alone.
void WordBattle::setHintFrames(bool coins) {
    if (coins == coinFrames_) return;
    coinFrames_ = coins;
    hintButton_->stopActionByTag(kAnimationTag);
    qe::Animation animation;
    animation.frames = frames(coins);
    animation.delayPerFrame = kFrameSeconds;
    auto* loop = qe::RepeatForever::create(qe::Animate::create(animation));
    loop->setTag(kAnimationTag);
    hintButton_->runAction(loop);
}

// The move is relative, so calls must alternate between up and down or the panel drifts by kSlide.
// The opacity states keep that order. The closing delay moves nothing; it keeps the action count
// above zero, which onHintButton and pickHint read as still busy.
void WordBattle::slideHintPanel(bool up) {
    const float by = up ? kSlide : -kSlide;
    hintPanel_->runAction(qe::Sequence::create(qe::DelayTime::create(up ? kOpenWait : kCloseWait),
                                               qe::MoveBy::create(kPanelSlide, {0, by}),
                                               qe::DelayTime::create(up ? kOpenRest : kCloseRest)));
}

// Ends in one of three ways: the video popup when coins are short, a vibration when no word can be
// offered, or a paid hint with the panel sliding up. A start message that is standing still is
// dismissed first, and the tap then carries on.
void WordBattle::onHintButton() {
    if (hintButton_->getOpacity() != kHintReady || hintPanel_->getNumberOfRunningActions() != 0)
        return;
    if (startShown_ && startMessage_->getNumberOfRunningActions() == 0) {
        qe::Device::vibrate(kVibrate);
        hideStartMessage();
    }
    if (wallet::balance() < kHintCost) {
        // Paused while the popup is up; cancleBtnClicked is the handler that resumes it.
        pauseTimer();
        clickedSound();
        PressDef press = defaultPressDef();
        press.restScale = qe::Vec2(1, 1);
        press.rearmDelay = 0;
        playPress(hintButton_, std::move(press));
        flgAds = 0;
        isVideoRunning = false;
        funHintPopup();
        return;
    }
    // Coins are not taken for a hint with nothing to offer.
    if (words_->hintChoices(myLetter).empty()) {
        qe::Device::vibrate(kVibrate);
        return;
    }
    qe::AudioEngine::playEffect("hint.mp3");
    wallet::spend(kHintCost);
    wallet::show(coinLabel_);
    // Leaving kHintReady at once refuses further taps, so one hint cannot be charged twice.
    hintButton_->setOpacity(kHintPanelOpen);
    slideHintPanel(true);
    hintCall();
    // Checked again after paying: 70 coins leave 20, less than the next hint costs, so the button
    // turns to its video pictures.
    if (wallet::balance() < kHintCost) setHintFrames(false);
    PressDef press = plainPulseDef();
    press.restScale = qe::Vec2(1, 1);
    press.holdSeconds = kButtonHold;
    pulse(hintButton_, std::move(press));
    pauseTimer();
}

// Discards whatever was typed and fills the labels with words for myLetter. Slots beyond the
// available choices get an empty string, which also clears words left from an earlier hint;
// pickHint refuses those slots.
void WordBattle::hintCall() {
    startLetter = myLetter;
    typedWord = shownWord = "";
    showInput();
    const std::vector<std::string> choices = words_->hintChoices(startLetter);
    for (size_t i = 0; i < hintWords.size(); ++i) {
        hintWords[i] = i < choices.size() ? choices[i] : std::string();
        hintLabels_[i]->setString(hintWords[i]);
    }
}

// Refuses the tap while the label pulses, the panel moves or the slot is empty. The index must be
// within hintWords, as it is not checked.
void WordBattle::pickHint(int i) {
    qe::Label* label = hintLabels_[i];
    if (label->getNumberOfRunningActions() != 0 || hintButton_->getOpacity() != kHintPanelOpen ||
        hintPanel_->getNumberOfRunningActions() != 0 || hintWords[i].empty())
        return;
    clickedSound();
    label->runAction(qe::Sequence::create(qe::ScaleTo::create(kChoiceStep, kChoicePulse),
                                          qe::ScaleTo::create(kChoiceStep, 1)));
    slideHintPanel(false);
    // Set before the word is played: the pulse check covers only the tapped label, so this is what
    // stops a second choice from another one.
    hintButton_->setOpacity(kHintCooldown);
    scheduleOnce([this](float) { hintButton_->setOpacity(kHintReady); }, kCooldown, "hintCooldown");
    playChosen(hintWords[i]);
}

// Sends the word through doneCall, the same path as a typed one, so it gets the same checks. The
// argument must not refer to typedWord or shownWord, because both are emptied before it is copied.
void WordBattle::playChosen(const std::string& word) {
    typedWord = shownWord = "";
    typedWord = word;
    doneCall();
}

void WordBattle::funHintPopup() {
    PopupDef def = popupDef();
    def.panel = PopupPicture{"t_watch_video_pop.png", kPopupPanel, kPopupPanelDelay};
    def.buttons = {
        {"t_watch_video_button.png", kWatchButton, [this] { ResumeBtnClicked(); },
         kPopupButtonsDelay},
        {"close_btn1.png", kCloseButton, [this] { cancleBtnClicked(); }, kPopupButtonsDelay},
    };
    popup_ = Popup::open(this, std::move(def));
    // Each of the two button handlers undoes this with keyPadOn after closing the popup.
    keyPadOff();
}

// Despite the name, this is the watch button: it closes the popup and asks for a rewarded video,
// with reward() as the callback.
void WordBattle::ResumeBtnClicked() {
    clickedSound();
    closePopup();
    keyPadOn();
    RewardedVideoRequest request;
    request.onReward = [this] { reward(); };
    request.pollKey = kRewardKey;
    // The timer stays paused until the next accepted word restarts it.
    requestRewardedVideo(this, std::move(request));
}

void WordBattle::cancleBtnClicked() {
    clickedSound();
    closePopup();
    keyPadOn();
    resumeTimer();
}

// The video pays 50, the price of one hint, so the coin pictures are set without looking at the
// balance. Lowering kHintVideoPays below kHintCost would break that.
void WordBattle::reward() {
    qe::AudioEngine::playEffect("collect.mp3");
    wallet::add(kHintVideoPays);
    wallet::show(coinLabel_);
    setHintFrames(true);
}

PopupDef WordBattle::popupDef() {
    PopupDef def = defaultPopupDef();
    // Relies on defaultPopupDef supplying a blocker, since it is dereferenced unchecked.
    def.blocker->stretch = {1, kBlockerStretch};
    def.blocker->z = kPopupZ;
    def.scale = {1, 1};
    def.z = kPopupZ;
    def.buttonsZ = kPopupButtonsZ;
    // The panel pops in 0.1 s steps, its buttons in 0.2 s steps.
    def.pop.growSeconds = 0.1f;
    def.pop.settleSeconds = 0.1f;
    // Copied after the panel's times are set, so the buttons share every other pop setting and
    // differ only in these two durations.
    PopInDef buttons = def.pop;
    buttons.growSeconds = buttons.settleSeconds = 0.2f;
    def.buttonsPop = buttons;
    return def;
}

// The member is reset before the popup is dismissed, so anything that reads popup_ during the
// dismissal already finds it closed.
void WordBattle::closePopup() {
    Popup open = popup_;
    popup_ = {};
    open.dismiss();
}

}  // namespace qm
