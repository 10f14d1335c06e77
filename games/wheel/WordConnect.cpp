/*
 * Sets up one Word Connect level and keeps the record of which answers are found. createScene()
 * makes the layer, whose init() loads the level named by the globals whichLevel and whichSubLevel
 * and hands play_ the rules, the board and the wheel letters. From then on the board methods
 * answer questions about words, hints and touches from level_, found_ and foundCount_. found_ runs
 * parallel to level_.answers, so build() must size it before a word is checked.
 */
#include "games/wheel/WordConnect.h"

#include <string>

#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/ButtonPress.h"
#include "kit/ScreenNames.h"
#include "kit/globals.h"

namespace qm {

namespace {

// The indexes are 0-based and the captions 1-based: episode 0, level 4 reads "Level 5" and
// "Episode - 1". The definition holds the addresses of the globals, so later changes to them are
// seen through it.
WheelPlayDef wordConnectPlayDef(int episode, int level) {
    WheelPlayDef def = defaultWheelPlayDef();
    def.level = &whichSubLevel;
    def.levelCount = kWordConnectLevelsPerEpisode;
    def.progressKeyFormat = "globleLevelWordConnect_%d";
    def.episode = episode;
    def.episodeGlobal = &whichLevel;
    def.gameFlag = &isWordConnect;
    def.endScreen = screen::kWordConnectEpisodes;
    def.levelListScreen = screen::kWordConnectLevels;
    def.nextLevel = &WordConnect::createScene;
    def.rewards = &wordConnectRewards();
    def.wheel = wordConnectWheelDef();
    def.hud = {"Level " + std::to_string(level + 1), "Episode - " + std::to_string(episode + 1),
               true};
    def.hintCost = WordConnect::kHintCost;
    def.freeCoins = WordConnect::kFreeCoins;
    return def;
}

}  // namespace

qe::Scene* WordConnect::createScene() {
    WordConnect* layer = create();
    if (!layer) return nullptr;
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(layer);
    return scene;
}

WordConnect::WordConnect() = default;
WordConnect::~WordConnect() = default;

bool WordConnect::init() {
    if (!qe::Layer::init()) return false;
    ContentResult<WordConnectLevel> loaded = loadWordConnectLevel(whichLevel, whichSubLevel);
    if (!loaded.ok()) return false;
    // The level must be in place before play_.build(), which gets its letters from it and this
    // object as the board; build() reads its words.
    level_ = std::move(*loaded.value);
    play_.build(this, wordConnectPlayDef(whichLevel, whichSubLevel), *this, level_.option);
    return true;
}

void WordConnect::rotateNodeToPoint(qe::Node* node, qe::Vec2 point) {
    LetterWheel::rotateNodeToPoint(node, point);
}

float WordConnect::changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle) {
    return LetterWheel::changingAngleAccordingToCoordinateSystem(a, b, angle);
}

void WordConnect::clickedSound() {
    // The qualifier is needed: a plain clickedSound() would find this member and call itself
    // without end.
    qm::clickedSound();
}

// --- the board ------------------------------------------------------------------------------

void WordConnect::build(WheelPlay& play) {
    jar_.build(play, level_.bonusWords);
    rows_.build(this, level_.answers);
    found_.assign(level_.answers.size(), false);
}

// The jar is asked first, so a word it takes never reaches the answers. The loop does not stop at
// a match: if an answer is listed twice, one trace fills both rows and adds 2 to foundCount_,
// which isComplete() needs to reach the row count.
WheelBoard::Spelled WordConnect::check(const std::string& word) {
    if (jar_.take(word)) return Spelled::Bonus;
    Spelled spelled = Spelled::Wrong;
    for (size_t k = 0; k < level_.answers.size(); ++k) {
        if (word != level_.answers[k]) continue;
        if (found_[k]) {
            rows_.pulseFound(static_cast<int>(k));
            if (spelled == Spelled::Wrong) spelled = Spelled::FoundAgain;
            continue;
        }
        found_[k] = true;
        ++foundCount_;
        rows_.showFound(static_cast<int>(k));
        spelled = Spelled::Found;
    }
    return spelled;
}

// Returns the word only when the hint showed its last letter; a hint that leaves boxes empty, or
// finds no letter to show, gives nullopt. found_ is not changed here, so the row counts as found
// only once check() gets the word.
std::optional<std::string> WordConnect::revealLetter() {
    const AnswerBoard::Revealed shown = rows_.revealNextLetter(found_);
    if (shown.answer < 0 || !shown.lastLetter) return std::nullopt;
    return level_.answers[static_cast<size_t>(shown.answer)];
}

bool WordConnect::isComplete() const {
    return foundCount_ == wordCount();
}

int WordConnect::wordCount() const {
    return static_cast<int>(level_.answers.size());
}

bool WordConnect::press(qe::Vec2 point) {
    return jar_.press(point);
}

std::optional<std::string> WordConnect::wordAt(qe::Vec2 point) const {
    const int answer = rows_.answerAt(point);
    // The negative test must come first, since isFound() indexes found_ directly. A row not yet
    // found gives nothing, so touching it does not reveal its word.
    if (answer < 0 || !isFound(answer)) return std::nullopt;
    return level_.answers[static_cast<size_t>(answer)];
}

void registerWordConnect() {
    qe::ScreenEntry entry;
    // Passes the function, not a scene, so the level globals are read when the screen opens and
    // not at registration.
    entry.open = qe::replaceWith(&WordConnect::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kWordConnect, std::move(entry));
}

}  // namespace qm
