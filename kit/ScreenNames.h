#pragma once

namespace qm::screen {

// Every screen's name in the screen registry: its class name. Screens open one another
// by these names through kit/ScreenLinks.h and kit/Overlay.h, never by their classes.
inline constexpr const char* kSplace = "SplaceScreen";
inline constexpr const char* kMain = "MainScreen";
inline constexpr const char* kMoreApp = "MoreApp";
inline constexpr const char* kRateUs = "RateUsPopup";
inline constexpr const char* kInfo = "InfoClass";
inline constexpr const char* kPause = "PauseGame";
inline constexpr const char* kShop = "ShopScreen";
inline constexpr const char* kSpin = "SpinView";
inline constexpr const char* kTyping = "Typing";
inline constexpr const char* kTypingGameOver = "LevelComplete";
inline constexpr const char* kWordConnectEpisodes = "LevelSceneWordConnect";
inline constexpr const char* kWordConnectLevels = "SubLevelSceneWordConnect";
inline constexpr const char* kWordConnect = "WordConnect";
inline constexpr const char* kWordCrossLevels = "LevelScreenWordCross";
inline constexpr const char* kWordCross = "CrossPzl";
inline constexpr const char* kWordBattle = "WordBattle";
inline constexpr const char* kWordBattleDemo = "WordBattleDemo";
// The selection screens of the games still to come: the menu and the pause popup lead
// there by name before they are written.
inline constexpr const char* kWordBattleLevels = "LevelSceneWordBattle";
inline constexpr const char* kWordSearchEpisodes = "LevelSceneWordSearch";
inline constexpr const char* kWordSearchLevels = "SubLevelSceneWordSearch";
inline constexpr const char* kWordSearch = "WordSearch";

}  // namespace qm::screen
