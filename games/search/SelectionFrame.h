#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/runtime/EventDispatcher.h"

namespace qe {
class Layer;
class Sprite;
}  // namespace qe

namespace qm {

// The frame both Word Search selection screens share: background, title panel, the two
// leaves, the back button, the phone squeeze, and the two ways back (the button through a
// 1 s fade after its pulse, the back key at once through a 0.5 s fade).
class SelectionFrame {
  public:
    static constexpr float kButtonFadeSeconds = 1.0f;
    static constexpr float kKeyFadeSeconds = 0.5f;

    // Builds the frame into `layer` with the back button at `backPosition`; `backScreen`
    // is where both ways back lead.
    void build(qe::Layer* layer, qe::Vec2 backPosition, const char* backScreen);
    // Listens for the back button (not while `busy` says so) and squeezes the layer with
    // everything built into it: call last.
    void finish(std::function<bool()> busy = {});

    qe::Sprite* backButton() const { return back_; }
    void enableBackKey() { keys_->enabled = true; }
    // A way out has been taken: the screen takes no further choices.
    bool leaving() const { return leaving_; }
    void setLeaving(bool on) { leaving_ = on; }

  private:
    bool pressBack(qe::Vec2 point);
    void onBackKey();

    qe::Layer* layer_ = nullptr;
    qe::Sprite* background_ = nullptr;
    qe::Sprite* leaf0_ = nullptr;
    qe::Sprite* back_ = nullptr;
    const char* backScreen_ = nullptr;
    qe::KeyListenerPtr keys_;
    bool leaving_ = false;
};

}  // namespace qm
