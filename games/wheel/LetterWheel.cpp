/*
 * Runs the letter wheel: builds its nodes, follows a finger from letter to letter and collects the
 * spelled word. build() comes first; then touchDown arms a trace, each touchMoved chooses a letter
 * or takes the last one back, and reset() returns to idle. The trace is kept in several places
 * that move in step: the opacity of letters and band, selectionPath_, segmentCount_, the drawn
 * segments and typedWord_. Running actions also act as a lock, since a letter or the shuffle
 * button answers only when it is still.
 */
#include "games/wheel/LetterWheel.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kit/ButtonPress.h"
#include "kit/PhoneSqueeze.h"

namespace qm {

namespace {

constexpr int kSlotRows = kWheelMaxLetters - kWheelMinLetters + 1;
using SlotTable = std::array<WheelSlots, kSlotRows>;

// Row r holds the slots for r + 3 letters.
constexpr SlotTable kWordConnectSlots = {{
    {{{234, 400}, {534, 400}, {384, 220}}},
    {{{384, 430}, {534, 320}, {384, 210}, {234, 320}}},
    {{{384, 420}, {534, 315}, {234, 315}, {464, 180}, {304, 180}}},
    {{{214, 350}, {384, 420}, {554, 350}, {214, 230}, {384, 150}, {554, 230}}},
    {{{300, 430}, {450, 430}, {170, 335}, {585, 335}, {190, 220}, {565, 220}, {375, 150}}},
}};
// Word Cross sits the 5- and 7-letter wheels 10 lower.
constexpr SlotTable kWordCrossSlots = {{
    kWordConnectSlots[0],
    kWordConnectSlots[1],
    {{{384, 410}, {534, 305}, {234, 305}, {464, 170}, {304, 170}}},
    kWordConnectSlots[3],
    {{{300, 420}, {450, 420}, {170, 325}, {585, 325}, {190, 210}, {565, 210}, {375, 140}}},
}};
// Indexed by the value of WheelGame, so the order must follow the enum; the assert below catches a
// wrong count but not a wrong order.
constexpr const SlotTable* kSlotTables[] = {&kWordConnectSlots, &kWordCrossSlots};
static_assert(std::size(kSlotTables) == static_cast<size_t>(WheelGame::Count));

// Letter buttons: the small button carries a smaller letter, set lower.
constexpr int kMaxBigLetters = 5;
struct LetterLook {
    const char* image;
    float fontSize;
    float labelLift;  // from the button's bottom edge
};
constexpr LetterLook kBigLetter{"wood_button.png", 80, 50};
constexpr LetterLook kSmallLetter{"wood_button_1.png", 70, 45};
constexpr qe::Color3B kLetterColour{113, 4, 4};

constexpr const char* kFont = "calibrib.ttf";
constexpr const char* kBandImage = "line.png";
// Anchored at the middle of its top edge, the band stays fixed on the chosen letter while its
// other end is stretched to the finger.
constexpr qe::Vec2 kBandAnchor{0.5f, 1.0f};
constexpr const char* kPreviewBoxFormat = "word_type_box_%d.png";
constexpr float kPreviewFontSize = 55;
constexpr const char* kShuffleImage = "shuffle_button.png";
constexpr qe::Color4F kSegmentColour{1, 1, 1, 1};

constexpr float kRadiansToClockwiseDegrees = -57.29578f;
// A chosen letter (or one backed up to) pulses slower than a button.
constexpr float kChosenStepSeconds = 0.3f;
// The band vanishes while it jumps to the newly chosen letter.
constexpr float kBandJumpSeconds = 0.2f;
// After its pulse the shuffle button plays its sound, and takes no tap for a second more.
constexpr float kShuffleSoundDelay = 0.3f;
constexpr float kShuffleBusySeconds = 1.0f;

PressDef chosenPulseDef() {
    PressDef def = plainPulseDef();
    def.stepSeconds = kChosenStepSeconds;
    return def;
}

// The box picture is picked by the number of chosen letters: 3 gives "word_type_box_3.png".
std::string previewBoxImage(int chosen) {
    char name[32];
    std::snprintf(name, sizeof name, kPreviewBoxFormat, chosen);
    return name;
}

// Delays count as running actions too, so a node that is only waiting inside a sequence is not
// still.
bool isStill(const qe::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

// Upper-cases by ASCII distance ('a' is 97, 'A' is 65), so anything outside A to Z is taken to be
// a lower-case letter.
char shownLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? c : static_cast<char>(c - 32);
}

}  // namespace

const WheelSlots& wheelSlots(WheelGame game, int letterCount) {
    assert(letterCount >= kWheelMinLetters && letterCount <= kWheelMaxLetters);
    return (*kSlotTables[static_cast<size_t>(game)])[letterCount - kWheelMinLetters];
}

LetterWheelDef wordConnectWheelDef() {
    return {WheelGame::WordConnect, 7};
}

LetterWheelDef wordCrossWheelDef() {
    return {WheelGame::WordCross, 6};
}

// The option string, slot table and slot order must be set before the letters are made:
// letterCount() reads option_, and slotOf() needs both the table and the order.
void LetterWheel::build(qe::Node* layer, std::string optionLetters, LetterWheelDef def) {
    assert(wheelProblem(optionLetters).empty() && "the level loader checks the wheel");
    def_ = def;
    option_ = std::move(optionLetters);
    const int n = letterCount();
    slots_ = &wheelSlots(def.game, n);
    generateRand();
    selectionPath_.assign(static_cast<size_t>(n), 0);

    const LetterLook& look = n <= kMaxBigLetters ? kBigLetter : kSmallLetter;
    const qe::Vec2 rest = standardScale();
    letters_.clear();
    for (int i = 0; i < n; ++i) {
        qe::Sprite* button = qe::Sprite::create(look.image);
        button->setPosition(kCentre);
        button->setScale(rest.x, rest.y);
        button->setName("wheelLetter");
        button->setTag(i);
        layer->addChild(button);
        qe::Label* label = qe::Label::createWithTTF(
            std::string(1, shownLetter(option_[static_cast<size_t>(i)])), kFont, look.fontSize);
        label->setColor(kLetterColour);
        label->setPosition(button->getContentSize().width / 2, look.labelLift);
        button->addChild(label);
        // Until this sequence ends, 0.8 seconds after the build, the letter is not still and
        // cannot be touched.
        button->runAction(qe::Sequence::create(qe::DelayTime::create(kFlyOutDelay),
                                               qe::MoveTo::create(kFlySeconds, slotOf(i))));
        letters_.push_back(button);
    }

    segments_.clear();
    for (int k = 0; k <= n; ++k) {
        qe::DrawNode* segment = qe::DrawNode::create();
        layer->addChild(segment, kLineZ);
        segments_.push_back(segment);
    }

    band_ = qe::Sprite::create(kBandImage);
    band_->setAnchorPoint(kBandAnchor);
    band_->setPosition(kBandPark);
    band_->setScale(0);
    layer->addChild(band_, kLineZ);

    previewBox_ = qe::Sprite::create(previewBoxImage(1));
    previewBox_->setPosition(kPreviewPosition);
    previewBox_->setScale(rest.x, rest.y);
    previewBox_->setVisible(false);
    layer->addChild(previewBox_);
    previewLabel_ = qe::Label::createWithTTF("", kFont, kPreviewFontSize);
    previewLabel_->setColor(qe::Color3B::kRed);
    previewLabel_->setPosition(kPreviewPosition);
    previewLabel_->setScale(rest.x, rest.y);
    layer->addChild(previewLabel_, 1);

    shuffle_ = qe::Sprite::create(kShuffleImage);
    shuffle_->setPosition(kShufflePosition);
    shuffle_->setScale(rest.x, rest.y);
    layer->addChild(shuffle_);
}

// Draws a slot for each letter and draws again while an earlier letter already holds it. At most n
// - 1 slots are taken at any draw, so a free one is always left. With three letters, an order of
// {2, 0, 1} puts letter 0 in slot 2, letter 1 in slot 0 and letter 2 in slot 1.
void LetterWheel::generateRand() {
    const int n = letterCount();
    slotOrder_.assign(static_cast<size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        int r;
        bool taken;
        do {
            r = static_cast<int>(qe::arc4random() % static_cast<uint32_t>(n));
            taken = false;
            for (int j = 0; j < i; ++j) taken = taken || slotOrder_[static_cast<size_t>(j)] == r;
        } while (taken);
        slotOrder_[static_cast<size_t>(i)] = r;
    }
}

qe::Vec2 LetterWheel::slotOf(int letter) const {
    return (*slots_)[static_cast<size_t>(slotOrder_[static_cast<size_t>(letter)])];
}

// For a finger straight above the anchor, atan2 gives 90 degrees, which becomes -90 clockwise,
// then 270 after the mapping, and 180 after the quarter turn: the hanging image is flipped to
// point up.
void LetterWheel::rotateNodeToPoint(qe::Node* line, qe::Vec2 point) {
    const qe::Vec2 from = line->getPosition();
    const float dx = point.x - from.x, dy = point.y - from.y;
    float angle = std::atan2(dy, dx) * kRadiansToClockwiseDegrees;
    angle = changingAngleAccordingToCoordinateSystem(from, point, angle);
    // The image hangs down from its anchor, so a quarter turn less points it at the finger;
    // it is one unit tall, so its vertical scale is its length.
    line->setRotation(angle - 90);
    line->setScale(1, from.distance(point));
}

float LetterWheel::changingAngleAccordingToCoordinateSystem(qe::Vec2, qe::Vec2, float angle) {
    return angle < 0 ? angle + 360 : angle;
}

// Only moves the band onto the letter and marks it busy; the letter itself is chosen by the
// touchMoved that follows, so typedWord_ is still empty here. A band that is already tracing turns
// a second touch down away.
bool LetterWheel::touchDown(qe::Vec2 point) {
    if (band_->getOpacity() != kArmed) return false;
    for (qe::Sprite* letter : letters_) {
        if (letter->getBoundingBox().containsPoint(point) && letter->getOpacity() == kArmed &&
            isStill(letter)) {
            band_->setPosition(letter->getPosition());
            const qe::Vec2 rest = standardScale();
            band_->setScale(rest.x, rest.y);
            // From here on isTracing() is true, which touchMoved and backUp require.
            band_->setOpacity(kBusy);
            previewBox_->setTexture(previewBoxImage(1));
            return true;
        }
    }
    return false;
}

// Handles at most one letter per call. Free letters are tried first, and only when none lies under
// the finger can the move count as backing up, which looks for a chosen letter instead.
void LetterWheel::touchMoved(qe::Vec2 point) {
    if (!isTracing()) return;
    rotateNodeToPoint(band_, point);
    for (int i = 0; i < letterCount(); ++i) {
        qe::Sprite* letter = letters_[static_cast<size_t>(i)];
        if (letter->getBoundingBox().containsPoint(point) && letter->getOpacity() == kArmed &&
            isStill(letter)) {
            choose(i);
            return;
        }
    }
    backUp(point);
}

// Adds letter i to the trace. Choosing letters 4, 2 and 0 in turn leaves selectionPath_ starting
// with 4, 2, 0, segmentCount_ at 2, prevLetter_ at 2 and curLetter_ at 0.
void LetterWheel::choose(int i) {
    qe::Sprite* letter = letters_[static_cast<size_t>(i)];
    qe::AudioEngine::playEffect("button_tap.mp3");
    // Marks the letter as chosen, so touchMoved passes over it and no letter can enter the word
    // twice.
    letter->setOpacity(kBusy);
    previewBox_->setVisible(true);
    pulse(letter, chosenPulseDef());
    if (prevLetter_ == -1) {
        prevLetter_ = i;
        selectionPath_[0] = i;
    } else {
        // With the second letter prevLetter_ already holds the first one; from the third on, the
        // pair shifts along by one.
        if (curLetter_ == -1) {
            curLetter_ = i;
        } else {
            prevLetter_ = curLetter_;
            curLetter_ = i;
        }
        jumpBandTo(i);
    }
    // The first letter has nothing to connect to and skips this block. Since no letter repeats, n
    // letters make at most n - 1 segments, which keeps the path index below in range.
    if (curLetter_ != -1 && segmentCount_ < letterCount()) {
        segments_[static_cast<size_t>(segmentCount_)]->drawSegment(
            letters_[static_cast<size_t>(prevLetter_)]->getPosition(),
            letters_[static_cast<size_t>(curLetter_)]->getPosition(), def_.segmentRadius,
            kSegmentColour);
        // Counted up before the path is written, because entry 0 already belongs to the first
        // letter; segment k joins path entries k and k + 1.
        ++segmentCount_;
        selectionPath_[static_cast<size_t>(segmentCount_)] = i;
        previewBox_->setTexture(previewBoxImage(segmentCount_ + 1));
        // Collapses the band, which still has the length and angle it had from the previous
        // letter; the next touchMoved stretches it again from the new one.
        band_->setScale(0);
    }
    // Keeps the character in the option's own case; only the preview is upper-cased.
    typedWord_ += option_[static_cast<size_t>(i)];
    refreshPreview();
}

// Takes back the last letter when the finger returns to the one before it. With path 4, 2, 0 and
// two segments, touching letter 2 clears segment 1, frees letter 0 and leaves one segment. Needs
// at least two chosen letters, so the first one is never taken back this way.
bool LetterWheel::backUp(qe::Vec2 point) {
    if (segmentCount_ <= 0 || !isTracing()) return false;
    const int before = selectionPath_[static_cast<size_t>(segmentCount_ - 1)];
    qe::Sprite* letter = letters_[static_cast<size_t>(before)];
    // The letter must be a chosen one and done with its pulse, so a finger resting on it does not
    // back up while it still moves.
    if (!letter->getBoundingBox().containsPoint(point) || letter->getOpacity() != kBusy ||
        !isStill(letter)) {
        return false;
    }
    clickedSound();
    const int last = selectionPath_[static_cast<size_t>(segmentCount_)];
    // Only curLetter_ matters for what follows: the next choose() copies it into prevLetter_ and
    // draws the new segment from there.
    prevLetter_ = last;
    curLetter_ = before;
    segments_[static_cast<size_t>(segmentCount_ - 1)]->clear();
    letters_[static_cast<size_t>(last)]->setOpacity(kArmed);
    pulse(letter, chosenPulseDef());
    jumpBandTo(before);
    typedWord_.pop_back();
    refreshPreview();
    // Uses the count before it drops: two segments mean three letters, and after removing one the
    // box for 2 is right. Swapping these two lines would show a box one letter too small.
    previewBox_->setTexture(previewBoxImage(segmentCount_));
    --segmentCount_;
    return true;
}

// False as well before build(), while there is no band yet.
bool LetterWheel::isTracing() const {
    return band_ && band_->getOpacity() == kBusy;
}

void LetterWheel::reset() {
    // Cancels a pending Show from jumpBandTo; as that jump may have left the band hidden, it is
    // made visible again next.
    band_->stopAllActions();
    band_->setVisible(true);
    band_->setScale(0);
    band_->setOpacity(kArmed);
    band_->setPosition(kBandPark);
    previewLabel_->setString("");
    typedWord_.clear();
    segmentCount_ = 0;
    prevLetter_ = curLetter_ = -1;
    // Frees the letters without stopping their pulses, so one that is still pulsing takes no touch
    // until it ends.
    for (qe::Sprite* letter : letters_) letter->setOpacity(kArmed);
    std::fill(selectionPath_.begin(), selectionPath_.end(), 0);
    previewBox_->setVisible(false);
    for (qe::DrawNode* segment : segments_) segment->clear();
}

bool LetterWheel::hitsShuffle(qe::Vec2 point) const {
    return shuffle_->getBoundingBox().containsPoint(point) && isStill(shuffle_);
}

void LetterWheel::shuffle() {
    const PressDef press = plainPulseDef();
    pulse(shuffle_, press);
    // The last delay does nothing but keep an action running, so hitsShuffle() refuses the button
    // until it has passed.
    shuffle_->runAction(qe::Sequence::create(
        qe::DelayTime::create(2 * press.stepSeconds + kShuffleSoundDelay),
        qe::CallFunc::create([] { qe::AudioEngine::playEffect("swing1.mp3"); }),
        qe::DelayTime::create(kShuffleBusySeconds)));
    typedWord_.clear();
    // Has to come before the loop, which reads the new places through slotOf().
    generateRand();
    for (int i = 0; i < letterCount(); ++i) {
        qe::Sprite* letter = letters_[static_cast<size_t>(i)];
        letter->setLocalZOrder(0);
        // FadeIn with zero duration sets the letter back to full opacity, its free state. The
        // whole flight takes 0.5 + 0.3 + 0.3 = 1.1 seconds, and the letter is not still until it
        // is over.
        letter->runAction(qe::Sequence::create(
            qe::DelayTime::create(kFlyOutDelay), qe::FadeIn::create(0),
            qe::MoveTo::create(kFlySeconds, kCentre), qe::MoveTo::create(kFlySeconds, slotOf(i))));
    }
    previewLabel_->setString("");
}

void LetterWheel::refreshPreview() {
    std::string shown = typedWord_;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    previewLabel_->setString(shown);
}

void LetterWheel::jumpBandTo(int letter) {
    band_->setPosition(letters_[static_cast<size_t>(letter)]->getPosition());
    // Drops the Show of an earlier jump, which would otherwise bring the band back before this
    // jump's own 0.2 seconds are up. It must stay ahead of runAction, or it would cancel the new
    // sequence and leave the band hidden.
    band_->stopAllActions();
    band_->setVisible(false);
    band_->runAction(
        qe::Sequence::create(qe::DelayTime::create(kBandJumpSeconds), qe::Show::create()));
}

}  // namespace qm
