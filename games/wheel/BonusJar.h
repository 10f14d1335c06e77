#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace qe {
class Label;
}

namespace qm {

class BonusJarPopup;
class WheelPlay;

// Word Connect's bonus jar: a listed bonus word spelled for the first time flies from the
// preview into the jar (extraWordCount, saved as "globleExtraWord"); tapping the jar shows
// its popup, whose collect button pays 10 coins per word of the target once the jar holds
// that many (extraWordBaseCount, "globleExtraWordBase"), keeps what is over and raises the
// target by kTargetStep.
class BonusJar {
  public:
    static constexpr int kTargetStep = 5;
    // The largest target and count the jar keeps; a stored value past it reads as it.
    static constexpr int kMaxTarget = 1'000'000;

    // One hidden label per bonus word, on the play's layer.
    void build(WheelPlay& play, std::vector<std::string> words);
    // True when `word` is a bonus word not collected before; it is collected now.
    bool take(const std::string& word);
    // A touch down on the jar while it is armed: opens the popup.
    bool press(qe::Vec2 point);

    // The popup and its buttons.
    void colloectExtraFun();
    void colloectExtraCoin();
    void closeExtraFun();

    qe::Label* label(int word) const { return labels_[static_cast<size_t>(word)]; }
    BonusJarPopup* popup() const { return popup_; }

  private:
    void dismissPopup();

    WheelPlay* play_ = nullptr;
    std::vector<std::string> words_;
    // A label's opacity is its state: 0 not collected; collected from the moment it is
    // spelled, although it shows only after a moment.
    std::vector<qe::Label*> labels_;
    BonusJarPopup* popup_ = nullptr;
};

}  // namespace qm
