/*
 * Connects the crossword board to the shared wheel play. createScene loads the current level and
 * pairs it with its layout, init stores it and starts WheelPlay with this screen as its
 * WheelBoard, and the overrides pass the play's questions on to board_. The rules of the words
 * live in the board, while this class holds the level and the settings of the game.
 */
#include "games/wheel/CrossPzl.h"

#include <string>

#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/ButtonPress.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

WheelPlayDef crossPlayDef(int level) {
    WheelPlayDef def = defaultWheelPlayDef();
    // The play gets the address of the global counter, not a copy of its value.
    def.level = &whichCrossLevel;
    def.levelCount = CrossPzl::kLevelCount;
    def.progressKeyFormat = "globleLevelWordCross";
    // NOTE: no episode global. The back key leaves `whichCrossLevel` alone: before the level
    // ends it is this level anyway, and after it, it already names the next one.
    def.gameFlag = &isWordCross;
    def.endScreen = screen::kWordCrossLevels;
    def.levelListScreen = screen::kWordCrossLevels;
    def.nextLevel = [] { return CrossPzl::createScene(); };
    def.rewards = &wordCrossRewards();
    def.wheel = wordCrossWheelDef();
    // Level indexes start at 0, so index 0 is shown as "Level 1".
    def.hud = {"Level " + std::to_string(level + 1), "", false};
    def.hintCost = CrossPzl::kHintCost;
    def.freeCoins = CrossPzl::kFreeCoins;
    return def;
}

}  // namespace

qe::Scene* CrossPzl::createScene() {
    ContentResult<CrossWordLevel> loaded = loadCrossWordLevel(whichCrossLevel);
    if (!loaded.ok()) return nullptr;
    // The loaded words are moved out of the result, which is not used again. Outside the layout
    // table the pointer is null, and the level then has words but no cells.
    return createScene(
        {whichCrossLevel, std::move(*loaded.value), crossLayoutFor(whichCrossLevel)});
}

qe::Scene* CrossPzl::createScene(CrossPzlLevel level) {
    CrossPzl* layer = create(std::move(level));
    if (!layer) return nullptr;
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(layer);
    return scene;
}

CrossPzl::CrossPzl() = default;
CrossPzl::~CrossPzl() = default;

bool CrossPzl::init(CrossPzlLevel level) {
    if (!qe::Layer::init()) return false;
    // The level must be stored before the play is built, because the settings and this screen's
    // own build override read level_.
    level_ = std::move(level);
    play_.build(this, crossPlayDef(level_.index), *this, level_.words.option);
    return true;
}

void CrossPzl::rotateNodeToPoint(qe::Node* node, qe::Vec2 point) {
    LetterWheel::rotateNodeToPoint(node, point);
}

float CrossPzl::changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle) {
    return LetterWheel::changingAngleAccordingToCoordinateSystem(a, b, angle);
}

void CrossPzl::clickedSound() {
    qm::clickedSound();
}

// --- the board ------------------------------------------------------------------------------

void CrossPzl::build(WheelPlay&) {
    // The board takes its word list by value, so level_ keeps its own copy for level().
    board_.build(this, level_.index, level_.words.words, level_.layout);
}

WheelBoard::Spelled CrossPzl::check(const std::string& word) {
    return board_.check(word);
}

std::optional<std::string> CrossPzl::revealLetter() {
    return board_.revealLetter();
}

bool CrossPzl::isComplete() const {
    // Words found through their crossings count here too, so the last trace can finish several
    // words at once.
    return board_.foundCount() == board_.wordCount();
}

int CrossPzl::wordCount() const {
    return board_.wordCount();
}

std::optional<std::string> CrossPzl::wordAt(qe::Vec2 point) const {
    return board_.foundWordAt(point);
}

void registerCrossPzl() {
    qe::ScreenEntry entry;
    // The lambda reads whichCrossLevel when the screen is opened, not when it is registered, so
    // the counter must be set before opening.
    entry.open = qe::replaceWith([] { return CrossPzl::createScene(); });
    qe::ScreenRegistry::getInstance().add(screen::kWordCross, std::move(entry));
}

}  // namespace qm
