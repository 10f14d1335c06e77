#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DecodedImage.h"
#include "engine/render/RgbaImage.h"

namespace qe {

// An image the renderer can draw. File textures carry their path and pixel size, and the
// file's pixels while a background decode is on its way or waits for the first draw (the
// host decodes the file itself when it first draws it without them); generated textures
// (label text) carry their pixels and a version that changes whenever the pixels do.
class Texture {
  public:
    static std::shared_ptr<Texture> fromFile(std::string path, int width, int height);
    static std::shared_ptr<Texture> fromImage(std::shared_ptr<const RgbaImage> image);

    uint64_t id() const { return id_; }
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::shared_ptr<const RgbaImage>& image() const { return image_; }
    uint64_t version() const { return version_; }
    void setImage(std::shared_ptr<const RgbaImage> image);

    // A file texture's decode started ahead of its first draw.
    void setDecoding(std::shared_ptr<PendingDecode> decode) { decode_ = std::move(decode); }
    bool isDecoding() const { return decode_ != nullptr; }
    // No decode started ahead of the first draw is still running.
    bool decodeReady() const { return !decode_ || decode_->ready(); }
    // The decoded pixels, waiting for a decode still running (running it here when no worker
    // has started it); the texture lets
    // go of them (the renderer keeps its own copy). nullptr when none was started or it failed.
    DecodedImagePtr takeDecoded();

  private:
    Texture();
    uint64_t id_;
    std::string path_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<const RgbaImage> image_;
    uint64_t version_ = 0;
    std::shared_ptr<PendingDecode> decode_;
};

using TexturePtr = std::shared_ptr<Texture>;

// The largest image side the game decodes. Its largest images are 768 x 1024 (the
// backgrounds); 2048 leaves room for any art it may ship, and caps one decoded image at
// 16 MB where a 16384-pixel square, 780 KB as a file, would take 1 GB.
inline constexpr int kMaxImageFileSide = 2048;

// Pixel size from a PNG file's header, without decoding it. "" when the file (opened with
// FileUtils::openChecked) is a readable PNG within kMaxImageFileSide; else why not, phrased to
// follow the image's name, with {0, 0}.
std::string checkPngFile(const std::string& path, int& width, int& height);
// As checkPngFile, true when it finds nothing wrong.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace qe
