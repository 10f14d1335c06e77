#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qe::test {

// Writes a solid-colour RGBA PNG of the given pixel size (uncompressed deflate), so
// tests can give sprites real image files of known sizes.
void writeSolidPng(const std::filesystem::path& path, int width, int height,
                   uint32_t rgba = 0xFFFFFFFF);

// A fresh asset root under the system temp folder with images/ of the given sizes and
// the bundled font, made current in FileUtils for the lifetime of the object.
class TempAssets {
  public:
    TempAssets();
    ~TempAssets();
    void addImage(const std::string& name, int width, int height, uint32_t rgba = 0xFFFFFFFF);
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
    std::string previousRoot_;
};

}  // namespace qe::test
