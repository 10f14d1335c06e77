#pragma once

#include <array>

#include "engine/nodes/Scene.h"
#include "games/search/SelectionFrame.h"
#include "kit/Popup.h"

namespace qe {
class Label;
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace qe

namespace qm {

// The nine Word Search categories on a scrolling 3 x 3 board, each with its progress.
// Categories 0 and 1 are always open; finishing the 25 levels of one opens the next
// (Infinity Mode after category 7); a locked one opens at once by a watched video.
class LevelSceneWordSearch : public qe::Layer {
  public:
    static constexpr int kCategories = 9;
    static constexpr int kAlwaysOpen = 2;
    static constexpr float kLeaveDelay = 1.0f;

    static qe::Scene* createScene();
    static LevelSceneWordSearch* create() { return qe::createAutoreleased<LevelSceneWordSearch>(); }
    bool init() override;
    void onEnter() override;

    void onButtonClick(int category);
    void playLvl();
    void funHintPopup();
    void ResumeBtnClicked();  // NOLINT(readability-identifier-naming): the game's own name
    void cancleBtnClicked();
    void getReward(bool watched);
    static void clickedSound();

    bool isUnlocked(int category) const { return unlocked[static_cast<size_t>(category)]; }
    qe::Sprite* tile(int category) const { return tiles_[static_cast<size_t>(category)]; }
    qe::ui::Button* tileButton(int category) const {
        return buttons_[static_cast<size_t>(category)];
    }
    qe::Label* progressLabel(int category) const { return labels_[static_cast<size_t>(category)]; }
    qe::Sprite* backButton() const { return frame_.backButton(); }
    qe::ui::ScrollView* scrollView() const { return scroll_; }
    bool unlockPopupShows() const { return popup_.isOpen(); }
    qe::MenuItem* unlockButton() const;
    qe::MenuItem* cancelButton() const;

    std::array<bool, kCategories> unlocked{};
    std::array<int, kCategories> completed{};
    int pendingCategory = -1;

  private:
    void buildTile(int category, float tileHeight);
    void showUnlocked(int category);

    SelectionFrame frame_;
    qe::ui::ScrollView* scroll_ = nullptr;
    std::array<qe::Sprite*, kCategories> tiles_{};
    std::array<qe::ui::Button*, kCategories> buttons_{};
    std::array<qe::Label*, kCategories> labels_{};
    Popup popup_;
};

void registerLevelSceneWordSearch();

}  // namespace qm
