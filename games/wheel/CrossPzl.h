#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "games/wheel/CrossBoard.h"
#include "games/wheel/CrossWordLevels.h"
#include "games/wheel/WheelBoard.h"
#include "games/wheel/WheelPlay.h"

namespace qm {

// A Word Cross level as the play screen takes it: its index (which grid, which counter),
// its words and wheel letters, and where the words lie (nullptr: nowhere).
struct CrossPzlLevel {
    int index = 0;
    CrossWordLevel words;
    const CrossLayout* layout = nullptr;
};

// Word Cross play: the letter wheel under a small crossword. A traced answer stamps its
// cells in; crossing words share cells, and a word whose every cell lies on found words is
// found by itself. Anything else shakes the wheel; the third wrong word slides out a
// shortcut to the typing game or the spin wheel. Hints cost 50 coins and never show a
// shared cell of a later word; a video pays 50 free coins. Finding every word saves the
// progress ("globleLevelWordCross") and, 3 s later, shows the level-complete popup. Shows
// level `whichCrossLevel`. The play is WheelPlay's; the board and the level are this screen's.
class CrossPzl : public qe::Layer, private WheelBoard {
  public:
    static constexpr int kHintCost = 50;
    static constexpr int kFreeCoins = 50;
    // The levels the list shows: the counter stops after the last of them.
    static constexpr int kLevelCount = 203;
    static constexpr float kStartLockSeconds = WheelPlay::kStartLockSeconds;
    static constexpr float kLevelCompleteDelay = WheelPlay::kLevelCompleteDelay;

    // A scene holding level `whichCrossLevel`, or nullptr (one log line naming the level's
    // key) when "CrossWordData.plist" lacks it or it fails its checks.
    static qe::Scene* createScene();
    // A scene holding `level` as given.
    static qe::Scene* createScene(CrossPzlLevel level);
    static CrossPzl* create(CrossPzlLevel level) {
        return qe::createAutoreleased<CrossPzl>(std::move(level));
    }
    bool init(CrossPzlLevel level);
    CrossPzl();
    ~CrossPzl() override;

    // The letter wheel (shared by both letter-wheel games).
    void generateRand() { play_.generateRand(); }
    static void rotateNodeToPoint(qe::Node* node, qe::Vec2 point);
    static float changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle);
    void setTouchOn() { play_.setTouchOn(); }
    void keyPadEnable() { play_.keyPadEnable(); }
    static void clickedSound();

    // The answer check of the word just traced (or completed by a hint), and the crossing
    // rules it runs after a find.
    void funLogic() { play_.funLogic(); }
    void hintBox() { board_.hintBox(); }
    void wordFill(int word) { board_.wordFill(word); }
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

    int levelIndex() const { return level_.index; }
    const CrossWordLevel& level() const { return level_.words; }
    LetterWheel& wheel() { return play_.wheel(); }
    const WheelHud& hud() const { return play_.hud(); }
    const CrossBoard& board() const { return board_; }
    int foundCount() const { return board_.foundCount(); }
    int wrongStreak() const { return play_.wrongStreak(); }
    WheelLevelComplete* levelComplete() const { return play_.levelComplete(); }
    FreeCoinsPopup* freeCoinsPopup() const { return play_.freeCoinsPopup(); }

  private:
    // The board: the crossword.
    void build(WheelPlay& play) override;
    Spelled check(const std::string& word) override;
    std::optional<std::string> revealLetter() override;
    bool isComplete() const override;
    int wordCount() const override;
    std::optional<std::string> wordAt(qe::Vec2 point) const override;

    CrossPzlLevel level_;
    WheelPlay play_;
    CrossBoard board_;
};

void registerCrossPzl();

}  // namespace qm
