#pragma once

#include "kit/QwertyKeyboard.h"

namespace qe {
class Label;
class Layer;
class Sprite;
}  // namespace qe

namespace qm {

// What the match and its tutorial share on screen: background, top band, pause and info
// buttons, the two avatars, the keyboard over its background, the typing panel with the
// input label, and the done button. Design units of the layer before the phone squeeze;
// the word top is y 1120.
struct BattleStageDef {
    bool keysBounceIn = true;
    bool keyPreviews = true;
    // Seconds a pressed key stays busy after its pulse.
    float keyHold = 0;
    float inputFontSize = 50;
    int inputZ = 1;
};
BattleStageDef defaultBattleStageDef();

struct BattleStage {
    static constexpr float kTop = 1120;
    static constexpr qe::Vec2 kTypingPanel{384, 298};
    static constexpr qe::Vec2 kDoneButton{540, 298};

    // Builds into `layer` and applies the phone squeeze to it.
    void build(qe::Layer* layer, const BattleStageDef& def = defaultBattleStageDef());

    qe::Sprite* background = nullptr;
    qe::Sprite* topBand = nullptr;
    qe::Sprite* pauseButton = nullptr;
    qe::Sprite* infoButton = nullptr;
    qe::Sprite* opponentAvatar = nullptr;
    qe::Sprite* playerAvatar = nullptr;
    qe::Sprite* typingPanel = nullptr;
    qe::Sprite* doneButton = nullptr;
    qe::Label* input = nullptr;
    QwertyKeyboard keyboard;
};

}  // namespace qm
