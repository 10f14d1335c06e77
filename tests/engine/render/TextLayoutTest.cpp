/*
 * Checks the numbers that text layout produces: pen positions, line boxes, alignment and character
 * indices, and the UTF-8 decoding beneath them. Coordinates start at the bottom left of the label
 * with y pointing up, so the first line has the highest baseline. Most expectations are derived
 * from the font's own metrics or from a second layout of simpler text, which keeps them valid at
 * any size; one width is pinned as an absolute value. The tests share the process-wide font cache,
 * and the last one empties it on purpose to compare freshly loaded faces with the earlier ones.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/FontCache.h"

namespace qe {
namespace {

const std::string kFont = FontCache::kFallbackFont;

const Font& font(float size) {
    const Font* f = FontCache::getInstance().getFont(kFont, size);
    EXPECT_NE(f, nullptr);
    return *f;
}

TEST(TextLayoutTest, SingleLineMetricsAreSane) {
    TextLayout layout = layoutText("WORD", {kFont, 55});
    // The bundled font's line box (ascender to descender) is exactly one em.
    EXPECT_FLOAT_EQ(layout.lineHeight, 55);
    EXPECT_FLOAT_EQ(layout.size.height, layout.lineHeight);
    EXPECT_GT(layout.size.width, 100);
    EXPECT_LT(layout.size.width, 4 * 55);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    const float baseline = layout.lines[0].baselineY;
    // The ascender is taken down from the top edge, so the baseline sits above the bottom by the
    // room left for descenders.
    EXPECT_FLOAT_EQ(baseline, layout.size.height - layout.ascender);
    for (const PlacedGlyph& g : layout.glyphs) {
        SCOPED_TRACE(char(g.character));
        // Glyph 0 is what a font shows for characters it does not have.
        EXPECT_NE(g.glyph, 0u);
        EXPECT_EQ(g.pen.y, baseline);
        // Capitals stand on the baseline and stay inside the line box.
        EXPECT_NEAR(g.bounds.minY(), baseline, 1.5f);
        EXPECT_LT(g.bounds.maxY(), layout.size.height);
        EXPECT_GT(g.bounds.size.width, 10);
    }
    // The counterpart to the capitals above: the tail of the g must reach clearly below the
    // baseline.
    TextLayout descender = layoutText("gy", {kFont, 55});
    EXPECT_LT(descender.glyphs[0].bounds.minY(), descender.lines[0].baselineY - 5);
}

TEST(TextLayoutTest, PensAddUpAdvancesAndKerning) {
    const float size = 50;
    TextLayout layout = layoutText("AVATAR To Wy", {kFont, size});
    const Font& f = font(size);
    // Kerning comes in font units and pens are in pixels. With 2048 units to the em, -105 at size
    // 50 is about -2.6 pixels.
    const float k = f.pixelsPerUnit();
    const auto& g = layout.glyphs;
    EXPECT_EQ(g[0].pen.x, 0);
    float kerned = 0;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. Each pen is
    // the previous pen plus its advance plus the kerning of that pair.
    for (size_t i = 0; i + 1 < g.size(); ++i) {
        float kern = float(f.kerning(g[i].glyph, g[i + 1].glyph)) * k;
        kerned += kern;
        EXPECT_NEAR(g[i + 1].pen.x, g[i].pen.x + g[i].advance + kern, 1e-3f) << "glyph " << i + 1;
    }
    // The width ends at the last advance and not at the edge of the ink.
    EXPECT_NEAR(layout.size.width, g.back().pen.x + g.back().advance, 1e-3f);
    EXPECT_LT(kerned, -size * 0.1f) << "AV, VA, TA, To and Wy kern in the bundled font";

    // Laid out alone, the letters have no neighbour to kern with, so their sum is the unkerned
    // width.
    float apart =
        layoutText("A", {kFont, size}).size.width + layoutText("V", {kFont, size}).size.width;
    EXPECT_LT(layoutText("AV", {kFont, size}).size.width, apart - 1);
}

TEST(TextLayoutTest, LinesStackDownwardsWithTheirSpacing) {
    const float spacings[] = {0, 12, -5};
    for (float spacing : spacings) {
        SCOPED_TRACE(spacing);
        TextLayout one = layoutText("WORD", {kFont, 40, HAlign::Left, spacing});
        TextLayout two = layoutText("WORD\nWORD", {kFont, 40, HAlign::Left, spacing});
        // Spacing counts once, between the two lines. At line height 40, spacing 12 gives a height
        // of 92 and baselines 52 apart; -5 gives 75 and 35.
        EXPECT_FLOAT_EQ(two.size.height, 2 * one.lineHeight + spacing);
        EXPECT_EQ(two.size.width, one.size.width);
        ASSERT_EQ(two.lines.size(), 2u);
        EXPECT_FLOAT_EQ(two.lines[0].baselineY - two.lines[1].baselineY, one.lineHeight + spacing);
        // The descender is negative in font units; negated and scaled, it is the height of the
        // last baseline above the bottom edge.
        EXPECT_FLOAT_EQ(two.lines[1].baselineY, -font(40).descender() * font(40).pixelsPerUnit());
        // The newline at index 4 gets no glyph, so glyphs[4] is already the second W, whose
        // character index is 5. Per-letter paint relies on charIndex and not on the position in
        // the list.
        EXPECT_EQ(two.glyphs.size(), 8u);
        EXPECT_EQ(two.glyphs[4].charIndex, 5u) << "the newline keeps its character index";
        EXPECT_EQ(two.glyphs[4].line, 1u);
        EXPECT_EQ(two.glyphs[4].pen.x, 0);
    }
    // A trailing newline opens one more line, without glyphs but with its full height, while the
    // empty string has no lines at all.
    TextLayout trailing = layoutText("A\n", {kFont, 40});
    ASSERT_EQ(trailing.lines.size(), 2u);
    EXPECT_EQ(trailing.lines[1].glyphCount, 0u);
    EXPECT_FLOAT_EQ(trailing.size.height, 2 * trailing.lineHeight);

    TextLayout empty = layoutText("", {kFont, 40});
    EXPECT_EQ(empty.size, Size());
    EXPECT_TRUE(empty.lines.empty());
}

TEST(TextLayoutTest, AlignmentOffsetsShorterLines) {
    struct Case {
        HAlign align;
        float share;  // of the slack left of the short line
    };
    const Case cases[] = {{HAlign::Left, 0}, {HAlign::Center, 0.5f}, {HAlign::Right, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        // Glyph 3 is the I. If the label were 100 wide and the I 20, its line would start at 0, 40
        // or 80 for the three alignments.
        TextLayout layout = layoutText("WWW\nI", {kFont, 60, c.align});
        ASSERT_EQ(layout.lines.size(), 2u);
        const TextLine& wide = layout.lines[0];
        const TextLine& narrow = layout.lines[1];
        EXPECT_EQ(wide.x, 0);
        EXPECT_FLOAT_EQ(wide.width, layout.size.width);
        EXPECT_NEAR(narrow.x, c.share * (layout.size.width - narrow.width), 1e-3f);
        EXPECT_EQ(layout.glyphs[3].pen.x, narrow.x);
        EXPECT_NEAR(layout.glyphs[3].bounds.minX() - narrow.x,
                    layoutText("I", {kFont, 60}).glyphs[0].bounds.minX(), 1e-3f);
    }
}

TEST(TextLayoutTest, CharacterIndicesCountCodePoints) {
    // Characters of 1, 2, 3, 4 and 1 bytes: 11 bytes in all, but indices 0 to 4.
    TextLayout layout = layoutText("a\xC3\x89\xE2\x82\xAC\xF0\x9F\x98\x80z", {kFont, 30});
    EXPECT_EQ(layout.characterCount, 5u);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    const char32_t expected[] = {U'a', U'\u00C9', U'\u20AC', U'\U0001F600', U'z'};
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.glyphs[i].charIndex, i);
        EXPECT_EQ(layout.glyphs[i].character, expected[i]);
    }
    EXPECT_NE(layout.glyphs[1].glyph, 0u) << "the bundled font has accented capitals";

    struct Case {
        const char* bytes;
        std::u32string decoded;
    };
    // A malformed sequence gives one U+FFFD for each of its bytes, and valid text after it
    // survives. Some literals are split in two because a hex escape would otherwise swallow the
    // letter that follows.
    const Case cases[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE2\x82", U"\uFFFD\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // UTF-16 surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\x80"
         "A",
         U"\uFFFDA"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.decoded) << c.bytes;
}

TEST(TextLayoutTest, FreshFontsGiveBitIdenticalMetrics) {
    TextLayout before = layoutText("CONTINUE\nLevel 12", {kFont, 50, HAlign::Center, 3});
    // Forces the second layout to load its font again; the comparisons after it are exact, with no
    // tolerance.
    FontCache::getInstance().clear();
    TextLayout after = layoutText("CONTINUE\nLevel 12", {kFont, 50, HAlign::Center, 3});
    EXPECT_EQ(before.size, after.size);
    ASSERT_EQ(before.glyphs.size(), after.glyphs.size());
    for (size_t i = 0; i < before.glyphs.size(); ++i) {
        EXPECT_EQ(before.glyphs[i].pen, after.glyphs[i].pen);
        EXPECT_EQ(before.glyphs[i].bounds.origin, after.glyphs[i].bounds.origin);
        EXPECT_EQ(before.glyphs[i].bounds.size, after.glyphs[i].bounds.size);
    }
    // Pinned: a change here moves every label in every screen.
    EXPECT_EQ(before.size.width, 220.8984375f) << before.size.width;
}

}  // namespace
}  // namespace qe
