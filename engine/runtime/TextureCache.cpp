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
    const std::string problem = path.empty() ? "not found" : checkPngFile(path, w, h);
    if (!problem.empty()) {
        if (!reportedMissing_[name]) logWarning("image \"" + name + "\" " + problem);
        reportedMissing_[name] = true;
        return nullptr;
    }
    auto texture = Texture::fromFile(path, w, h);
    textures_.emplace(name, texture);
    bytes_ += size_t(w) * size_t(h) * 4;
    if (bytes_ > kBudgetBytes && !overBudgetLogged_) {
        overBudgetLogged_ = true;
        logWarning("textures take " + std::to_string(bytes_ >> 20) + " MB with \"" + name +
                   "\", over the budget of " + std::to_string(kBudgetBytes >> 20) + " MB");
    }
    return texture;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [this](const auto& entry) {
        if (entry.second.use_count() != 1) return false;
        bytes_ -= size_t(entry.second->width()) * size_t(entry.second->height()) * 4;
        return true;
    });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    reportedMissing_.clear();
    bytes_ = 0;
    overBudgetLogged_ = false;
}

}  // namespace qe
