#pragma once

#include "engine/nodes/Scene.h"
#include "kit/SlidingPanel.h"

namespace qe {
class Label;
class Sprite;
class Touch;
}  // namespace qe

namespace qm {

// The coin shop: one rewarded video per opening pays 50 coins, shown by a coin that flies
// to the balance plate. The main menu, the letter-wheel games and Word Search add the
// layer (create()) to their scene and slide it in from the left; Word Battle and the
// typing game push it as a scene of its own (createScene()). The opener holds the shop's
// overlay; the shop releases it when it has closed: it slides out to the left (0.5 s after
// the close button or the back key, over 0.5 s) and then pops its own scene (whose
// backdrop stays put meanwhile) or removes the layer. Whether it pops or removes follows
// how it was created, not the game flags.
//
// The shop pays only for a video it asked for itself; a result meant for another screen
// is left to that screen.
class ShopScreen : public SlidingPanel {
  public:
    // Coins one video pays.
    static constexpr int kVideoCoins = 50;
    // The free-coins button after its video has paid (disarmed until the next opening).
    static constexpr uint8_t kSpentOpacity = 100;

    static ShopScreen* create() { return qe::createAutoreleased<ShopScreen>(false); }
    static qe::Scene* createScene();
    // `ownScene`: the shop is the main layer of its own pushed scene.
    bool init(bool ownScene);

    void clickedSound();

  private:
    using SlidingPanel::init;
    bool onTouchBegan(qe::Touch* touch);
    void askForVideo();
    // The video was watched to the end: pay, disarm the button, fly the coin.
    void payVideo();

    qe::Sprite* closeButton_ = nullptr;
    qe::Sprite* videoButton_ = nullptr;
    qe::Sprite* flyingCoin_ = nullptr;
    qe::Sprite* balancePlate_ = nullptr;
    qe::Label* balance_ = nullptr;
};

// Adds ShopScreen to qe::ScreenRegistry: "layer" as the main menu opens it (at (-768, 113),
// slid in by (768, 0) over 1.0 s, ease-in rate 0.3), "push" as Word Battle and the typing
// game do; both hold the shop's overlay.
void registerShopScreen();

}  // namespace qm
