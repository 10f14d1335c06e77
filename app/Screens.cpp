#include "app/Screens.h"

#include "app/LevelSceneWordConnect.h"
#include "app/SubLevelSceneWordConnect.h"
#include "games/wheel/WordConnect.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
    registerLevelSceneWordConnect();
    registerSubLevelSceneWordConnect();
    registerWordConnect();
}

}  // namespace qm
