// How a turn or the match ends: the missed-word popup when the turn timer runs out, and
// the result panel with its payout.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "games/battle/LevelSceneWordBattle.h"
#include "games/battle/WordBattle.h"
#include "games/battle/WordBattleParts.h"
#include "kit/ButtonPress.h"
#include "kit/PopIn.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {

using namespace battle;

namespace {

constexpr qe::Vec2 kMissedPanel{384, 600};
constexpr qe::Vec2 kMissedCoins{325, 435};
constexpr qe::Color3B kYellow{255, 255, 0};
constexpr qe::Vec2 kMissedAction{384, 380}, kMissedClose{670, 840};
constexpr float kMissedPanelDelay = 0.1f, kMissedButtonsDelay = 0.2f;
constexpr const char* kAutoCompKey = "autoCompReward";
constexpr float kGiveUpBoxDelay = 0.3f;

// The result panel, z 510 over its blocker at z 500. Pops, in seconds after it opens.
// The match's avatars and scores step just above the panel.
constexpr int kResultBlockerZ = 500, kResultZ = 510, kResultSidesZ = 511;
constexpr qe::Vec2 kResultPanel{384, 600};
constexpr qe::Vec2 kHeadline{384, 970};
constexpr qe::Vec2 kVs{374, 630};
constexpr qe::Vec2 kTitle{384, 830};
constexpr qe::Vec2 kPayoutCoin{324, 430}, kPayout{404, 430};
constexpr qe::Vec2 kResultButton{384, 300};
// The opponent's avatar lands at x 150 and the player's at 150 + 468 = 618, both at y 630 + 50 =
// 680, with their scores at y 680 - 120 = 560.
constexpr float kAvatarX = 150, kAvatarPitch = 468, kAvatarAboveVs = 50, kScoreBelowAvatar = 120;
// A loss has no payout to show, so its button takes the 1.2 s slot that the payout fills after a
// win.
constexpr float kHeadlineAt = 0.2f, kOpponentAt = 0.4f, kVsAt = 0.6f, kPlayerAt = 0.8f,
                kTitleAt = 1.0f, kPayoutAt = 1.2f, kWinButtonAt = 1.4f, kLossButtonAt = 1.2f;
constexpr float kClickPulse = 1.1f, kLeaveDelay = 0.5f;
// The last level whose win moves whichLevelWB on.
constexpr int kLastAdvancingLevel = 99;

}  // namespace

// Opens the popup for a missed word and turns the keypad off; each button's handler turns it on
// again. Once the match is over it does nothing.
void WordBattle::funAutoComp() {
    if (over_) return;
    hideStartMessage();
    // Read once and captured by value, so the button's picture and its action agree however the
    // balance moves while the popup is open.
    const bool coins = wallet::balance() >= kAutoCompleteCost;
    PopupDef def = popupDef();
    // The coin count sits in the panel's coin slot, in the panel's own space.
    def.panel = PopupPicture{
        "you_missed_word_pop.png", kMissedPanel, kMissedPanelDelay,
        PopupText{std::to_string(wallet::balance()), kMissedCoins, 70, kYellow, {0, 0.5f}}};
    def.buttons = {
        {coins ? "use_hint_auto_c.png" : "watch_video_to_solve_button.png", kMissedAction,
         [this, coins] { coins ? funAutoCompAvailable() : funAutoCompNotAvailable(); },
         kMissedButtonsDelay},
        {"close_btn1.png", kMissedClose, [this] { funAutoCompClose(); }, kMissedButtonsDelay},
    };
    popup_ = Popup::open(this, std::move(def));
    keyPadOff();
}

void WordBattle::funAutoCompAvailable() {
    clickedSound();
    closePopup();
    keyPadOn();
    // Coins are not taken for a word that cannot be played: the turn is given up instead.
    if (words_->hintChoices(myLetter).empty()) {
        // The popup is already closed here, so funAutoCompClose skips its click sound and goes
        // straight to giving up the turn.
        funAutoCompClose();
        return;
    }
    wallet::spend(kAutoCompleteCost);
    wallet::show(coinLabel_);
    if (wallet::balance() < kHintCost) setHintFrames(false);
    hintCall();
    // Counts the filled slots at the front of hintWords. With two words there it stops at 2, and
    // the draw below picks index 0 or 1.
    int filled = 0;
    while (filled < BattleWords::kHintChoices && !hintWords[static_cast<size_t>(filled)].empty())
        ++filled;
    playChosen(hintWords[qe::arc4random() % static_cast<uint32_t>(filled)]);
}

// The popup is closed before the video is asked for, so autoCompReward runs with no popup of this
// turn left to close.
void WordBattle::funAutoCompNotAvailable() {
    clickedSound();
    closePopup();
    keyPadOn();
    RewardedVideoRequest request;
    request.onReward = [this] { autoCompReward(); };
    request.pollKey = kAutoCompKey;
    // Without a video the turn stays open, without a running timer.
    requestRewardedVideo(this, std::move(request));
}

void WordBattle::autoCompReward() {
    qe::AudioEngine::playEffect("collect.mp3");
    hintCall();
    int filled = 0;
    while (filled < BattleWords::kHintChoices && !hintWords[static_cast<size_t>(filled)].empty())
        ++filled;
    // No coins are at stake here, so the empty case can wait until hintCall has run. Without this
    // return the draw below would take a remainder by zero.
    if (filled == 0) {
        funAutoCompClose();
        return;
    }
    playChosen(hintWords[qe::arc4random() % static_cast<uint32_t>(filled)]);
}

// Gives up the player's turn. It is reached from the close button with the popup open, and from
// the two auto-complete paths with it closed when there is no word to play. The player's entry at
// wordIndex becomes empty. If the opponent's last word was TABLE, startLetter and myLetter both
// become E; with no such word they keep their values.
void WordBattle::funAutoCompClose() {
    if (popup_.isOpen()) {
        clickedSound();
        closePopup();
        keyPadOn();
    }
    typedWord = shownWord = "";
    showInput();
    myWords[static_cast<size_t>(wordIndex)] = "";
    myLen = 0;
    rows_.fill(BattleRows::kPlayer, wordIndex, "", kGiveUpBoxDelay, "failure.mp3");
    // The opponent continues from its own word (from the same letter after its pass).
    if (!oppWord.empty()) startLetter = myLetter = oppWord.back();
    rows_.darkenLast(BattleRows::kOpponent, wordIndex);
    resetTimer();
    // The end check comes before the reply, so a match that has reached its target does not get
    // another opponent word.
    if (targetReached()) {
        scheduleEnd();
        return;
    }
    opponentReply(kReplyDelay);
}

// Shows the result but changes neither coins nor progress; that waits for the button. A tie counts
// as a win: 40 to 40 gives the winning headline, and lvlDoneReplaceScene makes the matching test
// when it pays.
void WordBattle::lvlDone() {
    const bool won = myScore >= oppScore;
    qe::AudioEngine::playEffect(won ? "level_complete.mp3" : "34.failed.mp3");
    char title[40];
    // whichLevelWB counts from 0, so a value of 4 is shown as LEVEL 5.
    std::snprintf(title, sizeof title, won ? "LEVEL %d CLEAR" : "LEVEL %d FAILED",
                  whichLevelWB + 1);
    PopupDef def = defaultPopupDef();
    def.blocker = popupDef().blocker;
    def.blocker->image = "you_won_bg.png";
    def.blocker->z = kResultBlockerZ;
    def.panel = PopupPicture{"tex_box.png", kResultPanel};
    def.parts = {
        PopupPicture{won ? "you_won_tex.png" : "you_loss_tex.png", kHeadline, kHeadlineAt},
        PopupPicture{"vs_tex.png", kVs, kVsAt},
        PopupLabel{PopupText{title, kTitle, 65}, kTitleAt},
    };
    if (won) {
        def.parts.push_back(PopupPicture{"tb_coin.png", kPayoutCoin, kTitleAt});
        // Integer half of the score: 45 pays 22. lvlDoneReplaceScene adds the same expression to
        // the wallet, so the two must change together.
        def.parts.push_back(PopupLabel{
            PopupText{std::to_string(myScore / 2), kPayout, 65, kYellow, {0, 0.5f}}, kPayoutAt});
    }
    def.buttons = {{won ? "win_continue_btn.png" : "win_replay_btn.png", kResultButton,
                    [this] { lvlDoneClick(); }, won ? kWinButtonAt : kLossButtonAt}};
    def.scale = {1, 1};
    def.z = kResultZ;
    def.buttonsZ = kResultZ;
    def.pop.growSeconds = 0.1f;
    // Copied before def is moved into Popup::open, because the avatars and scores below pop in
    // with the same settings.
    const PopInDef sidesPop = def.pop;
    popup_ = Popup::open(this, std::move(def));

    // The avatars and scores of the match step onto the panel, either side of "vs".
    qe::Node* sides[2][2] = {{stage_.opponentAvatar, oppScoreLabel_},
                             {stage_.playerAvatar, myScoreLabel_}};
    const float delays[2] = {kOpponentAt, kPlayerAt};
    for (int i = 0; i < 2; ++i) {
        const float x = kAvatarX + kAvatarPitch * static_cast<float>(i);
        const float y = kVs.y + kAvatarAboveVs;
        sides[i][0]->setPosition(x, y);
        sides[i][1]->setPosition(x, y - kScoreBelowAvatar);
        for (qe::Node* node : sides[i]) {
            // Ends whatever animation the match left running on the node, which could otherwise
            // disturb the pop-in.
            node->stopAllActions();
            node->setLocalZOrder(kResultSidesZ);
            PopInDef pop = sidesPop;
            pop.delay = delays[i];
            pop.restScale = qe::Vec2(1, 1);
            popIn(node, pop);
        }
    }
    myScoreLabel_->setString(std::to_string(myScore));
    oppScoreLabel_->setString(std::to_string(oppScore));
    keyPadOff();
}

void WordBattle::lvlDoneClick() {
    qe::MenuItem* button = popup_.button(0);
    // A click is dropped while the button still has an action running, such as its pop-in or the
    // pulse of an earlier click.
    if (button->getNumberOfRunningActions() != 0) return;
    clickedSound();
    keyPadOff();
    // The dispatcher belongs to the director and not to this layer, so the switch reaches beyond
    // this screen and lasts until it is enabled again.
    qe::Director::getInstance().getEventDispatcher().setEnabled(false);
    PressDef press = plainPulseDef();
    press.squeeze = kClickPulse;
    press.restScale = qe::Vec2(1, 1);
    pulse(button, std::move(press));
    scheduleOnce([this](float) { lvlDoneReplaceScene(); }, kLeaveDelay, "lvlDoneReplaceScene");
}

// After a loss whichLevelWB is untouched, so the match screen opens on the same level. A win is
// paid and recorded before the level list opens.
void WordBattle::lvlDoneReplaceScene() {
    if (myScore < oppScore) {
        openScreen(screen::kWordBattle);
        return;
    }
    wallet::add(myScore / 2);
    // The key has to be built before whichLevelWB moves on, or the next level would be marked as
    // won.
    qe::UserDefault::getInstance().setBoolForKey(LevelSceneWordBattle::wonKey(whichLevelWB), true);
    // Index 98 moves on to 99, and 99 stays where it is.
    if (whichLevelWB < kLastAdvancingLevel) ++whichLevelWB;
    openScreen(screen::kWordBattleLevels);
}

}  // namespace qm
