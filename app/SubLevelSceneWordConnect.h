#pragma once

#include "engine/nodes/Scene.h"
#include "kit/LevelGrid.h"

namespace qe {
class Sprite;
}

namespace qm {

// The 12 levels of Word Connect episode `whichLevel` in a 3 x 4 grid: every level up to
// the first one not yet done is playable (done levels can be replayed), the rest are
// locked. Tapping a playable level starts it; a level missing from the level file (or
// failing its checks) does nothing, with one log line naming its key. The back button
// (with a fade) and the back key (at once) return to the episode list.
class SubLevelSceneWordConnect : public qe::Layer {
  public:
    static constexpr int kLevels = 12;
    static constexpr float kLeaveDelay = 1.0f;

    static qe::Scene* createScene();
    static SubLevelSceneWordConnect* create() {
        return qe::createAutoreleased<SubLevelSceneWordConnect>();
    }
    bool init() override;
    void onEnter() override;

    // Replaces the grid by the chosen level (`whichSubLevel`), no transition.
    void playLvl();
    void keyPadEnable();
    static void clickedSound();

    qe::Sprite* levelButton(int level) const { return grid_->face(level); }
    bool isPlayable(int level) const { return grid_->isOpen(level); }
    qe::Sprite* backButton() const { return back_; }

  private:
    void onTouchDown(qe::Vec2 worldPoint);
    void chooseLevel(int level);
    void onBackKey();
    void backToEpisodes(bool fade);

    LevelGrid* grid_ = nullptr;
    qe::Sprite* back_ = nullptr;
    qe::KeyListenerPtr keys_;
    // A way out has been chosen; further choices wait for the scene to go.
    bool leaving_ = false;
};

void registerSubLevelSceneWordConnect();

}  // namespace qm
