#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/TextLayout.h"

namespace qe {

struct ShadowPaint {
    bool enabled = false;
    // Design units, x right, y up: (2, -2) falls to the lower right.
    Vec2 offset{2, -2};
    Color3B color = Color3B::kBlack;
    uint8_t opacity = 255;
};

// Everything about a label's look that is baked into its image. The node's own opacity is
// not: the renderer applies it when drawing, so fades need no new image.
struct LabelPaint {
    Color3B color = Color3B::kWhite;
    // By character index (PlacedGlyph::charIndex); a missing or empty entry uses `color`.
    std::vector<std::optional<Color3B>> letterColors;
    // By character index; a missing entry is 255. A letter's shadow and strike-through
    // segment fade with it.
    std::vector<uint8_t> letterOpacities;
    ShadowPaint shadow;
    // A bar fontSize / 12 thick through the middle of the x-height of each line, in each
    // letter's colour.
    bool strikeThrough = false;
    // Pixels per design unit (> 0): 2 gives crisp text in a window twice the design size.
    float scale = 1;
};

struct LabelImage {
    RgbaImage image;
    // The pixel of `image` at the top-left corner of the content box. The image covers the
    // content box and whatever reaches outside it (shadow, ink above the ascender).
    int contentX = 0, contentY = 0;
    Size contentSize;
    float scale = 1;

    // The area the image covers, in the label's content space (design units, origin at the
    // content box's bottom-left, y up): where the renderer draws it.
    Rect bounds() const {
        float w = float(image.width) / scale, h = float(image.height) / scale;
        float top = contentSize.height + float(contentY) / scale;
        return {-float(contentX) / scale, top - h, w, h};
    }
};

// Renders a laid-out label, glyphs composited "over" in text order, the shadow below all
// text. Empty for empty text, an unusable font or an image past kMaxImageSide (logged).
LabelImage rasterizeLabel(const TextLayout& layout, const LabelPaint& paint);

// Longest image side the rasteriser makes, in pixels.
constexpr int kMaxImageSide = 16384;

}  // namespace qe
