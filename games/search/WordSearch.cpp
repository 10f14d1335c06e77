/*
 * Runs one word search level from the draw of its words to the screen that follows. The globals
 * whichLevel and whichSubLevel choose the level and must be set before createScene. init draws the
 * words into further globals, lets the generator lay them out, builds the nodes and starts either
 * the timer or the tutorial hand. A hint fills the shared selection and hands it to funLogic. The
 * level ends in completeLevel or, when the bar runs out, in lvlFailFun; each makes a helper that
 * is given callbacks into this class for leaving.
 */
#include "games/search/WordSearch.h"

#include <utility>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "engine/runtime/TextureCache.h"
#include "games/search/SearchActions.h"
#include "games/search/WordSearchLayout.h"
#include "games/search/WordSearchRewards.h"
#include "games/search/WordSearchTimeUp.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/Listeners.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/RateUsBreak.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {

namespace {

using namespace search;

constexpr const char* kTutorialKey = "WordSearchHint";
constexpr const char* kProgressKeyFormat = "globleLevelWordSearch_%d";
constexpr const char* kFont = "calibrib.ttf";
constexpr const char* kWordFile = "wordSearch.plist";

// Timings, seconds.
constexpr float kRowSlideStep = 0.15f;
constexpr float kRowSlideSeconds = 0.7f;
constexpr float kRowSlideFrom = 1000;  // design units to the side
constexpr float kListPopStep = 0.1f;
constexpr float kListPopGrow = 1.5f;
constexpr float kListPopGrowSeconds = 0.2f;
constexpr float kListPopSettleSeconds = 0.1f;
constexpr float kButtonsSlideDelay = 1.0f;
constexpr float kButtonsSlideSeconds = 0.5f;
constexpr float kButtonsSlide = -400;
constexpr float kHandStartDelay = 2.0f;
constexpr float kHandStepPause = 0.1f;
constexpr float kHandMoveSeconds = 1.0f;
constexpr float kHintSqueeze = 0.9f;
constexpr float kHintStepSeconds = 0.1f;
constexpr float kHintRestSeconds = 2.0f;
constexpr float kHintClearDelay = 1.2f;
constexpr float kCoinBoxGrow = 1.1f;
constexpr float kShopSlideSeconds = 0.5f;
constexpr float kLevelEffectsDelay = 1.0f;
constexpr float kLevelCompleteDelay = 3.0f;
constexpr float kFreeCoinsLanding = 3.0f;

constexpr uint8_t kDimmed = 100;  // tutorial: the bar and the paid buttons, inert

// The word file is read once per place it is found at (assets moved, a test's own file).
const WordSearchWords* shippedWords() {
    static ContentResult<WordSearchWords> words;
    static std::string readFrom;
    const std::string path = qe::FileUtils::getInstance().fullPathForFilename(kWordFile);
    // A failed read is tried again at the next call, since only a good result from the same path
    // is kept.
    if (!words.ok() || path != readFrom) {
        words = loadWordSearchWords();
        readFrom = path;
    }
    return words.ok() ? &*words.value : nullptr;
}

qe::Sprite* addSprite(qe::Node* parent, const char* image, qe::Vec2 at, int z = 0) {
    qe::Sprite* sprite = qe::Sprite::create(image);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

qe::Label* addLabel(qe::Node* parent, const std::string& text, float size, qe::Color3B colour,
                    qe::Vec2 at, int z = 0) {
    qe::Label* label = qe::Label::createWithTTF(text, kFont, size);
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Nodes are squeezed one by one here, not through the layer. Children of a squeezed node, such as
// the coin label and the bar, inherit the squeeze and must not get it again.
void squeeze(qe::Node* node, float factor = 1) {
    node->setScale(factor, factor * Scale_XY);
}

}  // namespace

// Returns null when init fails, for example when the words cannot be drawn or laid out. The level
// list's playLvl and leaveLevel both test for this.
qe::Scene* WordSearch::createScene() {
    WordSearch* layer = create();
    if (!layer) return nullptr;
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(layer);
    return scene;
}

WordSearch::WordSearch() = default;
WordSearch::~WordSearch() = default;

// The steps that can fail come first, before the mode flags and the nodes, so a failed level
// leaves the flags as they were. GRID_SIZE and the word globals may already be overwritten by
// then.
bool WordSearch::init() {
    if (!qe::Layer::init()) return false;
    plan_ = planLevel(whichLevel, whichSubLevel);
    if (!drawLevel()) return false;
    Generator generator;
    if (!generator.pzlGenerat()) return false;

    clearOverlays();
    isWordSearch = true;
    isWordCross = isWordConnect = isRateUsPopup = isWordBattle = false;
    foundCount = 0;
    GRID_SIZE = plan_.gridSize;
    // The time is for one word, not for the level: startTimer drains the full bar in this many
    // seconds.
    timeLimit = plan_.secondsPerWord;
    tutorial_ = !qe::UserDefault::getInstance().getBoolForKey(kTutorialKey);

    buildScreen();
    slotOrder = randomOrder(plan_.words);
    buildWordList();
    buildGrid(generator.puzzle);
    buildEffects();
    if (tutorial_) {
        for (qe::Node* dim : {static_cast<qe::Node*>(freeCoins_), static_cast<qe::Node*>(hint_),
                              static_cast<qe::Node*>(bar_), static_cast<qe::Node*>(barBack_)})
            dim->setOpacity(kDimmed);
        // init starts no timer in the tutorial. The hand traces word 0 instead, along the places
        // the generator has set, so this must follow both the generator and buildEffects.
        aimHand(0, kHandStartDelay);
    } else {
        startTimer(kTimerStartDelay);
    }
    listen();
    selEnd = {-1, -1};
    selLen = 0;
    return true;
}

bool WordSearch::drawLevel() {
    const WordSearchWords* source = shippedWords();
    if (!source) return false;
    std::optional<std::vector<std::string>> drawn =
        drawWords(*source, whichLevel, whichSubLevel, plan_.gridSize);
    if (!drawn) return false;
    // The generator reads the grid size and the words from the globals.
    GRID_SIZE = plan_.gridSize;
    // words, wordLen, px and py share one word index, as pressHint shows, so the order drawn here
    // must stay as it is. Only the list on screen is shuffled.
    for (int i = 0; i < plan_.words; ++i) {
        const auto k = static_cast<size_t>(i);
        words[k] = (*drawn)[k];
        wordLen[k] = static_cast<int>(words[k].size());
        pzl[k] = words[k];
    }
    return true;
}

// --- the screen ------------------------------------------------------------------------------

void WordSearch::buildScreen() {
    addSprite(this, kBackground, kCentre);
    qe::Sprite* leaf0 = addSprite(this, kLeaves[0].image, kLeaves[0].position);
    leaf0->setAnchorPoint({0.5f, 0});
    qe::Sprite* leaf1 = addSprite(this, kLeaves[1].image, kLeaves[1].position);
    leaf1->setAnchorPoint({0.5f, 1});
    squeeze(leaf0);
    squeeze(leaf1);
    squeeze(addSprite(this, kGridBackdrop, kGridBackdropPosition));
    squeeze(addSprite(this, kTitlePanel, kTitlePanelPosition));

    qe::Label* title =
        addLabel(this, categoryTitle(whichLevel), titleSize(whichLevel), kYellow, kTitlePosition);
    squeeze(title);
    squeeze(addLabel(this, "Level " + std::to_string(whichSubLevel + 1), kLevelTextSize, kYellow,
                     kTitlePosition - qe::Vec2(0, kLevelTextBelow)));

    pause_ = addSprite(this, kPauseImage, kPausePosition);
    squeeze(pause_);
    coinBox_ = addSprite(this, kCoinBoxImage, kCoinBoxPosition);
    squeeze(coinBox_);
    coinLabel_ = addLabel(coinBox_, "", kCoinTextSize, qe::Color3B::kWhite, kCoinTextPosition);
    refreshCoins();

    barBack_ = addSprite(this, kBarBackImage, kBarPosition);
    squeeze(barBack_);
    bar_ = qe::ProgressTimer::create(qe::Sprite::create(kBarImage));
    // Fixes the bar at its left edge and lets only its width change, so it empties from right to
    // left.
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(100);
    bar_->setPosition({kBarInsetX, barBack_->getContentSize().height / 2});
    barBack_->addChild(bar_);

    freeCoins_ = addSprite(this, kFreeCoinImage, kFreeCoinStart);
    hint_ = addSprite(this, kHintImage, kHintStart);
    // The buttons start 400 units to the right of their resting places, wait 1 s and arrive at 1.5
    // s. The move is relative, so a new resting place means a new start position.
    for (qe::Sprite* button : {freeCoins_, hint_}) {
        squeeze(button);
        button->runAction(
            qe::Sequence::create(qe::DelayTime::create(kButtonsSlideDelay),
                                 qe::MoveBy::create(kButtonsSlideSeconds, {kButtonsSlide, 0})));
    }
    flyingCoin_ = addSprite(this, kFlyingCoinImage, kCentre, kFlyingCoinZ);
    squeeze(flyingCoin_);
    flyingCoin_->setVisible(false);
}

void WordSearch::buildWordList() {
    listLabels_.assign(static_cast<size_t>(plan_.words), nullptr);
    for (int i = 0; i < plan_.words; ++i) {
        // Word i goes to slot slotOrder[i], while listLabels_ stays in word order, so a label is
        // looked up by its word number and not by its place on screen.
        const qe::Vec2 at = listSlot(slotOrder[static_cast<size_t>(i)], plan_.words);
        qe::Sprite* box = addSprite(this, kAnswerBox, at);
        const qe::Size size = box->getContentSize();
        qe::Label* label = addLabel(box, word(i), kListTextSize, kListColour,
                                    {size.width / 2, size.height / 2 - kTextDrop});
        label->setName("word");
        listLabels_[static_cast<size_t>(i)] = label;
        const qe::Vec2 rest = standardScale();
        box->setScale(rest.x, rest.y);
        // Word 0 swells from 0.2 s and word 3 from 0.5 s, each for 0.3 s, so neighbouring numbers
        // overlap.
        box->runAction(qe::Sequence::create(
            qe::DelayTime::create(static_cast<float>(i + 2) * kListPopStep),
            swellAndBack(rest, kListPopGrow, kListPopGrowSeconds, kListPopSettleSeconds)));
    }
}

// Rows count down from the top and columns from the left, so y falls as the row grows. The row
// comes first, which is why callers pass px, the rows, before py, the columns.
qe::Vec2 WordSearch::cellCentre(int row, int column) const {
    const GridGeometry& g = geometryFor(plan_.gridSize);
    return {g.x0 + g.dx * static_cast<float>(column), g.y0 - g.dy * static_cast<float>(row)};
}

// The array is 12 x 12 at any level and only its first gridSize rows and columns are read, so
// gridSize must not exceed 12. Cell and letter are both children of the layer, so each needs its
// own squeeze and its own slide.
void WordSearch::buildGrid(const char (&puzzle)[12][12]) {
    const GridGeometry& g = geometryFor(plan_.gridSize);
    for (int r = 0; r < plan_.gridSize; ++r) {
        // Even rows slide in from the left, odd rows from the right.
        const float from = r % 2 == 0 ? -kRowSlideFrom : kRowSlideFrom;
        for (int c = 0; c < plan_.gridSize; ++c) {
            const qe::Vec2 at = cellCentre(r, c);
            qe::Sprite* cell = addSprite(this, cellImage(0).c_str(), at + qe::Vec2(from, 0));
            cell->setScale(g.scale, g.scale * Scale_XY);
            qe::Label* letter = addLabel(this, std::string(1, puzzle[r][c]), g.fontSize,
                                         kPalette[0], at + qe::Vec2(from, -kTextDrop), kLetterZ);
            squeeze(letter);
            letter->setTag(kIdleTag);
            letter->setName("letter");
            for (qe::Node* node : {static_cast<qe::Node*>(cell), static_cast<qe::Node*>(letter)}) {
                // Row 5 sets off at 0.75 s and lands at 1.45 s. The move takes back the sideways
                // offset the nodes were placed with; if the two differ, the letters miss their
                // cells.
                node->runAction(qe::Sequence::create(
                    qe::DelayTime::create(static_cast<float>(r) * kRowSlideStep),
                    qe::MoveBy::create(kRowSlideSeconds, {-from, 0})));
            }
            cells_[static_cast<size_t>(r)][static_cast<size_t>(c)] = cell;
            letters_[static_cast<size_t>(r)][static_cast<size_t>(c)] = letter;
            owner[r][c] = 0;
        }
    }
}

void WordSearch::buildEffects() {
    for (int i = 0; i < kSparkles; ++i) {
        qe::ParticleSystem* sparkle = qe::ParticleSystem::create(kSparkleEffect);
        // The effects are made ahead and stopped at once, so they stay quiet until something
        // restarts them, as completeLevel does with fullEffect_.
        sparkle->stopSystem();
        sparkle->setScale(kSparkleScale);
        addChild(sparkle, kEffectZ);
        sparkles_.push_back(sparkle);
    }
    fullEffect_ = qe::ParticleSystem::create(kFullEffect);
    fullEffect_->setPosition(kCentre);
    levelEffect_ = qe::ParticleSystem::create(kLevelEffect);
    levelEffect_->setPosition(kLevelEffectPosition);
    for (qe::ParticleSystem* effect : {fullEffect_, levelEffect_}) {
        effect->stopSystem();
        addChild(effect, kLevelEndEffectZ);
    }
    hand_ = addSprite(this, kHandImage, kOffScreen, kEffectZ);
    // With this anchor the picture's top left corner lies on the point the hand is moved to, so
    // that corner travels over the cells.
    hand_->setAnchorPoint({0, 1});
    hand_->setScale(kHandScale);
}

qe::Label* WordSearch::letter(int row, int column) const {
    return letters_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

qe::Sprite* WordSearch::cellSprite(int row, int column) const {
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void WordSearch::refreshCoins() {
    wallet::show(coinLabel_);
}

void WordSearch::startTimer(float delay) {
    // A timer still running must go first, or its old callback would fail the level before the new
    // time is up.
    bar_->stopAllActions();
    bar_->setPercentage(100);
    bar_->runAction(qe::Sequence::create(qe::DelayTime::create(delay),
                                         qe::ProgressTo::create(timeLimit, 0),
                                         qe::CallFunc::create([this] { lvlFailFun(); })));
}

void WordSearch::aimHand(int wordIndex, float delay) {
    hand_->stopAllActions();
    const int last = wordLen[static_cast<size_t>(wordIndex)] - 1;
    const qe::Vec2 from = cellCentre(px[wordIndex][0], py[wordIndex][0]);
    const qe::Vec2 to = cellCentre(px[wordIndex][last], py[wordIndex][last]);
    // The two end points are worked out now and copied into the callback. The loop it starts runs
    // until the hand's actions are stopped.
    scheduleOnce(
        [this, from, to](float) {
            hand_->runAction(qe::RepeatForever::create(qe::Sequence::create(
                qe::Place::create(from), qe::DelayTime::create(kHandStepPause),
                qe::MoveTo::create(kHandMoveSeconds, to), qe::DelayTime::create(kHandStepPause))));
        },
        delay, "aimHand");
}

// --- touches ---------------------------------------------------------------------------------

void WordSearch::listen() {
    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        onTouchDown(convertToNodeSpace(t->getLocation()));
        return true;
    };
    touch.onTouchMoved = [this](qe::Touch* t) {
        onTouchMoved(convertToNodeSpace(t->getLocation()));
    };
    touch.onTouchEnded = [this](qe::Touch* t) { onTouchUp(convertToNodeSpace(t->getLocation())); };
    touch_ = addTouchListener(std::move(touch));
    keys_ = listenForBackKey(
        this, [this] { onBackKey(); }, false);
    // Input stays off until the two callbacks below have run. keyPadEnable is needed besides
    // setTouchOn because keys_ has a switch of its own.
    setTouchSystem(false);
    scheduleOnce([this](float) { setTouchOn(); }, kStartLockSeconds, "setTouchOn");
    scheduleOnce([this](float) { keyPadEnable(); }, kStartLockSeconds, "keyPadEnable");
}

void WordSearch::setTouchOn() {
    setTouchSystem(true);
}

void WordSearch::keyPadEnable() {
    keys_->enabled = true;
}

// --- buttons -----------------------------------------------------------------------------------

void WordSearch::onBackKey() {
    // The key does nothing while an overlay or the rate-us popup is up, so a second pause screen
    // cannot open over the first.
    if (overlayIsUp() || isRateUsPopup) return;
    OverlayDef pause;
    pause.owner = this;
    pause.onClosed = [this] { hintUpdate(); };
    openOverlay(screen::kPause, std::move(pause));
}

void WordSearch::pressPause() {
    clickedSound();
    pulse(pause_, plainPulseDef());
    onBackKey();
}

// The common way back from the pause screen and the shop, whatever its name says. The coins may
// have changed there, so the label is read again.
void WordSearch::hintUpdate() {
    bar_->resume();
    refreshCoins();
}

void WordSearch::pressFreeCoins() {
    clickedSound();
    pulse(freeCoins_, plainPulseDef());
    // The clock stops for the video. getReward starts it again, and when the request is refused
    // the last line of this method does.
    bar_->pause();
    RewardedVideoRequest request;
    request.pollKey = "getReward";
    request.onReward = [this] { getReward(true); };
    request.onNoReward = [this] { getReward(false); };
    if (!requestRewardedVideo(this, std::move(request))) bar_->resume();
}

void WordSearch::getReward(bool watched) {
    if (!watched) {
        bar_->resume();
        return;
    }
    // The coins are paid before the flight starts, so they do not depend on the animation; the
    // label and the clock wait for the landing.
    wallet::add(kFreeCoins);
    CoinFlightDef flight;
    flight.start = kCentre;
    flight.target = coinBox_->getPosition();
    flight.startDelay = 1.0f;
    flight.returnToStart = true;
    flight.soundDelay = kFreeCoinsLanding;
    flight.onLanded = [this] {
        bar_->resume();
        refreshCoins();
    };
    playCoinFlight(flyingCoin_, this, std::move(flight));
}

void WordSearch::pressCoinBox() {
    clickedSound();
    openShopFrom(coinBox_, kCoinBoxGrow);
}

// squeeze is the scale factor of the press: the coin box passes 1.1 and grows, the hint button
// passes 0.9 and shrinks.
void WordSearch::openShopFrom(qe::Sprite* button, float squeeze) {
    bar_->pause();
    holdOverlay(screen::kShop);
    // The wait is set up before the press plays, because the shop opens only after it. hintUpdate
    // then restarts the bar paused above.
    waitForOverlay(screen::kShop, this, "hintUpdate", [this] { hintUpdate(); });
    PressDef press = defaultPressDef();
    press.squeeze = squeeze;
    press.afterPress = [] {
        OverlayDef shop;
        shop.way = OverlayWay::Layer;
        shop.slideSeconds = kShopSlideSeconds;
        openOverlay(screen::kShop, std::move(shop));
    };
    playPress(button, std::move(press));
}

void WordSearch::pressHint() {
    // Payment comes first: when it fails, the shop opens instead and no word is shown.
    if (!wallet::spend(kHintCost)) {
        clickedSound();
        openShopFrom(hint_, kHintSqueeze);
        return;
    }
    const qe::Vec2 rest = standardScale();
    hint_->setOpacity(kBusy);
    // The button keeps the opacity kBusy for 0.1 + 0.1 + 2.0 = 2.2 s; the fade of zero length then
    // sets kArmed in one step.
    hint_->runAction(qe::Sequence::create(
        qe::ScaleTo::create(kHintStepSeconds, rest.x * kHintSqueeze, rest.y * kHintSqueeze),
        qe::ScaleTo::create(kHintStepSeconds, rest.x, rest.y),
        qe::DelayTime::create(kHintRestSeconds), qe::FadeTo::create(0, kArmed)));
    refreshCoins();
    int i = 0;
    while (wordDone(i)) ++i;
    selection = word(i);
    selLen = wordLen[static_cast<size_t>(i)];
    // Fills in the word's cells as if they had been chosen by hand, so that funLogic can judge the
    // hint from the same selection data.
    for (int j = 0; j < selLen; ++j) {
        selRows[static_cast<size_t>(j)] = px[i][j];
        selCols[static_cast<size_t>(j)] = py[i][j];
        markSelected({px[i][j], py[i][j]});
    }
    funLogic();
    // The length is cleared at once, but the selected text stays for another 1.2 s.
    selLen = 0;
    scheduleOnce([this](float) { selection.clear(); }, kHintClearDelay, "clearSelection");
}

void WordSearch::clickedSound() {
    qm::clickedSound();
}

// --- the level end -----------------------------------------------------------------------------

void WordSearch::completeLevel() {
    qe::UserDefault& store = qe::UserDefault::getInstance();
    if (tutorial_) store.setBoolForKey(kTutorialKey, true);
    // Ends the timer, whose callback would otherwise still come while the level end is showing.
    bar_->stopAllActions();
    setTouchSystem(false);
    if (whichSubLevel < levelCount(whichLevel)) {
        // whichSubLevel now names the next level and equals the count of levels finished up to
        // here. After index 24 of 25 it becomes 25, which leaveLevel takes as the end of the
        // category.
        ++whichSubLevel;
        const std::string key = formatted(kProgressKeyFormat, whichLevel);
        // Stored progress only rises: replaying index 3 gives 4, which does not overwrite a stored
        // 10.
        if (store.getIntegerForKey(key) < whichSubLevel) store.setIntegerForKey(key, whichSubLevel);
    }
    WheelLevelCompleteDef end;
    end.rewards = &wordSearchRewards();
    end.answers = plan_.words;
    end.counter = whichSubLevel;
    end.effect = levelEffect_;
    end.setTouchEnabled = [](bool on) { setTouchSystem(on); };
    end.setBackKeyEnabled = [this](bool on) { keys_->enabled = on; };
    end.refreshCoins = [this] { refreshCoins(); };
    end.leave = [this] { leaveLevel(); };
    end.videoUnavailablePaysVideo = true;
    // Made before the waits below, since lvlComFun needs it 3 s later and its presence keeps
    // lvlFailFun from acting.
    complete_ = std::make_unique<WheelLevelComplete>(this, std::move(end));
    scheduleOnce(
        [this](float) {
            fullEffect_->resetSystem();
            qe::AudioEngine::playEffect("lvl_com.mp3");
        },
        kLevelEffectsDelay, "levelEffects");
    scheduleOnce([this](float) { lvlComFun(); }, kLevelCompleteDelay, "lvlComFun");
}

void WordSearch::lvlComFun() {
    if (complete_) complete_->lvlComFun();
}

void WordSearch::lvlFailFun() {
    // A level that has already ended, won or lost, does not end again.
    if (timeUp_ || complete_) return;
    WordSearchTimeUpDef def;
    def.words = plan_.words;
    def.setBackKeyEnabled = [this](bool on) { keys_->enabled = on; };
    def.refreshCoins = [this] { refreshCoins(); };
    def.sceneReplaceFun = [this] { sceneReplaceFun(); };
    def.home = [] { openScreen(screen::kWordSearchEpisodes); };
    timeUp_ = std::make_unique<WordSearchTimeUp>(this, std::move(def));
    timeUp_->lvlFailFun();
}

// Passes the call on to whichever end has been made; a null pointer means that end has not come.
void WordSearch::funGOContinue() {
    if (complete_) complete_->funGOContinue();
    if (timeUp_) timeUp_->funGOContinue();
}

void WordSearch::funGOContinue1() {
    if (complete_) complete_->funGOContinue1();
    if (timeUp_) timeUp_->funGOContinue1();
}

void WordSearch::lvlComExtraCoinFun() {
    if (complete_) complete_->lvlComExtraCoinFun();
}

void WordSearch::lvlFailExtraCoinFun() {
    if (timeUp_) timeUp_->lvlFailExtraCoinFun();
}

void WordSearch::lvlHome() {
    if (timeUp_) timeUp_->lvlHome();
}

// A completed level leaves through its helper, which was given leaveLevel as its way out. After
// time up the way leads through leaveThroughRateUs, and leaveLevel follows as its callback.
void WordSearch::sceneReplaceFun() {
    if (complete_) {
        complete_->sceneReplaceFun();
        return;
    }
    leaveThroughRateUs(this, whichSubLevel, [this] { leaveLevel(); });
}

// completeLevel has already raised whichSubLevel and lvlFailFun leaves it alone, so the new scene
// is the next level after a win and a fresh draw of the same one after a loss.
void WordSearch::leaveLevel() {
    if (whichSubLevel >= levelCount(whichLevel)) {
        openScreen(screen::kWordSearchEpisodes);
    } else if (qe::Scene* next = createScene()) {
        qe::Director::getInstance().replaceScene(next);
    } else {
        // Logged by the level draw: back to the level list rather than a level that hangs.
        openScreen(screen::kWordSearchLevels);
    }
}

void registerWordSearch() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&WordSearch::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kWordSearch, std::move(entry));
}

}  // namespace qm
