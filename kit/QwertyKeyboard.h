#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace qe {
class Node;
class Sprite;
}  // namespace qe

namespace qm {

// The on-screen A–Z keyboard of the typing game, Word Battle and its tutorial: 26 key
// sprites "a.png" … "z.png" in three QWERTY rows, 75 design units apart, and (where a
// screen wants them) a preview bubble "tap_box.png" with the capital letter over each key.
// Keys and previews are children of the screen's own layer, not of a container, so a
// screen can lift one key above a dimming cover (the tutorial raises it to z 101).
struct QwertyKeyboardDef {
    // Keyboard background drawn behind the keys ("" for none), in the parent's space.
    std::string background = "keyboard_bg1.png";
    qe::Vec2 backgroundPosition{384, 58};
    // Keys pop in one after another (0.1 s apart, a first), under a bounce-in ease.
    bool bounceIn = true;
    // A pressed key shows its preview bubble until release().
    bool previews = true;
    // Seconds a pressed key stays busy after its pulse (the tutorial waits 0.5 s).
    float holdAfterPulse = 0;
};
QwertyKeyboardDef defaultQwertyKeyboardDef();

class QwertyKeyboard {
  public:
    static constexpr int kKeyCount = 26;
    static constexpr int kNoKey = -1;
    // Local z of keys, previews and background.
    static constexpr int kZ = 3;
    // Preview bubbles sit this far above their key's centre (design units).
    static constexpr float kPreviewLift = 30;

    // Centre of the key of letter `letter` (0 = a … 25 = z), design units.
    static qe::Vec2 keyPosition(int letter);

    // Adds the background, the keys (tag = the letter's character code) and the hidden
    // previews to `parent`. Call once.
    void build(qe::Node* parent, const QwertyKeyboardDef& def = defaultQwertyKeyboardDef());

    // The letter whose key's box holds `point` (in the parent's space), scanning a … z;
    // kNoKey when none.
    int keyAt(qe::Vec2 point) const;
    // The feedback of an accepted press: "letter.mp3", the key pulses (to 1.1 and back,
    // 0.1 s each, then holdAfterPulse), its preview shows; pressedKey() = letter.
    // `afterPulse` runs when the key is free again.
    void press(int letter, std::function<void()> afterPulse = {});
    // The pressed key's preview collapses (to vertical scale 0 in 0.1 s); pressedKey() =
    // kNoKey. Nothing happens when no key is pressed.
    void release();
    int pressedKey() const { return pressedKey_; }

    qe::Sprite* key(int letter) const { return keys_[letter]; }
    qe::Sprite* preview(int letter) const { return previews_[letter]; }

  private:
    std::array<qe::Sprite*, kKeyCount> keys_{};      // owned by the parent
    std::array<qe::Sprite*, kKeyCount> previews_{};  // owned by the parent; null without previews
    QwertyKeyboardDef def_;
    int pressedKey_ = kNoKey;
};

}  // namespace qm
