#pragma once

#include "engine/nodes/Scene.h"
#include "games/battle/BattleRows.h"
#include "games/battle/BattleStage.h"

namespace qe {
class Sprite;
class Touch;
}  // namespace qe

namespace qm {

// The Word Battle tutorial: one scripted turn on the match's screen, dimmed but for the
// element to tap next. A pulsing hand leads through answering the opponent's "chef" with
// "fat" (F, A, T, then done); only the raised element counts. The real match follows.
class WordBattleDemo : public qe::Layer {
  public:
    // What the player must tap next: a key's letter index, or the done button.
    static constexpr int kDoneStep = -1;
    static constexpr int kFirstStep = 'f' - 'a';
    // Local z of the cover and of what is raised above it.
    static constexpr int kCoverZ = 100;
    static constexpr int kRaisedZ = 101;
    static constexpr const char* kOpponentWord = "chef";
    static constexpr const char* kAnswer = "fat";

    static qe::Scene* createScene();
    static WordBattleDemo* create() { return qe::createAutoreleased<WordBattleDemo>(); }
    bool init() override;

    // Sets whichLevel to 0 and starts the match.
    void lvlDoneReplaceScene();
    void clickedSound();
    void keyPadOn();
    void keyPadOff();

    int demoStep() const { return demoStep_; }
    const std::string& typed() const { return typed_; }
    const BattleStage& stage() const { return stage_; }
    const BattleRows& rows() const { return rows_; }
    qe::Sprite* hand() const { return hand_; }

    // A tap on the key of `letter` (the on-screen key or the computer's).
    void typeKey(int letter);
    void tryDone();

  private:
    void raise(qe::Node* node);
    void pointAt(const qe::Node* node);
    bool onTouchBegan(qe::Touch* touch);

    BattleStage stage_;
    BattleRows rows_;
    qe::Sprite* caption_ = nullptr;
    qe::Sprite* hand_ = nullptr;
    qe::KeyListenerPtr keys_;
    qe::KeyListenerPtr typedKeys_;
    std::string typed_;
    int demoStep_ = kFirstStep;
    bool keyPad_ = true;
};

void registerWordBattleDemo();

}  // namespace qm
