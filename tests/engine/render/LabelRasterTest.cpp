/*
 * Rasterizes short labels and reads the pixels back to check colour, opacity, strike-through,
 * shadow, image extent and overall stability. Layout rectangles have y pointing up from the bottom
 * of the content box while image rows run down, so the helpers convert between the two, adding
 * contentX and contentY, the place of the content box inside the image. The tests lay out text
 * once, vary the LabelPaint and compare images or regions; the last one reduces a whole label to a
 * single hash.
 */
#include "engine/render/LabelRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/render/FontCache.h"

namespace qe {
namespace {

const std::string kFont = FontCache::kFallbackFont;

// x0 and y0 are inside the rectangle, x1 and y1 just past it.
struct PixelRect {
    int x0, y0, x1, y1;
};

// The pixels of `image` under a content-space rectangle, shrunk by `inset` on every side.
PixelRect pixelsOf(const LabelImage& image, const Rect& r, int inset = 0) {
    // The y axis is flipped here. With height 60, scale 1, contentY 2 and a rectangle from y 15 to
    // 50.5, the rows run from 2 + floor(9.5) = 11 up to, but not including, 2 + ceil(45) = 47.
    // Rounding outwards keeps pixels that the rectangle covers only in part.
    const float s = image.scale, h = image.contentSize.height;
    return {image.contentX + int(std::floor(r.minX() * s)) + inset,
            image.contentY + int(std::floor((h - r.maxY()) * s)) + inset,
            image.contentX + int(std::ceil(r.maxX() * s)) - inset,
            image.contentY + int(std::ceil((h - r.minY()) * s)) - inset};
}

template <class Fn>
void forEachPixel(const LabelImage& image, PixelRect r, Fn fn) {
    // Clamped to the image, so a rectangle may reach over its edges or miss it altogether.
    for (int y = std::max(0, r.y0); y < std::min(image.image.height, r.y1); ++y) {
        for (int x = std::max(0, r.x0); x < std::min(image.image.width, r.x1); ++x) {
            fn(image.image.pixel(x, y));
        }
    }
}

int maxAlpha(const LabelImage& image, PixelRect r) {
    // Stays 0 when the rectangle holds no pixel at all.
    int most = 0;
    forEachPixel(image, r, [&](Color4B p) { most = std::max(most, int(p.a)); });
    return most;
}

TEST(LabelRasterTest, LetterColoursReachTheirOwnGlyphs) {
    TextLayout layout = layoutText("HIH", {kFont, 60});
    LabelPaint paint;
    // Entries go by character; one without a value takes the label's own colour, white here.
    paint.letterColors = {std::nullopt, Color3B::kRed, Color3B{110, 20, 200}};
    LabelImage image = rasterizeLabel(layout, paint);
    const Color3B expected[] = {Color3B::kWhite, Color3B::kRed, {110, 20, 200}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only fully opaque pixels are compared, so the count has to show that there were enough
        // of them: a loop that skipped every pixel would pass unnoticed.
        int opaque = 0;
        forEachPixel(image, pixelsOf(image, layout.glyphs[i].bounds), [&](Color4B p) {
            if (p.a < 255) return;
            ++opaque;
            EXPECT_EQ((Color3B{p.r, p.g, p.b}), expected[i]);
        });
        EXPECT_GT(opaque, 100);
    }
}

TEST(LabelRasterTest, LetterOpacityFadesOnlyThatLetter) {
    TextLayout layout = layoutText("HIH", {kFont, 60});
    for (int opacity : {0, 128, 255}) {
        SCOPED_TRACE(opacity);
        LabelPaint paint;
        // The list is shorter than the text; the third letter has no entry and must stay fully
        // opaque.
        paint.letterOpacities = {255, uint8_t(opacity)};
        LabelImage image = rasterizeLabel(layout, paint);
        EXPECT_NEAR(maxAlpha(image, pixelsOf(image, layout.glyphs[1].bounds)), opacity, 1);
        EXPECT_EQ(maxAlpha(image, pixelsOf(image, layout.glyphs[0].bounds)), 255);
        EXPECT_EQ(maxAlpha(image, pixelsOf(image, layout.glyphs[2].bounds)), 255);
    }
    // A hidden letter takes its shadow and its piece of strike-through with it.
    LabelPaint hidden;
    hidden.letterOpacities = {0};
    hidden.shadow.enabled = true;
    hidden.strikeThrough = true;
    LabelImage image = rasterizeLabel(layoutText("I", {kFont, 60}), hidden);
    // The hidden letter still takes up its room, so there is an image to inspect, and every pixel
    // of it must be transparent.
    ASSERT_FALSE(image.image.empty());
    EXPECT_EQ(maxAlpha(image, {0, 0, image.image.width, image.image.height}), 0);
}

TEST(LabelRasterTest, StrikeThroughCrossesTheMiddleOfTheXHeight) {
    const float size = 48;
    TextLayout layout = layoutText("I I", {kFont, size});
    LabelPaint paint;
    paint.color = {255, 215, 138};
    paint.letterColors = {std::nullopt, std::nullopt, Color3B::kRed};
    // baselineY is measured upwards from the bottom and rows count downwards, hence the
    // subtraction; half the x-height further up is a smaller row number.
    const float baselineRow = layout.size.height - layout.lines[0].baselineY;
    const float middleRow = baselineRow - layout.xHeight / 2;
    // A column in the gap between the two letters, where only the bar paints.
    const int gap = int((layout.glyphs[0].bounds.maxX() + layout.glyphs[2].bounds.minX()) / 2);

    // Without the bar the column is empty over the full height, so whatever is found there later
    // belongs to the bar.
    LabelImage plain = rasterizeLabel(layout, paint);
    EXPECT_EQ(
        maxAlpha(plain, {plain.contentX + gap, 0, plain.contentX + gap + 1, plain.image.height}),
        0);

    paint.strikeThrough = true;
    LabelImage struck = rasterizeLabel(layout, paint);
    // bottom is one past the last painted row. Rows 10 to 13 would give top 10 and bottom 14: a
    // thickness of 4, which is 48 / 12, and a centre of 12.
    int top = INT_MAX, bottom = INT_MIN;
    for (int y = 0; y < struck.image.height; ++y) {
        if (struck.image.pixel(struck.contentX + gap, y).a == 0) continue;
        top = std::min(top, y - struck.contentY);
        bottom = std::max(bottom, y - struck.contentY + 1);
    }
    EXPECT_NEAR((top + bottom) / 2.0f, middleRow, 1.0f);
    EXPECT_NEAR(float(bottom - top), size / 12, 1.5f);

    const int row = struck.contentY + int(middleRow);
    // The outermost columns are left out, since the ends of the bar may cover them only in part.
    const int lastColumn = struck.contentX + int(layout.size.width) - 1;
    for (int x = struck.contentX + 1; x < lastColumn; ++x) {
        ASSERT_EQ(struck.image.pixel(x, row).a, 255) << "column " << x;
    }
    // The bar takes the colour of the character it crosses: the space has none of its own and
    // shows the label colour, while the last letter is red.
    Color4B underGap = struck.image.pixel(struck.contentX + gap, row);
    EXPECT_EQ((Color3B{underGap.r, underGap.g, underGap.b}), paint.color);
    int lastLetter = struck.contentX + int(layout.glyphs[2].bounds.midX());
    Color4B underRed = struck.image.pixel(lastLetter, row);
    EXPECT_EQ((Color3B{underRed.r, underRed.g, underRed.b}), Color3B::kRed);
}

// The shadow is the text's own coverage moved by the offset, with the text composited over
// it: checked against the unshadowed image pixel by pixel.
TEST(LabelRasterTest, ShadowIsTheTextMovedByItsOffsetUnderneath) {
    struct Case {
        Vec2 offset;
        float scale;
    };
    const Case cases[] = {{{3, -3}, 1}, {{-2, 4}, 1}, {{3, -3}, 2}};
    TextLayout layout = layoutText("H3", {kFont, 80});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << " x" << c.scale);
        LabelPaint paint;
        paint.scale = c.scale;
        LabelImage text = rasterizeLabel(layout, paint);
        // An opaque black shadow under white text keeps the sums simple: alpha adds up from both
        // layers, and brightness comes from the text alone.
        paint.shadow = {true, c.offset, Color3B::kBlack, 255};
        LabelImage both = rasterizeLabel(layout, paint);
        // Pixels of the shadow move right for x > 0 and down for y < 0.
        const int dx = int(c.offset.x * c.scale), dy = int(-c.offset.y * c.scale);

        // Takes coordinates relative to the content box, because the shadow can give the two
        // images different margins. Outside the text image there is no ink, so the answer is 0.
        auto textAlpha = [&](int contentX, int contentY) -> int {
            int x = contentX + text.contentX, y = contentY + text.contentY;
            if (x < 0 || y < 0 || x >= text.image.width || y >= text.image.height) return 0;
            return text.image.pixel(x, y).a;
        };
        int shadowOnly = 0, mixed = 0;
        for (int y = 0; y < both.image.height; ++y) {
            for (int x = 0; x < both.image.width; ++x) {
                int cx = x - both.contentX, cy = y - both.contentY;
                // The shadow at a pixel is the text found one offset back. For offset (3, -3) at
                // scale 2 both dx and dy are 6, so content pixel (10, 10) gets its shadow from (4,
                // 4).
                int t = textAlpha(cx, cy), s = textAlpha(cx - dx, cy - dy);
                // Source-over in 8 bits, with 127 added to round to nearest: t = 100 and s = 100
                // give 100 + 15627 / 255 = 161.
                int alpha = t + (s * (255 - t) + 127) / 255;
                Color4B p = both.image.pixel(x, y);
                ASSERT_NEAR(p.a, alpha, 2) << "pixel " << x << ", " << y;
                // At low alpha a rounding error of one step shifts the grey level too far for the
                // tolerance below. Colour is stored unpremultiplied: t = 100 under a total of 161
                // is expected at about 158.
                if (alpha < 64) continue;
                // White text over black shadow: the grey level is the text's share.
                ASSERT_NEAR(p.r, 255.0 * t / alpha, 3) << "pixel " << x << ", " << y;
                // Counts pure shadow and soft text edges over full shadow, to prove that the
                // offsets really exposed both kinds of pixel.
                shadowOnly += t == 0 && s == 255;
                mixed += t > 30 && t < 220 && s == 255;
            }
        }
        EXPECT_GT(shadowOnly, 50);
        EXPECT_GT(mixed, 10);
    }
}

TEST(LabelRasterTest, ImageCoversTheContentBoxAndInkOutsideIt) {
    TextLayout layout = layoutText("CONTINUE", {kFont, 50});
    LabelImage one = rasterizeLabel(layout, {});
    LabelPaint twice;
    twice.scale = 2;
    LabelImage two = rasterizeLabel(layout, twice);
    for (const LabelImage* image : {&one, &two}) {
        SCOPED_TRACE(image->scale);
        // The bounds are in content units at either scale, so the same limits hold for both
        // images: the box is covered entirely, with less than 2 units of extra width.
        Rect b = image->bounds();
        EXPECT_LE(b.minX(), 0);
        EXPECT_LE(b.minY(), 0);
        EXPECT_GE(b.maxX(), layout.size.width);
        EXPECT_GE(b.maxY(), layout.size.height);
        EXPECT_LT(b.size.width, layout.size.width + 2);
    }
    // Sizes are whole pixels, rounded separately at each scale, so doubling is exact only to
    // within 2.
    EXPECT_NEAR(two.image.width, 2 * one.image.width, 2);
    EXPECT_NEAR(two.image.height, 2 * one.image.height, 2);

    // Accents on capitals rise above the ascender; the image grows upwards to hold them.
    TextLayout accented = layoutText("\xC3\x89\xC3\x80", {kFont, 50});
    LabelImage tall = rasterizeLabel(accented, {});
    // A positive contentY means rows above the content box, and the alpha check on just those rows
    // shows that the accents are in them and not cut off.
    EXPECT_GT(tall.contentY, 0);
    EXPECT_GT(tall.bounds().maxY(), accented.size.height);
    EXPECT_GT(maxAlpha(tall, {0, 0, tall.image.width, tall.contentY}), 128);

    // No text gives no image, whereas spaces keep their advance width and give a transparent image
    // of that size.
    EXPECT_TRUE(rasterizeLabel(layoutText("", {kFont, 50}), {}).image.empty());
    LabelImage blank = rasterizeLabel(layoutText("   ", {kFont, 50}), {});
    EXPECT_EQ(blank.image.width, int(std::ceil(blank.contentSize.width)));
    EXPECT_EQ(maxAlpha(blank, {0, 0, blank.image.width, blank.image.height}), 0);
}

// The running hash is a parameter, so several blocks can be chained into one value by passing in
// the previous result; an empty block returns it unchanged.
uint64_t fnv1a(const void* data, size_t size, uint64_t hash = 0xcbf29ce484222325ull) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}

// The determinism guard: one fixed label, every feature on, pixels and placement hashed.
// A change of this value changes how every label looks; update it only on purpose.
TEST(LabelRasterTest, GoldenLabelHash) {
    TextLayout layout = layoutText("Quillmere 42\nWORDS", {kFont, 40, HAlign::Center, 2});
    LabelPaint paint;
    paint.color = {113, 4, 4};
    // The text has 18 characters with the newline counted: 12, the newline, then 5. Index 17 is
    // therefore the final S, and the fourth opacity below fades the first l.
    paint.letterColors.resize(18);
    paint.letterColors[17] = Color3B::kRed;
    paint.letterOpacities = {255, 255, 255, 128};
    paint.shadow = {true, {2, -2}, {20, 20, 60}, 160};
    paint.strikeThrough = true;
    paint.scale = 1.5f;
    LabelImage image = rasterizeLabel(layout, paint);
    // Size and placement go in before the pixels, so an image that moves or changes shape is
    // noticed even if its bytes stay the same.
    int header[] = {image.image.width, image.image.height, image.contentX, image.contentY};
    uint64_t hash = fnv1a(header, sizeof header);
    hash = fnv1a(image.image.pixels.data(), image.image.pixels.size(), hash);
    char actual[32];
    std::snprintf(actual, sizeof actual, "0x%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, 0x080465f37dd7e01aull) << "actual hash " << actual << ", image "
                                           << image.image.width << " x " << image.image.height;
}

}  // namespace
}  // namespace qe
