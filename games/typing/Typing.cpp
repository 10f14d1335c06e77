/*
 * Runs a typing game in which word tiles fall and the player spells them before they reach the
 * bottom. A tile's opacity doubles as its state: waiting at the top, falling, or typed out.
 * update() moves tiles through that cycle, takes half a heart for a missed word and ends the game
 * when none is left. Screen and hardware keys meet in tryKey(); the first letter picks a tile and
 * later letters must follow its word. After the end, a delayed step puts the result popup on top.
 */
#include "games/typing/Typing.h"

#include <algorithm>
#include <optional>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/typing/GalaxyWords.h"
#include "games/typing/LevelComplete.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenNames.h"
#include "kit/TypedKeys.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {
namespace {

// Which pool a word is drawn from and how long the launches after it fall, by the number
// of words drawn so far (the seven first included). From the last stage on a coin toss
// picks between `pool` (heads) and `tailsPool`.
struct WordStage {
    // The row applies from this count of drawn words until the next row's count.
    int fromWord;
    int pool;
    int tailsPool;  // -1: no toss
    float fallSeconds;
};
// Rows must stay in rising order of fromWord. Counts 0 to 9 use the first, 10 to 29 the second, 30
// to 49 the third, and 50 onwards the last.
constexpr WordStage kWordStages[] = {
    {0, 0, -1, 20},
    {10, 1, -1, 18},
    {30, 2, -1, 20},
    {50, 3, 2, 22},
};

// The last row whose start has been reached wins: for 35 words the rows from 0, 10 and 30 all
// match, and the one from 30 is returned.
const WordStage& stageFor(int wordsDrawn) {
    const WordStage* stage = &kWordStages[0];
    for (const WordStage& s : kWordStages)
        if (wordsDrawn >= s.fromWord) stage = &s;
    return *stage;
}

// Columns are 53 units apart: slot 0 is at x 114, slot 1 at 167, slot 2 at 220.
constexpr std::array<qe::Vec2, Typing::kSpawnCount> spawnPoints() {
    std::array<qe::Vec2, Typing::kSpawnCount> out{};
    for (int i = 0; i < Typing::kSpawnCount; ++i)
        out[i] = {114 + 53 * static_cast<float>(i), Typing::kSpawnY};
    return out;
}
constexpr auto kSpawnPoints = spawnPoints();
// The height matters exactly, since update() finds tiles ready for launch by comparing their y
// with kSpawnY for equality.
static_assert(kSpawnPoints[0].y == 1275);

// The heads-up row and the danger glow, all at z 3 over the falling tiles.
enum Hud {
    // These values index kHud, so both lists must keep the same order.
    kTopBand,
    kDangerGlow,
    kHeartFrame,
    kPauseButton,
    kHeartVideoButton,
    kScoreBox,
    kCoinBox,
    kCoinPlusButton,
    kHudCount
};
struct Placed {
    const char* image;
    qe::Vec2 position;
};
constexpr Placed kHud[] = {
    {"bg_up_part.png", {384, 1190}},    {"heart_glow1.png", {384, 296}},
    {"heart_box.png", {164, 1165}},     {"pause_button.png", {35, 1165}},
    {"video_ads_btn.png", {276, 1165}}, {"score_box.png", {440, 1165}},
    {"t_coin_btn.png", {668, 1165}},    {"coin_plus_button.png", {730, 1165}},
};
// Catches a missing or extra row, but not two rows that changed places.
static_assert(std::size(kHud) == kHudCount);
constexpr int kHudZ = 3;
constexpr float kCoinPlusScale = 0.87f;

// Heart k (empty frame and its two halves) sits at x = 116 + 50·k on the heart row.
constexpr float kHeartX = 116, kHeartPitch = 50, kHeartY = 1165;
// Indexed by h % 2, so even halves use the first image and odd halves the second.
constexpr const char* kHalfImages[2] = {"heart_half1.png", "heart_half2.png"};

constexpr const char* kFont = "calibrib.ttf";
constexpr qe::Color3B kInk{22, 22, 22};
constexpr qe::Color3B kTypedInk{182, 1, 1};
constexpr float kTileFontSize = 40, kHudFontSize = 35;
// The word sits at mid-height of the 74-unit tile.
constexpr float kTileTextY = 37;
constexpr qe::Vec2 kScoreTextAt{112, 26}, kCoinTextAt{98, 30};
constexpr int kBurstZ = 500;

// Glow: in and out 0.3 s each, five times.
constexpr float kGlowStep = 0.3f;
// Five pulses of 0.3 + 0.3 s make the glow last 3 s.
constexpr unsigned kGlowPulses = 5;
// Wrong letter: the target shakes sideways 5 units, four times.
constexpr float kShake = 5, kShakeStep = 0.05f;
// One shake goes 5 left, 10 right and 5 left in 0.2 s, so four take 0.8 s and leave the tile's x
// where it was.
constexpr unsigned kShakes = 4;
constexpr float kVibrate = 0.1f;
// Finished word: a pause, the shrink, and the point 1 s after the word.
constexpr float kBurstHold = 0.15f, kShrink = 0.05f, kPointDelay = 1;
constexpr float kRefillStagger = 0.1f, kRefillStep = 0.1f;
constexpr float kPauseDelay = 0.1f;
constexpr float kGameOverDelay = 1;
constexpr float kCoinPlusPulse = 1.1f;

// Names for scheduled steps and overlay polls. gameOver() uses the first to cancel a pause that
// has not opened yet.
constexpr const char* kPauseStepKey = "openPause";
constexpr const char* kUpdatePwrKey = "updatePwr";
constexpr const char* kHintUpdateKey = "hintUpdate";
constexpr const char* kGameOverKey = "gameOver";
constexpr const char* kRewardKey = "rewardHrt";

// A score of 7 reads "700" and a score of 0 reads "000".
std::string scoreText(int score) {
    return std::to_string(score) + "00";
}

}  // namespace

qe::Scene* Typing::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(Typing::create());
    return scene;
}

Typing::~Typing() {
    // The global lc must not keep pointing at a popup that goes away with this layer. A popup that
    // belongs to another parent is left alone.
    if (lc && lc->getParent() == this) lc = nullptr;
}

bool Typing::init() {
    if (!qe::Layer::init()) return false;
    // Up over the letter-wheel game, with nothing over itself (a play-again replaces a
    // game that ended under its game-over popup).
    clearOverlays();
    holdOverlay(screen::kTyping);
    isWordBattle = false;
    isWordSearch = false;
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    backKey_ = addKeyListener(keys);
    SCORE = 0;
    // Must be 0 before the first drawWord(), which uses it to choose the stage.
    localWord = 0;

    words_ = sharedGalaxyWords();
    // The words have to exist before buildScreen() puts them on the labels. If the file did not
    // load, words_ is null and each word is empty.
    for (std::string& word : tileWords_) word = drawWord();

    // While the gate is shut, update() launches no waiting tile. It stays shut for most of the
    // opening run, which the loop below times by itself.
    launchGate_ = true;
    runAction(qe::Sequence::create(qe::DelayTime::create(kTileCount * kLaunchSpacing - 1),
                                   qe::CallFunc::create([this] { launchGate_ = false; })));

    buildScreen();
    // Tile i sets off i spacings after the first. All of them share the fall time left by the last
    // of the opening draws.
    for (int i = 0; i < kTileCount; ++i) {
        tiles_[i]->runAction(
            qe::Sequence::create(qe::DelayTime::create(kLaunchSpacing * static_cast<float>(i)),
                                 qe::MoveBy::create(fallTime_, {0, -kFallDistance})));
    }
    targetTile_ = kNoTile;
    typedCount_ = 0;

    qe::EventListenerTouchOneByOne touches;
    touches.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touches.onTouchMoved = [this](qe::Touch* t) { onTouchMoved(t); };
    touches.onTouchEnded = [this](qe::Touch* t) { onTouchEnded(t); };
    addTouchListener(touches);
    TypedKeysDef typed;
    typed.letterDown = [this](int letter) { onTypedLetter(letter); };
    typed.letterUp = [this](int letter) { onTypedLetterUp(letter); };
    listenForTypedKeys(this, std::move(typed));
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    scheduleUpdate();
    applyPhoneSqueeze(this, background_);
    return true;
}

void Typing::buildScreen() {
    const qe::Size win = qe::Director::getInstance().getWinSize();
    background_ = qe::Sprite::create("bg.png");
    background_->setPosition(win.width / 2, win.height / 2);
    addChild(background_, 0);

    for (int i = 0; i < kTileCount; ++i) {
        auto* tile = qe::Sprite::create("tex_button.png");
        tile->setPosition(nextSpawnPoint());
        auto* label = qe::Label::createWithTTF(tileWords_[i], kFont, kTileFontSize);
        label->setColor(kInk);
        label->setPosition(tile->getContentSize().width / 2, kTileTextY);
        tile->addChild(label);
        addChild(tile, 0);
        tiles_[i] = tile;
        tileLabels_[i] = label;
    }

    std::array<qe::Sprite*, kHudCount> hud{};
    for (int i = 0; i < kHudCount; ++i) {
        hud[i] = qe::Sprite::create(kHud[i].image);
        hud[i]->setPosition(kHud[i].position);
        addChild(hud[i], kHudZ);
    }
    dangerGlow_ = hud[kDangerGlow];
    // Present from the start but invisible; loseHalf() fades it in.
    dangerGlow_->setOpacity(0);
    pauseButton_ = hud[kPauseButton];
    heartVideoButton_ = hud[kHeartVideoButton];
    coinPlusButton_ = hud[kCoinPlusButton];
    coinPlusButton_->setScale(kCoinPlusScale);

    for (int k = 0; k < kHeartHalves / 2; ++k) {
        auto* empty = qe::Sprite::create("heart_empty.png");
        empty->setPosition(kHeartX + kHeartPitch * static_cast<float>(k), kHeartY);
        addChild(empty, kHudZ);
    }
    // The order of the halves is the order of loss and refill: loseHalf() empties from the last
    // one, rewardHrt() fills from the first. Half 5, for example, is the second half of heart 2.
    for (int h = 0; h < kHeartHalves; ++h) {
        // Halves 2k and 2k + 1 lie on heart k.
        const int heart = h / 2;
        auto* half = qe::Sprite::create(kHalfImages[h % 2]);
        half->setPosition(kHeartX + kHeartPitch * static_cast<float>(heart), kHeartY);
        addChild(half, kHudZ);
        heartHalves_[h] = half;
    }

    scoreLabel_ = qe::Label::createWithTTF(scoreText(SCORE), kFont, kHudFontSize);
    scoreLabel_->setPosition(kScoreTextAt);
    hud[kScoreBox]->addChild(scoreLabel_);
    coinLabel_ = qe::Label::createWithTTF("", kFont, kHudFontSize);
    coinLabel_->setPosition(kCoinTextAt);
    hud[kCoinBox]->addChild(coinLabel_);
    wallet::show(coinLabel_);

    keyboard_.build(this, {.background = "keyboard_bg1.png", .backgroundPosition = {384, 58}});

    burst_ = qe::ParticleSystem::create("btn_particle.plist");
    // The burst is optional: if it could not be created the game runs without it, and
    // wordFinished() tests the pointer again.
    if (burst_) {
        burst_->stopSystem();
        addChild(burst_, kBurstZ);
    }
}

// Picks the pool from the count before this word and the fall time from the count after it. The
// tenth word (localWord 9) still comes from pool 0, but sets the fall time to the second stage's
// 18 s. launch() uses whatever the latest draw left, not a time kept per tile.
std::string Typing::drawWord() {
    const WordStage& stage = stageFor(localWord);
    int pool = stage.pool;
    if (stage.tailsPool >= 0 && (qe::arc4random() & 1) == 0) pool = stage.tailsPool;
    // The remainder runs from 0 to N - 1 and the + 1 turns it into a key: pool 0 gives 1 to 1291,
    // the range GalaxyWords::word() asserts.
    const int key =
        static_cast<int>(qe::arc4random() % static_cast<uint32_t>(kGalaxyPoolSizes[pool])) + 1;
    ++localWord;
    fallTime_ = stageFor(localWord).fallSeconds;
    return words_ ? words_->word(pool, key) : std::string();
}

// Steps to the next column before reading it and wraps after the last, so tiles placed one after
// another do not share a column.
qe::Vec2 Typing::nextSpawnPoint() {
    spawnSlot_ = (spawnSlot_ + 1) % kSpawnCount;
    return kSpawnPoints[spawnSlot_];
}

void Typing::update(float) {
    for (int i = 0; i < kTileCount; ++i) {
        qe::Sprite* tile = tiles_[i];
        if (tile->getPositionY() < kBottomLine) {
            // The opacity test comes first so that only a falling tile costs half a heart; a
            // typed-out tile below the line is just reused. When the last half goes, the loop
            // stops at once and leaves this tile where it is.
            if (tile->getOpacity() == kFalling && loseHalf()) {
                gameOver();
                return;
            }
            // Back at the top as a waiting tile; it falls again once the gate is open.
            recycle(i);
        } else if (!launchGate_ && tile->getPositionY() == kSpawnY &&
                   tile->getOpacity() == kWaiting) {
            launch(i);
        }
    }
}

void Typing::recycle(int i) {
    qe::Sprite* tile = tiles_[i];
    tileWords_[i] = drawWord();
    // Any leftover fall or shake must end before the tile is placed, or it would carry the tile
    // off the spawn height that update() looks for.
    tile->stopAllActions();
    tile->setLocalZOrder(0);
    tile->setOpacity(kWaiting);
    // wordFinished() shrinks the tile to 0, so its size has to be restored.
    tile->setScale(1);
    tile->setPosition(nextSpawnPoint());
    tileLabels_[i]->setString(tileWords_[i]);
    tileLabels_[i]->clearLetterStyles();
    // The word being typed may be the one that reached the bottom. Without this reset the next key
    // would be checked against the new word.
    if (targetTile_ == i) {
        targetTile_ = kNoTile;
        typedCount_ = 0;
    }
}

// Shutting the gate first means a single waiting tile is launched per spacing, even if several are
// ready in the same frame. The opacity changes before the delay ends, so update() does not launch
// this tile again while it still stands at the spawn height.
void Typing::launch(int i) {
    launchGate_ = true;
    tiles_[i]->setOpacity(kFalling);
    tiles_[i]->runAction(qe::Sequence::create(qe::DelayTime::create(kLaunchSpacing),
                                              qe::MoveBy::create(fallTime_, {0, -kFallDistance})));
    runAction(qe::Sequence::create(qe::DelayTime::create(kLaunchSpacing),
                                   qe::CallFunc::create([this] { launchGate_ = false; })));
}

// Empties the last half that is still visible and returns true when no heart is left. An empty
// half is one with scale 0.
bool Typing::loseHalf() {
    for (int h = kHeartHalves - 1; h >= 0; --h) {
        qe::Sprite* half = heartHalves_[h];
        if (half->getScale() == 0) continue;
        // A refill still growing this half would bring it back.
        half->stopAllActions();
        half->setScale(0);
        break;
    }
    // A second loss within the 3 s starts the glow afresh rather than running two fades at once.
    dangerGlow_->stopAllActions();
    dangerGlow_->setOpacity(0);
    dangerGlow_->runAction(qe::Repeat::create(
        qe::Sequence::create(qe::FadeIn::create(kGlowStep), qe::FadeOut::create(kGlowStep)),
        kGlowPulses));
    qe::AudioEngine::playEffect("danger.mp3");
    // Losses run from the last half to the first, so half 0 is the one that decides the game.
    return heartHalves_[0]->getScale() == 0;
}

int Typing::heartHalvesLeft() const {
    return static_cast<int>(std::count_if(heartHalves_.begin(), heartHalves_.end(),
                                          [](const qe::Sprite* h) { return h->getScale() != 0; }));
}

void Typing::gameOver() {
    // The end can be asked for by update() and by the screen registry; only the first request
    // counts.
    if (over_) return;
    over_ = true;
    holdOverlay(screen::kTypingGameOver);
    unscheduleUpdate();
    // The tiles freeze, but scoreLabel_ keeps its actions. A word finished just before the end can
    // therefore still add its point during the second before the popup reads SCORE.
    for (qe::Sprite* tile : tiles_) tile->stopAllActions();
    // A pause pressed moments earlier must not open over the ended game.
    unschedule(kPauseStepKey);
    setBackKeyEnabled(false);
    scheduleOnce(
        [this](float) {
            setBackKeyEnabled(true);
            auto* popup = LevelComplete::create();
            lc = popup;
            popup->setScale(1);
            addChild(popup, kPopupZ);
        },
        kGameOverDelay, kGameOverKey);
}

bool Typing::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    // Returning false leaves the touch unclaimed.
    if (overlayIsUp() || over_) return false;
    // Buttons are tried before letters, and the first one that accepts the touch ends the search.
    if (tryPauseButton() || tryHeartVideoButton() || tryCoinPlusButton()) return true;
    int letter = keyboard_.keyAt(location);
    if (letter != QwertyKeyboard::kNoKey) tryKey(letter);
    return true;
}

void Typing::tryKey(int letter) {
    // One key at a time: while a key is held, another letter is dropped, not queued.
    if (keyboard_.pressedKey() == QwertyKeyboard::kNoKey) pressKey(letter);
}

void Typing::onTypedLetter(int letter) {
    // A finger already on the keyboard holds its key; the typed key waits like a second one.
    if (overlayIsUp() || over_ || qe::Director::getInstance().getEventDispatcher().isTouching())
        return;
    tryKey(letter);
}

void Typing::onTypedLetterUp(int letter) {
    // Only the key that is shown as pressed may be let go, and not while a finger is down, since
    // that finger's own end releases it.
    if (keyboard_.pressedKey() == letter &&
        !qe::Director::getInstance().getEventDispatcher().isTouching())
        keyboard_.release();
}

void Typing::onTouchMoved(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
}

void Typing::onTouchEnded(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    keyboard_.release();
}

bool Typing::tryPauseButton() {
    if (!pauseButton_->getBoundingBox().containsPoint(location) ||
        pauseButton_->getNumberOfRunningActions() != 0)
        return false;
    clickedSound();
    PressDef press = defaultPressDef();
    press.restScale = qe::Vec2(1, 1);
    press.rearmDelay = kPauseDelay;
    press.afterPress = [this] {
        // Scheduled under a key on the layer rather than called directly, so that gameOver() can
        // still cancel it.
        scheduleOnce([this](float) { openPause(); }, kPauseDelay, kPauseStepKey);
    };
    playPress(pauseButton_, press);
    return true;
}

// Accepts a touch only when the last half is empty. Halves are lost from the end, so this one test
// tells whether anything is missing.
bool Typing::tryHeartVideoButton() {
    if (!heartVideoButton_->getBoundingBox().containsPoint(location) ||
        !isArmed(heartVideoButton_) || heartHalves_[kHeartHalves - 1]->getScale() != 0)
        return false;
    clickedSound();
    PressDef press = defaultPressDef();
    press.restScale = qe::Vec2(1, 1);
    playPress(heartVideoButton_, press);
    RewardedVideoRequest request;
    request.onReward = [this] { rewardHrt(); };
    request.pollKey = kRewardKey;
    // Pause only after the request was accepted; a refused one would bring no video whose end
    // could resume the game.
    if (requestRewardedVideo(this, std::move(request))) {
        // The tiles stand still while the video plays; the bridge resumes at its end.
        qe::Director::getInstance().pause();
    }
    return true;
}

bool Typing::tryCoinPlusButton() {
    if (!coinPlusButton_->getBoundingBox().containsPoint(location) || !isArmed(coinPlusButton_))
        return false;
    clickedSound();
    // Up from the press on; the shop itself opens once the press has played.
    holdOverlay(screen::kShop);
    // The wait is set up before the shop opens; once it closes, hintUpdate() shows the new coin
    // balance.
    waitForOverlay(screen::kShop, this, kHintUpdateKey, [this] { hintUpdate(); });
    PressDef press = defaultPressDef();
    press.squeeze = kCoinPlusPulse;
    press.restScale = qe::Vec2(kCoinPlusScale, kCoinPlusScale);
    press.afterPress = [this] { openShop(); };
    playPress(coinPlusButton_, press);
    return true;
}

void Typing::pressKey(int letter) {
    keyboard_.press(letter);
    // With no tile chosen the letter picks one; otherwise it must be the next letter of the chosen
    // word.
    if (targetTile_ == kNoTile)
        chooseTarget(letter);
    else
        typeLetter(letter);
}

// Looks through the tiles from lowest to highest, so of two words with the same first letter the
// one nearer the bottom is taken. Letter 2 stands for 'c'. If nothing fits, the player gets a buzz
// and a sound but loses no heart.
void Typing::chooseTarget(int letter) {
    std::stable_sort(byHeight_.begin(), byHeight_.end(), [this](int a, int b) {
        return tiles_[a]->getPositionY() < tiles_[b]->getPositionY();
    });
    const char wanted = static_cast<char>('a' + letter);
    for (int i : byHeight_) {
        qe::Sprite* tile = tiles_[i];
        // NOTE: only a falling tile: one that is bursting still shows its word for 0.2 s.
        if (tile->getOpacity() != kFalling || tile->getPositionY() >= kTopLine ||
            tileWords_[i].empty() || tileWords_[i][0] != wanted)
            continue;
        targetTile_ = i;
        // Lifts the chosen tile over its neighbours until recycle() puts it back to 0.
        tile->setLocalZOrder(1);
        tileLabels_[i]->setLetterColor(0, kTypedInk);
        // The first letter is already counted here, and completion is tested only in typeLetter().
        // A one-letter word could never be finished, hence the minimum length of two.
        typedCount_ = 1;
        return;
    }
    qe::Device::vibrate(kVibrate);
    qe::AudioEngine::playEffect("wrong.mp3");
}

void Typing::typeLetter(int letter) {
    const std::string& word = tileWords_[targetTile_];
    const auto at = static_cast<size_t>(typedCount_);
    // For "cat", typedCount_ is 1 after the 'c'; 'a' makes it 2, and 't' makes it 3, the word's
    // length, which finishes it. A wrong letter leaves the count as it was, so the player goes on
    // from the same place.
    if (at < word.size() && word[at] == static_cast<char>('a' + letter)) {
        tileLabels_[targetTile_]->setLetterColor(typedCount_, kTypedInk);
        if (++typedCount_ == static_cast<int>(word.size())) wordFinished(targetTile_);
        return;
    }
    qe::Device::vibrate(kVibrate);
    // The shake uses relative moves, so it runs beside the fall without undoing it.
    tiles_[targetTile_]->runAction(
        qe::Repeat::create(qe::Sequence::create(qe::MoveBy::create(kShakeStep, {-kShake, 0}),
                                                qe::MoveBy::create(2 * kShakeStep, {2 * kShake, 0}),
                                                qe::MoveBy::create(kShakeStep, {-kShake, 0})),
                           kShakes));
    qe::AudioEngine::playEffect("wrong.mp3");
}

void Typing::wordFinished(int i) {
    qe::Sprite* tile = tiles_[i];
    // Ends the fall and any shake, so the tile bursts where it stands.
    tile->stopAllActions();
    if (burst_) {
        burst_->setPosition(tile->getPosition());
        burst_->resetSystem();
    }
    qe::AudioEngine::playEffect("particleSound.mp3");
    // From here update() takes no heart for this tile and chooseTarget() passes over it.
    tile->setOpacity(kTypedOut);
    // After 0.15 + 0.05 = 0.2 s the tile moves to y 0. That has to lie below kBottomLine, as this
    // is how update() comes to recycle it.
    tile->runAction(qe::Sequence::create(qe::DelayTime::create(kBurstHold),
                                         qe::ScaleTo::create(kShrink, 0),
                                         qe::Place::create({0, 0})));
    // The point runs on the score label because recycle() stops the tile's actions, which would
    // lose a point still waiting there.
    scoreLabel_->runAction(
        qe::Sequence::create(qe::DelayTime::create(kPointDelay), qe::CallFunc::create([this] {
                                 ++SCORE;
                                 scoreLabel_->setString(scoreText(SCORE));
                             })));
    auto& store = qe::UserDefault::getInstance();
    // Counts finished words across games, starting from the stored number, unlike SCORE, which
    // each game resets.
    store.setIntegerForKey("globleWord", store.getIntegerForKey("globleWord") + 1);
    targetTile_ = kNoTile;
    typedCount_ = 0;
}

void Typing::onBackKey() {
    // NOTE: over_ as well: the popup's play-again builds the next game (which clears
    // the overlay flag) while this key press is still being delivered.
    if (overlayIsUp() || over_) return;
    qe::Device::vibrate(kVibrate);
    // Stays off until the pause closes and updatePwr() turns it on again. If the game ends first,
    // the delayed step in gameOver() does so.
    setBackKeyEnabled(false);
    scheduleOnce([this](float) { openPause(); }, kPauseDelay, kPauseStepKey);
}

void Typing::openPause() {
    // Tested again because the game may have ended between the press and this step.
    if (over_) return;
    OverlayDef pause = defaultOverlayDef();
    pause.owner = this;
    pause.pollKey = kUpdatePwrKey;
    pause.onClosed = [this] { updatePwr(); };
    openOverlay(screen::kPause, std::move(pause));
}

void Typing::openShop() {
    if (over_) return;
    openOverlay(screen::kShop, defaultOverlayDef());
}

void Typing::updatePwr() {
    // isTypingPop asks for the way back to the scene below. It is cleared afterwards so that the
    // next closed pause does not leave the game as well.
    if (isTypingPop) {
        releaseOverlay(screen::kTyping);
        qe::Director::getInstance().popScene();
    }
    isTypingPop = false;
    setBackKeyEnabled(true);
    wallet::show(coinLabel_);
}

void Typing::hintUpdate() {
    wallet::show(coinLabel_);
}

void Typing::rewardHrt() {
    // Nothing to refill if the last half is already there, the same test that let the button be
    // pressed.
    if (heartHalves_[kHeartHalves - 1]->getScale() != 0) return;
    qe::AudioEngine::playEffect("heart_fill_long.mp3");
    // Halves fill one after another: half 3 waits 0.3 s and is full at 0.4 s. Those not yet lost
    // scale from 1 to 1 and do not change.
    for (int h = 0; h < kHeartHalves; ++h) {
        heartHalves_[h]->runAction(
            qe::Sequence::create(qe::DelayTime::create(kRefillStagger * static_cast<float>(h)),
                                 qe::ScaleTo::create(kRefillStep, 1)));
    }
}

void Typing::clickedSound() {
    // Qualified so that it reaches the shared function and not this method again.
    qm::clickedSound();
}

void Typing::setBackKeyEnabled(bool on) {
    // Needs the listener that init() stores in backKey_, so it must not be called before that.
    backKey_->enabled = on;
}

void registerTyping() {
    qe::ScreenEntry entry;
    // push keeps the current scene underneath for popScene() to return to, while open puts the new
    // game in its place.
    entry.push = [] {
        holdOverlay(screen::kTyping);
        qe::Director::getInstance().pushScene(Typing::createScene());
    };
    entry.open = qe::replaceWith(&Typing::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kTyping, std::move(entry));
}

}  // namespace qm
