#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace qe {
class Node;
}

namespace qm {

// How a popup element appears: from nothing, a little past its size, then settling.
struct PopInDef {
    float delay = 0;             // seconds before it starts growing
    float overshoot = 1.1f;      // peak, times the resting scale
    float growSeconds = 0.2f;    // 0 → peak
    float settleSeconds = 0.1f;  // peak → rest
    // The scale it ends at; the node's scale at the call when unset.
    std::optional<qe::Vec2> restScale;
    // The scale at the peak; `overshoot` times the resting scale when unset.
    std::optional<qe::Vec2> peakScale;
};
PopInDef defaultPopInDef();

// Sets the node's scale to 0 at once and runs the pop. The node counts as animating
// (running actions) until it has settled.
void popIn(qe::Node* node, PopInDef def = defaultPopInDef());

}  // namespace qm
