#pragma once

#include <string>

#include "engine/nodes/Scene.h"

namespace qe {
class Label;
class Sprite;
}  // namespace qe

namespace qm {

class LevelGrid;

// The 200 Word Battle levels in a scrolling list: each shows "LEVEL n" and its points
// target, open or locked, and a stamp once won ("globlewhichLevelWBOpen_%d"). A tap on an
// open level stores it in whichLevelWB, shows "Loading" and starts the match, or the
// tutorial while it has not been followed by a first match. Input waits 1.5 s.
class LevelSceneWordBattle : public qe::Layer {
  public:
    static constexpr int kLevels = 200;
    static constexpr float kInputDelay = 1.5f;

    static qe::Scene* createScene();
    static LevelSceneWordBattle* create() { return qe::createAutoreleased<LevelSceneWordBattle>(); }
    bool init() override;

    // The tile's touch-ended handler, by its index.
    void onButtonClick(int level);
    void playLvl();
    void clickedSound();

    // "globlewhichLevelWBOpen_%d": level `level` (0-based) has been won.
    static std::string wonKey(int level);
    // Levels won so far, counted from level 1 without a gap (the index of the level to
    // play next).
    static int levelsWon();
    // The highest level index whose key is set (0 when none).
    static int lastWon();

    LevelGrid* grid() const { return grid_; }
    qe::Sprite* backButton() const { return back_; }
    qe::Sprite* loadingCover() const { return cover_; }

  private:
    void buildGrid();
    void buildCover();
    void onBackKey();

    LevelGrid* grid_ = nullptr;
    qe::Sprite* back_ = nullptr;
    qe::Sprite* cover_ = nullptr;
    qe::Label* loading_ = nullptr;
    qe::KeyListenerPtr keys_;
    bool leaving_ = false;
};

void registerLevelSceneWordBattle();

}  // namespace qm
