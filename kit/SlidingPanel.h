#pragma once

#include <functional>

#include "engine/nodes/Scene.h"

namespace qe {
class Sprite;
}

namespace qm {

// Where an opener places a sliding panel: one window width left of its place, lifted by the
// phone band (design units).
inline constexpr qe::Vec2 kSlideStart{-768, 113};
// A slide moves by the window width, eased in on the way in and out on the way out.
inline constexpr qe::Vec2 kSlideBy{768, 0};
inline constexpr float kSlideEaseRate = 0.3f;

// The slide in, on any node: by kSlideBy over `seconds`, eased in.
void slideIn(qe::Node* node, float seconds);

struct SlidingPanelDef {
    // A full-window picture under the panel's content that dims the screen it slides over;
    // none when null.
    const char* dimming = nullptr;
    // Seconds from the close to the start of the slide out: by the close button, by the key.
    float buttonCloseDelay = 0.5f;
    float backKeyCloseDelay = 0.5f;
    float slideOutSeconds = 0.5f;
    // The close button's pulse keeps running this long after it (seconds).
    float closeHoldSeconds = 2.0f;
    // Closing switches the whole touch system off until the panel has gone.
    bool silencesTouches = false;
    // Once out, the panel's scene is popped (the panel is the main layer of its own pushed
    // scene) instead of the panel removed.
    bool popsScene = false;
    // Runs once, when the panel has slid out and before it goes.
    std::function<void()> onClosed;
};
SlidingPanelDef defaultSlidingPanelDef();

// A panel that slides in over a screen from the left and back out when it closes (the shop,
// the spin wheel). It is squeezed above the phone band like a screen, its dimming stretched
// to cover the window still. The back key closes it while an overlay is up (kit/Overlay.h);
// its close button calls closeByButton. From the close on, its listeners are off.
class SlidingPanel : public qe::Layer {
  public:
    // Adds the panel to `parent` at `z`, places it at kSlideStart and slides it in.
    void slideIn(qe::Node* parent, int z, float seconds);
    bool isClosing() const { return closing_; }

  protected:
    using qe::Layer::init;
    // Adds the dimming (first, under everything) and the back-key listener.
    bool init(SlidingPanelDef def);
    // The panel's own touch listener, switched off when it closes.
    void listenForTouches(qe::EventListenerTouchOneByOne touches);
    void setBackKeyEnabled(bool on);
    // Clicks, pulses `button` (held busy closeHoldSeconds) and slides out after
    // buttonCloseDelay; what the panel runs itself goes on meanwhile.
    void closeByButton(qe::Node* button);
    qe::Sprite* dimming() const { return dimming_; }

  private:
    // The back key also stops what the panel runs (its slide in, most of all).
    void onBackKey();
    void startClosing();
    void slideOutAfter(float delay);

    SlidingPanelDef def_;
    bool closing_ = false;
    qe::Sprite* dimming_ = nullptr;
    qe::TouchListenerPtr touchListener_;
    qe::KeyListenerPtr keyListener_;
};

}  // namespace qm
