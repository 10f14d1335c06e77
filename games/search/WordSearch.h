#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "games/search/WordSearchLevel.h"

namespace qe {
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace qe

namespace qm {

class WheelLevelComplete;
class WordSearchTimeUp;

// The Word Search play screen for category `whichLevel`, level `whichSubLevel`: the words
// drawn from "wordSearch.plist" hidden by the Generator, a drag along a straight run of
// letters to find each one before the timer bar runs out (refilled after every word), a
// paid hint, free coins for a video, the coin box to the shop, pause, and the two level
// ends. The very first level ever played is a tutorial without a timer.
class WordSearch : public qe::Layer {
  public:
    static constexpr int kHintCost = 50;
    static constexpr int kFreeCoins = 50;
    static constexpr int kIdleTag = 1000;  // a letter outside the selection
    static constexpr float kStartLockSeconds = 2.0f;
    static constexpr float kWrongBlockSeconds = 0.3f;
    // Before the bar drains, at the start and after each word found.
    static constexpr float kTimerStartDelay = 1.0f;

    struct Cell {
        int row = -1;
        int column = -1;
        bool operator==(const Cell&) const = default;
    };

    // Nullptr (logged) when the level's words cannot be drawn or hidden.
    static qe::Scene* createScene();
    static WordSearch* create() { return qe::createAutoreleased<WordSearch>(); }
    WordSearch();
    ~WordSearch() override;
    bool init() override;

    // The word check of the current selection, and its effects.
    void funLogic();
    bool wordDone(int i) const;
    void wordClr();
    void nextMove();
    void hintUpdate();
    void getReward(bool watched);
    void setTouchOn();
    void keyPadEnable();
    static void clickedSound();
    // The level ends and the way out (forwarded to the popup that shows).
    void lvlComFun();
    void lvlFailFun();
    void funGOContinue();
    void funGOContinue1();
    void lvlComExtraCoinFun();
    void lvlFailExtraCoinFun();
    void sceneReplaceFun();
    void lvlHome();

    // What the player sees, for tests and the headless dump.
    int gridSize() const { return plan_.gridSize; }
    int wordCount() const { return plan_.words; }
    const std::string& word(int i) const { return words[static_cast<size_t>(i)]; }
    int found() const { return foundCount; }
    float secondsPerWord() const { return plan_.secondsPerWord; }
    bool isTutorial() const { return tutorial_; }
    qe::Vec2 cellCentre(int row, int column) const;
    qe::Label* letter(int row, int column) const;
    qe::Sprite* cellSprite(int row, int column) const;
    qe::Label* listLabel(int i) const { return listLabels_[static_cast<size_t>(i)]; }
    qe::ProgressTimer* timerBar() const { return bar_; }
    qe::Sprite* hintButton() const { return hint_; }
    qe::Sprite* freeCoinButton() const { return freeCoins_; }
    qe::Sprite* coinBox() const { return coinBox_; }
    qe::Sprite* pauseButton() const { return pause_; }
    qe::Sprite* hand() const { return hand_; }
    const std::string& currentSelection() const { return selection; }
    WheelLevelComplete* levelComplete() const { return complete_.get(); }
    WordSearchTimeUp* timeUp() const { return timeUp_.get(); }

    // The members the game's own logic names.
    std::array<std::string, 12> words;
    std::array<std::string, 12> foundWords;
    std::array<int, 12> wordLen{};
    std::vector<int> slotOrder;
    int foundCount = 0;
    std::string selection;
    int selLen = 0;
    std::array<int, 12> selRows{};
    std::array<int, 12> selCols{};
    Cell selStart, selEnd, selNext;
    int owner[12][12] = {};
    float timeLimit = 0;
    int lastFound = -1;
    bool matched = false;

  private:
    bool drawLevel();
    void buildScreen();
    void buildGrid(const char (&letters)[12][12]);
    void buildWordList();
    void buildEffects();
    void listen();
    void startTimer(float delay);
    void aimHand(int wordIndex, float delay);

    void onTouchDown(qe::Vec2 point);
    void onTouchMoved(qe::Vec2 point);
    void onTouchUp(qe::Vec2 point);
    bool ignoresTouches() const;
    void onBackKey();
    void pressPause();
    void pressFreeCoins();
    void pressCoinBox();
    void pressHint();
    void openShopFrom(qe::Sprite* button, float squeeze);

    void selectFirst(Cell cell);
    void extendTo(Cell cell);
    void backtrack(Cell cell);
    void markSelected(Cell cell);
    std::optional<Cell> cellAt(qe::Vec2 point,
                               const std::function<bool(qe::Label*)>& qualifies) const;
    void foundWord(int i);
    void wiggleSelection();
    void completeLevel();
    void leaveLevel();
    void refreshCoins();

    LevelPlan plan_;
    bool tutorial_ = false;
    std::array<std::array<qe::Sprite*, 12>, 12> cells_{};
    std::array<std::array<qe::Label*, 12>, 12> letters_{};
    std::vector<qe::Label*> listLabels_;
    std::vector<qe::ParticleSystem*> sparkles_;
    qe::ParticleSystem* fullEffect_ = nullptr;
    qe::ParticleSystem* levelEffect_ = nullptr;
    qe::ProgressTimer* bar_ = nullptr;
    qe::Sprite* barBack_ = nullptr;
    qe::Sprite* pause_ = nullptr;
    qe::Sprite* coinBox_ = nullptr;
    qe::Label* coinLabel_ = nullptr;
    qe::Sprite* freeCoins_ = nullptr;
    qe::Sprite* hint_ = nullptr;
    qe::Sprite* flyingCoin_ = nullptr;
    qe::Sprite* hand_ = nullptr;
    qe::TouchListenerPtr touch_;
    qe::KeyListenerPtr keys_;
    std::unique_ptr<WheelLevelComplete> complete_;
    std::unique_ptr<WordSearchTimeUp> timeUp_;
};

void registerWordSearch();

}  // namespace qm
