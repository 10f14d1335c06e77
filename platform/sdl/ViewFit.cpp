/*
 * Computes the view rectangle and maps output pixels back through it, so both must be given the
 * same design size.
 */
#include "platform/sdl/ViewFit.h"

#include <algorithm>
#include <cmath>

namespace qe {

SDL_Rect fitView(int outputWidth, int outputHeight, Size design, bool stretch) {
    // At least one pixel a side, since outputToDesign divides by the view's width and height.
    const int w = std::max(1, outputWidth), h = std::max(1, outputHeight);
    if (stretch) return {0, 0, w, h};
    // The tighter side decides: 768 x 1024 on 1920 x 1080 takes 1.0547, not 2.5, giving 810 x 1080
    // at x = 555.
    const double scale =
        std::min(w / static_cast<double>(design.width), h / static_cast<double>(design.height));
    // Whole pixels, the side that fits exactly kept exact.
    const int viewW = std::clamp(static_cast<int>(std::lround(design.width * scale)), 1, w);
    const int viewH = std::clamp(static_cast<int>(std::lround(design.height * scale)), 1, h);
    return {(w - viewW) / 2, (h - viewH) / 2, viewW, viewH};
}

Vec2 outputToDesign(Vec2 pixel, const SDL_Rect& view, Size design) {
    return {(pixel.x - static_cast<float>(view.x)) * design.width / static_cast<float>(view.w),
            design.height - (pixel.y - static_cast<float>(view.y)) * design.height /
                                static_cast<float>(view.h)};
}

}  // namespace qe
