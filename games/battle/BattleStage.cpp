/*
 * Builds the fixed screen that a match is played on and keeps the nodes as public pointers for the
 * caller. A table supplies image, position and z of the plain sprites, and build turns it into
 * children of the layer. It then adds an opponent's face picked at random, the keyboard and the
 * empty input label. The phone squeeze comes after all children exist, and the top band is
 * stretched last.
 */
#include "games/battle/BattleStage.h"

#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "kit/PhoneSqueeze.h"

namespace qm {

namespace {

constexpr float kTop = BattleStage::kTop;

struct Placed {
    const char* image;
    qe::Vec2 position;
    int z;
};
// Each value is an index into kParts, so both lists must keep the same order; the static_assert
// notices a different count but not two swapped entries.
enum Part {
    kPartBackground,
    kPartTopBand,
    kPartPause,
    kPartInfo,
    kPartPlayerAvatar,
    kPartTypingPanel,
    kPartDone,
    kPartCount
};
constexpr Placed kParts[] = {
    {"t_bg.png", {384, 715}, 0},
    {"t_bg_up.png", {384, kTop + 55}, 2},
    {"t_pause_button.png", {35, kTop + 50}, 4},
    {"info_button_ipad.png", {100, kTop + 55}, 4},
    {"avtar_you.png", {668, kTop - 45}, 10},
    {"t_typing_panel.png", BattleStage::kTypingPanel, 1},
    {"t_done_button.png", BattleStage::kDoneButton, 3},
};
static_assert(std::size(kParts) == kPartCount);
constexpr qe::Vec2 kOpponentAvatar{100, kTop - 45};
constexpr int kAvatarZ = 10;
constexpr int kAvatarCount = 10;

// The keyboard's background ends just under the typing panel.
constexpr qe::Vec2 kKeyboardBackground{384, 48};
constexpr qe::Vec2 kInput{45, BattleStage::kTypingPanel.y};
constexpr qe::Color3B kInk{35, 35, 35};

}  // namespace

BattleStageDef defaultBattleStageDef() {
    return {};
}

void BattleStage::build(qe::Layer* layer, const BattleStageDef& def) {
    qe::Sprite* parts[kPartCount];
    for (int i = 0; i < kPartCount; ++i) {
        parts[i] = qe::Sprite::create(kParts[i].image);
        parts[i]->setPosition(kParts[i].position);
        layer->addChild(parts[i], kParts[i].z);
    }
    background = parts[kPartBackground];
    topBand = parts[kPartTopBand];
    pauseButton = parts[kPartPause];
    infoButton = parts[kPartInfo];
    playerAvatar = parts[kPartPlayerAvatar];
    typingPanel = parts[kPartTypingPanel];
    doneButton = parts[kPartDone];

    // The remainder is 0 to 9, so adding 1 picks one of avtar_1.png to avtar_10.png.
    const int face = static_cast<int>(qe::arc4random() % kAvatarCount) + 1;
    opponentAvatar = qe::Sprite::create("avtar_" + std::to_string(face) + ".png");
    opponentAvatar->setPosition(kOpponentAvatar);
    layer->addChild(opponentAvatar, kAvatarZ);

    QwertyKeyboardDef keys = defaultQwertyKeyboardDef();
    keys.background = "keyboard_bg.png";
    keys.backgroundPosition = kKeyboardBackground;
    keys.bounceIn = def.keysBounceIn;
    keys.previews = def.keyPreviews;
    keys.holdAfterPulse = def.keyHold;
    keyboard.build(layer, keys);

    input = qe::Label::createWithTTF("", "calibrib.ttf", def.inputFontSize, qe::HAlign::Left);
    input->setColor(kInk);
    // Anchored at its left middle, so a growing word extends to the right from x 45 instead of
    // spreading both ways.
    input->setAnchorPoint({0, 0.5f});
    input->setPosition(kInput);
    layer->addChild(input, def.inputZ);

    applyPhoneSqueeze(layer, background);
    // The top band covers the rows scrolled under it, so it stretches like the background.
    topBand->setScaleY(topBand->getScaleY() * kBackgroundStretch);
}

}  // namespace qm
