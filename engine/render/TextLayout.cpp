/*
 * Turns UTF-8 text into placed glyphs for a label. layoutText decodes the bytes to characters and
 * makes two passes over them. The first works in integer font units and records pens and line
 * widths; the second turns those into design units, which has to wait because alignment and the
 * top baseline depend on the whole text. decodeUtf8 also fixes the character numbering that the
 * glyphs refer to.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/FontCache.h"

// NOTE: every design-unit value is one multiplication of exact integers (font units, or half
// units for centred lines), and float sums are single additions in statements of their own.
// Multiply-add contraction (within an expression in ISO C++ modes) thus has nothing to fuse,
// and metrics are bit-identical with or without fused multiply-add hardware.

namespace qe {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct LineUnits {
    int64_t width = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto byte = [&](size_t k) { return uint8_t(s[k]); };
        uint8_t b0 = byte(i);
        int length = b0 < 0x80             ? 1
                     : (b0 & 0xE0) == 0xC0 ? 2
                     : (b0 & 0xF0) == 0xE0 ? 3
                     : (b0 & 0xF8) == 0xF0 ? 4
                                           : 0;
        // The lead byte gives its low bits and each continuation byte adds six more: E2 82 AC
        // starts as 0x2, becomes 0x82, then 0x20AC.
        char32_t c = length == 1   ? b0
                     : length == 2 ? b0 & 0x1F
                     : length == 3 ? b0 & 0x0F
                                   : b0 & 0x07;
        bool ok = length > 0 && i + length <= s.size();
        for (int k = 1; ok && k < length; ++k) {
            ok = (byte(i + k) & 0xC0) == 0x80;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past the last code point are malformed.
        constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused. A length of 0
        // already stops at ok.
        ok = ok && c >= kMinForLength[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (ok) {
            out.push_back(c);
            i += size_t(length);
        } else {
            out.push_back(kReplacement);
            // Only one byte is skipped, so a good character right after a broken lead byte is
            // kept: E2 41 gives U+FFFD and then A.
            ++i;
        }
    }
    return out;
}

TextLayout layoutText(std::string_view utf8, const TextStyle& style) {
    TextLayout layout;
    layout.style = style;
    const Font* font = FontCache::getInstance().getFont(style.fontFile, style.fontSize);
    if (!font) return layout;

    std::u32string text = decodeUtf8(utf8);
    layout.characterCount = uint32_t(text.size());
    // The font metrics are still zero here, so empty text has no lines and no size, unlike a lone
    // newline, which gives two empty lines.
    if (text.empty()) return layout;

    const float k = font->pixelsPerUnit();
    const float halfK = k / 2;
    layout.lineHeight = float(font->ascender() - font->descender()) * k;
    layout.ascender = float(font->ascender()) * k;
    layout.xHeight = float(font->xHeight()) * k;

    // Pass 1, in font units: pens relative to their line start, line widths.
    std::vector<int64_t> penUnits;
    penUnits.reserve(text.size());
    std::vector<LineUnits> lines(1);
    layout.glyphs.reserve(text.size());
    uint32_t previous = 0;
    int64_t pen = 0;
    for (uint32_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            lines.back().width = pen;
            // A newline takes a character index but no glyph: in "a\nb" the b is glyph 1 with
            // charIndex 2.
            lines.push_back({0, uint32_t(layout.glyphs.size()), 0});
            pen = 0;
            continue;
        }
        uint32_t glyph = font->glyphIndex(c);
        // After a break, previous still holds the last glyph of the line above, so the first glyph
        // of a line must not be kerned.
        if (lines.back().glyphCount > 0) pen += font->kerning(previous, glyph);
        PlacedGlyph placed;
        placed.charIndex = i;
        placed.character = c;
        placed.glyph = glyph;
        placed.line = uint32_t(lines.size() - 1);
        layout.glyphs.push_back(placed);
        penUnits.push_back(pen);
        pen += font->glyphUnits(glyph).advance;
        ++lines.back().glyphCount;
        previous = glyph;
    }
    lines.back().width = pen;

    int64_t widest = 0;
    for (const LineUnits& line : lines) widest = std::max(widest, line.width);
    float lineStep = layout.lineHeight;
    lineStep += style.lineSpacing;
    float height = layout.lineHeight;
    for (size_t i = 1; i < lines.size(); ++i) height += lineStep;
    layout.size = {float(widest) * k, height};

    // Pass 2: content space. Horizontal values in half units keep a centred line exact.
    float baseline = height;
    // With line height 12, ascender 9, spacing 2 and three lines, the height is 12 + 14 + 14 = 40
    // and the baselines fall at 31, 17 and 3.
    baseline -= layout.ascender;
    for (const LineUnits& units : lines) {
        // With a widest line of 1001 units and this one 500, slack is 501: centred, the line
        // starts 501 half units in, which is 250.5 units; right-aligned, it starts 1002 half units
        // in.
        int64_t slack = widest - units.width;
        int64_t offsetHalf = style.align == HAlign::Left     ? 0
                             : style.align == HAlign::Center ? slack
                                                             : 2 * slack;
        layout.lines.push_back({float(offsetHalf) * halfK, baseline, float(units.width) * k,
                                units.firstGlyph, units.glyphCount});
        for (uint32_t g = units.firstGlyph; g < units.firstGlyph + units.glyphCount; ++g) {
            PlacedGlyph& placed = layout.glyphs[g];
            const GlyphUnits& m = font->glyphUnits(placed.glyph);
            int64_t penHalf = offsetHalf + 2 * penUnits[g];
            placed.pen = {float(penHalf) * halfK, baseline};
            placed.advance = float(m.advance) * k;
            if (m.maxX > m.minX && m.maxY > m.minY) {
                float below = float(m.minY) * k;
                float bottom = baseline;
                bottom += below;
                placed.bounds = {float(penHalf + 2 * int64_t(m.minX)) * halfK, bottom,
                                 float(m.maxX - m.minX) * k, float(m.maxY - m.minY) * k};
            } else {
                placed.bounds = {placed.pen.x, baseline, 0, 0};
            }
        }
        baseline -= lineStep;
    }
    return layout;
}

}  // namespace qe
