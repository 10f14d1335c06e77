#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GposKerning.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace qe {

// The parts of a font file shared by all its sizes: the bytes FreeType reads from, the
// vertical metrics and the kerning. Built by FontCache; opaque elsewhere.
struct FontFile;

// A glyph's coverage mask: 8-bit, rows top to bottom, `width` bytes a row.
// `left` is the column of the first byte right of the pen, `top` the row of the first
// line above the baseline (y up), both in whole pixels.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

// Unscaled metrics of one glyph, in font units, relative to the pen on the baseline, y up.
struct GlyphUnits {
    int advance = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// One font file at one pixel size. Metrics are given in font units (integers, the same at
// every size) so that layout is exact; `pixelsPerUnit()` turns them into pixels. Glyphs are
// rendered unhinted at sub-pixel positions, so shapes scale exactly with the size.
// Game thread only (a FreeType face is not thread-safe).
class Font {
  public:
    Font(FT_LibraryRec_* library, std::shared_ptr<FontFile> file, int pixelSize26_6);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False when FreeType could not set up a face of this size.
    bool valid() const { return face_ != nullptr; }

    const std::string& path() const;
    // Pixels per em; sizes are kept in 1/64 pixel.
    float pixelSize() const { return float(pixelSize26_6_) / 64.0f; }
    float pixelsPerUnit() const;

    int unitsPerEm() const;
    // Above the baseline (positive) and below it (negative); their difference is the line height.
    int ascender() const;
    int descender() const;
    // Height of a lower-case x above the baseline.
    int xHeight() const;

    // 0 (the font's missing-glyph box) for a character the font lacks.
    uint32_t glyphIndex(char32_t c) const;
    const GlyphUnits& glyphUnits(uint32_t glyph) const;
    // Advance adjustment of a glyph pair, in font units.
    int kerning(uint32_t left, uint32_t right) const;

    // Coverage of a glyph whose pen sits `shiftX`/64 pixels right of and `shiftY`/64 pixels
    // above a pixel corner (0..63 each). Empty for glyphs without an outline (space).
    const GlyphBitmap& glyphBitmap(uint32_t glyph, int shiftX, int shiftY) const;

    // Rendered bitmaps are kept until this many pile up, then dropped together.
    static constexpr size_t kMaxCachedBitmaps = 4096;
    // Drops the rendered bitmaps if there are too many; references from glyphBitmap()
    // stay valid until the next call of this.
    void trimBitmapCache() const;

  private:
    std::shared_ptr<FontFile> file_;
    FT_FaceRec_* face_ = nullptr;
    int pixelSize26_6_ = 0;
    mutable std::unordered_map<uint64_t, GlyphBitmap> bitmaps_;
};

// Opens a font file held in memory; nullptr (with `error` set) when FreeType rejects it or
// it has no outlines.
std::shared_ptr<FontFile> loadFontFile(FT_LibraryRec_* library, std::string path, std::string bytes,
                                       std::string& error);

}  // namespace qe
