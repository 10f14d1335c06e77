#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace qe {
class Node;
}

namespace qm {

// The flying coin that carries a payment to the coin counter: it jumps to `start`,
// waits `startDelay`, shows, pulses `pulses` times (to `pulseScale` and back, each step
// `pulseStep` seconds), flies to `target` in `flightSeconds`, hides and (optionally)
// goes back to `start`. `soundDelay` after the start "collect.mp3" plays and `onLanded`
// runs (the screen refreshes its counter there). Screens differ only in these numbers.
struct CoinFlightDef {
    qe::Vec2 start{384, 512};
    qe::Vec2 target;
    float startDelay = 0;
    float pulseScale = 1.2f;
    float pulseStep = 0.2f;
    int pulses = 2;
    float flightSeconds = 1.0f;
    bool returnToStart = false;
    float soundDelay = 1.8f;
    std::function<void()> onLanded;
};

// Runs the flight on `coin` (any sprite); the sound and `onLanded` are scheduled on
// `owner` (the screen), so they stop with it.
void playCoinFlight(qe::Node* coin, qe::Node* owner, CoinFlightDef def);

}  // namespace qm
