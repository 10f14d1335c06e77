/*
 * Reads pair kerning directly from the bytes of a GPOS table. At construction collectLookups walks
 * once from script to language system, features and lookups, and keeps the offset and format of
 * each usable subtable in lookups_. pairAdjustment later visits those subtables, and applyFormat1
 * or applyFormat2 decodes the value from table_ on each query. Every read goes through u16, which
 * answers 0 past the end, so truncated data looks like zero counts, class 0 or no adjustment.
 */
#include "engine/render/GposKerning.h"

#include <algorithm>
#include <bit>

namespace qe {
namespace {

// Packs the letters first byte highest, matching what u32 reads from the table: 'kern' is
// 0x6B65726E. The uint8_t casts keep a negative char from spreading its sign bits.
constexpr uint32_t tag(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 |
           uint32_t(uint8_t(d));
}

constexpr uint32_t kLatinScript = tag('l', 'a', 't', 'n');
constexpr uint32_t kDefaultScript = tag('D', 'F', 'L', 'T');
constexpr uint32_t kKernFeature = tag('k', 'e', 'r', 'n');
constexpr uint16_t kPairLookup = 2;
constexpr uint16_t kExtensionLookup = 9;
constexpr uint16_t kNoFeature = 0xFFFF;

// A ValueRecord holds one 16-bit field per bit set in the low byte of its format.
int valueRecordSize(uint16_t format) {
    // Format 0x0005 has two bits set, so its record takes 4 bytes; format 0 takes none.
    return 2 * std::popcount(unsigned(format & 0xFF));
}

// XAdvance (bit 0x0004) comes after XPlacement and YPlacement when those are present.
int xAdvanceOffset(uint16_t format) {
    // With 0x0005 one field precedes the advance, which gives offset 2; with 0x0004 alone the
    // offset is 0.
    return 2 * std::popcount(unsigned(format & 0x3));
}

}  // namespace

GposKerning::GposKerning(std::vector<uint8_t> table) : table_(std::move(table)) {
    collectLookups();
}

uint16_t GposKerning::u16(uint64_t offset) const {
    // The last valid offset is size - 2, so a field cut in half by the end also reads as 0.
    if (offset + 2 > table_.size()) return 0;
    return uint16_t(table_[offset] << 8 | table_[offset + 1]);
}

uint32_t GposKerning::u32(uint64_t offset) const {
    return uint32_t(u16(offset)) << 16 | u16(offset + 2);
}

void GposKerning::collectLookups() {
    // An empty table reads 0 here and leaves lookups_ empty, so hasPairs() is false.
    if (u16(0) != 1) return;
    uint32_t scriptList = u16(4);
    uint32_t featureList = u16(6);
    uint32_t lookupList = u16(8);
    if (scriptList == 0 || featureList == 0 || lookupList == 0) return;

    uint32_t script = 0;
    uint16_t scriptCount = u16(scriptList);
    // The whole list is searched for Latin before the default script is considered, so their order
    // in the file does not matter.
    for (uint32_t want : {kLatinScript, kDefaultScript}) {
        for (uint32_t i = 0; i < scriptCount && script == 0; ++i) {
            uint64_t rec = scriptList + 2 + 6ull * i;
            if (u32(rec) == want) script = scriptList + u16(rec + 4);
        }
        if (script != 0) break;
    }
    // The first field of a script is the offset of its default language system. Language-specific
    // systems are not consulted, so a script without a default one yields no kerning.
    if (script == 0 || u16(script) == 0) return;
    uint32_t langSys = script + u16(script);

    std::vector<uint16_t> lookupIndices;
    uint16_t featureCount = u16(featureList);
    auto addFeature = [&](uint16_t featureIndex) {
        if (featureIndex >= featureCount) return;
        uint64_t rec = featureList + 2 + 6ull * featureIndex;
        if (u32(rec) != kKernFeature) return;
        uint64_t feature = featureList + u16(rec + 4);
        uint16_t count = u16(feature + 2);
        for (uint32_t i = 0; i < count; ++i) lookupIndices.push_back(u16(feature + 4 + 2ull * i));
    };
    // The required feature is stored apart from the index list; the sort and unique below remove
    // lookups reached through both.
    uint16_t required = u16(langSys + 2);
    if (required != kNoFeature) addFeature(required);
    uint16_t indexCount = u16(langSys + 4);
    for (uint32_t i = 0; i < indexCount; ++i) addFeature(u16(langSys + 6 + 2ull * i));

    // Lookups apply in the order of the lookup list, each once.
    std::sort(lookupIndices.begin(), lookupIndices.end());
    lookupIndices.erase(std::unique(lookupIndices.begin(), lookupIndices.end()),
                        lookupIndices.end());

    uint16_t lookupCount = u16(lookupList);
    for (uint16_t index : lookupIndices) {
        if (index >= lookupCount) continue;
        uint64_t lookup = lookupList + u16(lookupList + 2 + 2ull * index);
        uint16_t type = u16(lookup);
        uint16_t subCount = u16(lookup + 4);
        Lookup subtables;
        for (uint32_t i = 0; i < subCount; ++i) {
            uint64_t sub = lookup + u16(lookup + 6 + 2ull * i);
            if (type == kExtensionLookup) {
                if (u16(sub) != 1 || u16(sub + 2) != kPairLookup) continue;
                // The offset in an extension counts from the extension subtable itself and is 32
                // bits wide, so it reaches further than the 16-bit offsets used elsewhere.
                sub += u32(sub + 4);
            } else if (type != kPairLookup) {
                continue;
            }
            uint16_t format = u16(sub);
            if ((format == 1 || format == 2) && sub < table_.size()) {
                subtables.push_back({uint32_t(sub), format});
            }
        }
        // Lookups without a usable subtable are dropped, which hasPairs() relies on.
        if (!subtables.empty()) lookups_.push_back(std::move(subtables));
    }
}

std::optional<uint64_t> GposKerning::findRange(uint64_t records, uint16_t count,
                                               uint16_t glyph) const {
    // Binary search over 6-byte records, which must be sorted and not overlap. A count of 0 makes
    // hi -1, so the loop is skipped.
    int lo = 0, hi = int(count) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        uint64_t rec = records + 6ull * mid;
        if (glyph < u16(rec))
            hi = mid - 1;
        else if (glyph > u16(rec + 2))
            lo = mid + 1;
        else
            return rec;
    }
    return std::nullopt;
}

// Gives the glyph's position in the coverage order, which applyFormat1 uses to pick a pair set, or
// -1 when it is not covered.
int GposKerning::coverageIndex(uint32_t coverage, uint16_t glyph) const {
    uint16_t format = u16(coverage);
    uint16_t count = u16(coverage + 2);
    if (format == 1) {
        int lo = 0, hi = int(count) - 1;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            uint16_t g = u16(coverage + 4 + 2ull * mid);
            if (g == glyph) return mid;
            if (g < glyph)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
    } else if (format == 2) {
        if (auto rec = findRange(coverage + 4, count, glyph)) {
            // The record's value belongs to its first glyph and rises by one per glyph: with {10,
            // 14, 3}, glyph 12 gets 3 + 2 = 5.
            return u16(*rec + 4) + (glyph - u16(*rec));
        }
    }
    return -1;
}

// A glyph the definition does not list belongs to class 0, which is a real class with its own row
// and column in applyFormat2. In format 1 with start 40 and count 3, glyph 41 reads the second
// entry and glyph 43 gets 0.
uint16_t GposKerning::glyphClass(uint32_t classDef, uint16_t glyph) const {
    uint16_t format = u16(classDef);
    if (format == 1) {
        uint16_t start = u16(classDef + 2);
        uint16_t count = u16(classDef + 4);
        if (glyph < start || glyph - start >= count) return 0;
        return u16(classDef + 6 + 2ull * (glyph - start));
    }
    if (format == 2) {
        if (auto rec = findRange(classDef + 4, u16(classDef + 2), glyph)) return u16(*rec + 4);
    }
    return 0;
}

// Looks up an explicit glyph pair. The result says whether the pair was found, even if its record
// has no advance; false lets pairAdjustment go on to the next subtable of the lookup.
bool GposKerning::applyFormat1(uint32_t sub, uint16_t left, uint16_t right, int& out) const {
    int index = coverageIndex(sub + u16(sub + 2), left);
    uint16_t format1 = u16(sub + 4);
    uint16_t format2 = u16(sub + 6);
    if (index < 0 || index >= u16(sub + 8)) return false;
    uint64_t pairSet = sub + u16(sub + 10 + 2ull * index);
    // Each record is the second glyph followed by both value records. The one for the right glyph
    // counts towards the stride but is not applied: formats 4 and 0 give 2 + 2 + 0 = 4 bytes.
    uint64_t recordSize = 2 + valueRecordSize(format1) + valueRecordSize(format2);
    int lo = 0, hi = int(u16(pairSet)) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        uint64_t rec = pairSet + 2 + recordSize * mid;
        uint16_t second = u16(rec);
        if (second == right) {
            // Values are signed: 0xFFCE becomes -50.
            if (format1 & 0x0004) out += int16_t(u16(rec + 2 + xAdvanceOffset(format1)));
            return true;
        }
        if (second < right)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return false;
}

// Looks up a pair by glyph classes. Once the left glyph is covered and both classes are in range,
// the pair counts as handled even with a value of 0, so later subtables of the same lookup are not
// tried.
bool GposKerning::applyFormat2(uint32_t sub, uint16_t left, uint16_t right, int& out) const {
    if (coverageIndex(sub + u16(sub + 2), left) < 0) return false;
    uint16_t format1 = u16(sub + 4);
    uint16_t format2 = u16(sub + 6);
    uint16_t class1 = glyphClass(sub + u16(sub + 8), left);
    uint16_t class2 = glyphClass(sub + u16(sub + 10), right);
    uint16_t class1Count = u16(sub + 12);
    uint16_t class2Count = u16(sub + 14);
    if (class1 >= class1Count || class2 >= class2Count) return false;
    uint64_t recordSize = valueRecordSize(format1) + valueRecordSize(format2);
    // A matrix with one row per left class. Classes 2 and 3 with 10 columns and 2-byte records
    // land at 16 + 2 * 23 = 62 bytes into the subtable. The cast makes the product 64-bit, since
    // two 16-bit counts can overflow an int.
    uint64_t rec = sub + 16 + recordSize * (uint64_t(class1) * class2Count + class2);
    if (format1 & 0x0004) out += int16_t(u16(rec + xAdvanceOffset(format1)));
    return true;
}

int GposKerning::pairAdjustment(uint16_t left, uint16_t right) const {
    // Both apply methods add to this total, so adjustments from separate lookups accumulate.
    int total = 0;
    for (const Lookup& lookup : lookups_) {
        // Within one lookup the first subtable that applies to the pair is the only one used.
        for (const Subtable& sub : lookup) {
            bool applied = sub.format == 1 ? applyFormat1(sub.offset, left, right, total)
                                           : applyFormat2(sub.offset, left, right, total);
            if (applied) break;
        }
    }
    return total;
}

}  // namespace qe
