#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace qe {

enum class HAlign { Left, Center, Right };

// How a label's text is set. Lengths are design units (pixels at raster scale 1).
struct TextStyle {
    // Asset name or alias of a TrueType/OpenType file ("calibrib.ttf").
    std::string fontFile;
    // Em size; kept in 1/64 unit.
    float fontSize = 12;
    // Of each line within the widest one.
    HAlign align = HAlign::Left;
    // Added between consecutive lines (negative draws them closer).
    float lineSpacing = 0;
};

// One character's glyph, in content space: origin at the bottom-left of the label's content
// box, y up, design units.
struct PlacedGlyph {
    // Index of the character in the text (UTF-8 decoded, '\n' counted), the index per-letter
    // colour and opacity use.
    uint32_t charIndex = 0;
    char32_t character = 0;
    // Glyph in the font (0 is the font's box for a missing character).
    uint32_t glyph = 0;
    uint32_t line = 0;
    // Pen position on the baseline; kerning with the previous glyph is already in it.
    Vec2 pen;
    // The glyph's own advance, without kerning.
    float advance = 0;
    // Ink box; zero size for a glyph without ink (space).
    Rect bounds;
};

struct TextLine {
    // Pen x where the line starts (its alignment offset) and its baseline y.
    float x = 0;
    float baselineY = 0;
    // Sum of advances and kerning.
    float width = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

struct TextLayout {
    TextStyle style;
    // Content size: the widest line's width by the lines' heights (line height each,
    // plus lineSpacing between lines). 0 x 0 for empty text.
    Size size;
    // From the font's ascender to its descender.
    float lineHeight = 0;
    // Baseline to the top of the line box.
    float ascender = 0;
    // Height of a lower-case x above the baseline.
    float xHeight = 0;
    // Characters in the text, newlines included.
    uint32_t characterCount = 0;
    // In text order, newlines left out.
    std::vector<PlacedGlyph> glyphs;
    // Top to bottom; a text ending in '\n' ends with an empty line.
    std::vector<TextLine> lines;
};

// The characters of UTF-8 text; each byte that does not begin a well-formed sequence
// becomes one U+FFFD. This decides the character indices of PlacedGlyph.
std::u32string decodeUtf8(std::string_view utf8);

// Lines break at '\n' only. A font that cannot be used at all gives an empty layout.
TextLayout layoutText(std::string_view utf8, const TextStyle& style);

}  // namespace qe
