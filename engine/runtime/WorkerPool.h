#pragma once

#include <functional>

namespace qe {

// Runs fn on one of a few background threads, the most recently queued first. For work that does
// not touch the scene graph (decoding files); results go back to the game thread through
// futures or runOnGameThread.
void runInBackground(std::function<void()> fn);

}  // namespace qe
