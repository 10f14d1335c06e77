#pragma once

#include "engine/nodes/Scene.h"
#include "games/search/SelectionFrame.h"
#include "kit/LevelGrid.h"

namespace qm {

// The levels of Word Search category `whichLevel` (25, or 500 in Infinity Mode) as
// numbered tiles in rows of four, scrolled to the next level: every finished level and
// the next one can be played. Back (button or key) leads to the category board.
class SubLevelSceneWordSearch : public qe::Layer {
  public:
    static constexpr float kLeaveDelay = 0.5f;
    static constexpr float kFadeSeconds = 1.0f;

    static qe::Scene* createScene();
    static SubLevelSceneWordSearch* create() {
        return qe::createAutoreleased<SubLevelSceneWordSearch>();
    }
    bool init() override;
    void onEnter() override;

    void onButtonClick(int level);
    // Starts level `whichSubLevel` through a 1 s fade; a level whose words cannot be
    // hidden (logged) leaves the list as it is.
    void playLvl();
    static void clickedSound();

    LevelGrid* grid() const { return grid_; }
    qe::Sprite* backButton() const { return frame_.backButton(); }

    int completedLevels = 0;
    int levelCount = 0;

  private:
    SelectionFrame frame_;
    LevelGrid* grid_ = nullptr;
};

// The level list's Def for a category with `levels` tiles (25 or 500).
LevelGridDef wordSearchLevelGridDef(int levels);

void registerSubLevelSceneWordSearch();

}  // namespace qm
