#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace qe {

// An image the renderer can draw. File textures carry only their path and pixel size
// (the host decodes the file when it first draws it); generated textures (label text)
// carry their pixels and a version that changes whenever the pixels do.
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

  private:
    Texture();
    uint64_t id_;
    std::string path_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<const RgbaImage> image_;
    uint64_t version_ = 0;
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
