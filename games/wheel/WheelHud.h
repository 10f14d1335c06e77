#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/base/Geometry.h"

namespace qe {
class Label;
class Node;
class Sprite;
}  // namespace qe

namespace qm {

// The heads-up display around the letter wheel, shared by Word Connect and Word Cross:
// background, top band, level badge, pause, coin counter, the hint and shuffle
// pedestals, the bonus jar (Word Connect only), the free-coins button, the flying coin,
// the praise sprite and the two shortcuts parked off screen.
enum class HudPart {
    Background,
    TopBand,
    LevelBadge,
    Pause,
    CoinCounter,
    CoinPlus,
    RightPedestal,
    LeftPedestal,
    Hint,
    Jar,
    FreeCoins,
    FlyingCoin,
    Praise,
    SpinShortcut,
    TypingShortcut,
    Count
};

struct WheelHudDef {
    std::string levelText;  // "Level 3"
    std::string title;      // "Episode - 1"; empty for none
    bool withJar = true;
};

// Shortcut places: parked off screen, and out where the player can tap them.
inline constexpr qe::Vec2 kSpinPark{-100, 352};
inline constexpr qe::Vec2 kSpinOut{72.5f, 352};
inline constexpr qe::Vec2 kTypingPark{900, 352};
inline constexpr qe::Vec2 kTypingOut{700, 352};

class WheelHud {
  public:
    // Adds every part to `layer`; the coin counter shows the player's coins.
    void build(qe::Node* layer, const WheelHudDef& def);

    // nullptr for the jar when built without it.
    qe::Sprite* part(HudPart which) const { return parts_[static_cast<size_t>(which)]; }
    qe::Label* coinLabel() const { return coinLabel_; }
    qe::Label* levelLabel() const { return levelLabel_; }
    qe::Label* title() const { return title_; }
    // Shows the wallet's balance.
    void refreshCoins() const;

  private:
    std::array<qe::Sprite*, static_cast<size_t>(HudPart::Count)> parts_{};
    qe::Label* coinLabel_ = nullptr;
    qe::Label* levelLabel_ = nullptr;
    qe::Label* title_ = nullptr;
};

}  // namespace qm
