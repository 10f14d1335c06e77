/*
 * Tests the GPOS kerning reader on three sources: a small table assembled byte by byte, shortened
 * and randomly damaged copies of it, and the table of the bundled font as FreeType delivers it.
 * The hand-made table gives known answers for both pair formats, an extension lookup and script
 * selection, and the damaged copies reuse it so that the reader gets deep into the structure
 * before it meets bad data. Glyphs are plain numbers in the first two cases and come from the
 * font's character map in the last.
 */
#include "engine/render/GposKerning.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <random>

namespace qe {
namespace {

// Big-endian table writer with offsets patched once their target is placed.
class Blob {
  public:
    size_t here() const { return bytes_.size(); }
    // Returns where the value was written, so a placeholder 0 can be kept as a field and patched
    // later.
    size_t u16(uint16_t v) {
        size_t at = here();
        bytes_.push_back(uint8_t(v >> 8));
        bytes_.push_back(uint8_t(v));
        return at;
    }
    // The cast keeps the two's complement bits: -50 is written as FF CE.
    void s16(int16_t v) { u16(uint16_t(v)); }
    void u32(uint32_t v) {
        u16(uint16_t(v >> 16));
        u16(uint16_t(v));
    }
    // The array reference has room for four letters and the terminating zero, which is not
    // written.
    void tag(const char (&t)[5]) { bytes_.insert(bytes_.end(), t, t + 4); }
    // Writes here - base into the 16-bit field at `field`.
    void patch16(size_t field, size_t base) { set16(field, uint16_t(here() - base)); }
    // The high half goes into the first two bytes and the low half into the next two, matching
    // u32().
    void patch32(size_t field, size_t base) {
        set16(field, uint16_t((here() - base) >> 16));
        set16(field + 2, uint16_t(here() - base));
    }
    std::vector<uint8_t> bytes() const { return bytes_; }

  private:
    // Overwrites bytes in place, so the field must have been written before it is patched.
    void set16(size_t at, uint16_t v) {
        bytes_[at] = uint8_t(v >> 8);
        bytes_[at + 1] = uint8_t(v);
    }
    std::vector<uint8_t> bytes_;
};

// 'latn' -> 'kern' -> lookup 0: pairs (10, 20) -50 and (10, 21) -30 (format 1);
// lookup 1, an extension holding classes {30, 31} x {40} -70 (format 2, with an
// XPlacement before the XAdvance); 'cyrl' -> 'kern' -> lookup 2: (10, 22) -99, not Latin.
std::vector<uint8_t> handMadeTable() {
    Blob b;
    // The header is version 1.0 followed by the offsets of the script, feature and lookup lists,
    // all counted from the start of the table, hence base 0 in their patches.
    b.u16(1);
    b.u16(0);
    size_t scriptListField = b.u16(0), featureListField = b.u16(0), lookupListField = b.u16(0);

    size_t scriptList = b.here();
    b.patch16(scriptListField, 0);
    b.u16(2);
    // Script records are sorted by tag, as OpenType asks, which puts Cyrillic first: a reader that
    // simply took the first script would find -99 for (10, 22).
    b.tag("cyrl");
    size_t cyrlField = b.u16(0);
    b.tag("latn");
    size_t latnField = b.u16(0);
    // The feature indices run against the script order: Cyrillic uses feature 1 and Latin feature
    // 0. Script offsets count from the script list.
    for (auto [field, feature] : {std::pair{cyrlField, 1}, std::pair{latnField, 0}}) {
        size_t script = b.here();
        b.patch16(field, scriptList);
        // Offset of the default language system, which follows this field and the zero count of
        // other languages. The patch below computes the same 4 from here() - script.
        b.u16(4);
        b.u16(0);
        b.patch16(script, script);
        b.u16(0);
        // 0xFFFF says that there is no required feature; the one feature index follows after its
        // count.
        b.u16(0xFFFF);
        b.u16(1);
        b.u16(uint16_t(feature));
    }

    size_t featureList = b.here();
    b.patch16(featureListField, 0);
    b.u16(2);
    b.tag("kern");
    size_t latinFeatureField = b.u16(0);
    b.tag("kern");
    size_t cyrillicFeatureField = b.u16(0);
    b.patch16(latinFeatureField, featureList);
    b.u16(0);
    // The Latin feature names two lookups, 1 and then 0, so both must be searched to find all its
    // pairs.
    b.u16(2);
    b.u16(1);
    b.u16(0);
    b.patch16(cyrillicFeatureField, featureList);
    b.u16(0);
    b.u16(1);
    b.u16(2);

    size_t lookupList = b.here();
    b.patch16(lookupListField, 0);
    b.u16(3);
    // A braced list is evaluated left to right, so the fields land in the order of the lookup
    // indices.
    size_t lookupFields[3] = {b.u16(0), b.u16(0), b.u16(0)};

    // Writes a pair subtable for a single first glyph. The pairs have to be given in ascending
    // order of the second glyph, since OpenType lets readers search them by bisection.
    auto pairFormat1 = [&](uint16_t first, const std::vector<std::pair<uint16_t, int16_t>>& pairs) {
        size_t sub = b.here();
        b.u16(1);
        size_t coverageField = b.u16(0);
        // Only XAdvance for the first glyph and nothing for the second, so each pair record is 4
        // bytes: the second glyph and one value.
        b.u16(0x0004);
        b.u16(0);
        b.u16(1);
        size_t pairSetField = b.u16(0);
        b.patch16(coverageField, sub);
        b.u16(1);
        b.u16(1);
        b.u16(first);
        b.patch16(pairSetField, sub);
        b.u16(uint16_t(pairs.size()));
        for (auto [second, value] : pairs) {
            b.u16(second);
            b.s16(value);
        }
    };

    b.patch16(lookupFields[0], lookupList);
    size_t lookup0 = b.here();
    b.u16(2);
    b.u16(0);
    b.u16(1);
    size_t sub0Field = b.u16(0);
    b.patch16(sub0Field, lookup0);
    pairFormat1(10, {{20, -50}, {21, -30}});

    b.patch16(lookupFields[1], lookupList);
    size_t lookup1 = b.here();
    // Type 9 wraps another lookup type: the extension subtable holds format 1, the real type 2 and
    // a 32-bit offset counted from the extension itself.
    b.u16(9);
    b.u16(0);
    b.u16(1);
    size_t extField = b.u16(0);
    size_t ext = b.here();
    b.patch16(extField, lookup1);
    b.u16(1);
    b.u16(2);
    size_t extOffset = b.here();
    b.u32(0);
    size_t sub = b.here();
    b.patch32(extOffset, ext);
    b.u16(2);
    size_t coverageField = b.u16(0);
    // XPlacement and XAdvance are both present, so each value record holds two numbers and the
    // advance is the second.
    b.u16(0x0005);
    b.u16(0);
    size_t class1Field = b.u16(0), class2Field = b.u16(0);
    b.u16(2);
    b.u16(2);
    // Two first classes by two second classes, two values per cell. Only the last cell, class 1
    // with class 1, is filled: the answer must be -70, and 7 would mean that the placement was
    // read as the advance.
    for (int16_t v : {0, 0, 0, 0, 0, 0, 7, -70}) b.s16(v);
    b.patch16(coverageField, sub);
    // Coverage as a range: glyphs 30 to 31, starting at coverage index 0.
    b.u16(2);
    b.u16(1);
    b.u16(30);
    b.u16(31);
    b.u16(0);
    b.patch16(class1Field, sub);
    // First classes as a range too: 30 and 31 are in class 1.
    b.u16(2);
    b.u16(1);
    b.u16(30);
    b.u16(31);
    b.u16(1);
    b.patch16(class2Field, sub);
    // Second classes as an array that starts at glyph 40 and has one entry, class 1. Glyph 41
    // falls outside it and gets class 0, whose cell is zero.
    b.u16(1);
    b.u16(40);
    b.u16(1);
    b.u16(1);

    b.patch16(lookupFields[2], lookupList);
    size_t lookup2 = b.here();
    b.u16(2);
    b.u16(0);
    b.u16(1);
    size_t sub2Field = b.u16(0);
    b.patch16(sub2Field, lookup2);
    pairFormat1(10, {{22, -99}});
    return b.bytes();
}

TEST(GposKerningTest, ReadsPairAndClassKerningOfTheLatinScript) {
    GposKerning kerning(handMadeTable());
    ASSERT_TRUE(kerning.hasPairs());
    struct Case {
        uint16_t left, right;
        int expected;
    };
    const Case cases[] = {
        {10, 20, -50},
        {10, 21, -30},
        {20, 10, 0},
        {10, 23, 0},
        {30, 40, -70},
        {31, 40, -70},
        {30, 41, 0},
        {32, 40, 0},
        // Only under the Cyrillic script.
        {10, 22, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kerning.pairAdjustment(c.left, c.right), c.expected)
            << "pair " << c.left << ", " << c.right;
    }
}

// Font files are outside input. The sanitizer build turns any read past the table into a
// failure here.
TEST(GposKerningTest, TruncatedOrDamagedTablesAreReadSafely) {
    std::vector<uint8_t> table = handMadeTable();
    for (size_t length = 0; length < table.size(); ++length) {
        // Each prefix is a vector of its own, so a read past the cut leaves the allocation instead
        // of landing in the rest of the full table.
        GposKerning truncated({table.begin(), table.begin() + ptrdiff_t(length)});
        for (uint16_t left : {10, 30}) (void)truncated.pairAdjustment(left, 20);
    }
    // The fixed seed repeats the same 500 damaged tables on every run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<uint8_t> damaged = table;
        for (int i = 0; i < 4; ++i) damaged[random() % damaged.size()] = uint8_t(random());
        GposKerning kerning(std::move(damaged));
        for (uint16_t left : {10, 30, 31}) {
            for (uint16_t right : {20, 21, 40}) (void)kerning.pairAdjustment(left, right);
        }
    }
    EXPECT_FALSE(GposKerning(std::vector<uint8_t>{}).hasPairs());
    // A valid version, then three offsets of 0xFFFF that point far beyond the 10 bytes given.
    EXPECT_FALSE(GposKerning(std::vector<uint8_t>{0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
                     .hasPairs());
}

TEST(GposKerningTest, BundledFontKernsItsCapitals) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, QM_SOURCE_ASSETS "/fonts/Carlito-Bold.ttf", 0, &face), 0);
    FT_ULong length = 0;
    // With a null buffer and length 0 FreeType reports the size of the table; the second call
    // copies that many bytes.
    ASSERT_EQ(FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length), 0);
    std::vector<uint8_t> table(length);
    ASSERT_EQ(FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length), 0);
    GposKerning kerning(std::move(table));

    // Font units of a 2048-unit em, as a full OpenType shaper applies them.
    struct Case {
        char left, right;
        int expected;
    };
    const Case cases[] = {{'A', 'V', -105}, {'T', 'o', -177}, {'W', 'A', -96}, {'O', 'O', 0}};
    for (const Case& c : cases) {
        // Kerning is keyed by glyph index, so characters go through the font's character map
        // first.
        EXPECT_EQ(kerning.pairAdjustment(uint16_t(FT_Get_Char_Index(face, c.left)),
                                         uint16_t(FT_Get_Char_Index(face, c.right))),
                  c.expected)
            << c.left << c.right;
    }
    // The face belongs to the library and has to be released before it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace
}  // namespace qe
