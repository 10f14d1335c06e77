#pragma once

#include <functional>

#include "engine/nodes/Node.h"
#include "kit/Popup.h"

namespace qe {
class Label;
class MenuItem;
class ProgressTimer;
}  // namespace qe

namespace qm {

// The bonus jar's popup in Word Connect: how many bonus words are in the jar toward its
// target, the coins it pays when full (10 per word of the target), and either the close
// button (jar not full) or the collect button (full), plus a corner close button. It
// swallows every tap while it shows. The screen adds it at kZOrder and does the paying.
class BonusJarPopup : public qe::Node {
  public:
    static constexpr int kZOrder = 250;
    static constexpr int kCoinsPerTargetWord = 10;
    // Seconds the bar takes to fill to the jar's level.
    static constexpr float kFillSeconds = 1.0f;

    struct Def {
        int found = 0;   // bonus words in the jar (extraWordCount)
        int target = 5;  // words that fill it (extraWordBaseCount)
        std::function<void()> onCollect;
        std::function<void()> onClose;
    };
    static BonusJarPopup* create(const Def& def) {
        return qe::createAutoreleased<BonusJarPopup>(def);
    }
    bool init(const Def& def);

    // Gone for the player at once (hidden, taps pass), removed at the next frame.
    void dismiss();

    qe::MenuItem* collectButton() const { return collect_; }
    qe::MenuItem* closeButton() const { return close_; }
    qe::MenuItem* cornerClose() const { return cornerClose_; }
    qe::ProgressTimer* bar() const { return bar_; }

  private:
    Popup popup_;
    qe::MenuItem* collect_ = nullptr;
    qe::MenuItem* close_ = nullptr;
    qe::MenuItem* cornerClose_ = nullptr;
    qe::ProgressTimer* bar_ = nullptr;
};

}  // namespace qm
