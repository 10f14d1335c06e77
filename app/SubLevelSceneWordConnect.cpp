/*
 * Shows the levels of one Word Connect episode and lets the player leave by one exit at a time. A
 * touch goes to onTouchDown, which tries the back button and then the grid; the grid reports a
 * tapped level to chooseLevel, and playLvl replaces the scene after a delay. The global whichLevel
 * must name the episode before createScene runs, and whichSubLevel passes the choice on. leaving_
 * blocks the other exits meanwhile.
 */
#include "app/SubLevelSceneWordConnect.h"

#include <cstdio>
#include <string>

#include "app/LevelSceneWordConnect.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/WordConnect.h"
#include "games/wheel/WordConnectLevels.h"
#include "kit/ButtonPress.h"
#include "kit/Listeners.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr qe::Vec2 kCentre{384, 512};
constexpr const char* kBackground = "level_bg.png";
constexpr const char* kFrame = "episode_frame.png";
constexpr qe::Vec2 kFramePosition{384, 930};
constexpr const char* kTitleFormat = "episode_%d.png";
constexpr const char* kBackImage = "back_button.png";
constexpr qe::Vec2 kBackPosition{50, 950};
constexpr int kTopZ = 100;

// Three columns 240 apart from x = 144, four rows 190 apart from y = 800 (to 230).
constexpr int kColumns = 3;
// Keeps the last row full: 12 levels in 3 columns make 4 rows.
static_assert(SubLevelSceneWordConnect::kLevels % kColumns == 0);
constexpr qe::Vec2 kFirstTile{144, 800};
constexpr qe::Vec2 kTileSpacing{240, -190};
// Times the standard scale.
constexpr float kTileScale = 1.3f;

// The chosen tile grows by a tenth, settles faster and stays busy until the level starts.
constexpr float kChosenGrow = 1.1f;
constexpr float kChosenGrowSeconds = 0.2f;
constexpr float kChosenSettleSeconds = 0.1f;
// Grow, settle and rest add up to 2.3 seconds, longer than the 1 second of kLeaveDelay, so the
// pulse is still running when playLvl is due.
constexpr float kChosenRestSeconds = 2.0f;

// Acts on the Director's one dispatcher, so it affects touches everywhere, not just on this layer.
void setTouchSystem(bool on) {
    qe::Director::getInstance().getEventDispatcher().setEnabled(on);
}

qe::Sprite* addSprite(qe::Node* parent, const std::string& image, qe::Vec2 position, int z = 0) {
    qe::Sprite* sprite = qe::Sprite::create(image);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

qe::Scene* SubLevelSceneWordConnect::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool SubLevelSceneWordConnect::init() {
    if (!qe::Layer::init()) return false;
    keys_ = listenForBackKey(
        this, [this] { onBackKey(); }, false);
    // The back key's listener is enabled after one second, as long as the registered fade into
    // this screen lasts.
    scheduleOnce([this](float) { keyPadEnable(); }, 1.0f, "keyPadEnable");

    addSprite(this, kBackground, kCentre);
    addSprite(this, kFrame, kFramePosition);
    char title[32];
    // whichLevel counts from 0 and the images from 1, so episode 0 shows "episode_1.png". Even the
    // longest int fits in the 32 bytes.
    std::snprintf(title, sizeof title, kTitleFormat, whichLevel + 1);
    addSprite(this, title, kFramePosition, kTopZ);
    back_ = addSprite(this, kBackImage, kBackPosition, kTopZ);

    LevelGridDef grid = defaultLevelGridDef();
    grid.tiles = kLevels;
    grid.columns = kColumns;
    grid.firstTile = kFirstTile;
    grid.spacing = kTileSpacing;
    grid.faceScale = standardScale() * kTileScale;
    // Reads whichLevel when the grid calls it, not now, so the global must keep naming this
    // episode while the grid is in use.
    grid.progress = [] { return LevelSceneWordConnect::levelsDone(whichLevel); };
    grid.onTap = [this](int level) { chooseLevel(level); };
    grid.chosenPulse.squeeze = kChosenGrow;
    grid.chosenPulse.stepSeconds = kChosenGrowSeconds;
    grid.chosenPulse.backSeconds = kChosenSettleSeconds;
    grid.chosenPulse.holdSeconds = kChosenRestSeconds;
    grid_ = LevelGrid::create(std::move(grid));
    addChild(grid_);

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        onTouchDown(t->getLocation());
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.onTouchEnded = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    addTouchListener(std::move(touch));
    return true;
}

void SubLevelSceneWordConnect::onEnter() {
    qe::Layer::onEnter();
    // The episode list switches the touch system off as it leaves for here.
    setTouchSystem(true);
}

void SubLevelSceneWordConnect::onTouchDown(qe::Vec2 worldPoint) {
    // The back button's box is in this layer's coordinates, while the grid is given the world
    // point unchanged.
    const qe::Vec2 point = convertToNodeSpace(worldPoint);
    location = point;
    if (leaving_) return;
    // A button with an action still running does not count as hit; the tap then goes on to the
    // grid.
    if (back_->getBoundingBox().containsPoint(point) && back_->getNumberOfRunningActions() == 0) {
        leaving_ = true;
        clickedSound();
        PressDef press = plainPulseDef();
        press.restScale = qe::Vec2(1, 1);  // the back button is not squeezed
        press.afterPress = [this] { backToEpisodes(true); };
        pulse(back_, std::move(press));
        return;
    }
    grid_->tapAt(worldPoint);
}

// The level is test-loaded before anything changes, so a refused tap leaves leaving_,
// whichSubLevel and the touch system as they were.
void SubLevelSceneWordConnect::chooseLevel(int level) {
    // A level the file lacks (or that fails its checks) stays on the grid, untappable.
    if (!loadWordConnectLevel(whichLevel, level).ok()) return;
    leaving_ = true;
    clickedSound();
    whichSubLevel = level;
    grid_->pulseChosen(level);
    // Touches stay off during the delay; the back key is not a touch, and leaving_ is what holds
    // it back.
    setTouchSystem(false);
    scheduleOnce([this](float) { playLvl(); }, kLeaveDelay, "playLvl");
}

void SubLevelSceneWordConnect::playLvl() {
    if (qe::Scene* level = WordConnect::createScene()) {
        qe::Director::getInstance().replaceScene(level);
        return;
    }
    // No scene was built, so the grid stays up. Both locks set by chooseLevel are undone here, or
    // the player would be stuck on it.
    leaving_ = false;
    setTouchSystem(true);
}

void SubLevelSceneWordConnect::onBackKey() {
    if (leaving_) return;
    keys_->enabled = false;
    leaving_ = true;
    backToEpisodes(false);
}

// With a fade the list opens through its registry entry; without one its scene is put in place
// directly.
void SubLevelSceneWordConnect::backToEpisodes(bool fade) {
    // The episode list's own way in fades, as this button's does.
    if (fade) {
        openScreen(screen::kWordConnectEpisodes);
        return;
    }
    qe::Director::getInstance().replaceScene(LevelSceneWordConnect::createScene());
}

void SubLevelSceneWordConnect::keyPadEnable() {
    keys_->enabled = true;
}

void SubLevelSceneWordConnect::clickedSound() {
    // The qm:: is needed: a plain clickedSound() would find this member first and call itself
    // without end.
    qm::clickedSound();
}

void registerSubLevelSceneWordConnect() {
    qe::ScreenEntry entry;
    // The fade belongs to this entry, so a caller that uses createScene directly gets none.
    entry.open = qe::replaceWith(&SubLevelSceneWordConnect::createScene, kFadeSeconds);
    qe::ScreenRegistry::getInstance().add(screen::kWordConnectLevels, std::move(entry));
}

}  // namespace qm
