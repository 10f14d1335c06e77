#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"

namespace qe {
class Node;
}

namespace qm {

// Opacity doubles as a button's state: 255 armed, 254 while its press plays.
inline constexpr uint8_t kArmed = 255;
inline constexpr uint8_t kBusy = 254;

bool isArmed(const qe::Node* button);

// The press pulse: shrink to `squeeze` of the resting scale and back (each step
// `stepSeconds`), then run `afterPress` and hold for `holdSeconds`. With `busy` the button
// is disarmed at once (in the call itself, so a second tap in the same frame finds it
// busy), and re-armed `rearmDelay` seconds after the pulse.
struct PressDef {
    float squeeze = 0.9f;
    float stepSeconds = 0.2f;
    // The step back to the resting scale, seconds; `stepSeconds` when unset.
    std::optional<float> backSeconds;
    // The pulse's action keeps running this many seconds after it, so a tap rule that
    // skips a node running an action skips it that long too (without the busy flag).
    float holdSeconds = 0;
    bool busy = true;
    float rearmDelay = 1.0f;
    // The scale the button rests at; standard scale (1, Scale_XY) when unset.
    std::optional<qe::Vec2> restScale;
    std::function<void()> afterPress;
};
PressDef defaultPressDef();
// A pulse that leaves the node's state alone (counters, the jar, a tapped letter).
PressDef plainPulseDef();
// The press of a button inside a layer that carries the phone squeeze itself: it rests
// at (1, 1).
PressDef unsqueezedPressDef();

void pulse(qe::Node* node, PressDef def);
// The press every button plays: pulse() with the busy flag on.
void playPress(qe::Node* button, PressDef def = defaultPressDef());

// "button_common.mp3", the click every button makes unless its screen names another.
void clickedSound();

}  // namespace qm
