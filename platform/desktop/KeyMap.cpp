/*
 * Translates SDL key codes and modifiers into the game's keys, and keeps the fullscreen shortcuts
 * out of the game's input.
 */
#include "platform/desktop/KeyMap.h"

namespace qm::desktop {

namespace {
bool isEnter(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}
}  // namespace

bool isFullscreenKey(SDL_Keycode key, Uint16 modifiers) {
    return key == SDLK_F11 || (isEnter(key) && (modifiers & KMOD_ALT));
}

std::optional<qe::KeyCode> gameKey(SDL_Keycode key, Uint16 modifiers) {
    // Tested first, because Alt+Enter would otherwise pass the Enter test below and reach the game
    // as Done.
    if (isFullscreenKey(key, modifiers)) return std::nullopt;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return qe::KeyCode::Back;
    if (key == SDLK_BACKSPACE) return qe::KeyCode::Eraser;
    if (isEnter(key)) return qe::KeyCode::Done;
    if (key >= SDLK_a && key <= SDLK_z && !(modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return qe::letterKey(static_cast<char>(key));
    return std::nullopt;
}

}  // namespace qm::desktop
