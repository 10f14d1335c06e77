#pragma once

#include "engine/nodes/Scene.h"

namespace qe {
class Label;
}

namespace qm::host {

// The scene the driver shows until the game's own launch screen exists: a label, a
// tappable badge that counts taps and a spinning marker, enough to exercise input,
// actions and the dump.
class SandboxScene : public qe::Layer {
  public:
    static qe::Scene* createScene();
    static SandboxScene* create() { return qe::createAutoreleased<SandboxScene>(); }
    bool init() override;

  private:
    qe::Label* counter_ = nullptr;
    int taps_ = 0;
};

void registerSandboxScreen();

}  // namespace qm::host
