/*
 * Runs one level of a letter-wheel game, from building its scene to leaving it. build() puts the
 * HUD, wheel and board into the layer and keeps touch and back key off until the start lock ends.
 * A new touch is offered to the wheel, then the buttons, then the board's words; lifting the
 * finger after a trace leads to funLogic(), where a word completed by a hint arrives too. Once the
 * board is complete, completeLevel() records progress and coins and creates the popup object whose
 * exit is leaveLevel(). The touch and back-key handlers do nothing while an overlay or the rate-us
 * popup is up.
 */
#include "games/wheel/WheelPlay.h"

#include <cassert>
#include <cstdio>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "games/wheel/FreeCoinsPopup.h"
#include "games/wheel/WheelBoard.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/Wallet.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {

namespace {

constexpr qe::Vec2 kCentre{384, 512};
// The board's effects share this z; the level-end ones come later and so draw over them.
constexpr int kEffectZ = 500;
constexpr const char* kFullEffect = "full_particle.plist";
constexpr const char* kLevelEffect = "particle_lvl_com_circle.plist";
constexpr qe::Vec2 kLevelEffectPosition{384, 800};
// Between the level-end popup's blocker (50) and its banner (60), so these particles cover the
// board but stay behind the banner.
constexpr int kLevelEffectZ = 55;
constexpr float kOverlaySlideSeconds = 0.5f;

constexpr int kPraiseImages = 8;
constexpr const char* kPraiseFormat = "w_appreciate_%d.png";
constexpr float kPraiseGrowSeconds = 0.3f;
constexpr float kPraiseShowSeconds = 0.5f;
constexpr float kPraiseFadeSeconds = 0.2f;
// The wrong-word shake: degrees, 0.1 s per step.
constexpr float kShakeSteps[] = {5, 0, -5, 0, 5, 0, -5, 0};
constexpr float kShakeStepSeconds = 0.1f;
constexpr float kCalmSeconds = 0.2f;
// A press factor below 1 shrinks the button, one above 1 makes it grow.
constexpr float kHintSqueeze = 0.9f;
constexpr float kCounterGrow = 1.1f;
// Buttons that open the shop come back this long after the press began (seconds).
constexpr float kShopButtonBackSeconds = 1.0f;
// The free video's coin rises from the middle and lands as its sound plays.
constexpr float kFreeCoinsSoundDelay = 2.1f;

// Lets a caller avoid starting a second sequence on a node that is still running one.
bool isStill(const qe::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

// The format must take exactly one int. A result longer than 63 characters is cut off.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

WheelPlayDef defaultWheelPlayDef() {
    return {};
}

// Constructor and destructor are defaulted here, where WheelLevelComplete is a complete type,
// because destroying levelComplete_ needs its full definition.
WheelPlay::WheelPlay() = default;
WheelPlay::~WheelPlay() = default;

// The board is kept by pointer, so it has to outlive this object. The order of the steps matters:
// the definition bubble and the shortcuts read sprites that hud_.build() creates, and the timers
// at the end switch on listeners that listen() adds.
void WheelPlay::build(qe::Layer* layer, WheelPlayDef def, WheelBoard& board, std::string option) {
    assert(layer && def.level && def.progressKeyFormat && def.gameFlag && def.endScreen &&
           def.levelListScreen && def.nextLevel && def.rewards && "a wheel game needs its Def");
    layer_ = layer;
    def_ = std::move(def);
    board_ = &board;

    // A fresh level has nothing over it, whatever the screen before it left up.
    releaseOverlay(screen::kPause);
    // Clearing comes before setting, so a flag left up by another game goes down while this game's
    // own stays up. isRateUsPopup has to be cleared too: left true, it would make the touch
    // handlers ignore all input.
    isWordConnect = isWordCross = isWordSearch = isWordBattle = isTyping = isRateUsPopup = false;
    *def_.gameFlag = true;

    hud_.build(layer_, def_.hud);
    wheel_.build(layer_, std::move(option), def_.wheel);
    board_->build(*this);
    DefinitionBubbleDef definition = defaultDefinitionBubbleDef();
    // The lower edge of the top band, in world coordinates, is the limit for the bubble; it can be
    // read only after the HUD is built.
    definition.ceiling = hud_.part(HudPart::TopBand)->getWorldBoundingBox().minY();
    definition_.attach(layer_, kDefinitionZ, std::move(definition));
    buildEffects();
    WheelShortcuts::Def shortcuts;
    shortcuts.layer = layer_;
    shortcuts.spin = hud_.part(HudPart::SpinShortcut);
    shortcuts.typing = hud_.part(HudPart::TypingShortcut);
    shortcuts.waitForOverlay = [this](const std::string& name) { waitForOverlay(name); };
    shortcuts_.init(std::move(shortcuts));
    listen();
    // Both listeners were added disabled. These timers share one delay, so touch and back key come
    // on together.
    layer_->scheduleOnce([this](float) { setTouchOn(); }, kStartLockSeconds, "setTouchOn");
    layer_->scheduleOnce([this](float) { keyPadEnable(); }, kStartLockSeconds, "keyPadEnable");
}

// Both systems are stopped right after creation and wait in the layer. fullEffect_ is restarted by
// a timer of completeLevel(), levelEffect_ when the level-end popup opens.
void WheelPlay::buildEffects() {
    fullEffect_ = qe::ParticleSystem::create(kFullEffect);
    fullEffect_->setPosition(kCentre);
    fullEffect_->stopSystem();
    layer_->addChild(fullEffect_, kEffectZ);
    levelEffect_ = qe::ParticleSystem::create(kLevelEffect);
    levelEffect_->setPosition(kLevelEffectPosition);
    levelEffect_->stopSystem();
    layer_->addChild(levelEffect_, kLevelEffectZ);
}

// Touch points are converted to the layer's coordinates before a handler sees them, since the
// buttons' bounding boxes are in that space. Both listeners start disabled, and the kept handles
// touch_ and keys_ are what the setters switch later.
void WheelPlay::listen() {
    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        return onTouchBegan(layer_->convertToNodeSpace(t->getLocation()));
    };
    touch.onTouchMoved = [this](qe::Touch* t) {
        onTouchMoved(layer_->convertToNodeSpace(t->getLocation()));
    };
    touch.onTouchEnded = [this](qe::Touch* t) {
        onTouchEnded(layer_->convertToNodeSpace(t->getLocation()));
    };
    // A cancelled touch (another finger, a typed trace's Esc) leaves nothing traced.
    touch.onTouchCancelled = [this](qe::Touch*) { wheel_.reset(); };
    touch.enabled = false;
    touch_ = layer_->addTouchListener(std::move(touch));
    typing_.attach(layer_, wheel_);
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    keys.enabled = false;
    keys_ = layer_->addKeyListener(std::move(keys));
}

// --- touches and the back key --------------------------------------------------------------

void WheelPlay::setTouchOn() {
    // The level grid switches the touch system off while it leaves for this scene.
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    setTouchEnabled(true);
}

void WheelPlay::keyPadEnable() {
    setBackKeyEnabled(true);
}

// Switches this screen's listener alone, whereas setTouchOn() also enables the whole event
// dispatcher. Valid only after listen() has set touch_.
void WheelPlay::setTouchEnabled(bool on) {
    touch_->enabled = on;
}

void WheelPlay::setBackKeyEnabled(bool on) {
    keys_->enabled = on;
}

void WheelPlay::generateRand() {
    wheel_.generateRand();
}

// Claims every touch by returning true, even one that does nothing. The wheel comes first, then
// the buttons, and a word's definition shows only if neither took the touch.
bool WheelPlay::onTouchBegan(qe::Vec2 point) {
    location = point;
    if (isRateUsPopup || overlayIsUp()) return true;
    if (wheel_.touchDown(point) || pressButton(point)) return true;
    // The bubble is attached with a ceiling in world coordinates, so the point is converted back
    // to world space for it.
    if (std::optional<std::string> word = board_->wordAt(point))
        definition_.show(*word, layer_->convertToWorldSpace(point));
    return true;
}

void WheelPlay::onTouchMoved(qe::Vec2 point) {
    location = point;
    if (isRateUsPopup || overlayIsUp()) return;
    wheel_.touchMoved(point);
}

void WheelPlay::onTouchEnded(qe::Vec2 point) {
    location = point;
    // Without a trace there is no word to check, so lifting the finger from a button ends here.
    if (isRateUsPopup || overlayIsUp() || !wheel_.isTracing()) return;
    // The word is checked before reset() drops the trace.
    funLogic();
    wheel_.reset();
}

void WheelPlay::onBackKey() {
    if (overlayIsUp() || isRateUsPopup) return;
    // Stores the episode in the game's global before the pause opens; a game without such a global
    // leaves the pointer null.
    if (def_.episodeGlobal) *def_.episodeGlobal = def_.episode;
    openPause();
}

void WheelPlay::openPause() {
    OverlayDef pause;
    pause.owner = layer_;
    pause.onClosed = [this] { hintUpdate(); };
    openOverlay(screen::kPause, std::move(pause));
}

// The qm:: prefix is needed: inside the class the plain name finds this method, not the free
// function it forwards to. The typing overlay waits under a key and callback of its own.
void WheelPlay::waitForOverlay(const std::string& name) {
    if (name == screen::kTyping)
        qm::waitForOverlay(name, layer_, "hintUpdateTyping", [this] { hintUpdateTyping(); });
    else
        qm::waitForOverlay(name, layer_, "hintUpdate", [this] { hintUpdate(); });
}

void WheelPlay::hintUpdate() {
    refreshCoins();
}

void WheelPlay::hintUpdateTyping() {
    refreshCoins();
}

void WheelPlay::refreshCoins() {
    hud_.refreshCoins();
}

// --- the play's buttons ---------------------------------------------------------------------

bool WheelPlay::pressButton(qe::Vec2 point) {
    // A part that was not built is null and counts as not hit.
    auto hit = [&](HudPart which) {
        qe::Sprite* part = hud_.part(which);
        return part && part->getBoundingBox().containsPoint(point);
    };
    // A button whose press is still being dealt with is not armed, so a touch on it passes on to
    // the later tests. The free-coins button is set to kBusy and back to kArmed for this.
    auto armedHit = [&](HudPart which) { return hit(which) && isArmed(hud_.part(which)); };
    if (hit(HudPart::Pause)) {
        pressPause();
        return true;
    }
    if (shortcuts_.press(point)) return true;
    if (wheel_.hitsShuffle(point)) {
        pressShuffle();
    } else if (armedHit(HudPart::FreeCoins)) {
        pressFreeCoins();
    } else if (armedHit(HudPart::CoinCounter)) {
        clickedSound();
        openShopFrom(hud_.part(HudPart::CoinCounter), kCounterGrow);
    } else if (armedHit(HudPart::Hint)) {
        pressHint();
    } else {
        // The board's answer goes back to onTouchBegan(), which looks for a word to define only
        // when it is false.
        return board_->press(point);
    }
    return true;
}

void WheelPlay::pressPause() {
    clickedSound();
    pulse(hud_.part(HudPart::Pause), plainPulseDef());
    openPause();
}

void WheelPlay::pressShuffle() {
    clickedSound();
    // Touches stay off while the letters are shuffled, so no trace can start; the timer turns them
    // on again.
    setTouchEnabled(false);
    layer_->scheduleOnce([this](float) { setTouchOn(); }, LetterWheel::kShuffleLockSeconds,
                         "setTouchOn");
    wheel_.shuffle();
}

void WheelPlay::pressFreeCoins() {
    clickedSound();
    qe::Sprite* freeCoins = hud_.part(HudPart::FreeCoins);
    // Busy until its popup is answered.
    freeCoins->setOpacity(kBusy);
    pulse(freeCoins, plainPulseDef());
    funHintPopup();
}

// Ends in one of three ways: nothing on a complete board, the shop when the wallet cannot pay
// hintCost, or a paid and revealed letter. The test for a complete board has to come before
// spend().
void WheelPlay::pressHint() {
    // Nothing left to show: the hint costs nothing.
    if (board_->isComplete()) return;
    qe::Sprite* hint = hud_.part(HudPart::Hint);
    if (!wallet::spend(def_.hintCost)) {
        clickedSound();
        openShopFrom(hint, kHintSqueeze);
        return;
    }
    qe::AudioEngine::playEffect("letter.mp3");
    playPress(hint);
    refreshCoins();
    // A word comes back only when the letter completed one. It is then put in place of a traced
    // word and sent through funLogic(), so praise and level end follow the same path as for a
    // trace.
    if (std::optional<std::string> completed = board_->revealLetter()) {
        wheel_.setTypedWord(std::move(*completed));
        funLogic();
    }
}

// The hold and the wait are set up at once, but the shop opens only in afterPress, when the
// button's animation has played.
void WheelPlay::openShopFrom(qe::Sprite* button, float squeeze) {
    holdOverlay(screen::kShop);
    waitForOverlay(screen::kShop);
    PressDef press = defaultPressDef();
    press.squeeze = squeeze;
    // The delay counts from the end of the two press steps, so they are subtracted to bring the
    // button back 1 s after the press began. With steps of 0.1 s it would be 1.0 - 0.2 = 0.8 s.
    press.rearmDelay = kShopButtonBackSeconds - 2 * press.stepSeconds;
    press.afterPress = [] {
        OverlayDef shop;
        shop.way = OverlayWay::Layer;
        shop.slideSeconds = kOverlaySlideSeconds;
        openOverlay(screen::kShop, std::move(shop));
    };
    playPress(button, std::move(press));
}

// --- the word check ---------------------------------------------------------------------------

void WheelPlay::funLogic() {
    // Words arriving after the last one are ignored, so completeLevel() is not started a second
    // time from here.
    if (board_->isComplete()) return;
    const WheelBoard::Spelled spelled = board_->check(wheel_.typedWord());
    // A bonus word stops here: no praise, no shake, and the typed word is not cleared by this
    // method.
    if (spelled == WheelBoard::Spelled::Bonus) return;
    if (spelled == WheelBoard::Spelled::Found) praise();
    // Asked again because check() may just have filled in the last word. The return skips
    // preparing the wheel for another word.
    if (board_->isComplete()) {
        completeLevel();
        return;
    }
    wheel_.clearTypedWord();
    generateRand();
    if (spelled == WheelBoard::Spelled::Wrong)
        answerWrong();
    else
        calmLetters();
}

void WheelPlay::praise() {
    qe::AudioEngine::playEffect("tap_dumbbell.mp3");
    qe::Sprite* praise = hud_.part(HudPart::Praise);
    // The remainder is 0 to 7, which matches the eight images numbered from 0.
    praise->setTexture(
        formatted(kPraiseFormat, static_cast<int>(qe::arc4random() % kPraiseImages)));
    // The picture has already changed, but a running sequence is not restarted: a second word
    // found quickly shows its picture for the rest of the first one's time.
    if (!isStill(praise)) return;
    // The instant fade-in undoes the fade-out of the previous run. Then 0.3 s growing, 0.5 s
    // standing and 0.2 s fading make 1 s, and the final zero scale leaves the sprite ready to grow
    // again.
    praise->runAction(
        qe::Sequence::create(qe::FadeIn::create(0), scaleToStandard(kPraiseGrowSeconds),
                             qe::DelayTime::create(kPraiseShowSeconds),
                             qe::FadeOut::create(kPraiseFadeSeconds), qe::ScaleTo::create(0, 0)));
}

// Each letter turns through eight absolute angles in 0.8 s, ending at 0, so it finishes upright.
// The instant fade-in then restores full opacity, and the shortcuts are told of the miss last.
void WheelPlay::answerWrong() {
    for (qe::Sprite* letter : wheel_.letters()) {
        qe::AudioEngine::playEffect("wrong_item.mp3");
        std::vector<qe::FiniteTimeAction*> shake;
        for (float degrees : kShakeSteps)
            shake.push_back(qe::RotateTo::create(kShakeStepSeconds, degrees));
        shake.push_back(qe::FadeIn::create(0));
        shake.push_back(qe::DelayTime::create(kCalmSeconds));
        letter->runAction(qe::Sequence::create(shake));
    }
    shortcuts_.wrongWord();
}

// Reached by results other than Wrong and Bonus while the board is unfinished. The letters go back
// to z 0 and to full opacity after 0.2 s.
void WheelPlay::calmLetters() {
    for (qe::Sprite* letter : wheel_.letters()) {
        letter->setLocalZOrder(0);
        letter->runAction(qe::Sequence::create(qe::DelayTime::create(kCalmSeconds),
                                               qe::FadeIn::create(0),
                                               qe::DelayTime::create(kCalmSeconds)));
    }
}

// --- the level end ------------------------------------------------------------------------------

void WheelPlay::completeLevel() {
    // A reference, so ++level moves the game's own counter and end.counter below reads the
    // advanced value.
    int& level = *def_.level;
    // The level's coins are the player's with the progress: one transaction, paid at the
    // popup's way out or, after a kill, at the next launch.
    wallet::promise(baseReward(*def_.rewards, board_->wordCount()), [&] {
        // The counter stops at levelCount. With 20 levels, finishing at 19 makes it 20 and
        // leaveLevel() opens the end screen; finishing at 20 changes nothing.
        if (level >= def_.levelCount) return;
        ++level;
        const std::string key = formatted(def_.progressKeyFormat, def_.episode);
        qe::UserDefault& store = qe::UserDefault::getInstance();
        // Only a higher value is stored, so replaying an earlier level keeps the progress: with 12
        // saved, reaching 5 again leaves 12.
        if (store.getIntegerForKey(key) < level) store.setIntegerForKey(key, level);
    });
    setTouchEnabled(false);
    WheelLevelCompleteDef end;
    end.rewards = def_.rewards;
    // Same table and same word count as in the promise above, so the popup's base reward equals
    // the promised sum.
    end.answers = board_->wordCount();
    end.counter = level;
    end.effect = levelEffect_;
    end.setTouchEnabled = [this](bool on) { setTouchEnabled(on); };
    end.setBackKeyEnabled = [this](bool on) { setBackKeyEnabled(on); };
    end.refreshCoins = [this] { refreshCoins(); };
    end.leave = [this] { leaveLevel(); };
    // Created now but opened later by the lvlComFun timer.
    levelComplete_ = std::make_unique<WheelLevelComplete>(layer_, std::move(end));
    layer_->scheduleOnce(
        [this](float) {
            fullEffect_->resetSystem();
            qe::AudioEngine::playEffect("lvl_com.mp3");
        },
        kLevelEffectsDelay, "levelEffects");
    layer_->scheduleOnce([this](float) { lvlComFun(); }, kLevelCompleteDelay, "lvlComFun");
}

void WheelPlay::lvlComFun() {
    if (levelComplete_) levelComplete_->lvlComFun();
}

void WheelPlay::sceneReplaceFun() {
    if (levelComplete_) levelComplete_->sceneReplaceFun();
}

void WheelPlay::leaveLevel() {
    // The counter has already been advanced here, so reaching levelCount means the last level is
    // done.
    if (*def_.level >= def_.levelCount) {
        openScreen(def_.endScreen);
    } else if (qe::Scene* next = def_.nextLevel()) {
        qe::Director::getInstance().replaceScene(next);
    } else {
        // The next level cannot be played (logged): back to the level list.
        openScreen(def_.levelListScreen);
    }
}

// --- free coins ---------------------------------------------------------------------------------

void WheelPlay::funHintPopup() {
    // The pointer doubles as the sign that a popup is open; dismissFreeCoins() clears it.
    if (freeCoinsPopup_) return;
    FreeCoinsPopup::Def def;
    def.onWatch = [this] { ResumeBtnClicked(); };
    def.onClose = [this] { cancleBtnClicked(); };
    freeCoinsPopup_ = FreeCoinsPopup::create(std::move(def));
    layer_->addChild(freeCoinsPopup_, FreeCoinsPopup::kZOrder);
    setBackKeyEnabled(false);
}

void WheelPlay::ResumeBtnClicked() {
    if (!freeCoinsPopup_) return;
    // The popup closes before the video is asked for. If a request starts, the button stays busy
    // until getReward() runs with either outcome.
    dismissFreeCoins();
    RewardedVideoRequest request;
    request.pollKey = "getReward";
    request.onReward = [this] { getReward(true); };
    request.onNoReward = [this] { getReward(false); };
    // Without a video the button is offered again, not left busy for the whole level.
    if (!requestRewardedVideo(layer_, std::move(request)))
        hud_.part(HudPart::FreeCoins)->setOpacity(kArmed);
}

void WheelPlay::getReward(bool watched) {
    hud_.part(HudPart::FreeCoins)->setOpacity(kArmed);
    if (!watched) return;
    // The coins are in the wallet before the flight starts; the counter on screen follows only
    // when the coin lands.
    wallet::add(def_.freeCoins);
    CoinFlightDef flight;
    flight.start = kCentre;
    flight.target = hud_.part(HudPart::CoinCounter)->getPosition();
    flight.returnToStart = true;
    flight.soundDelay = kFreeCoinsSoundDelay;
    flight.onLanded = [this] { refreshCoins(); };
    playCoinFlight(hud_.part(HudPart::FlyingCoin), layer_, std::move(flight));
}

void WheelPlay::cancleBtnClicked() {
    if (!freeCoinsPopup_) return;
    dismissFreeCoins();
    setTouchEnabled(true);
    hud_.part(HudPart::FreeCoins)->setOpacity(kArmed);
}

// Both callers have checked that the popup exists. Clearing the pointer lets the button open a new
// one, and the back key switched off by funHintPopup() works again.
void WheelPlay::dismissFreeCoins() {
    clickedSound();
    freeCoinsPopup_->dismiss();
    freeCoinsPopup_ = nullptr;
    setBackKeyEnabled(true);
}

}  // namespace qm
