/*
 * Reads font metrics, kerning and glyph bitmaps through FreeType. loadFontFile() opens a file once
 * and gathers its size-independent data in a FontFile, which Font objects share. Each Font opens a
 * second face on the same bytes for its own pixel size: metrics and kerning come from the shared
 * face in font units, bitmaps from the sized one. Both kinds of glyph data are cached inside const
 * methods without locking, and the FT_Library must outlive all the faces.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <cstring>

namespace qe {

struct FontFile {
    std::string path;
    // FreeType reads the faces' data from here for as long as they live.
    std::string bytes;
    // Unscaled queries (glyph metrics, character map) go through this face.
    FT_Face face = nullptr;
    int unitsPerEm = 0;
    int ascender = 0;
    int descender = 0;
    int xHeight = 0;
    GposKerning gpos;
    bool legacyKerning = false;
    mutable std::unordered_map<uint32_t, GlyphUnits> glyphs;

    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
        if (face) FT_Done_Face(face);
    }

    // Loads a glyph's box on first request and caches it. A failed load leaves the default entry
    // in place and is not tried again. With a top bearing of 700 and a height of 710, the box's
    // lower edge is at -10.
    const GlyphUnits& units(uint32_t glyph) const {
        auto [it, inserted] = glyphs.try_emplace(glyph);
        if (inserted &&
            FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ==
                0) {
            const FT_Glyph_Metrics& m = face->glyph->metrics;
            it->second = {int(m.horiAdvance), int(m.horiBearingX), int(m.horiBearingY - m.height),
                          int(m.horiBearingX + m.width), int(m.horiBearingY)};
        }
        return it->second;
    }
};

namespace {

FT_Face openFace(FT_Library library, const std::string& bytes) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           FT_Long(bytes.size()), 0, &face) != 0) {
        return nullptr;
    }
    return face;
}

// The first call, with no buffer, only asks for the table's length; the second fills the buffer.
// The result is empty when the font has no such table or it cannot be read.
std::vector<uint8_t> loadGposTable(FT_Face face) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0 || length == 0) return {};
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
    return table;
}

}  // namespace

std::shared_ptr<FontFile> loadFontFile(FT_Library library, std::string path, std::string bytes,
                                       std::string& error) {
    auto file = std::make_shared<FontFile>();
    file->path = std::move(path);
    file->bytes = std::move(bytes);
    // The bytes must already be in their final place, because the face keeps pointing into them.
    // On the error returns below, the FontFile destructor closes the face.
    file->face = openFace(library, file->bytes);
    if (!file->face) {
        error = "not a font file FreeType can read";
        return nullptr;
    }
    FT_Face face = file->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        error = "the font has no outlines";
        return nullptr;
    }
    file->unitsPerEm = face->units_per_EM;
    file->ascender = face->ascender;
    file->descender = face->descender;
    // The descender is normally negative, so the difference is the full height. With 1000 units
    // per em the fallback gives 800 and -200, which together span exactly one em.
    if (file->ascender - file->descender <= 0) {
        // Typical proportions, for fonts that leave their vertical metrics empty.
        file->ascender = file->unitsPerEm * 4 / 5;
        file->descender = file->ascender - file->unitsPerEm;
    }
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The x-height field exists only from table version 2 on, and FreeType marks a missing table
    // with 0xFFFF. The fallbacks are the top of the letter x, then half an em.
    if (os2 && os2->version >= 2 && os2->version != 0xFFFF) file->xHeight = os2->sxHeight;
    if (file->xHeight <= 0) {
        if (uint32_t x = FT_Get_Char_Index(face, 'x'); x != 0) file->xHeight = file->units(x).maxY;
    }
    if (file->xHeight <= 0) file->xHeight = file->unitsPerEm / 2;
    file->gpos = GposKerning(loadGposTable(face));
    file->legacyKerning = FT_HAS_KERNING(face);
    return file;
}

// The size is in 1/64 pixel, so 1536 means 24 pixels. If the face cannot be opened or sized,
// `face_` stays null: bitmaps come out empty, while metrics still work through the shared file.
Font::Font(FT_Library library, std::shared_ptr<FontFile> file, int pixelSize26_6)
    : file_(std::move(file)), pixelSize26_6_(pixelSize26_6) {
    face_ = openFace(library, file_->bytes);
    // 72 dots per inch makes one point one pixel.
    if (face_ && FT_Set_Char_Size(face_, 0, pixelSize26_6_, 72, 72) != 0) {
        FT_Done_Face(face_);
        face_ = nullptr;
    }
}

Font::~Font() {
    if (face_) FT_Done_Face(face_);
}

const std::string& Font::path() const {
    return file_->path;
}
// Converts font units to pixels: at 32 pixels and 2048 units per em, an advance of 1024 units is
// 16 pixels.
float Font::pixelsPerUnit() const {
    return pixelSize() / float(file_->unitsPerEm);
}
int Font::unitsPerEm() const {
    return file_->unitsPerEm;
}
int Font::ascender() const {
    return file_->ascender;
}
int Font::descender() const {
    return file_->descender;
}
int Font::xHeight() const {
    return file_->xHeight;
}

// Returns 0, the missing-glyph index, for a character the font does not map.
uint32_t Font::glyphIndex(char32_t c) const {
    return FT_Get_Char_Index(file_->face, c);
}

const GlyphUnits& Font::glyphUnits(uint32_t glyph) const {
    return file_->units(glyph);
}

// The result is in font units. A font with GPOS pairs never falls through to the old kerning
// table, even for a pair that GPOS lacks.
int Font::kerning(uint32_t left, uint32_t right) const {
    if (file_->gpos.hasPairs()) {
        // GPOS glyph ids have 16 bits; without this test the casts would turn 65537 into glyph 1.
        if (left > 0xFFFF || right > 0xFFFF) return 0;
        return file_->gpos.pairAdjustment(uint16_t(left), uint16_t(right));
    }
    if (!file_->legacyKerning) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(file_->face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
    return int(delta.x);
}

// The shifts are in 1/64 pixel and only their low six bits count, so whole pixels are left to the
// caller. Glyph 5 shifted by 32 and 16 gets the key 20480 + 2048 + 16 = 22544. Glyphs that fail to
// load or have no pixels, such as a space, are cached as empty.
const GlyphBitmap& Font::glyphBitmap(uint32_t glyph, int shiftX, int shiftY) const {
    uint64_t key = uint64_t(glyph) << 12 | uint64_t(shiftX & 63) << 6 | uint64_t(shiftY & 63);
    auto [it, inserted] = bitmaps_.try_emplace(key);
    if (!inserted || !face_) return it->second;
    // Unhinted: the same outline at every position, so text looks the same wherever it lands.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return it->second;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return it->second;
    FT_Outline_Translate(&slot->outline, shiftX & 63, shiftY & 63);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return it->second;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return it->second;
    GlyphBitmap& out = it->second;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(size_t(out.width) * size_t(out.height));
    // Copied row by row because FreeType's rows may be padded and its buffer is reused by the next
    // glyph.
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch means FreeType stored the rows bottom to top.
        const unsigned char* src = bm.pitch >= 0
                                       ? bm.buffer + ptrdiff_t(row) * bm.pitch
                                       : bm.buffer + ptrdiff_t(out.height - 1 - row) * -bm.pitch;
        std::memcpy(out.coverage.data() + size_t(row) * size_t(out.width), src, size_t(out.width));
    }
    return out;
}

// Empties the whole cache once it exceeds the limit, which invalidates the references
// glyphBitmap() has returned; call it only when none is in use.
void Font::trimBitmapCache() const {
    if (bitmaps_.size() > kMaxCachedBitmaps) bitmaps_.clear();
}

}  // namespace qe
