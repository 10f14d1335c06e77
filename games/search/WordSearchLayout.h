#pragma once

#include <array>

#include "engine/base/Geometry.h"

// Where the Word Search play screen puts its parts, design units (768 x 1024, y up).
namespace qm::search {

inline constexpr qe::Vec2 kCentre{384, 512};
inline constexpr const char* kBackground = "word_s_bg.png";
struct Placed {
    const char* image;
    qe::Vec2 position;
};
// Leaf 0 hangs from the bottom edge, leaf 1 from the top.
inline constexpr std::array<Placed, 2> kLeaves = {
    {{"word_s_bg_leaf_0.png", {384, 0}}, {"word_s_bg_leaf_1.png", {384, 1024}}}};
inline constexpr const char* kGridBackdrop = "ws_black_box_middle.png";
inline constexpr qe::Vec2 kGridBackdropPosition{384, 482};
inline constexpr const char* kTitlePanel = "ws_bg_ui_panel.png";
inline constexpr qe::Vec2 kTitlePanelPosition{384, 990};
inline constexpr qe::Vec2 kTitlePosition{384, 1000};
inline constexpr qe::Color3B kYellow{245, 227, 42};
inline constexpr float kLevelTextSize = 35;
inline constexpr float kLevelTextBelow = 20;  // under the title

// The title's size by category; the long names are set smaller.
inline constexpr float titleSize(int category) {
    switch (category) {
        case 2:
            return 35;  // "River & Mountain"
        case 4:
            return 39;  // "Sci. & Astronomy"
        case 6:
            return 45;  // "Car"
        default:
            return 42;
    }
}

inline constexpr const char* kPauseImage = "word_s_pause_button.png";
inline constexpr qe::Vec2 kPausePosition{95, 983};
inline constexpr const char* kCoinBoxImage = "s_right_button.png";
inline constexpr qe::Vec2 kCoinBoxPosition{670.5f, 983};
inline constexpr qe::Vec2 kCoinTextPosition{80, 22};  // in the box
inline constexpr float kCoinTextSize = 35;
inline constexpr const char* kBarBackImage = "word_s_progress_back.png";
inline constexpr const char* kBarImage = "word_s_progress.png";
inline constexpr qe::Vec2 kBarPosition{273, 142};
inline constexpr float kBarInsetX = 287;  // in the back, at half its height
inline constexpr const char* kFreeCoinImage = "s_free_coin_button.png";
inline constexpr qe::Vec2 kFreeCoinStart{1000, 142};
inline constexpr const char* kHintImage = "s_hint_button.png";
inline constexpr qe::Vec2 kHintStart{1110, 142};
inline constexpr const char* kFlyingCoinImage = "coin_win.png";
inline constexpr int kFlyingCoinZ = 100;

inline constexpr const char* kSparkleEffect = "particle_texture_white.plist";
inline constexpr int kSparkles = 10;
inline constexpr float kSparkleScale = 0.5f;
inline constexpr int kEffectZ = 10;
inline constexpr const char* kFullEffect = "full_particle.plist";
inline constexpr const char* kLevelEffect = "particle_lvl_com_circle.plist";
inline constexpr qe::Vec2 kLevelEffectPosition{384, 800};
inline constexpr int kLevelEndEffectZ = 55;
inline constexpr const char* kHandImage = "hand1.png";
inline constexpr float kHandScale = 1.5f;
inline constexpr qe::Vec2 kOffScreen{-1000, -1000};

// The letters: their cells, the found words' cells above the others, the letters on top.
inline constexpr int kFoundCellZ = 1;
inline constexpr int kLetterZ = 2;
inline constexpr float kTextDrop = 3;  // a text sits this far below its box's centre

struct GridGeometry {
    int size;
    float x0, dx;  // cell (r, c) at x0 + dx c
    float y0, dy;  // and y0 - dy r
    float scale;
    float fontSize;
};
inline constexpr GridGeometry kGrids[] = {
    {6, 84, 120, 709, 91, 1.0f, 85},
    {7, 75, 103, 716, 78, 0.88f, 78},
    {8, 68, 90, 724, 69, 0.77f, 74},
    {9, 64, 80, 725, 60.7f, 0.67f, 65},
};
inline constexpr const GridGeometry& geometryFor(int size) {
    for (const GridGeometry& g : kGrids)
        if (g.size == size) return g;
    return kGrids[0];
}

// Idle letters (0), then the k-th word found (k = 1 … 9).
inline constexpr qe::Color3B kPalette[] = {
    {73, 72, 59},  {127, 68, 0}, {1, 73, 128}, {133, 0, 0}, {0, 95, 58},
    {111, 0, 100}, {0, 96, 106}, {123, 22, 2}, {16, 94, 1}, {94, 1, 138},
};
static_assert(std::size(kPalette) == 10);

// The word list: rows of three under the title panel.
inline constexpr const char* kAnswerBox = "word_s_ans_box.png";
inline constexpr float kListTextSize = 40;
inline constexpr qe::Color3B kListColour{255, 215, 138};
inline constexpr float kListColumns[] = {129, 384, 639};
inline constexpr float kRowsBelowPanel6[] = {100, 170};
inline constexpr float kRowsBelowPanel9[] = {85, 135, 185};
inline constexpr qe::Vec2 listSlot(int slot, int words) {
    const float below = words > 6 ? kRowsBelowPanel9[slot / 3] : kRowsBelowPanel6[slot / 3];
    return {kListColumns[slot % 3], kTitlePanelPosition.y - below};
}

}  // namespace qm::search
