/*
 * Fills the screen registry by calling one registration function per screen. A function such as
 * registerSplaceScreen builds a qe::ScreenEntry holding the way its screen is opened and adds it
 * to the ScreenRegistry singleton under a constant from kit/ScreenNames.h. A new screen needs both
 * its header and its call here.
 */
#include "app/Screens.h"

#include "app/InfoClass.h"
#include "app/LevelSceneWordConnect.h"
#include "app/LevelScreenWordCross.h"
#include "app/MainScreen.h"
#include "app/MoreApp.h"
#include "app/PauseGame.h"
#include "app/RateUsPopup.h"
#include "app/SplaceScreen.h"
#include "app/SubLevelSceneWordConnect.h"
#include "economy/ShopScreen.h"
#include "economy/SpinView.h"
#include "games/battle/LevelSceneWordBattle.h"
#include "games/battle/WordBattle.h"
#include "games/battle/WordBattleDemo.h"
#include "games/search/LevelSceneWordSearch.h"
#include "games/search/SubLevelSceneWordSearch.h"
#include "games/search/WordSearch.h"
#include "games/typing/LevelComplete.h"
#include "games/typing/Typing.h"
#include "games/wheel/CrossPzl.h"
#include "games/wheel/WordConnect.h"

namespace qm {

void registerScreens() {
    // One line per screen, each defined next to its screen.
    registerSplaceScreen();
    registerMainScreen();
    registerMoreApp();
    // This one is a layer laid over a level that goes on existing beneath it, not a scene that
    // takes the level's place.
    registerRateUsPopup();
    registerInfoClass();
    registerPauseGame();
    registerShopScreen();
    registerSpinView();
    registerTyping();
    registerLevelComplete();
    registerLevelSceneWordConnect();
    registerSubLevelSceneWordConnect();
    registerWordConnect();
    registerLevelScreenWordCross();
    registerCrossPzl();
    registerLevelSceneWordBattle();
    registerWordBattle();
    registerWordBattleDemo();
    registerLevelSceneWordSearch();
    registerSubLevelSceneWordSearch();
    registerWordSearch();
}

}  // namespace qm
