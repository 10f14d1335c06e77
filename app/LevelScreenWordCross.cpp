/*
 * Lets the player pick a level from a grid of numbered tiles, leaving the tiles and their
 * scrolling to a LevelGrid. levelListDef describes that grid and routes its taps to onButtonClick,
 * which records the choice in whichCrossLevel; after a delay playLvl swaps in the level's scene.
 * Home and the back key lead to the main menu. leaving_ guards the exits against each other, and
 * the director's touch dispatcher goes off on the way out and back on in onEnter or after a
 * failure.
 */
#include "app/LevelScreenWordCross.h"

#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/CrossPzl.h"
#include "kit/ButtonPress.h"
#include "kit/Listeners.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kProgressKey = "globleLevelWordCross";
constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kBackground = "level_bg.png";
constexpr const char* kHomeImage = "home_button.png";
constexpr qe::Vec2 kHomePosition{50, 1120};
constexpr int kHomeZ = 100;
constexpr const char* kHeaderImage = "wc_levels.png";
// 40 units below the home button.
constexpr qe::Vec2 kHeaderPosition{384, 1080};
constexpr int kScrollZ = 10;

constexpr int kColumns = 4;
// Rounds up so that a part-filled last row counts: 203 levels give 206 / 4 = 51 rows.
constexpr int kRows = (LevelScreenWordCross::kLevels + kColumns - 1) / kColumns;
constexpr qe::Vec2 kTileSpacing{183, -179};
// NOTE: the container holds all 51 rows with a margin at each end. Starting the first row
// at y = 3020 would leave the rows from the 18th on below the container's bottom, out of
// reach.
constexpr float kInnerHeight = 9200;
constexpr float kRowMargin = 100;
constexpr qe::Vec2 kFirstTile{111, kInnerHeight - kRowMargin};
// The last row stands at 9100 - 179 x 50 = 150, above the margin of 100. Another row or wider
// spacing needs a larger kInnerHeight, or the build stops here.
static_assert(kFirstTile.y + kTileSpacing.y * (kRows - 1) >= kRowMargin);
constexpr float kButtonScale = 0.9f;
constexpr float kFaceScale = 0.85f;
constexpr float kNumberSize = 65;
constexpr float kThreeDigitNumberSize = 58;
// The chosen face swells to the button's size and back, then holds.
constexpr float kChosenScale = 0.9f;

// Each row of four moves the view 1.98 % of its range. It opens three rows below the next
// level and settles one row above it.
constexpr float kPercentPerRow = 1.98f;
constexpr float kRowsPerLevel = 1.0f / kColumns;
constexpr float kJumpRowsAhead = 3;
constexpr float kSettleRowsBack = 1;
constexpr float kScrollDelay = 0.5f;
constexpr float kScrollSeconds = 0.5f;

constexpr float kHomeRestSeconds = 1.0f;

void setTouchSystem(bool on) {
    qe::Director::getInstance().getEventDispatcher().setEnabled(on);
}

LevelGridDef levelListDef(LevelScreenWordCross* list) {
    LevelGridDef def = defaultLevelGridDef();
    def.tiles = LevelScreenWordCross::kLevels;
    def.columns = kColumns;
    def.firstTile = kFirstTile;
    def.spacing = kTileSpacing;
    def.faceScale = {kFaceScale, kFaceScale};
    def.numberSize = kNumberSize;
    def.threeDigitNumberSize = kThreeDigitNumberSize;
    def.button = TileButton{"level_btn.png", {kButtonScale, kButtonScale}};
    LevelGridScroll scroll;
    scroll.centre = {384, 500};
    scroll.viewSize = {768, 1040};
    scroll.innerHeight = kInnerHeight;
    scroll.barOpacity = 150;
    // Progress 40 is row 10: the view opens at 13 x 1.98 = 25.74 % and settles at 9 x 1.98 = 17.82
    // %. The row is fractional, so 41 counts as row 10.25 and shifts the view slightly.
    scroll.start = [](int progress) {
        const float row = static_cast<float>(progress) * kRowsPerLevel;
        return ScrollStart{(kJumpRowsAhead + row) * kPercentPerRow,
                           (row - kSettleRowsBack) * kPercentPerRow};
    };
    scroll.settleDelay = kScrollDelay;
    scroll.settleSeconds = kScrollSeconds;
    def.scroll = std::move(scroll);
    def.progress = progressFromStore(kProgressKey);
    def.onTap = [list](int index) { list->onButtonClick(index); };
    // Locked taps take the same route, as onButtonClick records the tag first and checks for
    // itself whether the level is open.
    def.onLockedTap = [list](int index) { list->onButtonClick(index); };
    // A factor on the face's resting scale: 0.9 / 0.85 is about 1.06, so the face grows instead of
    // shrinking.
    def.chosenPulse.squeeze = kChosenScale / kFaceScale;
    return def;
}

}  // namespace

qe::Scene* LevelScreenWordCross::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool LevelScreenWordCross::init() {
    if (!qe::Layer::init()) return false;
    keys_ = listenForBackKey(this, [this] { onBackKey(); });

    qe::Sprite* background = qe::Sprite::create(kBackground);
    background->setPosition(kCentre);
    addChild(background);
    home_ = qe::Sprite::create(kHomeImage);
    home_->setPosition(kHomePosition);
    addChild(home_, kHomeZ);
    qe::Sprite* header = qe::Sprite::create(kHeaderImage);
    header->setPosition(kHeaderPosition);
    addChild(header);
    // The grid's callbacks hold a plain pointer to this layer, which is also the grid's parent.
    grid_ = LevelGrid::create(levelListDef(this));
    addChild(grid_, kScrollZ);

    listenForTouchDown(this, [this](qe::Vec2 point) { onTouchDown(point); });
    applyPhoneSqueeze(this, background);
    return true;
}

void LevelScreenWordCross::onEnter() {
    qe::Layer::onEnter();
    // The games and this list's own choice switch the touch system off as they leave.
    setTouchSystem(true);
}

void LevelScreenWordCross::onButtonClick(int tag) {
    if (leaving_) return;
    whichCrossLevel = tag;
    // A tile that is locked or still running an action goes no further, but whichCrossLevel
    // already names it.
    if (!grid_->isOpen(tag) || grid_->face(tag)->getNumberOfRunningActions() != 0) return;
    leaving_ = true;
    grid_->pulseChosen(tag);
    clickedSound();
    setTouchSystem(false);
    scheduleOnce([this](float) { playLvl(); }, kLeaveDelay, "playLvl");
}

void LevelScreenWordCross::playLvl() {
    // createScene may return null, so the list is replaced only with a scene in hand. Success
    // leaves leaving_ set.
    if (qe::Scene* level = CrossPzl::createScene()) {
        qe::Director::getInstance().replaceScene(level);
        return;
    }
    // The level cannot be built (logged): the list stays.
    leaving_ = false;
    setTouchSystem(true);
}

void LevelScreenWordCross::onTouchDown(qe::Vec2 point) {
    location = point;
    if (leaving_ || !home_->getBoundingBox().containsPoint(point) ||
        home_->getNumberOfRunningActions() != 0) {
        return;
    }
    // Set before the pulse, because touch stays enabled until afterPress and a tile tap could
    // otherwise start a level meanwhile.
    leaving_ = true;
    PressDef press = plainPulseDef();
    press.restScale = qe::Vec2(1, 1);  // the layer carries the squeeze
    press.holdSeconds = kHomeRestSeconds;
    press.afterPress = [this] {
        clickedSound();
        setTouchSystem(false);
        if (!openScreenFaded(screen::kMain, kHomeFadeSeconds)) {
            leaving_ = false;
            setTouchSystem(true);
        }
    };
    pulse(home_, std::move(press));
}

void LevelScreenWordCross::onBackKey() {
    if (leaving_) return;
    // Key and touch are both shut before the fade begins, and a failed open restores both;
    // leaving_ is not set until the open has succeeded.
    keys_->enabled = false;
    setTouchSystem(false);
    if (openScreenFaded(screen::kMain, kBackFadeSeconds)) {
        leaving_ = true;
        return;
    }
    keys_->enabled = true;
    setTouchSystem(true);
}

void LevelScreenWordCross::clickedSound() {
    // Qualified so that it reaches the free function rather than calling itself.
    qm::clickedSound();
}

void registerLevelScreenWordCross() {
    qe::ScreenEntry entry;
    entry.open =
        qe::replaceWith(&LevelScreenWordCross::createScene, LevelScreenWordCross::kHomeFadeSeconds);
    qe::ScreenRegistry::getInstance().add(screen::kWordCrossLevels, std::move(entry));
}

}  // namespace qm
