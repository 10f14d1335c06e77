/*
 * Checks how an SDL key and its modifiers are sorted: into a key of the game, into the fullscreen
 * switch, or into neither. One table drives both lookups.
 */
#include "platform/desktop/KeyMap.h"

#include <gtest/gtest.h>

namespace qm::desktop {
namespace {

TEST(KeyMapTest, KeyboardKeysBecomeTheGamesKeys) {
    // No value in game means that gameKey has nothing for the press.
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<qe::KeyCode> game;
        bool fullscreen;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, qe::KeyCode::Back, false},
        {SDLK_AC_BACK, KMOD_NONE, qe::KeyCode::Back, false},
        {SDLK_BACKSPACE, KMOD_NONE, qe::KeyCode::Eraser, false},
        {SDLK_RETURN, KMOD_NONE, qe::KeyCode::Done, false},
        {SDLK_KP_ENTER, KMOD_NONE, qe::KeyCode::Done, false},
        {SDLK_a, KMOD_NONE, qe::KeyCode::A, false},
        {SDLK_z, KMOD_LSHIFT, qe::KeyCode::Z, false},  // a capital is the same key
        {SDLK_q, KMOD_LCTRL, std::nullopt, false},     // shortcuts are not typing
        {SDLK_w, KMOD_RALT, std::nullopt, false},
        {SDLK_e, KMOD_LGUI, std::nullopt, false},
        {SDLK_1, KMOD_NONE, std::nullopt, false},
        {SDLK_SPACE, KMOD_NONE, std::nullopt, false},
        {SDLK_F11, KMOD_NONE, std::nullopt, true},
        {SDLK_RETURN, KMOD_LALT, std::nullopt, true},
        {SDLK_KP_ENTER, KMOD_RALT, std::nullopt, true},
    };
    // Both functions are asked about each row, so no listed press may be a game key and the
    // fullscreen switch at once: Return alone is Done, with Alt it only switches.
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(gameKey(c.key, c.modifiers), c.game);
        EXPECT_EQ(isFullscreenKey(c.key, c.modifiers), c.fullscreen);
    }
}

}  // namespace
}  // namespace qm::desktop
