#pragma once

#include "engine/nodes/Scene.h"

namespace qm {

// The rules panel, pushed as a scene of its own (Word Battle's info button). Any touch
// closes it with a click; the back key closes it with a short vibration. The panel is
// Word Battle's while `isWordBattle` is set, the general one otherwise.
class InfoClass : public qe::Layer {
  public:
    // Seconds the phone vibrates when the back key closes the popup.
    static constexpr float kBackVibration = 0.1f;

    static qe::Scene* createScene();
    static InfoClass* create() { return qe::createAutoreleased<InfoClass>(); }
    bool init() override;

  private:
    void close();

    // Set once a touch or the back key has asked for the pop, so a second event in the
    // same frame cannot pop the scene underneath too.
    bool closing_ = false;
};

void registerInfoClass();

}  // namespace qm
