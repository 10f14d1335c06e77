/*
 * Encodes PNG files by hand and manages a temporary asset root to hold them. Pixel rows are
 * wrapped in a zlib stream of stored blocks, and that stream is framed as PNG chunks with their
 * checksums. TempAssets redirects the global asset root and clears the texture cache on both
 * construction and destruction, so instances that overlap must be destroyed in reverse order.
 */
#include "support/TestImages.h"

#include <fstream>
#include <random>
#include <vector>

#include "engine/device/FileUtils.h"
#include "engine/runtime/TextureCache.h"

namespace qe::test {
namespace {

// Bitwise CRC-32: the low bit becomes a mask of all ones or all zeros that applies the polynomial
// without a branch. The final inversion is left to the caller.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length field counts the data alone, while the checksum covers the four type bytes as well.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

}  // namespace

void writeSolidPng(const std::filesystem::path& path, int width, int height, uint32_t rgba) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        // The top byte goes out first, so 0xFF0000FF becomes opaque red.
        for (int x = 0; x < width; ++x)
            for (int s = 24; s >= 0; s -= 8) raw.push_back(static_cast<uint8_t>(rgba >> s));
    }
    // zlib stream of stored (uncompressed) deflate blocks.
    std::vector<uint8_t> z = {0x78, 0x01};
    // A stored block has a 16-bit length, hence the 65535 limit. A 200 x 100 image has 100 * 801 =
    // 80100 raw bytes and gives blocks of 65535 and 14565; the last one carries the final flag.
    size_t at = 0;
    do {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is followed by its one's complement, low byte first, as deflate requires.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at),
                 raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, which closes the zlib stream in big-endian order.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TempAssets::TempAssets() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("quillmere-assets-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "images");
    // Read before the root is switched: it locates the font below and is what the destructor
    // restores.
    previousRoot_ = FileUtils::getInstance().getAssetRoot();
    // Labels need the bundled font wherever the asset root points.
    std::filesystem::create_directories(root_ / "fonts");
    std::filesystem::copy_file(std::filesystem::path(previousRoot_) / "fonts" / "Carlito-Bold.ttf",
                               root_ / "fonts" / "Carlito-Bold.ttf");
    FileUtils::getInstance().setAssetRoot(root_.string());
    TextureCache::getInstance().removeAllTextures();
}

TempAssets::~TempAssets() {
    TextureCache::getInstance().removeAllTextures();
    FileUtils::getInstance().setAssetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void TempAssets::addImage(const std::string& name, int width, int height, uint32_t rgba) {
    writeSolidPng(root_ / "images" / name, width, height, rgba);
}

}  // namespace qe::test
