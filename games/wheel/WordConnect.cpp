#include "games/wheel/WordConnect.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "games/wheel/BonusJarPopup.h"
#include "games/wheel/FreeCoinsPopup.h"
#include "games/wheel/WheelLevelComplete.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/ScreenLinks.h"
#include "kit/globals.h"
#include "services/RewardedVideo.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";
constexpr const char* kCoinKey = "globleCoin";
constexpr const char* kExtraWordKey = "globleExtraWord";
constexpr const char* kExtraWordBaseKey = "globleExtraWordBase";
constexpr const char* kProgressKeyFormat = "globleLevelWordConnect_%d";
constexpr const char* kPauseScreen = "PauseGame";
constexpr const char* kShopScreen = "ShopScreen";
constexpr float kOverlaySlideSeconds = 0.5f;

constexpr qe::Vec2 kCentre{384, 512};
constexpr float kBonusLetterSize = 55;
constexpr int kBonusZ = 100;
constexpr const char* kFullEffect = "full_particle.plist";
constexpr const char* kLevelEffect = "particle_lvl_com_circle.plist";
constexpr qe::Vec2 kLevelEffectPosition{384, 800};
constexpr int kLevelEffectZ = 55;
constexpr int kEffectZ = AnswerBoard::kEffectZ;

constexpr int kPraiseImages = 8;
constexpr const char* kPraiseFormat = "w_appreciate_%d.png";
constexpr float kPraiseGrowSeconds = 0.3f;
constexpr float kPraiseShowSeconds = 0.5f;
constexpr float kPraiseFadeSeconds = 0.2f;
// A bonus word flies from the preview into the jar.
constexpr float kBonusShowDelay = 0.3f;
constexpr float kBonusGrow = 2;
constexpr float kBonusGrowSeconds = 0.5f;
constexpr float kBonusPause = 0.2f;
constexpr float kBonusFlySeconds = 0.5f;
constexpr float kBonusFlyScale = 0.5f;
constexpr float kBonusVanishSeconds = 0.3f;
constexpr float kJarNodDelay = 2.0f;
constexpr float kJarNodPeak = 1.1f;
constexpr float kJarNodSeconds = 0.3f;
// The wrong-word shake: degrees, 0.1 s per step.
constexpr float kShakeSteps[] = {5, 0, -5, 0, 5, 0, -5, 0};
constexpr float kShakeStepSeconds = 0.1f;
constexpr float kCalmSeconds = 0.2f;
constexpr float kPressSqueeze = 0.9f;
constexpr float kPressStepSeconds = 0.2f;
constexpr float kCounterGrow = 1.1f;
// Buttons that open the shop come back 1.0 s after the press.
constexpr float kShopButtonRearm = 1.0f - 2 * kPressStepSeconds;

qe::Vec2 standardScale() {
    return {1, Scale_XY};
}

qe::ScaleTo* scaleToStandard(float seconds, float factor = 1) {
    return qe::ScaleTo::create(seconds, factor, factor * Scale_XY);
}

bool isStill(const qe::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

void pulse(qe::Node* node) {
    node->runAction(qe::Sequence::create(scaleToStandard(kPressStepSeconds, kPressSqueeze),
                                         scaleToStandard(kPressStepSeconds)));
}

std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int storedInt(const char* key) {
    return qe::UserDefault::getInstance().getIntegerForKey(key);
}

void storeInt(const char* key, int value) {
    qe::UserDefault::getInstance().setIntegerForKey(key, value);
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
    level_ = std::move(*loaded.value);

    isPushScene = 0;
    isWordConnect = true;
    isTyping = isWordBattle = isWordCross = isWordSearch = isRateUsPopup = false;
    episode_ = whichLevel;
    levelIndex_ = whichSubLevel;

    hud_.build(this, {"Level " + std::to_string(levelIndex_ + 1),
                      "Episode - " + std::to_string(episode_ + 1), true});
    for (const std::string& word : level_.bonusWords) {
        qe::Label* label = qe::Label::createWithTTF(word, kFont, kBonusLetterSize);
        label->setColor(qe::Color3B::kRed);
        label->setPosition(kCentre);
        label->setScale(standardScale().x, standardScale().y);
        label->setOpacity(0);
        addChild(label, kBonusZ);
        bonusLabels_.push_back(label);
    }
    wheel_.build(this, level_.option, wordConnectWheelDef());
    board_.build(this, level_.answers);
    buildEffects();
    found_.assign(level_.answers.size(), false);
    WheelShortcuts::Def shortcuts;
    shortcuts.layer = this;
    shortcuts.spin = hud_.part(HudPart::SpinShortcut);
    shortcuts.typing = hud_.part(HudPart::TypingShortcut);
    shortcuts.waitForOverlay = [this] { waitForOverlay(); };
    shortcuts.waitForTyping = [this] {
        schedule([this](float) { hintUpdateTyping(); }, 0, "hintUpdateTyping");
    };
    shortcuts_.init(std::move(shortcuts));

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) {
        return onTouchBegan(convertToNodeSpace(t->getLocation()));
    };
    touch.onTouchMoved = [this](qe::Touch* t) {
        onTouchMoved(convertToNodeSpace(t->getLocation()));
    };
    touch.onTouchEnded = [this](qe::Touch* t) {
        onTouchEnded(convertToNodeSpace(t->getLocation()));
    };
    touch.enabled = false;
    touch_ = addTouchListener(std::move(touch));
    qe::EventListenerKeyboard keys;
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key == qe::KeyCode::Back) onBackKey();
    };
    keys.enabled = false;
    keys_ = addKeyListener(std::move(keys));
    scheduleOnce([this](float) { setTouchOn(); }, kStartLockSeconds, "setTouchOn");
    scheduleOnce([this](float) { keyPadEnable(); }, kStartLockSeconds, "keyPadEnable");
    return true;
}

void WordConnect::buildEffects() {
    fullEffect_ = qe::ParticleSystem::create(kFullEffect);
    fullEffect_->setPosition(kCentre);
    fullEffect_->stopSystem();
    addChild(fullEffect_, kEffectZ);
    levelEffect_ = qe::ParticleSystem::create(kLevelEffect);
    levelEffect_->setPosition(kLevelEffectPosition);
    levelEffect_->stopSystem();
    addChild(levelEffect_, kLevelEffectZ);
}

// --- the wheel ----------------------------------------------------------------------

void WordConnect::generateRand() {
    wheel_.generateRand();
}

void WordConnect::rotateNodeToPoint(qe::Node* node, qe::Vec2 point) {
    LetterWheel::rotateNodeToPoint(node, point);
}

float WordConnect::changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle) {
    return LetterWheel::changingAngleAccordingToCoordinateSystem(a, b, angle);
}

void WordConnect::setTouchOn() {
    // The level grid switches the touch system off while it leaves for this scene.
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    setTouchEnabled(true);
}

void WordConnect::keyPadEnable() {
    setBackKeyEnabled(true);
}

void WordConnect::clickedSound() {
    qm::clickedSound();
}

void WordConnect::setTouchEnabled(bool on) {
    touch_->enabled = on;
}

void WordConnect::setBackKeyEnabled(bool on) {
    keys_->enabled = on;
}

bool WordConnect::onTouchBegan(qe::Vec2 point) {
    location = point;
    if (isRateUsPopup || isPushScene != 0) return true;
    if (!wheel_.touchDown(point)) pressButton(point);
    return true;
}

void WordConnect::onTouchMoved(qe::Vec2 point) {
    location = point;
    if (isRateUsPopup || isPushScene != 0) return;
    wheel_.touchMoved(point);
}

void WordConnect::onTouchEnded(qe::Vec2 point) {
    location = point;
    if (isRateUsPopup || isPushScene != 0 || !wheel_.isTracing()) return;
    funLogic();
    wheel_.reset();
}

void WordConnect::onBackKey() {
    if (isPushScene != 0 || isRateUsPopup) return;
    isPushScene = 1;
    whichLevel = episode_;
    waitForOverlay();
    if (!pushScreen(kPauseScreen)) isPushScene = 0;
}

// --- the screen's buttons -------------------------------------------------------------

bool WordConnect::pressButton(qe::Vec2 point) {
    auto hit = [&](HudPart which) {
        qe::Sprite* part = hud_.part(which);
        return part && part->getBoundingBox().containsPoint(point);
    };
    auto armedHit = [&](HudPart which) { return hit(which) && isArmed(hud_.part(which)); };
    if (hit(HudPart::Pause)) {
        pressPause();
        return true;
    }
    if (shortcuts_.press(point)) return true;
    if (wheel_.hitsShuffle(point)) {
        pressShuffle();
    } else if (armedHit(HudPart::Jar)) {
        clickedSound();
        pulse(hud_.part(HudPart::Jar));
        colloectExtraFun();
    } else if (armedHit(HudPart::FreeCoins)) {
        clickedSound();
        // Busy until its popup is answered.
        hud_.part(HudPart::FreeCoins)->setOpacity(kBusy);
        pulse(hud_.part(HudPart::FreeCoins));
        funHintPopup();
    } else if (armedHit(HudPart::CoinCounter)) {
        clickedSound();
        isPushScene = 1;
        waitForOverlay();
        openShopFrom(hud_.part(HudPart::CoinCounter), kCounterGrow);
    } else if (armedHit(HudPart::Hint)) {
        pressHint();
    } else {
        return false;
    }
    return true;
}

void WordConnect::pressPause() {
    clickedSound();
    isPushScene = 1;
    waitForOverlay();
    qe::Sprite* pause = hud_.part(HudPart::Pause);
    pause->runAction(qe::Sequence::create(scaleToStandard(kPressStepSeconds, kPressSqueeze),
                                          scaleToStandard(kPressStepSeconds),
                                          qe::DelayTime::create(1.0f)));
    if (!pushScreen(kPauseScreen)) isPushScene = 0;
}

void WordConnect::pressShuffle() {
    clickedSound();
    setTouchEnabled(false);
    scheduleOnce([this](float) { setTouchOn(); }, LetterWheel::kShuffleLockSeconds, "setTouchOn");
    wheel_.shuffle();
}

void WordConnect::pressHint() {
    qe::Sprite* hint = hud_.part(HudPart::Hint);
    const int coins = storedInt(kCoinKey);
    if (coins < kHintCost) {
        clickedSound();
        isPushScene = 1;
        waitForOverlay();
        openShopFrom(hint, kPressSqueeze);
        return;
    }
    qe::AudioEngine::playEffect("letter.mp3");
    playPress(hint);
    storeInt(kCoinKey, coins - kHintCost);
    hud_.refreshCoins();
    const AnswerBoard::Revealed shown = board_.revealNextLetter(found_);
    if (shown.answer >= 0 && shown.lastLetter) {
        wheel_.setTypedWord(level_.answers[static_cast<size_t>(shown.answer)]);
        funLogic();
    }
}

void WordConnect::openShopFrom(qe::Sprite* button, float squeeze) {
    PressDef press = defaultPressDef();
    press.squeeze = squeeze;
    press.rearmDelay = kShopButtonRearm;
    press.afterPress = [] {
        if (!layerScreen(kShopScreen, kOverlaySlideSeconds)) isPushScene = 0;
    };
    playPress(button, press);
}

void WordConnect::waitForOverlay() {
    schedule([this](float) { hintUpdate(); }, 0, "hintUpdate");
}

void WordConnect::hintUpdate() {
    if (isPushScene != 0) return;
    unschedule("hintUpdate");
    hud_.refreshCoins();
}

void WordConnect::hintUpdateTyping() {
    if (isTyping) return;
    unschedule("hintUpdateTyping");
    hud_.refreshCoins();
}

// --- the answer check -----------------------------------------------------------------

void WordConnect::funLogic() {
    const int n = static_cast<int>(level_.answers.size());
    if (foundCount_ == n) return;
    if (takeBonusWord()) return;
    matchedFlag_ = false;
    const std::string& typed = wheel_.typedWord();
    for (int k = 0; k < n; ++k) {
        if (typed != level_.answers[static_cast<size_t>(k)]) continue;
        matchedFlag_ = true;
        if (found_[static_cast<size_t>(k)]) {
            board_.pulseFound(k);
            continue;
        }
        found_[static_cast<size_t>(k)] = true;
        ++foundCount_;
        showFound(k);
    }
    if (foundCount_ == n) {
        completeLevel();
        return;
    }
    wheel_.clearTypedWord();
    generateRand();
    if (!matchedFlag_) {
        answerWrong();
        return;
    }
    for (qe::Sprite* letter : wheel_.letters()) {
        letter->setLocalZOrder(0);
        letter->runAction(qe::Sequence::create(qe::DelayTime::create(kCalmSeconds),
                                               qe::FadeIn::create(0),
                                               qe::DelayTime::create(kCalmSeconds)));
    }
}

bool WordConnect::takeBonusWord() {
    const std::string& typed = wheel_.typedWord();
    for (size_t k = 0; k < bonusLabels_.size(); ++k) {
        qe::Label* label = bonusLabels_[k];
        if (typed != level_.bonusWords[k] || label->getOpacity() != 0) continue;
        qe::AudioEngine::playEffect("bones.mp3");
        // Collected from now on, although it shows only after a moment.
        label->setOpacity(1);
        const qe::Vec2 jar = hud_.part(HudPart::Jar)->getPosition();
        label->runAction(qe::Sequence::create(
            qe::DelayTime::create(kBonusShowDelay), qe::FadeIn::create(0),
            scaleToStandard(kBonusGrowSeconds, kBonusGrow), qe::DelayTime::create(kBonusPause),
            qe::Spawn::create(qe::MoveTo::create(kBonusFlySeconds, jar),
                              scaleToStandard(kBonusFlySeconds, kBonusFlyScale)),
            qe::ScaleTo::create(kBonusVanishSeconds, 0)));
        storeInt(kExtraWordKey, extraWordCount + 1);
        extraWordCount = storedInt(kExtraWordKey);
        hud_.part(HudPart::Jar)
            ->runAction(qe::Sequence::create(qe::DelayTime::create(kJarNodDelay),
                                             scaleToStandard(kJarNodSeconds, kJarNodPeak),
                                             scaleToStandard(kJarNodSeconds)));
        return true;
    }
    return false;
}

void WordConnect::showFound(int answer) {
    qe::AudioEngine::playEffect("tap_dumbbell.mp3");
    qe::Sprite* praise = hud_.part(HudPart::Praise);
    praise->setTexture(
        formatted(kPraiseFormat, static_cast<int>(qe::arc4random() % kPraiseImages)));
    if (isStill(praise)) {
        praise->runAction(qe::Sequence::create(
            qe::FadeIn::create(0), scaleToStandard(kPraiseGrowSeconds),
            qe::DelayTime::create(kPraiseShowSeconds), qe::FadeOut::create(kPraiseFadeSeconds),
            qe::ScaleTo::create(0, 0)));
    }
    lastFoundWord_ = answer;
    board_.showFound(answer);
}

void WordConnect::answerWrong() {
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

void WordConnect::completeLevel() {
    if (whichSubLevel < kWordConnectLevelsPerEpisode) {
        ++whichSubLevel;
        const std::string key = formatted(kProgressKeyFormat, episode_);
        if (storedInt(key.c_str()) < whichSubLevel) storeInt(key.c_str(), whichSubLevel);
    }
    setTouchEnabled(false);
    WheelLevelCompleteDef def;
    def.rewards = &wordConnectRewards();
    def.answers = static_cast<int>(level_.answers.size());
    def.counter = whichSubLevel;
    def.effect = levelEffect_;
    def.setTouchEnabled = [this](bool on) { setTouchEnabled(on); };
    def.setBackKeyEnabled = [this](bool on) { setBackKeyEnabled(on); };
    def.refreshCoins = [this] { hud_.refreshCoins(); };
    def.leave = [this] { leaveLevel(); };
    levelComplete_ = std::make_unique<WheelLevelComplete>(this, std::move(def));
    scheduleOnce(
        [this](float) {
            fullEffect_->resetSystem();
            qe::AudioEngine::playEffect("lvl_com.mp3");
        },
        kLevelEffectsDelay, "levelEffects");
    scheduleOnce([this](float) { lvlComFun(); }, kLevelCompleteDelay, "lvlComFun");
}

// --- level complete ---------------------------------------------------------------------

void WordConnect::lvlComFun() {
    if (levelComplete_) levelComplete_->lvlComFun();
}

void WordConnect::sceneReplaceFun() {
    if (levelComplete_) levelComplete_->sceneReplaceFun();
}

void WordConnect::leaveLevel() {
    if (whichSubLevel >= kWordConnectLevelsPerEpisode) {
        openScreen("LevelSceneWordConnect");
    } else if (qe::Scene* next = createScene()) {
        qe::Director::getInstance().replaceScene(next);
    } else {
        // The next level cannot be played (logged): back to the level grid.
        openScreen("SubLevelSceneWordConnect");
    }
}

// --- the bonus jar ----------------------------------------------------------------------

void WordConnect::colloectExtraFun() {
    if (jarPopup_) return;
    BonusJarPopup::Def def;
    def.found = extraWordCount;
    def.target = extraWordBaseCount;
    def.onCollect = [this] { colloectExtraCoin(); };
    def.onClose = [this] { closeExtraFun(); };
    jarPopup_ = BonusJarPopup::create(def);
    addChild(jarPopup_, BonusJarPopup::kZOrder);
    setBackKeyEnabled(false);
}

void WordConnect::colloectExtraCoin() {
    if (!jarPopup_ || extraWordCount < extraWordBaseCount) return;
    clickedSound();
    jarPopup_->dismiss();
    jarPopup_ = nullptr;
    storeInt(kCoinKey,
             storedInt(kCoinKey) + extraWordBaseCount * BonusJarPopup::kCoinsPerTargetWord);
    CoinFlightDef flight;
    flight.start = hud_.part(HudPart::Jar)->getPosition();
    flight.target = hud_.part(HudPart::CoinCounter)->getPosition();
    flight.pulses = 1;
    flight.onLanded = [this] { hud_.refreshCoins(); };
    playCoinFlight(hud_.part(HudPart::FlyingCoin), this, std::move(flight));
    storeInt(kExtraWordKey, std::max(extraWordCount - extraWordBaseCount, 0));
    storeInt(kExtraWordBaseKey, extraWordBaseCount + kJarTargetStep);
    extraWordCount = storedInt(kExtraWordKey);
    extraWordBaseCount = storedInt(kExtraWordBaseKey);
    setBackKeyEnabled(true);
}

void WordConnect::closeExtraFun() {
    if (!jarPopup_) return;
    clickedSound();
    jarPopup_->dismiss();
    jarPopup_ = nullptr;
    setBackKeyEnabled(true);
}

// --- free coins ---------------------------------------------------------------------------

void WordConnect::funHintPopup() {
    if (freeCoinsPopup_) return;
    FreeCoinsPopup::Def def;
    def.onWatch = [this] { ResumeBtnClicked(); };
    def.onClose = [this] { cancleBtnClicked(); };
    freeCoinsPopup_ = FreeCoinsPopup::create(std::move(def));
    addChild(freeCoinsPopup_, FreeCoinsPopup::kZOrder);
    setBackKeyEnabled(false);
}

void WordConnect::ResumeBtnClicked() {
    if (!freeCoinsPopup_) return;
    clickedSound();
    freeCoinsPopup_->dismiss();
    freeCoinsPopup_ = nullptr;
    setBackKeyEnabled(true);
    RewardedVideoRequest request;
    request.pollKey = "getReward";
    request.onReward = [this] { getReward(true); };
    request.onNoReward = [this] { getReward(false); };
    // Without a video the button is offered again, not left busy for the whole level.
    if (!requestRewardedVideo(this, std::move(request)))
        hud_.part(HudPart::FreeCoins)->setOpacity(kArmed);
}

void WordConnect::getReward(bool watched) {
    hud_.part(HudPart::FreeCoins)->setOpacity(kArmed);
    if (!watched) return;
    storeInt(kCoinKey, storedInt(kCoinKey) + kFreeCoins);
    CoinFlightDef flight;
    flight.start = kCentre;
    flight.target = hud_.part(HudPart::CoinCounter)->getPosition();
    flight.returnToStart = true;
    flight.soundDelay = 2.1f;
    flight.onLanded = [this] { hud_.refreshCoins(); };
    playCoinFlight(hud_.part(HudPart::FlyingCoin), this, std::move(flight));
}

void WordConnect::cancleBtnClicked() {
    if (!freeCoinsPopup_) return;
    clickedSound();
    freeCoinsPopup_->dismiss();
    freeCoinsPopup_ = nullptr;
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    hud_.part(HudPart::FreeCoins)->setOpacity(kArmed);
}

void registerWordConnect() {
    qe::ScreenEntry entry;
    entry.open = qe::replaceWith(&WordConnect::createScene);
    qe::ScreenRegistry::getInstance().add("WordConnect", std::move(entry));
}

}  // namespace qm
