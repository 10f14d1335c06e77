#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "games/battle/BattleRows.h"
#include "games/battle/BattleStage.h"
#include "games/battle/BattleWords.h"
#include "kit/DefinitionBubble.h"
#include "kit/Popup.h"

namespace qe {
class Label;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace qe

namespace qm {

// The Word Battle match: the player and a computer opponent take turns; each word begins
// with the last letter of the other side's previous word, comes from the letter dictionary
// (lvlData) and has not been played in the match. A word scores its length; the first side
// to reach 50 + 5 × whichLevelWB ends the match, and the player wins a tie. 20 s per turn.
// The hints, the missed-word popup and the result panel are in WordBattleHints.cpp and
// WordBattleTurnEnd.cpp. Design units of the layer before the phone squeeze.
class WordBattle : public qe::Layer {
  public:
    // The hint button's opacity is the hint state.
    static constexpr uint8_t kHintReady = 255;
    static constexpr uint8_t kHintPanelOpen = 254;
    static constexpr uint8_t kHintCooldown = 253;
    static constexpr int kHintCost = 50;
    static constexpr int kAutoCompleteCost = 50;
    static constexpr int kHintVideoPays = 50;
    static constexpr int kMaxTyped = 12;
    // Passes of the opponent in a row that end the match.
    static constexpr int kPassesToEnd = 2;
    // The definition bubble draws over the rows and labels, under the popups (z 150).
    static constexpr int kDefinitionZ = 100;

    static qe::Scene* createScene();
    static WordBattle* create() { return qe::createAutoreleased<WordBattle>(); }
    bool init() override;

    // Draws the opponent's next word from startLetter into oppWord; false (oppWord empty)
    // when no admissible word is left: the opponent passes.
    bool wordGenrate();
    // Validates typedWord, plays it, lets the opponent answer, checks the end.
    void doneCall();
    void hintCall();
    void funHintPopup();
    void ResumeBtnClicked();  // NOLINT(readability-identifier-naming): the game's own name
    void cancleBtnClicked();
    void reward();
    void funAutoComp();
    void funAutoCompAvailable();
    void funAutoCompNotAvailable();
    void autoCompReward();
    void funAutoCompClose();
    void lvlDone();
    void lvlDoneClick();
    void lvlDoneReplaceScene();
    void hintUpdate();
    void clickedSound();
    void keyPadOn();
    void keyPadOff();

    // Read-only views (tests, tools, benchmarks).
    int targetScore = 0;
    int oppScore = 0;
    int myScore = 0;
    int wordIndex = 0;
    char startLetter = 'a';
    char myLetter = 'a';
    std::string typedWord;
    std::string shownWord;
    std::string oppWord;
    std::vector<std::string> oppWords;
    std::vector<std::string> myWords;
    std::array<std::string, BattleWords::kHintChoices> hintWords;
    int oppLen = 0;
    int myLen = 0;
    bool wordFound = false;
    int rowCount = 0;

    const BattleStage& stage() const { return stage_; }
    const BattleRows& rows() const { return rows_; }
    const BattleWords& words() const { return *words_; }
    qe::Sprite* hintButton() const { return hintButton_; }
    qe::Sprite* eraser() const { return eraser_; }
    qe::Sprite* coinButton() const { return coinButton_; }
    qe::Sprite* startMessage() const { return startMessage_; }
    qe::Sprite* lengthMessage() const { return lengthMessage_; }
    qe::Sprite* usedPopup() const { return usedPopup_; }
    qe::ProgressTimer* turnTimer() const { return timer_; }
    qe::Label* countdown() const { return countdown_; }
    qe::Label* hintLabel(int i) const { return hintLabels_[i]; }
    // The popup up now (hint, missed word or result); closed when none.
    const Popup& popup() const { return popup_; }
    bool matchOver() const { return over_; }
    int passesInARow() const { return passes_; }

    // Everything a key of the on-screen or the computer keyboard does (touch case 7).
    void typeKey(int letter);
    void tryEraser();
    void tryDone();

  private:
    void buildScreen();
    void buildHint();
    void openingWord();
    void start();
    bool onTouchBegan(qe::Touch* touch);
    void onTouchEnded(qe::Touch* touch);
    void onHintButton();
    void onBackKey();
    bool inputBlocked() const;

    void showInput();
    void showStartMessage();
    void hideStartMessage();
    void showLengthMessage();
    void blinkInput();
    void rejectUsed();
    void rejectUnknown();
    void acceptPlayerWord(const std::string& word);
    // The opponent's turn after row `wordIndex` ended (the player's word or a missed turn).
    void opponentReply(float revealDelay);
    void scheduleEnd();
    bool targetReached() const;

    void startTimer(float wait);
    void resetTimer();
    void pauseTimer();
    void resumeTimer();

    void setHintFrames(bool coins);
    void slideHintPanel(bool up);
    void fillHintLabels();
    void pickHint(int i);
    void playChosen(const std::string& word);
    // The hint and missed-word popups: a blocker over the squeezed layer at z 150, the
    // buttons' menu at z 250.
    static PopupDef popupDef();
    void closePopup();
    void openPause();
    void openShop();
    bool hits(const qe::Node* node) const;
    // A tap on a played word shows its definition; the turn goes on meanwhile.
    void showDefinitionAt(qe::Vec2 world);

    BattleStage stage_;
    BattleRows rows_;
    std::unique_ptr<BattleWords> words_;
    qe::Sprite* hintButton_ = nullptr;
    qe::Sprite* hintPanel_ = nullptr;
    std::array<qe::Label*, BattleWords::kHintChoices> hintLabels_{};
    qe::Sprite* eraser_ = nullptr;
    qe::Sprite* coinButton_ = nullptr;
    qe::Label* coinLabel_ = nullptr;
    qe::Label* targetLabel_ = nullptr;
    qe::Label* oppScoreLabel_ = nullptr;
    qe::Label* myScoreLabel_ = nullptr;
    qe::Sprite* startMessage_ = nullptr;
    qe::Label* startMessageText_ = nullptr;
    qe::Sprite* lengthMessage_ = nullptr;
    qe::Sprite* usedPopup_ = nullptr;
    qe::Label* countdown_ = nullptr;
    qe::ProgressTimer* timer_ = nullptr;
    qe::KeyListenerPtr keys_;
    qe::KeyListenerPtr typedKeys_;
    Popup popup_;
    DefinitionBubble definition_;
    bool keyPad_ = true;
    bool startShown_ = false;
    bool coinFrames_ = true;
    bool over_ = false;
    int passes_ = 0;
};

void registerWordBattle();

}  // namespace qm
