#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace qe {
class Node;
class Sprite;
}  // namespace qe

namespace qm {

// The typing-game and spin-wheel shortcuts of the letter-wheel games, parked off screen.
// The third wrong word (counted since the last offer went back or was taken; found words
// do not reset the count) slides one out for ten seconds: the typing game first, then the
// spin wheel, in turn, never both at once. Tapping it opens the typing game (pushed) or
// the spin wheel (a layer slid in over 0.5 s).
class WheelShortcuts {
  public:
    // Wrong words counted before the one that brings an offer out.
    static constexpr int kStreakBeforeOffer = 2;
    static constexpr float kSlideSeconds = 1.0f;
    // How long an offer stays out once it has arrived.
    static constexpr float kOutSeconds = 10.0f;

    struct Def {
        qe::Node* layer = nullptr;  // the screen; the offers' timers run on it
        qe::Sprite* spin = nullptr;
        qe::Sprite* typing = nullptr;
        // The screen's poll for the overlay of that name (the spin wheel, the typing game),
        // which refreshes its coins once the overlay has gone.
        std::function<void(const std::string& name)> waitForOverlay;
    };
    void init(Def def);

    // A wrong word: counts toward an offer, or brings one out.
    void wrongWord();
    int wrongStreak() const { return wrongStreak_; }

    // Touch down (screen space): true when it landed on an offer that could be taken.
    bool press(qe::Vec2 point);

  private:
    void offer();
    void takeSpin();
    void takeTyping();

    Def def_;
    int wrongStreak_ = 0;
    // The next offer: false the typing game, true the spin wheel.
    bool offerToggle_ = false;
};

}  // namespace qm
