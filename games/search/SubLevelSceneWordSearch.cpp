/*
 * Shows one category's levels as a scrolling grid and starts the one tapped. init reads whichLevel
 * and the stored progress, so both must be set before create; it builds the frame, then the title
 * and the grid, and finishes the frame last so that the squeeze takes them in. A tap on an open
 * tile goes to onButtonClick, which locks the screen, and half a second later to playLvl, which
 * fades to the level or unlocks the list again when none could be made.
 */
#include "games/search/SubLevelSceneWordSearch.h"

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/Transition.h"
#include "games/search/SearchActions.h"
#include "games/search/WordSearch.h"
#include "games/search/WordSearchLayout.h"
#include "kit/ButtonPress.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

using search::setTouchSystem;

constexpr qe::Vec2 kBackPosition{95, 1140};
constexpr const char* kFont = "calibrib.ttf";
constexpr float kTitleSize = 60;
constexpr float kCarTitleSize = 80;  // the one short title
constexpr int kCarCategory = 6;
constexpr const char* kProgressKeyFormat = "globleLevelWordSearch_%d";

constexpr int kColumns = 4;
constexpr float kTileX = 111;
constexpr float kTileStep = 182;
constexpr float kRowStep = 180;
// Rows run down from here: 25 levels fill 7 rows, the last at 1190 - 6 * 180 = 110; 500 fill 125
// rows, the last at 22410 - 124 * 180 = 90. A new row step needs new first rows.
constexpr float kFirstRowShort = 1190;  // 25 levels
constexpr float kFirstRowLong = 22410;  // 500 levels
constexpr float kShortHeightInTiles = 8.8f;
constexpr float kLongHeightInTiles = 154;
constexpr qe::Vec2 kViewCentre{384, 520};
constexpr qe::Size kViewSize{768, 1080};
constexpr uint8_t kBarOpacity = 50;
constexpr int kScrollZ = 10;
constexpr float kSettleDelay = 1.0f;
constexpr float kSettleSeconds = 0.5f;
// A 25-level list settles 4 % lower per level done; a 500-level one 0.826 % per row,
// 3 % above that row at first and 1 % above it then.
constexpr float kShortPercentPerLevel = 4;
constexpr float kLongPercentPerRow = 0.826f;
constexpr float kLongJumpAbove = 3;
constexpr float kLongSettleAbove = 1;

}  // namespace

LevelGridDef wordSearchLevelGridDef(int levels) {
    const bool long_ = levels > kCategoryLevels;
    LevelGridDef def = defaultLevelGridDef();
    def.tiles = levels;
    def.columns = kColumns;
    def.firstTile = {kTileX, long_ ? kFirstRowLong : kFirstRowShort};
    def.spacing = {kTileStep, -kRowStep};
    // The tiles stand in the layer that the frame squeezes, so they rest at scale 1 and are not
    // squeezed twice.
    def.faceScale = {1, 1};
    def.done = {"ws_lvl_btn_2.png", {6, 121, 253}};
    def.current = {"ws_lvl_btn_1.png", {223, 11, 255}};
    def.locked = {"ws_lvl_btn_lock.png", {6, 121, 253}, false};
    def.numberSize = 70;
    def.threeDigitNumberSize = 60;
    def.numberOffset = {0, 0};
    def.button = TileButton{"ws_lvl_btn_1.png", {1, 1}, 0};
    LevelGridScroll scroll;
    scroll.centre = kViewCentre;
    scroll.viewSize = kViewSize;
    scroll.innerHeightInTiles = long_ ? kLongHeightInTiles : kShortHeightInTiles;
    scroll.barOpacity = kBarOpacity;
    scroll.settleDelay = kSettleDelay;
    scroll.settleSeconds = kSettleSeconds;
    if (long_) {
        scroll.start = [](int done) {
            // The row of the next level: whole rows, so the division truncates.
            const int nextRow = done / kColumns;
            // After 100 finished levels the row is 25 and its place 20.65 %, so the list starts at
            // 17.65 % and settles at 19.65 %.
            const float row = static_cast<float>(nextRow) * kLongPercentPerRow;
            return ScrollStart{row - kLongJumpAbove, row - kLongSettleAbove};
        };
    } else {
        scroll.start = [](int done) {
            // Starts from the bottom whatever the progress; with 10 levels done it settles at 40
            // %.
            return ScrollStart{100, kShortPercentPerLevel * static_cast<float>(done)};
        };
    }
    def.scroll = std::move(scroll);
    def.chosenPulse.busy = false;
    def.chosenPulse.restScale = qe::Vec2(1, 1);
    def.chosenPulse.holdSeconds = 1.0f;
    return def;
}

qe::Scene* SubLevelSceneWordSearch::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool SubLevelSceneWordSearch::init() {
    if (!qe::Layer::init()) return false;
    frame_.build(this, kBackPosition, screen::kWordSearchEpisodes);
    qe::Label* title = qe::Label::createWithTTF(
        categoryTitle(whichLevel), kFont, whichLevel == kCarCategory ? kCarTitleSize : kTitleSize);
    title->setColor(search::kYellow);
    title->setPosition({384, kBackPosition.y});
    addChild(title);

    levelCount = qm::levelCount(whichLevel);
    // The stored number is a count of finished levels, which makes it the zero-based index of the
    // next level too.
    completedLevels =
        qe::UserDefault::getInstance().getIntegerForKey(formatted(kProgressKeyFormat, whichLevel));
    LevelGridDef def = wordSearchLevelGridDef(levelCount);
    def.progress = [this] { return completedLevels; };
    def.onTap = [this](int level) { onButtonClick(level); };
    // A locked tile only leaves its number in whichSubLevel; nothing opens.
    def.onLockedTap = [](int level) { whichSubLevel = level; };
    grid_ = LevelGrid::create(std::move(def));
    addChild(grid_, kScrollZ);

    frame_.finish();
    return true;
}

void SubLevelSceneWordSearch::onEnter() {
    qe::Layer::onEnter();
    // The touch system belongs to the director and not to the scene, so it is still off if the
    // last screen switched it off on its way out.
    setTouchSystem(true);
}

void SubLevelSceneWordSearch::onButtonClick(int level) {
    whichSubLevel = level;
    if (frame_.leaving()) return;
    // From here the back button and the back key do nothing, so the wait for playLvl cannot end in
    // two screens.
    frame_.setLeaving(true);
    grid_->pulseChosen(level);
    clickedSound();
    setTouchSystem(false);
    scheduleOnce([this](float) { playLvl(); }, kLeaveDelay, "playLvl");
}

void SubLevelSceneWordSearch::playLvl() {
    if (qe::Scene* level = WordSearch::createScene()) {
        qe::Director::getInstance().replaceScene(qe::TransitionFade::create(kFadeSeconds, level));
        return;
    }
    // Undoes the lock set by onButtonClick; without both steps the list would stay on screen and
    // take no further tap.
    frame_.setLeaving(false);
    setTouchSystem(true);
}

void SubLevelSceneWordSearch::clickedSound() {
    qm::clickedSound();
}

void registerSubLevelSceneWordSearch() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&SubLevelSceneWordSearch::createScene,
                                 SubLevelSceneWordSearch::kFadeSeconds);
    qe::ScreenRegistry::getInstance().add(screen::kWordSearchLevels, std::move(entry));
}

}  // namespace qm
