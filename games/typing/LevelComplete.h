#pragma once

#include "engine/nodes/Scene.h"
#include "kit/Popup.h"

namespace qe {
class Touch;
}  // namespace qe

namespace qm {

// The popup that ends a typing game: the score (SCORE words, shown as hundreds) and the
// coins earned (one per word); it keeps the best score in "globleScore". The typing layer
// adds it over itself at z 1000, so it shares that layer's phone squeeze. Two ways out,
// each paying SCORE coins once: the next button (after its pop-in, 0.6 s) pops the typing
// scene back to the letter-wheel game with isTyping false; the back key starts a new
// typing game in its place.
class LevelComplete : public qe::Layer {
  public:
    // The next button pops in 0.5 s after creation, from 3× to 1 in 0.1 s.
    static constexpr float kNextDelay = 0.5f;
    static constexpr float kNextPopIn = 0.1f;
    static constexpr float kNextStartScale = 3;

    static LevelComplete* create() { return qe::createAutoreleased<LevelComplete>(); }
    bool init() override;

    void clickedSound();

  private:
    bool onTouchBegan(qe::Touch* touch);
    void onBackKey();
    // Pays SCORE coins; false when a way out was already taken.
    bool payOnce();

    Popup popup_;
    qe::Node* nextButton_ = nullptr;
    bool paid_ = false;
};

// Adds LevelComplete to qe::ScreenRegistry ("layer": as the typing game shows it, by
// ending the running typing game, which adds the popup a second later; over any other
// scene it logs one line and does nothing).
void registerLevelComplete();

}  // namespace qm
