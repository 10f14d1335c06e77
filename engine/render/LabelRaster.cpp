/*
 * Draws a laid-out label into an RGBA image. rasterizeLabel fetches the font at the scaled size
 * and drives a Painter: addPass for an enabled shadow, addPass for the text, then finish. addPass
 * paints nothing; it collects stamps and bars and grows box_ around them. finish sizes the canvas
 * from that box, composites the passes in order into 16-bit premultiplied channels, and toStraight
 * converts these to 8-bit straight alpha. Stamps point into the font's bitmap cache, so the cache
 * must not be trimmed between the first addPass and the end of finish.
 */
#include "engine/render/LabelRaster.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/FontCache.h"

namespace qe {
namespace {

// Premultiplied channels are kept as value x alpha in 0..255 * 255, so that compositing
// many layers loses no more than rounding once per layer.
constexpr uint32_t kOpaque = 255 * 255;

// Strike-through thickness as a fraction of the font size.
constexpr float kStrikeThickness = 1.0f / 12.0f;

// A glyph bitmap placed with its top-left corner at pixel (x, y), y down. The bitmap belongs to
// the Font's cache and is not copied.
struct Stamp {
    const GlyphBitmap* bitmap;
    int x, y;
    Color3B color;
    uint8_t alpha;
};

// One letter's piece of a strike-through bar: whole columns, so the pieces of a line
// tile without seams; fractional rows at the top and bottom edges.
struct Bar {
    int x0, x1;
    float y0, y1;
    Color3B color;
    uint8_t alpha;
};

// One copy of the text (the shadow, or the text itself), composited as a whole.
struct Pass {
    std::vector<Stamp> stamps;
    std::vector<Bar> bars;
};

struct PixelBox {
    // Starts inverted, so the first add() sets all four edges. x1 and y1 are exclusive.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    void add(int ax0, int ay0, int ax1, int ay1) {
        x0 = std::min(x0, ax0);
        y0 = std::min(y0, ay0);
        x1 = std::max(x1, ax1);
        y1 = std::max(y1, ay1);
    }
};

// Rounds towards minus infinity, where plain division rounds towards zero: -1 gives -1 and -65
// gives -2. The remainder callers compute from it is therefore in 0..63, as glyphBitmap()
// requires.
int floorDiv64(int64_t v) {
    return int(v >= 0 ? v / 64 : -((-v + 63) / 64));
}

// Puts colour `c` over one premultiplied pixel; `sa` is coverage times opacity, 0..kOpaque.
inline void over(uint16_t* d, uint32_t sa, Color3B c) {
    uint16_t r = uint16_t((c.r * sa + 127) / 255), g = uint16_t((c.g * sa + 127) / 255),
             b = uint16_t((c.b * sa + 127) / 255);
    // Most pixels are inside a glyph or land on an empty pixel: nothing to blend.
    if (sa == kOpaque || d[3] == 0) {
        d[0] = r;
        d[1] = g;
        d[2] = b;
        d[3] = uint16_t(sa);
        return;
    }
    // The largest product below, 65025 * 65025 plus the rounding half, is about 4.228 billion and
    // still fits in 32 unsigned bits.
    uint32_t keep = kOpaque - sa;
    d[0] = uint16_t(r + (d[0] * keep + kOpaque / 2) / kOpaque);
    d[1] = uint16_t(g + (d[1] * keep + kOpaque / 2) / kOpaque);
    d[2] = uint16_t(b + (d[2] * keep + kOpaque / 2) / kOpaque);
    d[3] = uint16_t(sa + (d[3] * keep + kOpaque / 2) / kOpaque);
}

class Painter {
  public:
    // Keeps references, so the layout, paint and font must outlive the painter.
    Painter(const TextLayout& layout, const LabelPaint& paint, const Font& font)
        : layout_(layout), paint_(paint), font_(font), scale_(paint.scale) {}

    // Appends the stamps and bars of one copy of the text moved by (dx, dy) pixels (y down);
    // `tint` replaces every letter's colour (the shadow).
    void addPass(float dx, float dy, std::optional<Color3B> tint, uint8_t passOpacity) {
        const float height = layout_.size.height;
        Pass& pass = passes_.emplace_back();
        for (const TextLine& line : layout_.lines) {
            float fromTop = height;
            fromTop -= line.baselineY;
            // Rounded before dy is added: unshifted text gets its baseline on a pixel boundary and
            // shiftY 0, while a shadow keeps the fractional part of its offset.
            float baselineRow = std::round(fromTop * scale_);
            baselineRow += dy;
            int64_t baseline26_6 = std::llround(double(baselineRow) * 64);
            // Rows count down but glyphBitmap() measures its shift upwards, hence the sign change.
            // A baseline at row 45.25 is -2896 in 1/64 pixel, which splits into rowUp -46 and
            // shiftY 48: three quarters of a pixel above row 46.
            int64_t up26_6 = -baseline26_6;
            int rowUp = floorDiv64(up26_6);
            int shiftY = int(up26_6 - int64_t(rowUp) * 64);
            float strikeCentre = baselineRow;
            strikeCentre -= layout_.xHeight * scale_ / 2;
            float halfBar = layout_.style.fontSize * kStrikeThickness * scale_ / 2;
            float lineEnd = line.x;
            lineEnd += line.width;

            for (uint32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                const PlacedGlyph& glyph = layout_.glyphs[g];
                uint8_t alpha = letterAlpha(glyph.charIndex, passOpacity);
                // A fully transparent letter also leaves box_ alone, so it does not enlarge the
                // image.
                if (alpha == 0) continue;
                Color3B color = tint ? *tint : letterColor(glyph.charIndex);
                float penX = glyph.pen.x * scale_;
                penX += dx;
                int64_t pen26_6 = std::llround(double(penX) * 64);
                int column = floorDiv64(pen26_6);
                int shiftX = int(pen26_6 - int64_t(column) * 64);
                const GlyphBitmap& bitmap = font_.glyphBitmap(glyph.glyph, shiftX, shiftY);
                // A space has no bitmap but still gets its piece of the strike-through below.
                if (bitmap.width > 0) {
                    int x = column + bitmap.left;
                    int y = -(rowUp + bitmap.top);
                    pass.stamps.push_back({&bitmap, x, y, color, alpha});
                    box_.add(x, y, x + bitmap.width, y + bitmap.height);
                }
                if (paint_.strikeThrough) {
                    bool last = g + 1 == line.firstGlyph + line.glyphCount;
                    // The piece runs to the next glyph's pen, or to the line's end after the last
                    // glyph. Both neighbours compute and round that position the same way, so one
                    // ends on the column where the other starts: pens at 10.4 and 17.6 give
                    // columns 10 up to, not including, 18.
                    float next = last ? lineEnd : layout_.glyphs[g + 1].pen.x;
                    float nextX = next * scale_;
                    nextX += dx;
                    Bar bar{int(std::lround(penX)),
                            int(std::lround(nextX)),
                            strikeCentre - halfBar,
                            strikeCentre + halfBar,
                            color,
                            alpha};
                    // A glyph that does not move the pen by a whole column after rounding may have
                    // no piece.
                    if (bar.x1 > bar.x0) {
                        pass.bars.push_back(bar);
                        box_.add(bar.x0, int(std::floor(bar.y0)), bar.x1, int(std::ceil(bar.y1)));
                    }
                }
            }
        }
    }

    LabelImage finish() {
        LabelImage out;
        out.scale = scale_;
        out.contentSize = layout_.size;
        // Adding the content box keeps the label's origin inside the image even if no ink comes
        // near it, so contentX and contentY are not negative. Ink starting at column -3 gives
        // contentX 3.
        box_.add(0, 0, int(std::ceil(layout_.size.width * scale_)),
                 int(std::ceil(layout_.size.height * scale_)));
        int width = box_.x1 - box_.x0, height = box_.y1 - box_.y0;
        if (width <= 0 || height <= 0) return out;
        if (width > kMaxImageSide || height > kMaxImageSide) {
            logWarning("label image of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels is too large; the label stays empty");
            // The image stays empty, but scale and contentSize are already set for the caller.
            return out;
        }
        out.contentX = -box_.x0;
        out.contentY = -box_.y0;
        // Must come after the size check, which bounds this allocation, and before compositing,
        // since at() needs the buffer, width_ and the final box_.
        accum_.assign(size_t(width) * size_t(height) * 4, 0);
        width_ = width;
        height_ = height;
        // The shadow pass was added first and so ends up underneath. Within a pass the bars follow
        // the stamps, so a strike-through covers its own letters.
        for (const Pass& pass : passes_) {
            for (const Stamp& stamp : pass.stamps) composite(stamp);
            for (const Bar& bar : pass.bars) composite(bar);
        }
        out.image = toStraight();
        return out;
    }

  private:
    uint8_t letterAlpha(uint32_t index, uint8_t passOpacity) const {
        uint32_t letter =
            index < paint_.letterOpacities.size() ? paint_.letterOpacities[index] : 255;
        // Rounded product of two opacities; a pass opacity of 255 returns the letter's own value
        // unchanged.
        return uint8_t((letter * passOpacity + 127) / 255);
    }

    Color3B letterColor(uint32_t index) const {
        if (index < paint_.letterColors.size() && paint_.letterColors[index]) {
            return *paint_.letterColors[index];
        }
        return paint_.color;
    }

    // The pixel must lie inside box_. That holds because addPass added the extent of each stamp
    // and bar it stored.
    uint16_t* at(int x, int y) {
        return accum_.data() + (size_t(y - box_.y0) * size_t(width_) + size_t(x - box_.x0)) * 4;
    }

    void composite(const Stamp& s) {
        const GlyphBitmap& b = *s.bitmap;
        for (int row = 0; row < b.height; ++row) {
            const uint8_t* coverage = b.coverage.data() + size_t(row) * size_t(b.width);
            uint16_t* d = at(s.x, s.y + row);
            for (int col = 0; col < b.width; ++col, d += 4) {
                // Skipping zero coverage matters: over() would otherwise overwrite an empty pixel
                // or blend for nothing.
                if (coverage[col] != 0) over(d, uint32_t(coverage[col]) * s.alpha, s.color);
            }
        }
    }

    void composite(const Bar& bar) {
        int top = int(std::floor(bar.y0)), bottom = int(std::ceil(bar.y1));
        for (int row = top; row < bottom; ++row) {
            // The share of this pixel row that the bar covers. A bar from 4.25 to 6.5 covers 0.75
            // of row 4, all of row 5 and half of row 6, giving coverage 191, 255 and 128.
            float covered = std::min(float(row + 1), bar.y1) - std::max(float(row), bar.y0);
            auto coverage = uint32_t(std::lround(std::clamp(covered, 0.0f, 1.0f) * 255));
            if (coverage == 0) continue;
            uint16_t* d = at(bar.x0, row);
            for (int x = bar.x0; x < bar.x1; ++x, d += 4) over(d, coverage * bar.alpha, bar.color);
        }
    }

    RgbaImage toStraight() const {
        RgbaImage image;
        image.width = width_;
        image.height = height_;
        image.pixels.resize(accum_.size());
        // Empty pixels carry the text colour so that a filtered texture does not blend a dark
        // fringe into the edges of light text.
        const uint8_t empty[4] = {paint_.color.r, paint_.color.g, paint_.color.b, 0};
        for (size_t i = 0; i < accum_.size(); i += 4) {
            const uint16_t* d = accum_.data() + i;
            uint8_t* p = image.pixels.data() + i;
            uint32_t a = d[3];
            // Below 128 the alpha would round to 0 in 8 bits; from 128 on it is at least 1. This
            // branch also keeps zero out of the division below.
            if (a < 128) {
                std::memcpy(p, empty, 4);
            } else if (a == kOpaque) {
                // At full alpha the channel is colour * 255, so dividing by 255 restores the
                // colour.
                p[0] = uint8_t((d[0] + 127u) / 255);
                p[1] = uint8_t((d[1] + 127u) / 255);
                p[2] = uint8_t((d[2] + 127u) / 255);
                p[3] = 255;
            } else {
                // One division a pixel: channel * 255 / alpha as a 16.16 factor.
                uint64_t factor = ((255ull << 16) + a / 2) / a;
                p[0] = uint8_t(std::min<uint64_t>(255, (d[0] * factor + 0x8000) >> 16));
                p[1] = uint8_t(std::min<uint64_t>(255, (d[1] * factor + 0x8000) >> 16));
                p[2] = uint8_t(std::min<uint64_t>(255, (d[2] * factor + 0x8000) >> 16));
                p[3] = uint8_t((a + 127) / 255);
            }
        }
        return image;
    }

    const TextLayout& layout_;
    const LabelPaint& paint_;
    const Font& font_;
    const float scale_;
    std::vector<Pass> passes_;
    PixelBox box_;
    // Four values per pixel in the order r, g, b, alpha, rows top to bottom, each 0..kOpaque.
    std::vector<uint16_t> accum_;
    int width_ = 0, height_ = 0;
};

}  // namespace

LabelImage rasterizeLabel(const TextLayout& layout, const LabelPaint& paint) {
    assert(paint.scale > 0 && "the raster scale is pixels per design unit");
    LabelImage empty;
    empty.contentSize = layout.size;
    // Written as a negation so that a NaN scale is rejected too. The result still carries the
    // content size, as on the other early exits.
    if (!(paint.scale > 0) || layout.lines.empty()) return empty;
    const Font* font = FontCache::getInstance().getFont(layout.style.fontFile,
                                                        layout.style.fontSize * paint.scale);
    if (!font) return empty;
    // Trimming is done here because no stamp refers to the cache yet; later it would leave stamps
    // pointing at freed bitmaps.
    font->trimBitmapCache();

    Painter painter(layout, paint, *font);
    const ShadowPaint& shadow = paint.shadow;
    if (shadow.enabled && shadow.opacity > 0) {
        // The offset is y up and addPass takes y down: (2, -2) at scale 1.5 becomes 3 pixels right
        // and 3 down.
        painter.addPass(shadow.offset.x * paint.scale, -shadow.offset.y * paint.scale, shadow.color,
                        shadow.opacity);
    }
    painter.addPass(0, 0, std::nullopt, 255);
    return painter.finish();
}

}  // namespace qe
