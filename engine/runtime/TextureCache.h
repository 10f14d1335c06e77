#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace qe {

// Image files by name, loaded once. A missing or unreadable image gives nullptr and
// one log line naming the file (once per name).
class TextureCache {
  public:
    static TextureCache& getInstance();

    TexturePtr addImage(const std::string& name);
    // Drops every texture nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

  private:
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, bool> reportedMissing_;
};

}  // namespace qe
