#pragma once

#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/nodes/ui/Button.h"

namespace qe {
class Sprite;
namespace ui {
class ScrollView;
}
}  // namespace qe

namespace qm {

// Word Connect's episode list: a scrolling column of the 23 episodes, each with its
// progress bar, percentage and, once 11 of its 12 levels are done, a stamp. An episode
// opens when the one before it is complete; tapping it leads to its level grid. The home
// button (with a fade) and the back key (at once) return to the main menu.
class LevelSceneWordConnect : public qe::Layer {
  public:
    static constexpr int kEpisodes = 23;
    // Levels of an episode that complete it (and open the next one).
    static constexpr int kLevelsToComplete = 11;
    // Scroll offset per episode, percent of the range.
    static constexpr float kScrollPercentPerEpisode = 4.34f;
    static constexpr float kScrollDelay = 1.0f;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr float kLeaveDelay = 0.5f;

    static qe::Scene* createScene();
    static LevelSceneWordConnect* create() {
        return qe::createAutoreleased<LevelSceneWordConnect>();
    }
    bool init() override;
    void onEnter() override;

    // Episode c[i] = "globleLevelWordConnect_<i>": levels done, 0 … 12.
    static int levelsDone(int episode);
    static bool isUnlocked(int episode);
    static bool isCompleted(int episode);

    // An episode button's touch events; acts on release.
    void onButtonClick(qe::Ref* sender, qe::ui::TouchEventType type);
    // Replaces the list by the chosen episode's level grid (1.0 s fade).
    void playLvl();
    void keyPadEnable();
    static void clickedSound();

    qe::ui::ScrollView* scrollView() const { return scroll_; }
    qe::ui::Button* episodeButton(int episode) const {
        return buttons_[static_cast<size_t>(episode)];
    }
    qe::Sprite* homeButton() const { return home_; }

  private:
    void buildEpisode(int episode, float buttonHeight);
    void onTouchDown(qe::Vec2 point);
    void onBackKey();

    qe::ui::ScrollView* scroll_ = nullptr;
    std::vector<qe::ui::Button*> buttons_;
    qe::Sprite* home_ = nullptr;
    qe::KeyListenerPtr keys_;
    // A way out has been chosen; further choices wait for the scene to go.
    bool leaving_ = false;
};

void registerLevelSceneWordConnect();

}  // namespace qm
