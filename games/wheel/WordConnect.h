#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "games/wheel/AnswerBoard.h"
#include "games/wheel/LetterWheel.h"
#include "games/wheel/WheelHud.h"
#include "games/wheel/WheelShortcuts.h"
#include "games/wheel/WordConnectLevels.h"

namespace qe {
class Label;
class ParticleSystem;
class Sprite;
}  // namespace qe

namespace qm {

class BonusJarPopup;
class FreeCoinsPopup;
class WheelLevelComplete;

// Word Connect play: the level's answers as rows of empty boxes above the letter wheel.
// A traced answer fills its row, a listed bonus word goes into the jar (which pays when
// full), anything else shakes the wheel; the third wrong word slides out a shortcut to
// the typing game or the spin wheel (in turn) for ten seconds. Hints cost 50 coins; a
// video pays 50 free coins. Finding every answer saves the progress and, 3 s later,
// shows the level-complete popup. Shows episode `whichLevel`, level `whichSubLevel`.
class WordConnect : public qe::Layer {
  public:
    static constexpr int kHintCost = 50;
    static constexpr int kFreeCoins = 50;
    // The jar's target grows by this after each collection.
    static constexpr int kJarTargetStep = 5;
    // Seconds the scene ignores touches and the back key while the letters fly in.
    static constexpr float kStartLockSeconds = 1.0f;
    // From the last answer to the effects and to the popup (seconds).
    static constexpr float kLevelEffectsDelay = 1.0f;
    static constexpr float kLevelCompleteDelay = 3.0f;

    // A scene holding the level's screen, or nullptr (one log line naming the level's key)
    // when the level is missing from "Word_Data.plist" or fails its checks.
    static qe::Scene* createScene();
    static WordConnect* create() { return qe::createAutoreleased<WordConnect>(); }
    bool init() override;
    WordConnect();
    ~WordConnect() override;

    // The letter wheel (Part of both letter-wheel games).
    void generateRand();
    static void rotateNodeToPoint(qe::Node* node, qe::Vec2 point);
    static float changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle);
    void setTouchOn();
    void keyPadEnable();
    static void clickedSound();

    // The answer check of the word just traced (or completed by a hint).
    void funLogic();
    // The bonus jar popup and its buttons.
    void colloectExtraFun();
    void colloectExtraCoin();
    void closeExtraFun();
    // The free-coins popup, its buttons and the video's outcome (watched to the end or not).
    void funHintPopup();
    void ResumeBtnClicked();  // NOLINT(readability-identifier-naming): the game's own name
    void cancleBtnClicked();
    void getReward(bool watched);
    // Every frame while an overlay is up: refresh the coins once it has gone.
    void hintUpdate();
    void hintUpdateTyping();
    // The level-complete popup and leaving the level.
    void lvlComFun();
    void sceneReplaceFun();

    LetterWheel& wheel() { return wheel_; }
    const WheelHud& hud() const { return hud_; }
    const WordConnectLevel& level() const { return level_; }
    int foundCount() const { return foundCount_; }
    int wrongStreak() const { return shortcuts_.wrongStreak(); }
    bool isFound(int answer) const { return found_[static_cast<size_t>(answer)]; }
    // The letter label of answer `answer`, box `letter`.
    qe::Label* answerLetter(int answer, int letter) const { return board_.letter(answer, letter); }
    qe::Label* bonusLabel(int bonus) const { return bonusLabels_[static_cast<size_t>(bonus)]; }
    WheelLevelComplete* levelComplete() const { return levelComplete_.get(); }
    BonusJarPopup* jarPopup() const { return jarPopup_; }
    FreeCoinsPopup* freeCoinsPopup() const { return freeCoinsPopup_; }

  private:
    void buildEffects();
    bool onTouchBegan(qe::Vec2 point);
    void onTouchMoved(qe::Vec2 point);
    void onTouchEnded(qe::Vec2 point);
    void onBackKey();
    bool pressButton(qe::Vec2 point);
    void pressPause();
    void pressShuffle();
    void pressHint();
    void openShopFrom(qe::Sprite* button, float squeeze);
    void waitForOverlay();
    bool takeBonusWord();
    void showFound(int answer);
    void answerWrong();
    void completeLevel();
    void leaveLevel();
    void setTouchEnabled(bool on);
    void setBackKeyEnabled(bool on);

    int episode_ = 0;
    int levelIndex_ = 0;
    WordConnectLevel level_;
    LetterWheel wheel_;
    WheelHud hud_;
    AnswerBoard board_;
    WheelShortcuts shortcuts_;
    std::vector<qe::Label*> bonusLabels_;
    // Found answers; set at the moment of finding (the labels fade in later).
    std::vector<bool> found_;
    qe::ParticleSystem* fullEffect_ = nullptr;
    qe::ParticleSystem* levelEffect_ = nullptr;
    qe::TouchListenerPtr touch_;
    qe::KeyListenerPtr keys_;
    std::unique_ptr<WheelLevelComplete> levelComplete_;
    BonusJarPopup* jarPopup_ = nullptr;
    FreeCoinsPopup* freeCoinsPopup_ = nullptr;

    int foundCount_ = 0;
    int lastFoundWord_ = -1;
    bool matchedFlag_ = false;
};

void registerWordConnect();

}  // namespace qm
