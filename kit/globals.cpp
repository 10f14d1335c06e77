/*
 * Defines the variables the screens share, each with its load-time value, and two operations over
 * them. resetGlobals() assigns those values again; registerGlobals() gives the registry a name and
 * an address for the scalars, so a tool works on the very variable the game reads.
 */
#include "kit/globals.h"

#include "engine/base/VariableRegistry.h"

namespace qm {

bool MUSIC = true;
bool SFX = true;
float Scale_XY = 1.0f;
bool isIphone = false;
bool isIphoneX = false;
bool isAndroid = false;
qe::Vec2 location;
int flgAds = 0;
bool isVideoRunning = false;
int isPushScene = 0;
int whichLevel = 0;
int whichSubLevel = 0;
int whichCrossLevel = 0;
int whichLevelWB = 0;
int extraWordCount = 0;
int extraWordBaseCount = 0;
bool isWordConnect = false;
bool isWordCross = false;
bool isWordSearch = false;
bool isWordBattle = false;
bool isTyping = false;
bool isTypingPop = false;
bool isRateUsPopup = false;
int SCORE = 0;
int localWord = 0;
qe::Layer* lc = nullptr;
LetterDictionary Data1;
std::array<std::vector<std::string>, 28> lvlData;
std::array<std::string, 12> pzl;
// The first index is the word, as in `pzl`, and the second the letter, so a word longer than 12
// letters would run past its row.
int px[12][12] = {};
int py[12][12] = {};
int GRID_SIZE = 0;

// Repeats the initialisers above by hand: a new global, or a changed starting value, has to be
// entered in both places.
void resetGlobals() {
    MUSIC = true;
    SFX = true;
    Scale_XY = 1.0f;
    isIphone = isIphoneX = isAndroid = false;
    location = {};
    flgAds = 0;
    isVideoRunning = false;
    isPushScene = 0;
    whichLevel = whichSubLevel = whichCrossLevel = whichLevelWB = 0;
    extraWordCount = extraWordBaseCount = 0;
    isWordConnect = isWordCross = isWordSearch = isWordBattle = false;
    isTyping = isTypingPop = isRateUsPopup = false;
    SCORE = localWord = 0;
    // Only forgets the pointer; the layer itself is not released here.
    lc = nullptr;
    Data1 = {};
    // The vectors are emptied in place, so the array keeps its 28 entries and indexing by letter
    // stays valid.
    for (auto& words : lvlData) words.clear();
    for (auto& word : pzl) word.clear();
    for (auto& row : px) std::fill(std::begin(row), std::end(row), 0);
    for (auto& row : py) std::fill(std::begin(row), std::end(row), 0);
    GRID_SIZE = 0;
}

void registerGlobals() {
    auto& r = qe::VariableRegistry::getInstance();
    // Bool and Int are separate because add() is given a typed pointer. The tables are locals, but
    // the names are literals and the variables are static, so both outlive this call.
    struct Bool {
        const char* name;
        bool* value;
    };
    struct Int {
        const char* name;
        int* value;
    };
    const Bool bools[] = {
        {"MUSIC", &MUSIC},
        {"SFX", &SFX},
        {"isIphone", &isIphone},
        {"isIphoneX", &isIphoneX},
        {"isAndroid", &isAndroid},
        {"isVideoRunning", &isVideoRunning},
        {"isWordConnect", &isWordConnect},
        {"isWordCross", &isWordCross},
        {"isWordSearch", &isWordSearch},
        {"isWordBattle", &isWordBattle},
        {"isTyping", &isTyping},
        {"isTypingPop", &isTypingPop},
        {"isRateUsPopup", &isRateUsPopup},
    };
    const Int ints[] = {
        {"flgAds", &flgAds},
        {"isPushScene", &isPushScene},
        {"whichLevel", &whichLevel},
        {"whichSubLevel", &whichSubLevel},
        {"whichCrossLevel", &whichCrossLevel},
        {"whichLevelWB", &whichLevelWB},
        {"extraWordCount", &extraWordCount},
        {"extraWordBaseCount", &extraWordBaseCount},
        {"SCORE", &SCORE},
        {"localWord", &localWord},
        {"GRID_SIZE", &GRID_SIZE},
    };
    for (const auto& b : bools) r.add(b.name, b.value);
    for (const auto& i : ints) r.add(i.name, i.value);
    // The one float needs no table. `location`, `lc` and the word and grid containers are not
    // registered.
    r.add("Scale_XY", &Scale_XY);
}

}  // namespace qm
