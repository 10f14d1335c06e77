/*
 * Builds a QWERTY keyboard out of sprites and plays the feedback of a press on them. Key centres
 * are worked out at compile time from three row descriptions and shared by the keys, the preview
 * bubbles and keyPosition. A screen calls build first, turns a touch into a letter with keyAt and
 * hands that letter to press; release then folds the bubble of the key remembered in pressedKey_.
 * Touch handling is left to the caller, and press does not check whether the key is still busy.
 */
#include "kit/QwertyKeyboard.h"

#include <cassert>
#include <utility>

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/device/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace qm {
namespace {

struct KeyRow {
    const char* letters;
    float firstX;  // centre of the row's first key
    float y;
};
constexpr KeyRow kRows[] = {
    {"qwertyuiop", 48, 202},
    {"asdfghjkl", 85.5f, 122},
    {"zxcvbnm", 160.5f, 42},
};
constexpr float kKeyPitch = 75;

// Turns the rows into a table indexed by letter, so later code needs no search. In the first row
// 'e' stands at j = 2, so entry 4 becomes x = 48 + 75 × 2 = 198, y = 202.
constexpr std::array<qe::Vec2, QwertyKeyboard::kKeyCount> layoutByLetter() {
    std::array<qe::Vec2, QwertyKeyboard::kKeyCount> out{};
    for (const KeyRow& row : kRows)
        for (int j = 0; row.letters[j]; ++j)
            out[row.letters[j] - 'a'] = {row.firstX + kKeyPitch * static_cast<float>(j), row.y};
    return out;
}
constexpr auto kKeyPositions = layoutByLetter();
static_assert(kKeyPositions['p' - 'a'] == qe::Vec2(723, 202));
static_assert(kKeyPositions['m' - 'a'] == qe::Vec2(610.5f, 42));

// Entrance: key i waits 0.1 s × i, grows to 1.1 and settles back, 0.3 s each step.
constexpr float kEntranceStagger = 0.1f;
constexpr float kEntranceStep = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseStep = 0.1f;
constexpr float kPreviewCollapse = 0.1f;
// Marks only the pulse, so press can stop an earlier pulse without cutting short an entrance that
// still runs on the same key.
constexpr int kPulseTag = 0x6b6579;  // "key"

constexpr float kPreviewFontSize = 50;
// The capital sits this far below the bubble's top edge.
constexpr float kPreviewTextDrop = 40;

}  // namespace

QwertyKeyboardDef defaultQwertyKeyboardDef() {
    return {};
}

qe::Vec2 QwertyKeyboard::keyPosition(int letter) {
    assert(letter >= 0 && letter < kKeyCount && "letter index is 0 (a) to 25 (z)");
    return kKeyPositions[letter];
}

void QwertyKeyboard::build(qe::Node* parent, const QwertyKeyboardDef& def) {
    assert(!keys_[0] && "QwertyKeyboard::build called twice");
    // Kept because press reads holdAfterPulse long after the caller's def may be gone.
    def_ = def;
    if (!def.background.empty()) {
        auto* back = qe::Sprite::create(def.background);
        back->setPosition(def.backgroundPosition);
        parent->addChild(back, kZ);
    }
    for (int i = 0; i < kKeyCount; ++i) {
        const char letter = static_cast<char>('a' + i);
        auto* key = qe::Sprite::create(std::string(1, letter) + ".png");
        key->setPosition(kKeyPositions[i]);
        parent->addChild(key, kZ, letter);
        if (def.bounceIn) {
            // The ease wraps the wait and both scalings as one action, so it warps the whole
            // timeline and not each step. Key z takes 0.1 × 25 + 0.3 + 0.3 = 3.1 s in all.
            key->runAction(qe::EaseBounceIn(qe::Sequence::create(
                qe::DelayTime::create(kEntranceStagger * static_cast<float>(i)),
                qe::ScaleTo::create(kEntranceStep, kPulseScale),
                qe::ScaleTo::create(kEntranceStep, 1))));
        }
        keys_[i] = key;
    }
    // After every key, so a bubble covers the row above it.
    if (!def.previews) return;
    for (int i = 0; i < kKeyCount; ++i) {
        auto* bubble = qe::Sprite::create("tap_box.png");
        // Anchored at its bottom edge, the bubble folds down towards its key and not into its own
        // middle.
        bubble->setAnchorPoint({0.5f, 0});
        bubble->setPosition(kKeyPositions[i] + qe::Vec2(0, kPreviewLift));
        bubble->setScale(1, 0);
        // Kept out of the draw until pressed, so 26 letter images are not drawn up front.
        bubble->setVisible(false);
        const char capital = static_cast<char>('A' + i);
        auto* text =
            qe::Label::createWithTTF(std::string(1, capital), "calibrib.ttf", kPreviewFontSize);
        text->setColor({0, 0, 0});
        qe::Size size = bubble->getContentSize();
        text->setPosition(size.width / 2, size.height - kPreviewTextDrop);
        bubble->addChild(text);
        parent->addChild(bubble, kZ);
        previews_[i] = bubble;
    }
}

int QwertyKeyboard::keyAt(qe::Vec2 point) const {
    for (int i = 0; i < kKeyCount; ++i)
        if (keys_[i] && keys_[i]->getBoundingBox().containsPoint(point)) return i;
    return kNoKey;
}

void QwertyKeyboard::press(int letter, std::function<void()> afterPulse) {
    assert(letter >= 0 && letter < kKeyCount && keys_[letter] && "press a built key");
    qe::AudioEngine::playEffect("letter.mp3");
    qe::Sprite* key = keys_[letter];
    // Pressing the same key again before its sequence ends drops that sequence with its callback,
    // so only the newer afterPulse runs. With holdAfterPulse at 0.5 that span is 0.1 + 0.1 + 0.5 =
    // 0.7 s.
    key->stopActionByTag(kPulseTag);
    auto* pulse = qe::Sequence::create(qe::ScaleTo::create(kPulseStep, kPulseScale),
                                       qe::ScaleTo::create(kPulseStep, 1),
                                       qe::DelayTime::create(def_.holdAfterPulse),
                                       qe::CallFunc::create([afterPulse = std::move(afterPulse)] {
                                           if (afterPulse) afterPulse();
                                       }));
    pulse->setTag(kPulseTag);
    key->runAction(pulse);
    if (qe::Sprite* bubble = previews_[letter]) {
        // A collapse still running from the last release would fold the bubble again.
        bubble->stopAllActions();
        bubble->setScale(1);
        bubble->setVisible(true);
    }
    pressedKey_ = letter;
}

void QwertyKeyboard::release() {
    if (pressedKey_ == kNoKey) return;
    if (qe::Sprite* bubble = previews_[pressedKey_])
        bubble->runAction(
            qe::Sequence::create(qe::ScaleTo::create(kPreviewCollapse, 1, 0), qe::Hide::create()));
    // Cleared at once, not after the 0.1 s collapse, so a second release starts no second
    // collapse.
    pressedKey_ = kNoKey;
}

}  // namespace qm
