#pragma once

#include <functional>

#include "engine/nodes/Node.h"
#include "kit/Popup.h"

namespace qe {
class MenuItem;
}

namespace qm {

// The free-coins offer of the letter-wheel games: a panel promising coins for a video,
// the watch button and a close button, popping in one after the other. It swallows
// every tap while it shows; the screen adds it at kZOrder and runs the video.
class FreeCoinsPopup : public qe::Node {
  public:
    static constexpr int kZOrder = 150;

    struct Def {
        std::function<void()> onWatch;
        std::function<void()> onClose;
    };
    static FreeCoinsPopup* create(Def def) {
        return qe::createAutoreleased<FreeCoinsPopup>(std::move(def));
    }
    bool init(Def def);

    // Gone for the player at once (hidden, taps pass), removed at the next frame.
    void dismiss();

    qe::MenuItem* watchButton() const { return watch_; }
    qe::MenuItem* closeButton() const { return close_; }

  private:
    Popup popup_;
    qe::MenuItem* watch_ = nullptr;
    qe::MenuItem* close_ = nullptr;
};

}  // namespace qm
