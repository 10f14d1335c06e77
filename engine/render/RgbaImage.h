#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace qe {

// 8-bit RGBA pixels with straight (not premultiplied) alpha, rows top to bottom,
// `width` * 4 bytes a row, no padding.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width == 0 || height == 0; }
    Color4B pixel(int x, int y) const {
        assert(x >= 0 && x < width && y >= 0 && y < height);
        const uint8_t* p = pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace qe
