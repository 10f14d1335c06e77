/*
 * Lengthens the start and end trim recorded in an MP3's LAME tag, so gapless decoders cut more
 * from the edges while the encoded audio stays as it is. The whole file is read into memory, the
 * tag is found and its checksum verified, then the two trim fields and the checksum are patched
 * and the file is rewritten. Every check comes before the file is opened for writing, so a
 * rejected file is left untouched.
 */
#include "tools/soundgen/LameTag.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace soundgen {
namespace {

// Offsets inside the LAME extension, counted from its "LAME" signature.
constexpr std::size_t kDelayPaddingOffset = 21;  // 12 bits delay, 12 bits padding
constexpr std::size_t kTagCrcOffset = 34;        // CRC-16 of the frame up to here
constexpr int kMaxField = 0xFFF;
// The info tag sits in the first frame; it never starts later than this.
constexpr std::size_t kSearchLimit = 64;

// CRC-16/ARC (polynomial 0x8005, reflected, initial 0), as the tag uses.
std::uint16_t crc16(const unsigned char* data, std::size_t size) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                                 : static_cast<std::uint16_t>(crc >> 1);
        }
    }
    return crc;
}

}  // namespace

bool extendGaplessTrim(const std::string& mp3Path, int extraStart, int extraEnd) {
    std::ifstream in(mp3Path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    in.close();
    const std::string_view text(reinterpret_cast<const char*>(d.data()), d.size());
    // LAME writes "Info" for constant bitrate and "Xing" for variable bitrate.
    std::size_t info = text.substr(0, kSearchLimit).find("Info");
    if (info == std::string_view::npos) info = text.substr(0, kSearchLimit).find("Xing");
    const std::size_t lame = info == std::string_view::npos ? info : text.find("LAME", info);
    // The checksum's two bytes are the last ones touched, so this bound covers the trim fields as
    // well.
    if (lame == std::string_view::npos || lame + kTagCrcOffset + 2 > d.size()) {
        qe::logError("soundgen: " + mp3Path + " has no LAME tag");
        return false;
    }
    unsigned char* field = d.data() + lame + kDelayPaddingOffset;
    unsigned char* crc = d.data() + lame + kTagCrcOffset;
    // The checksum, stored high byte first, runs from the start of the file; a match confirms that
    // these offsets really point into a tag.
    if (crc16(d.data(), lame + kTagCrcOffset) != ((crc[0] << 8) | crc[1])) {
        qe::logError("soundgen: the LAME tag of " + mp3Path + " fails its checksum");
        return false;
    }
    const int delay = ((field[0] << 4) | (field[1] >> 4)) + extraStart;
    const int padding = (((field[1] & 0x0F) << 8) | field[2]) + extraEnd;
    // A larger value would spill out of its 12 bits and corrupt its neighbour.
    if (delay > kMaxField || padding > kMaxField) {
        qe::logError("soundgen: trim of " + mp3Path + " does not fit the LAME tag");
        return false;
    }
    // The two values share the middle byte: delay 1105 (0x451) and padding 1000 (0x3E8) become 45
    // 13 E8.
    field[0] = static_cast<unsigned char>(delay >> 4);
    field[1] = static_cast<unsigned char>(((delay & 0x0F) << 4) | (padding >> 8));
    field[2] = static_cast<unsigned char>(padding & 0xFF);
    // Must follow the field writes, because the checksum covers those bytes.
    const std::uint16_t signature = crc16(d.data(), lame + kTagCrcOffset);
    crc[0] = static_cast<unsigned char>(signature >> 8);
    crc[1] = static_cast<unsigned char>(signature & 0xFF);
    std::ofstream out(mp3Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    if (!out) {
        qe::logError("soundgen: cannot write " + mp3Path);
        return false;
    }
    return true;
}

}  // namespace soundgen
