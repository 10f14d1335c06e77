#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "games/wheel/WheelSpelling.h"

namespace qe {
class DrawNode;
class Label;
class Node;
class Sprite;
}  // namespace qe

namespace qm {

// The two games that spell on the wheel; they differ in slot tables and line width.
enum class WheelGame { WordConnect, WordCross, Count };

// Slot positions for one letter count (design units); slots past the count are unused.
using WheelSlots = std::array<qe::Vec2, kWheelMaxLetters>;
// The slots of `game` for `letterCount` (3 … 7) letters.
const WheelSlots& wheelSlots(WheelGame game, int letterCount);

struct LetterWheelDef {
    WheelGame game = WheelGame::WordConnect;
    float segmentRadius = 7;  // half the width of a drawn segment, design units
};
LetterWheelDef wordConnectWheelDef();
LetterWheelDef wordCrossWheelDef();

// The letter wheel both letter-wheel games spell on: the letters (one button per
// character of the level's "Option" string), their random slots, the rubber band that
// follows the finger, the segments between chosen letters, the preview of the word
// being spelled and the shuffle button. The screen owns it, feeds it its touches (in the
// screen layer's node space) and reads `typedWord()` when the finger comes up.
//
// State flags live in opacities: a letter is free at 255 and chosen at 254; the band is
// idle at 255 (parked far off screen, scale 0) and tracing at 254.
class LetterWheel {
  public:
    static constexpr qe::Vec2 kCentre{384, 324};
    static constexpr qe::Vec2 kPreviewPosition{384, 512};
    static constexpr qe::Vec2 kShufflePosition{727, 177};
    static constexpr qe::Vec2 kBandPark{10000, 10000};
    // Letters leave the centre this long after the screen is built (seconds) ...
    static constexpr float kFlyOutDelay = 0.5f;
    // ... and take this long to reach their slots.
    static constexpr float kFlySeconds = 0.3f;
    // Touches are ignored this long after a shuffle (the screen switches them back on).
    static constexpr float kShuffleLockSeconds = 1.0f;
    static constexpr int kLineZ = 10;

    // Adds every part to `layer` (the screen's layer); letters start at the centre and
    // fly out to their slots.
    void build(qe::Node* layer, std::string optionLetters, LetterWheelDef def);

    // A fresh random slot order (used by the next shuffle; letters do not move).
    void generateRand();
    // Turns and stretches the band so that it runs from its anchor to `point`.
    static void rotateNodeToPoint(qe::Node* line, qe::Vec2 point);
    // Maps an angle in degrees from (-180, 180] to [0, 360); only `angle` is used.
    static float changingAngleAccordingToCoordinateSystem(qe::Vec2 a, qe::Vec2 b, float angle);

    // Finger down: arms a trace when it lands on a free, still letter. True when it did.
    bool touchDown(qe::Vec2 point);
    // Finger moving: stretches the band, chooses a letter or backs up one letter.
    void touchMoved(qe::Vec2 point);
    // A trace is armed or running (the screen checks the word on touch up, then resets).
    bool isTracing() const;
    // Back to idle: nothing chosen, band parked, preview hidden, segments cleared.
    void reset();

    // True when `point` is on the shuffle button and it plays no animation.
    bool hitsShuffle(qe::Vec2 point) const;
    // The button's pulse and "swing1.mp3", a new order, every letter flying through the
    // centre to its new slot. The screen ignores touches for kShuffleLockSeconds.
    void shuffle();

    const std::string& typedWord() const { return typedWord_; }
    void setTypedWord(std::string word) { typedWord_ = std::move(word); }
    void clearTypedWord() { typedWord_.clear(); }

    const std::string& optionLetters() const { return option_; }
    int letterCount() const { return static_cast<int>(option_.size()); }
    // Letter i is character i of the option string.
    const std::vector<qe::Sprite*>& letters() const { return letters_; }
    const std::vector<int>& slotOrder() const { return slotOrder_; }
    qe::Vec2 slotOf(int letter) const;
    qe::Sprite* band() const { return band_; }
    qe::Sprite* previewBox() const { return previewBox_; }
    qe::Label* previewLabel() const { return previewLabel_; }
    qe::Sprite* shuffleButton() const { return shuffle_; }
    int segmentCount() const { return segmentCount_; }

  private:
    void choose(int letter);
    bool backUp(qe::Vec2 point);
    void refreshPreview();
    void jumpBandTo(int letter);

    LetterWheelDef def_;
    std::string option_;
    const WheelSlots* slots_ = nullptr;
    std::vector<qe::Sprite*> letters_;
    std::vector<qe::DrawNode*> segments_;  // n + 1 layers; segment k is drawn into layer k
    qe::Sprite* band_ = nullptr;
    qe::Sprite* previewBox_ = nullptr;
    qe::Label* previewLabel_ = nullptr;
    qe::Sprite* shuffle_ = nullptr;

    std::vector<int> slotOrder_;      // letter i sits in slot slotOrder_[i]
    std::string typedWord_;           // chosen characters, as they stand in the option
    std::vector<int> selectionPath_;  // chosen letters in order
    int segmentCount_ = 0;            // chosen letters minus one
    int prevLetter_ = -1;
    int curLetter_ = -1;
};

}  // namespace qm
