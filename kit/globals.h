#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "kit/LetterDictionary.h"

namespace qe {
class Layer;
}

namespace qm {

// The state the screens share, under the names the game has always used for them.
// Values here are the ones in force when the library is loaded; the launch sequence
// sets the device class, and resetGlobals() restores everything (tests call it).

// Sound and music switches of the menu and the pause popup (not saved).
extern bool MUSIC;
extern bool SFX;

// Device class: fixed to phone/Android at launch. Scale_XY is the vertical squeeze
// of game layers (0.76 from launch).
extern float Scale_XY;
extern bool isIphone;
extern bool isIphoneX;
extern bool isAndroid;

// Last touch point in the touched layer's node space.
extern qe::Vec2 location;

// Rewarded-video signal: 0 nothing pending, 1 watched to the end, 2 closed / failed /
// skipped, 3 being presented. isVideoRunning is the reward latch.
extern int flgAds;
extern bool isVideoRunning;

// 1 while a popup, the shop, the spin wheel or a typing popup is over the scene.
extern int isPushScene;

// Selections.
extern int whichLevel;       // Word Connect episode / Word Search category (0-based)
extern int whichSubLevel;    // level within it (0-based)
extern int whichCrossLevel;  // Word Cross level (0-based)
extern int whichLevelWB;     // Word Battle level (0-based)

// In-memory copies of "globleExtraWord" and "globleExtraWordBase".
extern int extraWordCount;
extern int extraWordBaseCount;

// Which game runs (the pause popup and the shop route by them).
extern bool isWordConnect;
extern bool isWordCross;
extern bool isWordSearch;
extern bool isWordBattle;
extern bool isTyping;
extern bool isTypingPop;
extern bool isRateUsPopup;

// Typing game.
extern int SCORE;
extern int localWord;
extern qe::Layer* lc;  // the game-over popup while the typing scene adds it (not owned)

// The letter dictionary: Data1 whole, lvlData[i] the words of letter 'a' + i
// (entries 26 and 27 stay empty).
extern LetterDictionary Data1;
extern std::array<std::vector<std::string>, 28> lvlData;

// Word Search: the words hidden in the grid, row (px) and column (py) of letter j of
// word i, and the grid's side.
extern std::array<std::string, 12> pzl;
extern int px[12][12];
extern int py[12][12];
extern int GRID_SIZE;

// Restores every global to its load-time value.
void resetGlobals();
// Makes every scalar global readable and writable by name for tools (headless `dump`
// and `set`). Idempotent.
void registerGlobals();

}  // namespace qm
