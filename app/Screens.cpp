#include "app/Screens.h"

#include "app/PauseGame.h"
#include "economy/ShopScreen.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
    registerPauseGame();
    registerShopScreen();
}

}  // namespace qm
