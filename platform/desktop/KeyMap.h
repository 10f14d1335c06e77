#pragma once

#include <optional>

#include <SDL.h>

#include "engine/runtime/EventDispatcher.h"

namespace qm::desktop {

// The game's key for a key of the computer keyboard: Esc (and a back button) the back key,
// letters typed letters (not with Ctrl, Alt or a system key held: those are shortcuts),
// Backspace the eraser, Enter done. Nothing for the rest, and nothing for the window's
// own keys (isFullscreenKey).
std::optional<qe::KeyCode> gameKey(SDL_Keycode key, Uint16 modifiers);

// F11, or Alt with Enter: fullscreen on or off.
bool isFullscreenKey(SDL_Keycode key, Uint16 modifiers);

}  // namespace qm::desktop
