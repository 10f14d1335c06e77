/*
 * Shows the level list and leads from it to a match, the demo or the main screen. init builds the
 * grid and a flattened loading cover, then holds input back until the delay has passed. Every way
 * out shares leaving_: the first one taken sets it, and later taps or back presses then start
 * nothing. A chosen level goes through onButtonClick, which raises the cover for a while before
 * playLvl opens the next screen. What is open or stamped comes from one stored flag per level.
 */
#include "games/battle/LevelSceneWordBattle.h"

#include <cstdio>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/battle/BattleWords.h"
#include "kit/ButtonPress.h"
#include "kit/LevelGrid.h"
#include "kit/Listeners.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr qe::Vec2 kCentre{384, 512};
constexpr qe::Vec2 kBack{50, 1130}, kTitle{400, 1165};
constexpr int kBackZ = 100, kListZ = 10, kCoverZ = 2000;
// The level button image's height: tile i sits at 208.4 h − 133.7 i in a list 209 h high.
constexpr float kTileHeight = 128;
// With a height of 128 the first tile is at y 26675.2, and the last of the 200 at 26675.2 − 199 ×
// 133.7 = 68.9. A change of the level count, the spacing or the list height therefore has to
// adjust the others.
constexpr qe::Vec2 kFirstTile{384, 208.4f * kTileHeight};
constexpr qe::Vec2 kTileSpacing{0, -133.7f};
constexpr float kListHeightInTiles = 209;
// Percent of the list's range per level, for the starting scroll.
constexpr float kScrollPerLevel = 0.5225f;
constexpr float kListBackgroundStretch = 1.44f;

constexpr qe::Vec2 kLevelText{170, 85}, kTargetText{170, 35}, kStamp{510, 85};
constexpr qe::Color3B kLockedInk{248, 219, 21};

constexpr float kFadeSeconds = 1.0f;
constexpr float kCoverAfter = 0.5f, kCoverFor = 1.3f, kCoverStretch = 1.65f;
constexpr qe::Vec2 kLoadingText{230, 550};
constexpr const char* kLoadingTexts[] = {"Loading", "Loading.", "Loading..", "Loading..."};
constexpr float kLoadingStep = 0.3f;

bool won(int level) {
    return qe::UserDefault::getInstance().getBoolForKey(LevelSceneWordBattle::wonKey(level));
}

qe::Label* addText(qe::Sprite* face, const std::string& text, float size, qe::Vec2 at, bool open) {
    qe::Label* label = qe::Label::createWithTTF(text, "calibrib.ttf", size, qe::HAlign::Left);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    label->setColor(open ? qe::Color3B::kWhite : kLockedInk);
    face->addChild(label);
    return label;
}

// Acts on the director's dispatcher, so it affects touch listeners beyond this layer and outlasts
// the screen. The match switches it on again in its own init.
void setTouchSystem(bool on) {
    qe::Director::getInstance().getEventDispatcher().setEnabled(on);
}

}  // namespace

// The prefix has 23 characters and an int needs at most 11, so 48 bytes hold any level with its
// terminator. Changing the text would lose the wins already stored under it.
std::string LevelSceneWordBattle::wonKey(int level) {
    char key[48];
    std::snprintf(key, sizeof key, "globlewhichLevelWBOpen_%d", level);
    return key;
}

// Stops at the first level not won: with indices 0, 1 and 3 won it returns 2, however many wins
// lie beyond the gap.
int LevelSceneWordBattle::levelsWon() {
    int n = 0;
    while (n < kLevels && won(n)) ++n;
    return n;
}

// Searches from the top and ignores gaps, so wins at 0, 1 and 3 give 3. Index 0 needs no test
// because a win there and no win at all both return 0.
int LevelSceneWordBattle::lastWon() {
    for (int i = kLevels - 1; i > 0; --i)
        if (won(i)) return i;
    return 0;
}

qe::Scene* LevelSceneWordBattle::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool LevelSceneWordBattle::init() {
    if (!qe::Layer::init()) return false;
    keys_ = listenForBackKey(
        this, [this] { onBackKey(); }, false);

    qe::Sprite* background = qe::Sprite::create("bg_episode_select.png");
    background->setPosition(kCentre);
    addChild(background);
    back_ = qe::Sprite::create("back_button.png");
    back_->setPosition(kBack);
    addChild(back_, kBackZ);
    qe::Sprite* title = qe::Sprite::create("word_battle_tex.png");
    title->setPosition(kTitle);
    addChild(title);
    buildGrid();

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        location = convertToNodeSpace(t->getLocation());
        // The touch is claimed even when nothing is pressed, so the moved and ended handlers keep
        // location current. A running action on the button means that an earlier press is still
        // playing.
        if (leaving_ || !back_->getBoundingBox().containsPoint(location) ||
            back_->getNumberOfRunningActions() != 0)
            return true;
        leaving_ = true;
        PressDef press = plainPulseDef();
        press.restScale = qe::Vec2(1, 1);
        press.holdSeconds = 1.0f;
        press.afterPress = [] {
            qm::clickedSound();
            setTouchSystem(false);
            openScreenFaded(screen::kMain, kFadeSeconds);
        };
        pulse(back_, std::move(press));
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.onTouchEnded = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    addTouchListener(std::move(touch));
    // Touches stay off until the scheduled call below, which also enables the back key.
    setTouchSystem(false);
    scheduleOnce(
        [this](float) {
            setTouchSystem(true);
            keys_->enabled = true;
        },
        kInputDelay, "inputDelay");

    buildCover();
    applyPhoneSqueeze(this, nullptr);
    // Multiplies the scale that is in place after the squeeze, so it has to follow that call.
    background->setScaleY(background->getScaleY() * kListBackgroundStretch);
    return true;
}

void LevelSceneWordBattle::buildGrid() {
    LevelGridDef def = defaultLevelGridDef();
    def.tiles = kLevels;
    def.firstTile = kFirstTile;
    def.spacing = kTileSpacing;
    // Won and current levels share one image; only the stamp added in decorate tells them apart.
    def.done = def.current = {"t_level_button_1.png", qe::Color3B::kWhite};
    def.locked = {"t_level_button_lock.png", kLockedInk};
    def.numberFormat.clear();
    def.button = TileButton{"t_level_button_lock.png", {1, 1}, 0};
    LevelGridScroll scroll;
    scroll.centre = {384, 527};
    scroll.viewSize = {768, 1050};
    scroll.innerHeightInTiles = kListHeightInTiles;
    scroll.bounce = true;
    scroll.barOpacity = 150;
    // The start follows the highest level won: a last of 10 gives 12 × 0.5225 = 6.27 and 8 ×
    // 0.5225 = 4.18 percent. At 1 the second value would turn negative, so 0 and 1 use the fixed
    // pair.
    scroll.start = [](int) {
        const int last = lastWon();
        if (last > 1) {
            return ScrollStart{static_cast<float>(last + 2) * kScrollPerLevel,
                               static_cast<float>(last - 2) * kScrollPerLevel};
        }
        return ScrollStart{-3, 0};
    };
    def.scroll = scroll;
    def.progress = [] { return levelsWon(); };
    def.decorate = [](qe::Sprite* face, int index, TileState state) {
        const bool open = state != TileState::Locked;
        addText(face, "LEVEL " + std::to_string(index + 1), 60, kLevelText, open);
        addText(face, "GET " + std::to_string(BattleWords::targetFor(index)) + " POINTS TO WIN !",
                28, kTargetText, open);
        qe::Sprite* stamp = qe::Sprite::create("completed_stamp.png");
        stamp->setPosition(kStamp);
        // Reads the level's own flag and not the tile's state, so a win beyond a gap is stamped
        // too. Other tiles carry the stamp at scale 0.
        stamp->setScale(won(index) ? 1 : 0);
        face->addChild(stamp);
    };
    def.onTap = [this](int level) { onButtonClick(level); };
    // A locked tile only records its index; no screen opens.
    def.onLockedTap = [](int level) { whichLevelWB = level; };
    def.chosenPulse = plainPulseDef();
    def.chosenPulse.holdSeconds = 1.0f;
    grid_ = LevelGrid::create(std::move(def));
    addChild(grid_, kListZ);
}

void LevelSceneWordBattle::buildCover() {
    cover_ = qe::Sprite::create("bg.png");
    cover_->setPosition(kCentre);
    // Zero height hides the cover, and the label below likewise, until onButtonClick gives them
    // their scale.
    cover_->setScale(1, 0);
    addChild(cover_, kCoverZ);
    loading_ = qe::Label::createWithTTF(kLoadingTexts[0], "calibrib.ttf", 70, qe::HAlign::Left);
    loading_->setAnchorPoint({0, 0.5f});
    loading_->setPosition(kLoadingText);
    loading_->setScale(1, 0);
    addChild(loading_, kCoverZ);
    // One round of the four texts takes 4 × 0.3 = 1.2 s, so it fits into the 1.3 s that the cover
    // is up. It loops from init on, hidden or not, so the first text seen depends on the moment of
    // the tap.
    std::vector<qe::FiniteTimeAction*> steps;
    for (const char* text : kLoadingTexts) {
        steps.push_back(qe::CallFunc::create([this, text] { loading_->setString(text); }));
        steps.push_back(qe::DelayTime::create(kLoadingStep));
    }
    loading_->runAction(qe::RepeatForever::create(qe::Sequence::create(steps)));
}

void LevelSceneWordBattle::onButtonClick(int level) {
    // The match reads its level from this global when it is created, so it must be set before
    // playLvl runs.
    whichLevelWB = level;
    if (leaving_) return;
    leaving_ = true;
    grid_->pulseChosen(level);
    clickedSound();
    setTouchSystem(false);
    // The cover appears 0.5 s after the tap and the next screen opens 1.3 s later, 1.8 s in all.
    // Both nodes are flattened again just before the change.
    runAction(qe::Sequence::create(qe::DelayTime::create(kCoverAfter), qe::CallFunc::create([this] {
                                       cover_->setScale(1, kCoverStretch);
                                       loading_->setScale(1);
                                   }),
                                   qe::DelayTime::create(kCoverFor), qe::CallFunc::create([this] {
                                       cover_->setScale(1, 0);
                                       loading_->setScale(1, 0);
                                       playLvl();
                                   })));
}

// The demo opens only while whichLevel is 0 and the WordBattleHint flag is unset. The match stores
// that flag itself when it runs its first countdown.
void LevelSceneWordBattle::playLvl() {
    const bool seen = qe::UserDefault::getInstance().getBoolForKey("WordBattleHint");
    openScreen(whichLevel != 0 || seen ? screen::kWordBattle : screen::kWordBattleDemo);
}

void LevelSceneWordBattle::clickedSound() {
    qm::clickedSound();
}

// Leaves at once, without the button pulse and the fade of the on-screen button.
void LevelSceneWordBattle::onBackKey() {
    if (leaving_) return;
    leaving_ = true;
    keys_->enabled = false;
    openScreen(screen::kMain);
}

// Has to run before the level list is opened by name, since it ties that name to createScene.
void registerLevelSceneWordBattle() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&LevelSceneWordBattle::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kWordBattleLevels, std::move(entry));
}

}  // namespace qm
