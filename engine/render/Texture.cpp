/*
 * Builds textures from a file's path and size or from generated pixels, and reads a PNG's size
 * from its first 24 bytes. A file texture may also hold a pending decode, which takeDecoded()
 * gives up. checkPngFile() does the header checks, and readPngSize() reduces its message to a
 * bool.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <cstdio>

#include <unistd.h>

#include "engine/device/FileUtils.h"

namespace qe {
namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture() : id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::fromFile(std::string path, int width, int height) {
    std::shared_ptr<Texture> t(new Texture());
    t->path_ = std::move(path);
    t->width_ = width;
    t->height_ = height;
    return t;
}

std::shared_ptr<Texture> Texture::fromImage(std::shared_ptr<const RgbaImage> image) {
    std::shared_ptr<Texture> t(new Texture());
    t->setImage(std::move(image));
    return t;
}

// A null image gives 0 x 0 and still raises the version, so fromImage() textures start at version
// 1 and file textures stay at 0.
void Texture::setImage(std::shared_ptr<const RgbaImage> image) {
    image_ = std::move(image);
    width_ = image_ ? image_->width : 0;
    height_ = image_ ? image_->height : 0;
    ++version_;
}

DecodedImagePtr Texture::takeDecoded() {
    // The move empties decode_, so a second call returns nullptr.
    std::shared_ptr<PendingDecode> decode = std::move(decode_);
    return decode ? decode->wait() : nullptr;
}

std::string checkPngFile(const std::string& path, int& width, int& height) {
    width = height = 0;
    const int fd = FileUtils::openChecked(path);
    std::FILE* f = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (!f) {
        // A failed fdopen leaves the descriptor open; after a successful one, fclose closes it.
        if (fd >= 0) close(fd);
        return "cannot be opened";
    }
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    unsigned char header[24];
    size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr const char* kNotPng = "is not a readable PNG";
    if (n != sizeof header) return kNotPng;
    for (int i = 0; i < 8; ++i)
        if (header[i] != kSignature[i]) return kNotPng;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
        return kNotPng;
    // Big-endian: bytes 0, 0, 3, 0 give 3 * 256 = 768.
    auto be32 = [&](int at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
               (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]);
    };
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return kNotPng;
    // Compared while unsigned: a side of 2^31 or more is rejected here, before the casts to int
    // could make it negative.
    if (w > kMaxImageFileSide || h > kMaxImageFileSide) {
        return "is " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels, over the limit of " + std::to_string(kMaxImageFileSide) + " x " +
               std::to_string(kMaxImageFileSide);
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

bool readPngSize(const std::string& path, int& width, int& height) {
    return checkPngFile(path, width, height).empty();
}

}  // namespace qe
