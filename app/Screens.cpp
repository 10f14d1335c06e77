#include "app/Screens.h"

#include "app/SplaceScreen.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
    registerSplaceScreen();
}

}  // namespace qm
