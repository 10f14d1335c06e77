/*
 * Collects bonus words into a saved count and exchanges a full jar for coins through a popup. take
 * matches a spelled word against hidden labels and raises the count; press opens the popup, whose
 * two callbacks lead back here to collect or close. The count and target live in shared variables
 * that mirror stored values, so changes are written to storage first and then read back. build
 * must come first, since the other steps reach the layer, the HUD and the back key through the
 * play it stores.
 */
#include "games/wheel/BonusJar.h"

#include <algorithm>

#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/wheel/BonusJarPopup.h"
#include "games/wheel/WheelPlay.h"
#include "kit/ButtonPress.h"
#include "kit/CoinFlight.h"
#include "kit/PhoneSqueeze.h"
#include "kit/Wallet.h"
#include "kit/globals.h"

namespace qm {

namespace {

constexpr const char* kExtraWordKey = "globleExtraWord";
constexpr const char* kExtraWordBaseKey = "globleExtraWordBase";

constexpr const char* kFont = "calibrib.ttf";
constexpr qe::Vec2 kCentre{384, 512};
constexpr float kLetterSize = 55;
constexpr int kLabelZ = 100;
// A bonus word grows at the preview, then flies into the jar.
constexpr float kShowDelay = 0.3f;
constexpr float kGrow = 2;
constexpr float kGrowSeconds = 0.5f;
constexpr float kPause = 0.2f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyScale = 0.5f;
constexpr float kVanishSeconds = 0.3f;
// The jar nods as the word lands.
constexpr float kNodDelay = 2.0f;
constexpr float kNodPeak = 1.1f;
constexpr float kNodSeconds = 0.3f;

int storedInt(const char* key) {
    return qe::UserDefault::getInstance().getIntegerForKey(key);
}

void storeInt(const char* key, int value) {
    qe::UserDefault::getInstance().setIntegerForKey(key, value);
}

}  // namespace

// words_ and labels_ are matched by index. words_ is replaced but labels_ is appended to, so call
// this once per jar. The play is kept as a pointer and must outlive the jar's use.
void BonusJar::build(WheelPlay& play, std::vector<std::string> words) {
    play_ = &play;
    words_ = std::move(words);
    const qe::Vec2 rest = standardScale();
    for (const std::string& word : words_) {
        qe::Label* label = qe::Label::createWithTTF(word, kFont, kLetterSize);
        label->setColor(qe::Color3B::kRed);
        label->setPosition(kCentre);
        label->setScale(rest.x, rest.y);
        label->setOpacity(0);
        play.layer()->addChild(label, kLabelZ);
        labels_.push_back(label);
    }
}

bool BonusJar::take(const std::string& word) {
    for (size_t k = 0; k < labels_.size(); ++k) {
        qe::Label* label = labels_[k];
        // The comparison is exact, including case. A word already collected fails the opacity
        // test, and the search runs on to return false.
        if (word != words_[k] || label->getOpacity() != 0) continue;
        qe::AudioEngine::playEffect("bones.mp3");
        // Marks the word collected at once; otherwise spelling it again during the 0.3 s delay
        // would count it twice.
        label->setOpacity(1);
        qe::Sprite* jar = play_->hud().part(HudPart::Jar);
        // The word reaches the jar 1.5 s after the call and has shrunk away by 1.8 s. It ends by
        // scaling to 0 instead of fading out, because opacity 0 would make it collectable again.
        label->runAction(qe::Sequence::create(
            qe::DelayTime::create(kShowDelay), qe::FadeIn::create(0),
            scaleToStandard(kGrowSeconds, kGrow), qe::DelayTime::create(kPause),
            qe::Spawn::create(qe::MoveTo::create(kFlySeconds, jar->getPosition()),
                              scaleToStandard(kFlySeconds, kFlyScale)),
            qe::ScaleTo::create(kVanishSeconds, 0)));
        // The count is stored before the flight plays, so it does not depend on the animation
        // finishing.
        storeInt(kExtraWordKey, std::min(extraWordCount + 1, kMaxTarget));
        extraWordCount = storedInt(kExtraWordKey);
        jar->runAction(qe::Sequence::create(qe::DelayTime::create(kNodDelay),
                                            scaleToStandard(kNodSeconds, kNodPeak),
                                            scaleToStandard(kNodSeconds)));
        return true;
    }
    return false;
}

bool BonusJar::press(qe::Vec2 point) {
    qe::Sprite* jar = play_->hud().part(HudPart::Jar);
    if (!jar || !jar->getBoundingBox().containsPoint(point) || !isArmed(jar)) return false;
    clickedSound();
    pulse(jar, plainPulseDef());
    colloectExtraFun();
    return true;
}

// Only one popup exists at a time. It gets the counts as they stand now, and its callbacks capture
// this, so the jar must outlive it. The back key stays off until dismissPopup.
void BonusJar::colloectExtraFun() {
    if (popup_) return;
    BonusJarPopup::Def def;
    def.found = extraWordCount;
    def.target = extraWordBaseCount;
    def.onCollect = [this] { colloectExtraCoin(); };
    def.onClose = [this] { closeExtraFun(); };
    popup_ = BonusJarPopup::create(def);
    play_->layer()->addChild(popup_, BonusJarPopup::kZOrder);
    play_->setBackKeyEnabled(false);
}

void BonusJar::colloectExtraCoin() {
    if (!popup_ || extraWordCount < extraWordBaseCount) return;
    // Clearing popup_ before paying makes a second collect call stop at the check above.
    dismissPopup();
    // The coins and the emptied jar are one transaction: a kill never pays a jar twice.
    wallet::add(wallet::times(extraWordBaseCount, BonusJarPopup::kCoinsPerTargetWord), [] {
        storeInt(kExtraWordKey, std::max(extraWordCount - extraWordBaseCount, 0));
        storeInt(kExtraWordBaseKey, std::min(extraWordBaseCount + kTargetStep, kMaxTarget));
    });
    const WheelHud& hud = play_->hud();
    CoinFlightDef flight;
    flight.start = hud.part(HudPart::Jar)->getPosition();
    flight.target = hud.part(HudPart::CoinCounter)->getPosition();
    flight.pulses = 1;
    // The wallet is already paid here; only the displayed total waits for the coins to land.
    flight.onLanded = [play = play_] { play->refreshCoins(); };
    playCoinFlight(hud.part(HudPart::FlyingCoin), play_->layer(), std::move(flight));
    // Relies on the stores above having run by now, so that the next popup shows the remainder and
    // the raised target.
    extraWordCount = storedInt(kExtraWordKey);
    extraWordBaseCount = storedInt(kExtraWordBaseKey);
}

void BonusJar::closeExtraFun() {
    if (popup_) dismissPopup();
}

// Needs an open popup, which both callers check. Clearing the pointer lets the jar open a new one.
void BonusJar::dismissPopup() {
    clickedSound();
    popup_->dismiss();
    popup_ = nullptr;
    play_->setBackKeyEnabled(true);
}

}  // namespace qm
