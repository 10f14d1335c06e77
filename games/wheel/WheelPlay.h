#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Scene.h"
#include "games/wheel/LetterWheel.h"
#include "games/wheel/WheelHud.h"
#include "games/wheel/WheelShortcuts.h"
#include "games/wheel/WheelTyping.h"
#include "kit/DefinitionBubble.h"

namespace qe {
class ParticleSystem;
class Sprite;
}  // namespace qe

namespace qm {

class FreeCoinsPopup;
class WheelBoard;
class WheelLevelComplete;
struct LevelRewardTable;

// What one letter-wheel game makes of the shared play: where its levels are counted and
// saved, where it goes after them, what it pays, its wheel and its captions.
struct WheelPlayDef {
    // The global holding the level being played (0-based: whichSubLevel, whichCrossLevel).
    // The level end advances it, up to `levelCount`, and saves it as the progress when it
    // is higher than the saved one.
    int* level = nullptr;
    int levelCount = 0;
    // The progress key; "%d" there stands for `episode` ("globleLevelWordConnect_%d").
    const char* progressKeyFormat = nullptr;
    // The episode being played, written back to `episodeGlobal` (when set) as the back key
    // opens the pause popup, whose level button shows that episode's levels.
    int episode = 0;
    int* episodeGlobal = nullptr;
    // The global saying which game runs (the pause popup and the shop route by it).
    bool* gameFlag = nullptr;
    // After the last level; and where a next level that cannot be built leads instead.
    const char* endScreen = nullptr;
    const char* levelListScreen = nullptr;
    // The scene of the level `*level` names now, or nullptr (logged) when it cannot be built.
    std::function<qe::Scene*()> nextLevel;
    // The level-complete popup's reward column.
    const LevelRewardTable* rewards = nullptr;
    LetterWheelDef wheel;
    WheelHudDef hud;
    int hintCost = 50;   // coins a hint letter costs
    int freeCoins = 50;  // coins a watched free-coins video pays
};
WheelPlayDef defaultWheelPlayDef();

// The letter-wheel play, written once for Word Connect and Word Cross: the HUD, the wheel
// and its touches, the back key (the pause popup), the start lock, the shop, the
// shortcuts, free coins, paid hints, the praise for a found word, the shake for a wrong
// one and the level end. The game's screen (a layer) owns it and its board, builds it in
// its init() and forwards the methods its issues name to it.
class WheelPlay {
  public:
    // Seconds the screen ignores touches and the back key while the letters fly in.
    static constexpr float kStartLockSeconds = 1.0f;
    // From the last word to the level-end effects and to the popup (seconds).
    static constexpr float kLevelEffectsDelay = 1.0f;
    static constexpr float kLevelCompleteDelay = 3.0f;
    // The definition bubble draws over the board and the praise, under every popup.
    static constexpr int kDefinitionZ = 40;

    WheelPlay();
    ~WheelPlay();
    WheelPlay(const WheelPlay&) = delete;
    WheelPlay& operator=(const WheelPlay&) = delete;

    // Builds everything onto `layer` around `board`, for the wheel letters `option`.
    void build(qe::Layer* layer, WheelPlayDef def, WheelBoard& board, std::string option);

    // The check of the word just spelled (or completed by a hint).
    void funLogic();
    // The free-coins popup, its buttons and the video's outcome (watched to the end or not).
    void funHintPopup();
    void ResumeBtnClicked();  // NOLINT(readability-identifier-naming): the game's own name
    void cancleBtnClicked();
    void getReward(bool watched);
    // An overlay (pause, shop, spin wheel) or the typing game has gone: the coins it may
    // have paid show.
    void hintUpdate();
    void hintUpdateTyping();
    // The level-complete popup and leaving the level.
    void lvlComFun();
    void sceneReplaceFun();
    // The end of the start lock (also after a shuffle): touches, and the back key.
    void setTouchOn();
    void keyPadEnable();
    void generateRand();

    void setTouchEnabled(bool on);
    void setBackKeyEnabled(bool on);
    void refreshCoins();

    qe::Layer* layer() const { return layer_; }
    LetterWheel& wheel() { return wheel_; }
    const WheelHud& hud() const { return hud_; }
    int wrongStreak() const { return shortcuts_.wrongStreak(); }
    WheelLevelComplete* levelComplete() const { return levelComplete_.get(); }
    FreeCoinsPopup* freeCoinsPopup() const { return freeCoinsPopup_; }

  private:
    void buildEffects();
    void listen();
    bool onTouchBegan(qe::Vec2 point);
    void onTouchMoved(qe::Vec2 point);
    void onTouchEnded(qe::Vec2 point);
    void onBackKey();
    void openPause();
    bool pressButton(qe::Vec2 point);
    void pressPause();
    void pressShuffle();
    void pressFreeCoins();
    void pressHint();
    void openShopFrom(qe::Sprite* button, float squeeze);
    void waitForOverlay(const std::string& name);
    void praise();
    void answerWrong();
    void calmLetters();
    void completeLevel();
    void leaveLevel();
    void dismissFreeCoins();

    qe::Layer* layer_ = nullptr;
    WheelPlayDef def_;
    WheelBoard* board_ = nullptr;
    LetterWheel wheel_;
    WheelTyping typing_;
    WheelHud hud_;
    WheelShortcuts shortcuts_;
    qe::ParticleSystem* fullEffect_ = nullptr;
    qe::ParticleSystem* levelEffect_ = nullptr;
    qe::TouchListenerPtr touch_;
    qe::KeyListenerPtr keys_;
    std::unique_ptr<WheelLevelComplete> levelComplete_;
    FreeCoinsPopup* freeCoinsPopup_ = nullptr;
    DefinitionBubble definition_;
};

}  // namespace qm
