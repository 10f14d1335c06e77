#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/nodes/Scene.h"
#include "kit/Popup.h"
#include "kit/SlidingPanel.h"

namespace qe {
class Label;
class Sprite;
class Touch;
}  // namespace qe

namespace qm {

// Coins of one wheel sector: as won, and doubled by a video.
struct SpinPrize {
    int coins;
    int doubled;
};
// By sector (prizeIndex 0..5). The wheel picture shows them in this order, sector i
// 60·i degrees clockwise from the pointer when the wheel stands at rotation 0.
inline constexpr std::array<SpinPrize, 6> kSpinPrizes{{
    {15, 30},
    {25, 50},
    {50, 100},
    {75, 150},
    {100, 200},
    {150, 300},
}};
// The wheel never stops past this sector: every draw of 3..5 lands on it, so it comes up
// half the time and the two richest sectors only decorate the wheel.
inline constexpr int kHighestWonSector = 3;

// The sector a draw of arc4random lands on.
constexpr int sectorForDraw(uint32_t draw) {
    return std::min(static_cast<int>(draw % kSpinPrizes.size()), kHighestWonSector);
}
// The rotation the last turn of a spin adds, in degrees clockwise: it brings sector
// `prizeIndex` under the pointer (the full turns before it add multiples of 360).
constexpr float stopTurn(int prizeIndex) {
    return 360.0f - 60.0f * static_cast<float>(prizeIndex);
}

// The spin-wheel panel the letter-wheel games slide in over their scene: one stored
// spin ("globleSpin") turns the wheel for 6.5 s, a prize popup shows the coins won, which
// the player collects plain (close button) or doubled by a rewarded video; another video,
// once per opening, adds a spin. Opening with no spin left gives one. The opener holds the
// spin wheel's overlay; the panel releases it when it has slid out (0.5 s after the back
// button, 1 s after the back key, over 0.5 s), with the touch system off meanwhile.
class SpinView : public SlidingPanel {
  public:
    // How openers slide the panel in (seconds) and where they add it.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kOpenerZ = 100;

    static SpinView* create() { return qe::createAutoreleased<SpinView>(); }
    bool init() override;

    // The prize popup, when the wheel has stopped.
    void funClamPopup();
    // Close button of the popup: collect the prize as won.
    void cancleBtnClicked();
    // Video button of the popup: collect the prize doubled by a video (plain without one).
    void ResumeBtnClicked();  // NOLINT(readability-identifier-naming): the game's own name
    // Result of the doubling video: the doubled prize when watched, else the plain one.
    void funExtraCoin(bool rewarded);
    // A watched free-spin video: one more spin, and no second free spin this opening.
    void funFreeSpin();
    void clickedSound();

    // The sector the last spin stopped on (0 before the first).
    int prizeIndex() const { return prizeIndex_; }

  private:
    bool onTouchBegan(qe::Touch* touch);
    void spin();
    void askForFreeSpin();
    // Pays `coins` and flies the coin to the coin box.
    void pay(int coins);
    void showSpins();

    int prizeIndex_ = 0;
    qe::Sprite* backButton_ = nullptr;
    qe::Sprite* coinBox_ = nullptr;
    qe::Sprite* wheel_ = nullptr;
    qe::Sprite* spinButton_ = nullptr;
    qe::Sprite* freeSpinButton_ = nullptr;
    qe::Sprite* flyingCoin_ = nullptr;
    qe::Label* coinLabel_ = nullptr;
    qe::Label* spinsLabel_ = nullptr;
    Popup popup_;
};

// Adds SpinView to qe::ScreenRegistry: "layer" as the letter-wheel games open it (holds
// the overlay, then slides the panel in over the running scene).
void registerSpinView();

}  // namespace qm
