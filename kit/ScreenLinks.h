#pragma once

#include <optional>
#include <string>

namespace qm {

// Shows screens of other parts of the game through qe::ScreenRegistry, by class name, so
// a screen builds and runs without them: a screen that is not registered (or cannot be
// shown that way) logs one line and the call returns false.

// True when `name` is registered with a way to open it (asked before a step that cannot be
// taken back, such as ending the running game; nothing is logged).
bool canOpenScreen(const std::string& name);
// Replaces the running scene as the screen's callers do.
bool openScreen(const std::string& name);
// The same through a fade of `seconds` (half out to black, half in from it): the registry
// hands out a way to open a screen, not its scene, so the fade is drawn over both scenes.
bool openScreenFaded(const std::string& name, float seconds);
// Pushes the screen's scene.
bool pushScreen(const std::string& name);
// Adds the screen's layer to the running scene. With `slideSeconds` the layer slides in
// from the left by the window width over that time (ease-in, rate 0.3) instead of its
// entry's own timing (the shop and the spin wheel slide faster over a game).
bool layerScreen(const std::string& name, std::optional<float> slideSeconds = std::nullopt);

}  // namespace qm
