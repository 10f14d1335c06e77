#pragma once

#include <string>

#include "engine/nodes/Scene.h"

namespace qe {
class Sprite;
class Touch;
}  // namespace qe

namespace qm {

// The pause popup every game pushes over itself as an overlay (kit/Overlay.h):
// resume, sound and music switches, back to the running game's level list (the typing
// game: back to the letter-wheel game), the main menu, and 50 free coins for one
// rewarded video per popup. It swallows every touch, so nothing reaches the paused game.
//
// Leaving for a level list or the main menu ends the game: the scene stack is cut back to
// its root, which the new screen replaces, so no game scene stays alive underneath.
class PauseGame : public qe::Layer {
  public:
    // Coins the free video pays.
    static constexpr int kFreeVideoCoins = 50;
    // Effects volume of the sound switch (0..1); music volume of the music switch.
    static constexpr float kSoundOnVolume = 1.0f;
    static constexpr float kSoundOffVolume = 0.01f;
    static constexpr float kMusicOnVolume = 0.5f;
    static constexpr float kMusicOffVolume = 0.0f;
    // Seconds a navigation button waits after its press before it acts.
    static constexpr float kStepDelay = 1.0f;

    static qe::Scene* createScene();
    static PauseGame* create() { return qe::createAutoreleased<PauseGame>(); }
    bool init() override;

    // Pays the free video once it was watched to the end: hides its button (one video per
    // popup), plays "collect.mp3" and pays 50 coins into the wallet.
    void reward();
    void clickedSound();

    // The buttons, top to bottom; a touch tries them in this order.
    enum Button { kResume, kSound, kMusic, kLevelList, kHome, kFreeHint, kButtonCount };

  private:
    bool onTouchBegan(qe::Touch* touch);
    void onBackKey();
    void press(Button button);
    // Plays the press, then runs `step` kStepDelay later (navigation buttons).
    void pressThen(Button button, void (PauseGame::*step)());
    void resumeGame();
    void goToLevelList();
    void goToMainMenu();
    void askForFreeVideo();
    void toggleSound();
    void toggleMusic();
    // Ends the game and replaces it by the screen named `list` (kit/ScreenNames.h), or by
    // the main menu when `list` is not registered.
    void leaveFor(const std::string& list);
    // The one way out of the popup; later requests (a second back key in the same frame,
    // a step still pending) are ignored.
    bool beginLeaving();

    qe::Sprite* buttons_[kButtonCount] = {};
    bool leaving_ = false;
};

// Adds PauseGame to qe::ScreenRegistry ("push": as a game opens it, marked up as an overlay).
void registerPauseGame();

}  // namespace qm
