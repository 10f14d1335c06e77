#pragma once

#include <future>

#include "engine/nodes/Scene.h"
#include "kit/LetterDictionary.h"

namespace qm {

// The first scene: the splash art for half a second while the letter dictionary and the
// typing game's words load in the background, then the main menu.
class SplaceScreen : public qe::Layer {
  public:
    // Seconds the splash stays before newGame runs.
    static constexpr float kShowSeconds = 0.5f;

    static qe::Scene* createScene();
    static SplaceScreen* create() { return qe::createAutoreleased<SplaceScreen>(); }
    bool init() override;

    // Loads "AlphabetData copy.plist" into Data1 and lvlData (empty tables when it does
    // not load; the loader logs why) and replaces the scene with the main menu.
    void newGame();

  private:
    std::future<ContentResult<LetterDictionary>> dictionary_;
};

void registerSplaceScreen();

}  // namespace qm
