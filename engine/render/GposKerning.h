#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qe {

// Horizontal pair kerning read from an OpenType GPOS table: the lookups of the 'kern'
// feature of the Latin script (else the default script), pair adjustment formats 1 and 2,
// also when wrapped in extension lookups. FreeType reads only the legacy 'kern' table,
// which many current fonts (the bundled one included) no longer carry.
//
// The table is outside input: every read is bounds-checked, and a malformed table yields
// wrong or zero values, never a crash.
class GposKerning {
  public:
    GposKerning() = default;
    explicit GposKerning(std::vector<uint8_t> table);

    // True when the table has at least one pair adjustment lookup under 'kern'.
    bool hasPairs() const { return !lookups_.empty(); }

    // Advance adjustment between two glyphs, in font units (negative moves them closer).
    int pairAdjustment(uint16_t left, uint16_t right) const;

  private:
    struct Subtable {
        uint32_t offset;
        uint16_t format;
    };
    using Lookup = std::vector<Subtable>;

    void collectLookups();
    // The {first glyph, last glyph, value} record holding `glyph` among `count` sorted ones.
    std::optional<uint64_t> findRange(uint64_t records, uint16_t count, uint16_t glyph) const;
    int coverageIndex(uint32_t coverage, uint16_t glyph) const;
    uint16_t glyphClass(uint32_t classDef, uint16_t glyph) const;
    bool applyFormat1(uint32_t sub, uint16_t left, uint16_t right, int& out) const;
    bool applyFormat2(uint32_t sub, uint16_t left, uint16_t right, int& out) const;
    uint16_t u16(uint64_t offset) const;
    uint32_t u32(uint64_t offset) const;

    std::vector<uint8_t> table_;
    std::vector<Lookup> lookups_;
};

}  // namespace qe
