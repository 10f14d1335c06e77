#pragma once

#include <array>
#include <string>

#include "engine/nodes/Scene.h"
#include "kit/QwertyKeyboard.h"

namespace qe {
class Label;
class ParticleSystem;
class Sprite;
class Touch;
}  // namespace qe

namespace qm {

struct GalaxyWords;

// The typing mini-game: seven word tiles fall one after another towards the keyboard;
// the player types a tile's word key by key; a finished word bursts and scores one point
// (shown as hundreds). A launched tile that reaches the bottom line untyped costs half a
// heart; when the sixth half is gone the game-over popup (LevelComplete) takes over.
// The letter-wheel games open it as their overlay (kit/Overlay.h), a scene of its own.
//
// Tile state lives in the tile's opacity: 253 waiting at its spawn point, 255 falling,
// 254 typed out (shrinking, then parked at the origin until the next frame recycles it).
// Design units are the layer's 768 × 1024 space (before the phone squeeze).
class Typing : public qe::Layer {
  public:
    static constexpr int kTileCount = 7;
    static constexpr int kSpawnCount = 9;
    static constexpr int kHeartHalves = 6;
    // A tile can be typed only below this height.
    static constexpr float kTopLine = 1120;
    // A tile below this height leaves play (and costs half a heart if still falling).
    static constexpr float kBottomLine = 258;
    // Spawn points stand this high; a fall is this long, so it ends at y = 0.
    static constexpr float kSpawnY = kTopLine + 155;
    static constexpr float kFallDistance = kSpawnY;
    // Seconds a launched tile waits at its spawn point, and between two launches.
    static constexpr float kLaunchSpacing = 3;

    static constexpr uint8_t kWaiting = 253;
    static constexpr uint8_t kTypedOut = 254;
    static constexpr uint8_t kFalling = 255;
    static constexpr int kNoTile = -1;
    // Local z of the game-over popup.
    static constexpr int kPopupZ = 1000;

    static qe::Scene* createScene();
    static Typing* create() { return qe::createAutoreleased<Typing>(); }
    bool init() override;
    ~Typing() override;

    // Every frame: recycles tiles that crossed the bottom line, launches a waiting one.
    void update(float dt) override;
    // Runs once the pause popup has gone (the overlay's poll, under this name), in the
    // first frame this scene runs again: pops the game when the player chose to leave
    // (isTypingPop), re-enables the back key and refreshes the coins.
    void updatePwr();
    // Runs once the shop has gone (the overlay's poll "hintUpdate"): refreshes the coins.
    void hintUpdate();
    // What a watched heart video pays: every half comes back, 0.1 s apart (only when the
    // last half is lost at that moment).
    void rewardHrt();
    void clickedSound();
    // Ends the game: input off, tiles frozen; 1 s later the game-over popup is added.
    void gameOver();

    // Read-only views (tests and tools).
    qe::Sprite* tile(int i) const { return tiles_[i]; }
    const std::string& tileWord(int i) const { return tileWords_[i]; }
    qe::Sprite* heartHalf(int h) const { return heartHalves_[h]; }
    int heartHalvesLeft() const;
    int targetTile() const { return targetTile_; }
    int typedCount() const { return typedCount_; }
    const QwertyKeyboard& keyboard() const { return keyboard_; }

  private:
    void buildScreen();
    // The next word by localWord's stage (pool and fall time), localWord + 1.
    std::string drawWord();
    qe::Vec2 nextSpawnPoint();
    void recycle(int i);
    void launch(int i);
    // Takes the highest half still there; true when that was the last one.
    bool loseHalf();

    bool onTouchBegan(qe::Touch* touch);
    void onTouchMoved(qe::Touch* touch);
    void onTouchEnded(qe::Touch* touch);
    void onBackKey();
    bool tryPauseButton();
    bool tryHeartVideoButton();
    bool tryCoinPlusButton();
    // A key of the on-screen keyboard, by touch or typed: pressed when no key is held.
    void tryKey(int letter);
    void onTypedLetter(int letter);
    void onTypedLetterUp(int letter);
    void pressKey(int letter);
    void chooseTarget(int letter);
    void typeLetter(int letter);
    void wordFinished(int i);
    void openPause();
    void openShop();
    void setBackKeyEnabled(bool on);

    const GalaxyWords* words_ = nullptr;  // process-wide; null when the file is unusable

    std::array<qe::Sprite*, kTileCount> tiles_{};
    std::array<qe::Label*, kTileCount> tileLabels_{};
    std::array<std::string, kTileCount> tileWords_;
    std::array<int, kTileCount> byHeight_{0, 1, 2, 3, 4, 5, 6};
    std::array<qe::Sprite*, kHeartHalves> heartHalves_{};
    int spawnSlot_ = 0;
    bool launchGate_ = false;
    float fallTime_ = 0;  // seconds, for the next launch
    int targetTile_ = kNoTile;
    int typedCount_ = 0;
    bool over_ = false;

    QwertyKeyboard keyboard_;
    qe::Sprite* background_ = nullptr;
    qe::Sprite* pauseButton_ = nullptr;
    qe::Sprite* heartVideoButton_ = nullptr;
    qe::Sprite* coinPlusButton_ = nullptr;
    qe::Sprite* dangerGlow_ = nullptr;
    qe::Label* scoreLabel_ = nullptr;
    qe::Label* coinLabel_ = nullptr;
    qe::ParticleSystem* burst_ = nullptr;
    qe::KeyListenerPtr backKey_;
};

// Adds Typing to qe::ScreenRegistry: "push" as the letter-wheel games open it (marked up
// as their overlay), "open" as the game-over popup's play-again replaces it.
void registerTyping();

}  // namespace qm
