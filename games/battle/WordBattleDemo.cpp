/*
 * Runs a scripted practice turn on the same stage and rows the match uses. After building the
 * screen, init covers it and, two seconds in, raises the first key above the cover. On-screen taps
 * and the computer keyboard both end in typeKey and tryDone, which accept an element only while
 * its z is kRaisedZ, so raising something both lights it and enables it. Each accepted key moves
 * demoStep_ on and raises the next element; done plays the answer and opens the real match shortly
 * after.
 */
#include "games/battle/WordBattleDemo.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/ScreenRegistry.h"
#include "kit/ButtonPress.h"
#include "kit/Overlay.h"
#include "kit/PhoneSqueeze.h"
#include "kit/ScreenLinks.h"
#include "kit/ScreenNames.h"
#include "kit/TypedKeys.h"
#include "kit/globals.h"

namespace qm {

namespace {

// Everything here sits above the cover (z 100) and the raised elements (z 101), so it stays bright
// throughout. The hand is topmost at 110, so it is drawn over the key it points at.
constexpr int kRowZ = 105, kCaptionZ = 102, kHandZ = 110, kPlayerAvatarZ = 105, kInputZ = 105;
constexpr float kInputFontSize = 45;
constexpr qe::Vec2 kCover{384, 715};
constexpr float kCoverStretch = 1.8f;
// Right of and above the left box's origin (10, 920).
constexpr qe::Vec2 kCaption{80, 930};
// The hand is parked here rather than hidden, so its endless pulse keeps running and pointAt only
// has to move it.
constexpr qe::Vec2 kOffScreen{10000, 10000};

// Seconds from init. The caption has finished growing at 1.5 + 0.1 = 1.6, before the first key is
// enabled at 2.0; otherwise its scaling could undo the setScale(0) with which typeKey hides it.
constexpr float kBoxAt = 1.0f, kCaptionAt = 1.5f, kFirstKeyAt = 2.0f;
constexpr float kHandStep = 0.2f, kHandSqueeze = 0.9f;
constexpr float kKeyHold = 0.5f;
// Far longer than kMatchDelay, so the done button stays at rest until the screen changes.
constexpr float kDoneRest = 5.0f;
constexpr float kAnswerBoxDelay = 0.3f, kMatchDelay = 0.5f;
constexpr float kScaleIn = 0.1f;
constexpr uint8_t kHandOpacity = 254;

}  // namespace

qe::Scene* WordBattleDemo::createScene() {
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(create());
    return scene;
}

bool WordBattleDemo::init() {
    if (!qe::Layer::init()) return false;
    // Stored on entry, not on completion, so leaving early with Back keeps the value too.
    qe::UserDefault::getInstance().setBoolForKey("WordBattleHint", false);
    clearOverlays();
    isTyping = isWordCross = isWordConnect = isWordSearch = false;
    isWordBattle = true;

    // The computer keyboard's letters and Enter count as the on-screen keys do.
    TypedKeysDef typed;
    typed.letterDown = [this](int letter) {
        if (!overlayIsUp()) typeKey(letter);
    };
    typed.letterUp = [this](int) { stage_.keyboard.release(); };
    typed.done = [this] {
        if (!overlayIsUp()) tryDone();
    };
    typedKeys_ = listenForTypedKeys(this, std::move(typed));
    qe::EventListenerKeyboard keys;
    // Clearing keyPad_ before the screen changes makes a second Back do nothing.
    keys.onKeyReleased = [this](qe::KeyCode key) {
        if (key != qe::KeyCode::Back || !keyPad_) return;
        keyPadOff();
        openScreen(screen::kWordBattleLevels);
    };
    keys_ = addKeyListener(std::move(keys));
    keyPadOn();

    BattleStageDef look = defaultBattleStageDef();
    look.keysBounceIn = false;
    look.keyPreviews = false;
    look.keyHold = kKeyHold;
    look.inputFontSize = kInputFontSize;
    look.inputZ = kInputZ;
    stage_.build(this, look);
    rows_.build(this, 1, kRowZ);
    rows_.fill(BattleRows::kOpponent, 0, kOpponentWord, kBoxAt, "correct_1.mp3", false);

    qe::Sprite* cover = qe::Sprite::create("bg_blank.png");
    cover->setPosition(kCover);
    cover->setScaleY(kCoverStretch);
    addChild(cover, kCoverZ);
    // The opponent's avatar is lit from the start, while the player's waits under the cover until
    // the answer is played.
    raise(stage_.opponentAvatar);

    caption_ = qe::Sprite::create("demo_tex.png");
    caption_->setAnchorPoint({0, 1});
    caption_->setPosition(kCaption);
    caption_->setScale(0);
    addChild(caption_, kCaptionZ);
    caption_->runAction(
        qe::Sequence::create(qe::DelayTime::create(kCaptionAt), qe::ScaleTo::create(kScaleIn, 1)));

    hand_ = qe::Sprite::create("hand1.png");
    // The picture's top left corner is its anchor, so that corner lands on the position given to
    // pointAt.
    hand_->setAnchorPoint({0, 1});
    hand_->setScale(1, Scale_XY);
    hand_->setPosition(kOffScreen);
    hand_->setOpacity(kHandOpacity);
    addChild(hand_, kHandZ);
    hand_->runAction(qe::RepeatForever::create(qe::Sequence::create(
        scaleToStandard(kHandStep, kHandSqueeze), scaleToStandard(kHandStep))));
    // Until this fires no key has kRaisedZ, so earlier typing is ignored.
    runAction(qe::Sequence::create(qe::DelayTime::create(kFirstKeyAt), qe::CallFunc::create([this] {
                                       raise(stage_.keyboard.key(kFirstStep));
                                       pointAt(stage_.keyboard.key(kFirstStep));
                                   })));

    qe::EventListenerTouchOneByOne touch;
    touch.onTouchBegan = [this](qe::Touch* t) { return onTouchBegan(t); };
    touch.onTouchMoved = [this](qe::Touch* t) { location = convertToNodeSpace(t->getLocation()); };
    touch.onTouchEnded = [this](qe::Touch* t) {
        location = convertToNodeSpace(t->getLocation());
        stage_.keyboard.release();
    };
    addTouchListener(std::move(touch));
    // The dispatcher belongs to the Director and outlives a screen, so input is switched on here
    // whatever state the previous screen left it in.
    qe::Director::getInstance().getEventDispatcher().setEnabled(true);
    return true;
}

// Local z only orders siblings, so the node must share its parent with the cover to rise above it.
void WordBattleDemo::raise(qe::Node* node) {
    node->setLocalZOrder(kRaisedZ);
}

// The position is copied unconverted, so the node's parent must use the same coordinates as this
// layer, the hand's parent.
void WordBattleDemo::pointAt(const qe::Node* node) {
    hand_->setPosition(node->getPosition());
}

// Returns true even when nothing was hit, so the end of the touch still arrives and releases a
// pressed key.
bool WordBattleDemo::onTouchBegan(qe::Touch* touch) {
    location = convertToNodeSpace(touch->getLocation());
    if (overlayIsUp()) return true;
    if (stage_.doneButton->getBoundingBox().containsPoint(location)) {
        tryDone();
        return true;
    }
    const int letter = stage_.keyboard.keyAt(location);
    if (letter != QwertyKeyboard::kNoKey) typeKey(letter);
    return true;
}

void WordBattleDemo::tryDone() {
    qe::Sprite* done = stage_.doneButton;
    // The z test alone holds done back until T has been typed, as only the last step of typeKey
    // raises the button.
    if (!isArmed(done) || typed_.empty() || done->getLocalZOrder() != kRaisedZ) return;
    PressDef press = defaultPressDef();
    press.restScale = qe::Vec2(1, 1);
    press.rearmDelay = kDoneRest;
    playPress(done, std::move(press));
    hand_->setPosition(kOffScreen);
    clickedSound();
    // Plays the constant rather than typed_; the two are equal here, since the script lets through
    // only F, A and T in that order.
    rows_.fill(BattleRows::kPlayer, 0, kAnswer, kAnswerBoxDelay, "correct_2.mp3");
    stage_.playerAvatar->runAction(qe::Sequence::create(
        qe::DelayTime::create(kAnswerBoxDelay),
        qe::CallFunc::create([this] { stage_.playerAvatar->setLocalZOrder(kPlayerAvatarZ); })));
    scheduleOnce([this](float) { lvlDoneReplaceScene(); }, kMatchDelay, "lvlDoneReplaceScene");
}

void WordBattleDemo::typeKey(int letter) {
    qe::Sprite* key = stage_.keyboard.key(letter);
    // A key counts only when it is the raised one and the input label is not animating. With F
    // raised, a tap on A changes nothing.
    if (demoStep_ == kDoneStep || key->getLocalZOrder() != kRaisedZ ||
        stage_.input->getNumberOfRunningActions() != 0)
        return;
    stage_.keyboard.press(letter);
    // Lowered at once: the next tap on it is an ordinary one again.
    key->setLocalZOrder(QwertyKeyboard::kZ);
    typed_ += static_cast<char>('a' + letter);
    stage_.input->setString(typed_);
    // The script: F, then A with the typing panel lit, then T, then done.
    switch (demoStep_) {
        case 'f' - 'a':
            // The panel is never lowered again, so it stays lit for the remaining letters.
            raise(stage_.typingPanel);
            caption_->setScale(0);
            // Steps are letter indices: 5 for F, 0 for A, 19 for T. A is therefore step 0, and the
            // finished state needs the negative kDoneStep.
            demoStep_ = 'a' - 'a';
            break;
        case 'a' - 'a':
            demoStep_ = 't' - 'a';
            break;
        default:
            demoStep_ = kDoneStep;
            raise(stage_.doneButton);
            pointAt(stage_.doneButton);
            return;
    }
    raise(stage_.keyboard.key(demoStep_));
    pointAt(stage_.keyboard.key(demoStep_));
}

void WordBattleDemo::lvlDoneReplaceScene() {
    whichLevel = 0;
    openScreen(screen::kWordBattle);
}

void WordBattleDemo::clickedSound() {
    // The qualifier is needed: an unqualified call would find this member and recurse without end.
    qm::clickedSound();
}

void WordBattleDemo::keyPadOn() {
    keyPad_ = true;
}

void WordBattleDemo::keyPadOff() {
    keyPad_ = false;
}

void registerWordBattleDemo() {
    qe::ScreenEntry entry;
    // Only the function's address is stored, so registering builds no scene.
    entry.open = qe::replaceWith(&WordBattleDemo::createScene);
    qe::ScreenRegistry::getInstance().add(screen::kWordBattleDemo, std::move(entry));
}

}  // namespace qm
