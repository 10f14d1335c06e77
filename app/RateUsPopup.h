#pragma once

#include <array>
#include <functional>

#include "engine/nodes/Scene.h"
#include "kit/Popup.h"

namespace qm {

// The one-time five-star prompt laid over a finished level. While it shows,
// `isRateUsPopup` is set and the game below ignores touches. It leaves by the close
// button, the rate button, a star (any rating opens the store page) or the back key
// (no store page); every exit clears `isRateUsPopup` and removes the popup.
//
// It needs touches, so it switches the touch system on when it enters (a level end
// may have switched it off); the game's own guards keep the game below quiet.
class RateUsPopup : public qe::Layer {
  public:
    static constexpr int kZOrder = 1000;
    // Set true when the popup is shown, so it shows once per installation.
    static constexpr const char* kShownKey = "FirstTimeRateUs";
    // The game's own store page.
    static constexpr const char* kStoreAddress = "https://quillmere.app/store/words";
    static constexpr int kStarCount = 5;
    // Seconds from the tap to the exit.
    static constexpr float kButtonExitDelay = 0.8f;
    static constexpr float kStarExitDelay = 1.0f;
    static constexpr float kBackExitDelay = 0.5f;

    static RateUsPopup* create() { return qe::createAutoreleased<RateUsPopup>(); }
    // What a level end does: sets kShownKey and adds a new popup at kZOrder to the scene
    // `node` is part of (the scene itself, never a squeezed game layer).
    static RateUsPopup* show(qe::Node* node);

    bool init() override;
    void onEnter() override;

    // Runs once the popup has removed itself, whichever exit the player took.
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  private:
    void onTouchDown(qe::Vec2 point);
    void lightStars(int upTo);
    void leaveAfter(float seconds, bool openStore);
    void leave(bool openStore);

    Popup popup_;
    qe::Node* rate_ = nullptr;
    qe::Node* close_ = nullptr;
    std::array<qe::Node*, kStarCount> emptyStars_{};
    std::array<qe::Node*, kStarCount> filledStars_{};
    std::function<void()> onClosed_;
    // An exit has been chosen; later taps and the back key are ignored.
    bool leaving_ = false;
};

void registerRateUsPopup();

}  // namespace qm
