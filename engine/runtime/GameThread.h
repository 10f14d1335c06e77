#pragma once

#include <functional>

namespace qe {

// Queues fn to run on the game thread at the start of the next frame. Safe to call
// from any thread; this is how callbacks of the ad kit reach the game.
void runOnGameThread(std::function<void()> fn);

// Runs everything queued so far, in order (the director calls it once per frame).
// Functions queued while draining wait for the next frame.
void drainGameThreadQueue();

// Drops queued functions without running them (a test or host tearing down).
void clearGameThreadQueue();

}  // namespace qe
