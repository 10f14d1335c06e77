#pragma once

#include <functional>

namespace qe {
class Node;
}

namespace qm {

// Every third level may ask for a rating, once per installation ("FirstTimeRateUs").
inline constexpr int kRateUsEvery = 3;
inline constexpr float kRateUsDelay = 1.5f;  // seconds before the rate-us popup

// How a finished level is left: at a `counter` that is a multiple of kRateUsEvery while
// "FirstTimeRateUs" is false, the marker is set and the rate-us popup is laid over the
// running scene kRateUsDelay seconds later; `leave` runs once it has closed by any of its
// exits (at once when it cannot be shown). Otherwise `leave` runs at once. The timers run
// on `layer`, so they go with it.
void leaveThroughRateUs(qe::Node* layer, int counter, std::function<void()> leave);

}  // namespace qm
