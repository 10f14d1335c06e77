#pragma once

#include "engine/nodes/Scene.h"
#include "games/wheel/CrossPzl.h"
#include "kit/LevelGrid.h"

namespace qe {
class Sprite;
}

namespace qm {

// The 203 Word Cross levels as a scrolling grid of numbered tiles, four per row. Every
// level up to "globleLevelWordCross" is playable (done ones can be replayed), the rest are
// locked. Releasing a tile sets `whichCrossLevel`; a playable one pulses and, 1 s later,
// starts the level. The home button (1.0 s fade) and the back key (0.5 s fade) return to
// the main menu.
class LevelScreenWordCross : public qe::Layer {
  public:
    static constexpr int kLevels = CrossPzl::kLevelCount;
    static constexpr float kLeaveDelay = 1.0f;
    static constexpr float kHomeFadeSeconds = 1.0f;
    static constexpr float kBackFadeSeconds = 0.5f;

    static qe::Scene* createScene();
    static LevelScreenWordCross* create() { return qe::createAutoreleased<LevelScreenWordCross>(); }
    bool init() override;
    void onEnter() override;

    // A tile's touch event: level `tag` (0-based) on its release.
    void onButtonClick(int tag);
    // Replaces the list by level `whichCrossLevel`, no transition.
    void playLvl();
    static void clickedSound();

    const LevelGrid* grid() const { return grid_; }
    qe::Sprite* homeButton() const { return home_; }

  private:
    void onTouchDown(qe::Vec2 point);
    void onBackKey();

    LevelGrid* grid_ = nullptr;
    qe::Sprite* home_ = nullptr;
    qe::KeyListenerPtr keys_;
    // A way out has been chosen; further choices wait for the scene to go.
    bool leaving_ = false;
};

void registerLevelScreenWordCross();

}  // namespace qm
