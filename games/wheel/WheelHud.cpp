/*
 * Builds the fixed pictures around the letter wheel from constant tables and hands them out by
 * enum index. build() creates the table's sprites first and keeps them in parts_, then hangs
 * labels, turning images and the blinking hint on those stored sprites, so the loop has to run
 * before the rest. Parts are placed in the layer's coordinates, labels and images on a plate in
 * that plate's. After that the object gives access to its nodes and rewrites the coin label on
 * request.
 */
#include "games/wheel/WheelHud.h"

#include <iterator>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kit/Wallet.h"
#include "kit/globals.h"

namespace qm {

namespace {

// One row of the table below. A row belongs to the HudPart whose value equals its index, so rows
// and enum must keep the same order.
struct PartDef {
    const char* image;
    qe::Vec2 position;
    bool standardScale;  // (1, Scale_XY); else 1
    int z;
};
constexpr PartDef kParts[] = {
    {"bg1.png", {384, 512}, false, 0},                        // Background
    {"bg_up_part.png", {384, 1005}, false, 0},                // TopBand
    {"right_level_button.png", {105, 980}, true, 0},          // LevelBadge
    {"pause_button1.png", {39, 982}, true, 0},                // Pause
    {"main_coin_button.png", {655.5f, 979.5f}, true, 0},      // CoinCounter
    {"coin_plus_button.png", {730, 981}, true, 0},            // CoinPlus
    {"button_under_part_right.png", {719.5f, 142}, true, 0},  // RightPedestal
    {"button_under_part_right.png", {47, 142}, true, 0},      // LeftPedestal
    {"hint_button_1.png", {43, 177}, true, 0},                // Hint
    {"extra_wards.png", {46.5f, 512}, true, 0},               // Jar
    {"free_coin_button_back.png", {722.5f, 512}, true, 0},    // FreeCoins
    {"coin_win.png", {384, 512}, true, 100},                  // FlyingCoin
    {"w_appreciate_0.png", {384, 512}, true, 10},             // Praise
    {"spin_0.png", kSpinPark, true, 0},                       // SpinShortcut
    {"mini_game_icon.png", kTypingPark, true, 0},             // TypingShortcut
};
// Stops a part added to the enum without a row, or the reverse. It compares counts only: two
// swapped rows would still compile.
static_assert(std::size(kParts) == static_cast<size_t>(HudPart::Count));

constexpr const char* kFont = "calibrib.ttf";
struct TextDef {
    qe::Vec2 position;  // in its plate, or on the screen for the title
    float size;
};
constexpr TextDef kLevelText{{129, 35}, 35};
constexpr TextDef kCoinText{{115, 38}, 35};
constexpr TextDef kTitleText{{384, 979.5f}, 50};

// The hint button blinks its star once a second.
constexpr const char* kHintFrames[] = {"hint_button_2.png", "hint_button_1.png"};
constexpr float kHintFrameSeconds = 1.0f;
constexpr const char* kFreeCoinRays = "animation.png";
constexpr const char* kFreeCoinFace = "free_coin_up.png";
constexpr float kRaysTurnSeconds = 5.0f;
// The spin shortcut's wheel turns inside its plate, under the pointer overlay.
struct SpinChildDef {
    const char* image;
    qe::Vec2 position;
};
constexpr SpinChildDef kSpinWheel{"spin_1.png", {51, 69}};
constexpr SpinChildDef kSpinPointer{"spin_2.png", {63, 65}};
constexpr float kSpinTurnSeconds = 1.0f;

qe::Label* addText(qe::Node* parent, const std::string& text, const TextDef& def) {
    qe::Label* label = qe::Label::createWithTTF(text, kFont, def.size);
    label->setColor(qe::Color3B::kWhite);
    label->setPosition(def.position);
    parent->addChild(label);
    return label;
}

qe::Sprite* addChildImage(qe::Node* parent, const char* image, qe::Vec2 position) {
    qe::Sprite* child = qe::Sprite::create(image);
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

}  // namespace

void WheelHud::build(qe::Node* layer, const WheelHudDef& def) {
    for (size_t i = 0; i < std::size(kParts); ++i) {
        // The skipped slot keeps the nullptr that parts_ starts with, so the parts after the jar
        // stay at their own index.
        if (static_cast<HudPart>(i) == HudPart::Jar && !def.withJar) continue;
        const PartDef& p = kParts[i];
        qe::Sprite* sprite = qe::Sprite::create(p.image);
        sprite->setPosition(p.position);
        if (p.standardScale) sprite->setScale(1, Scale_XY);
        layer->addChild(sprite, p.z);
        parts_[i] = sprite;
    }
    // The coin is hidden by its visibility flag, the praise by a zero scale, because
    // WheelPlay::praise() grows it from 0 and sets it back to 0.
    part(HudPart::FlyingCoin)->setVisible(false);
    part(HudPart::Praise)->setScale(0);

    levelLabel_ = addText(part(HudPart::LevelBadge), def.levelText, kLevelText);
    // Created empty, as refreshCoins() writes the text; that call needs the label to exist.
    coinLabel_ = addText(part(HudPart::CoinCounter), "", kCoinText);
    refreshCoins();
    // With an empty title no label is made and title() stays nullptr.
    if (!def.title.empty()) {
        title_ = addText(layer, def.title, kTitleText);
        title_->setScale(1, Scale_XY);
    }

    qe::Animation blink;
    // Each frame stays for 1 s, so a full cycle of the two takes 2 s.
    blink.frames.assign(std::begin(kHintFrames), std::end(kHintFrames));
    blink.delayPerFrame = kHintFrameSeconds;
    part(HudPart::Hint)->runAction(qe::RepeatForever::create(qe::Animate::create(blink)));

    qe::Sprite* freeCoins = part(HudPart::FreeCoins);
    const qe::Vec2 middle{freeCoins->getContentSize().width / 2,
                          freeCoins->getContentSize().height / 2};
    // The rays go in before the face, so the face is drawn over them.
    addChildImage(freeCoins, kFreeCoinRays, middle)
        ->runAction(qe::RepeatForever::create(qe::RotateBy::create(kRaysTurnSeconds, 360)));
    addChildImage(freeCoins, kFreeCoinFace, middle);

    qe::Sprite* spin = part(HudPart::SpinShortcut);
    addChildImage(spin, kSpinWheel.image, kSpinWheel.position)
        ->runAction(qe::RepeatForever::create(qe::RotateBy::create(kSpinTurnSeconds, 360)));
    addChildImage(spin, kSpinPointer.image, kSpinPointer.position);
}

// Call it after build(): until then coinLabel_ is null.
void WheelHud::refreshCoins() const {
    wallet::show(coinLabel_);
}

}  // namespace qm
