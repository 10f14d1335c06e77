#pragma once

#include <vector>

#include "engine/nodes/Scene.h"
#include "games/wheel/AnswerBoard.h"
#include "games/wheel/BonusJar.h"
#include "games/wheel/WheelBoard.h"
#include "games/wheel/WheelPlay.h"
#include "games/wheel/WordConnectLevels.h"

namespace qm {

class BonusJarPopup;

// Word Connect play: the level's answers as rows of empty boxes above the letter wheel.
// A traced answer fills its row, a listed bonus word goes into the jar (which pays when
// full), anything else shakes the wheel; the third wrong word slides out a shortcut to
// the typing game or the spin wheel (in turn) for ten seconds. Hints cost 50 coins; a
// video pays 50 free coins. Finding every answer saves the progress and, 3 s later,
// shows the level-complete popup. Shows episode `whichLevel`, level `whichSubLevel`.
// The play is WheelPlay's; the board (answer rows and jar) and the level are this screen's.
class WordConnect : public qe::Layer, private WheelBoard {
  public:
    static constexpr int kHintCost = 50;
    static constexpr int kFreeCoins = 50;
    static constexpr float kStartLockSeconds = WheelPlay::kStartLockSeconds;
    static constexpr float kLevelEffectsDelay = WheelPlay::kLevelEffectsDelay;
    static constexpr float kLevelCompleteDelay = WheelPlay::kLevelCompleteDelay;

    // A scene holding the level's screen, or nullptr (one log line naming the level's key)
    // when the level is missing from "Word_Data.plist" or fails its checks.
    static qe::Scene* createScene();
    static WordConnect* create() { return qe::createAutoreleased<WordConnect>(); }
    bool init() override;
    WordConnect();
    ~WordConnect() override;

    // The letter wheel (shared by both letter-wheel games).
    void generateRand() { play_.generateRand(); }
    static void rotateNodeToPoint(qe::Node* node, qe::Vec2 point);
    static float changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle);
    void setTouchOn() { play_.setTouchOn(); }
    void keyPadEnable() { play_.keyPadEnable(); }
    static void clickedSound();

    // The answer check of the word just traced (or completed by a hint).
    void funLogic() { play_.funLogic(); }
    // The bonus jar popup and its buttons.
    void colloectExtraFun() { jar_.colloectExtraFun(); }
    void colloectExtraCoin() { jar_.colloectExtraCoin(); }
    void closeExtraFun() { jar_.closeExtraFun(); }
    // The free-coins popup, its buttons and the video's outcome (watched to the end or not).
    void funHintPopup() { play_.funHintPopup(); }
    void ResumeBtnClicked() { play_.ResumeBtnClicked(); }  // NOLINT: the game's own name
    void cancleBtnClicked() { play_.cancleBtnClicked(); }
    void getReward(bool watched) { play_.getReward(watched); }
    // An overlay or the typing game has gone: refresh the coins.
    void hintUpdate() { play_.hintUpdate(); }
    void hintUpdateTyping() { play_.hintUpdateTyping(); }
    // The level-complete popup and leaving the level.
    void lvlComFun() { play_.lvlComFun(); }
    void sceneReplaceFun() { play_.sceneReplaceFun(); }

    LetterWheel& wheel() { return play_.wheel(); }
    const WheelHud& hud() const { return play_.hud(); }
    const WordConnectLevel& level() const { return level_; }
    int foundCount() const { return foundCount_; }
    int wrongStreak() const { return play_.wrongStreak(); }
    bool isFound(int answer) const { return found_[static_cast<size_t>(answer)]; }
    // The letter label of answer `answer`, box `letter`.
    qe::Label* answerLetter(int answer, int letter) const { return rows_.letter(answer, letter); }
    qe::Label* bonusLabel(int bonus) const { return jar_.label(bonus); }
    WheelLevelComplete* levelComplete() const { return play_.levelComplete(); }
    BonusJarPopup* jarPopup() const { return jar_.popup(); }
    FreeCoinsPopup* freeCoinsPopup() const { return play_.freeCoinsPopup(); }

  private:
    // The board: bonus words first, then the answers.
    void build(WheelPlay& play) override;
    Spelled check(const std::string& word) override;
    std::optional<std::string> revealLetter() override;
    bool isComplete() const override;
    int wordCount() const override;
    bool press(qe::Vec2 point) override;
    std::optional<std::string> wordAt(qe::Vec2 point) const override;

    WordConnectLevel level_;
    WheelPlay play_;
    AnswerBoard rows_;
    BonusJar jar_;
    // Found answers; set at the moment of finding (the labels fade in later).
    std::vector<bool> found_;
    int foundCount_ = 0;
};

void registerWordConnect();

}  // namespace qm
