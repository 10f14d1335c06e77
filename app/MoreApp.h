#pragma once

#include <array>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace qm {

// Other titles of the publisher, six icons that open their store pages. Reached from
// the main menu; its close button and the back key lead back there. Touches and the
// back key are off for the first second.
class MoreApp : public qe::Layer {
  public:
    static constexpr int kEntryCount = 6;
    // Seconds before touches and the back key are answered.
    static constexpr float kQuietSeconds = 1.0f;

    static qe::Scene* createScene();
    static MoreApp* create() { return qe::createAutoreleased<MoreApp>(); }
    bool init() override;

    // Switches the back key and touches on.
    void keyBackStart();

    // The store address of entry i (0..5), https.
    static const char* address(int entry);

  private:
    void onTouchDown(qe::Vec2 point);
    void backToMenu();

    qe::Sprite* close_ = nullptr;
    std::array<qe::Sprite*, kEntryCount> entries_{};
    qe::TouchListenerPtr touch_;
    qe::KeyListenerPtr key_;
};

void registerMoreApp();

}  // namespace qm
