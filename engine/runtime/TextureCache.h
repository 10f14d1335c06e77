#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace qe {

// Image files by name, loaded once. A missing or unreadable image, or one over
// kMaxImageFileSide, gives nullptr and one log line naming the file (once per name).
class TextureCache {
  public:
    static TextureCache& getInstance();

    // Decoded bytes (4 per pixel) the cached images may take before one log line says so:
    // twice what all of the game's art takes at once.
    static constexpr size_t kBudgetBytes = 256u << 20;

    TexturePtr addImage(const std::string& name);
    // Drops every texture nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

  private:
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, bool> reportedMissing_;
    size_t bytes_ = 0;
    bool overBudgetLogged_ = false;
};

}  // namespace qe
