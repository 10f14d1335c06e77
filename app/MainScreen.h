#pragma once

#include <array>
#include <cstddef>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace qm {

// The hub: four game buttons lead to the games' selection screens; five small buttons
// switch sound and music, open the coin shop, the more-games screen and the store review.
// The back key asks the host for its exit dialog.
class MainScreen : public qe::Layer {
  public:
    // The menu's buttons, in the order a touch tests them.
    enum class Button {
        WordConnect,
        WordCross,
        WordBattle,
        WordSearch,
        Store,
        Sound,
        Music,
        MoreGames,
        RateUs,
        Count
    };
    // Seconds between a game button's press and the scene change.
    static constexpr float kGameButtonDelay = 0.3f;
    // Effects and music volumes the toggles set (0..1).
    static constexpr float kEffectsOn = 0.8f;
    static constexpr float kEffectsOff = 0.01f;
    static constexpr float kMusicOn = 0.5f;
    static constexpr float kMusicOff = 0;

    static qe::Scene* createScene();
    static MainScreen* create() { return qe::createAutoreleased<MainScreen>(); }
    bool init() override;
    void onEnter() override;

    // Open the selection screen of Word Connect, Word Cross, Word Battle and Word Search
    // by its name (kit/ScreenLinks.h), whose `open` replaces the running scene with a
    // 1.0 s fade. A screen that is not registered leaves the menu
    // as it is (one log line).
    void newGame();
    void newGame1();
    void newGame2();
    void newGame3();
    static void clickedSound();

    qe::Sprite* button(Button which) const { return buttons_[static_cast<size_t>(which)]; }

  private:
    void buildElements();
    void onTouchDown(qe::Vec2 point);
    void press(Button which);
    void toggleSound();
    void toggleMusic();
    void openShop();
    // Replaces the menu by the registered screen; false (logged) when there is none.
    bool openRegistered(const char* screen);

    std::array<qe::Sprite*, static_cast<size_t>(Button::Count)> buttons_{};
    // Set once a button leads away from the menu, so a second one cannot start another
    // scene change before the first has happened.
    bool leaving_ = false;
};

void registerMainScreen();

}  // namespace qm
