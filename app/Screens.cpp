#include "app/Screens.h"

#include "app/PauseGame.h"
#include "economy/ShopScreen.h"
#include "games/typing/LevelComplete.h"
#include "games/typing/Typing.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
    registerPauseGame();
    registerShopScreen();
    registerTyping();
    registerLevelComplete();
}

}  // namespace qm
