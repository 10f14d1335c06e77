/*
 * Maps image names to shared textures, resolving the path and reading the PNG size on a miss.
 */
#include "engine/runtime/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"

namespace qe {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    int w = 0, h = 0;
    if (path.empty() || !readPngSize(path, w, h)) {
        if (!reportedMissing_[name])
            logWarning("image \"" + name + "\" " +
                       (path.empty() ? "not found" : "is not a readable PNG"));
        // Only the warning is remembered, not the failure: a later call looks for the file again
        // and can succeed.
        reportedMissing_[name] = true;
        return nullptr;
    }
    auto texture = Texture::fromFile(path, w, h);
    textures_.emplace(name, texture);
    return texture;
}

void TextureCache::removeUnusedTextures() {
    // A count of one means the map's own reference is the last.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() {
    // Textures still held elsewhere survive, but the next addImage() creates a new one.
    textures_.clear();
    reportedMissing_.clear();
}

}  // namespace qe
