/*
 * Loads images by name, hands out shared textures and keeps their pixel bytes within a budget. The
 * map finds an entry and the list orders names by last request; each entry holds its own place in
 * that list, so the two must change together, along with the byte count. Textures are counted at
 * full decoded size as soon as they are added, even while their decoding is still waiting in the
 * background.
 */
#include "engine/runtime/TextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/runtime/WorkerPool.h"

namespace qe {
namespace {

// 1024 by 1024 pixels count as 4 MB, so twelve such images fill the default budget of 48 MB.
size_t pixelBytes(const Texture& t) {
    return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4;
}

// One reference is the cache's own, so a count of 1 means nobody else has the texture.
bool heldElsewhere(const TexturePtr& t) {
    return t.use_count() > 1;
}

void startDecoding(Texture& texture) {
    const ImageDecoder& decoder = imageDecoder();
    if (!decoder) return;
    // Shared by the texture and the background job, so either may let go first.
    auto decode = std::make_shared<PendingDecode>(decoder, texture.path());
    texture.setDecoding(decode);
    runInBackground([decode] { decode->run(); });
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::addImage(const std::string& name) {
    std::string path;
    int w = 0, h = 0;
    std::string problem;
    if (TexturePtr texture = load(name, path, w, h, &problem)) return texture;
    if (!reportedMissing_[name]) logWarning("image \"" + name + "\" " + problem);
    reportedMissing_[name] = true;
    return nullptr;
}

void TextureCache::prefetch(const std::string& name) {
    if (!imageDecoder() || textures_.count(name)) return;
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    int w = 0, h = 0;
    if (path.empty() || !readPngSize(path, w, h)) return;
    // Only into room the budget still has: evicting for a guess would decode the evicted
    // images again, over and over, while the screen is up.
    if (bytes_ + static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > budget_) return;
    load(name, path, w, h, nullptr);
}

TexturePtr TextureCache::load(const std::string& name, std::string& path, int& w, int& h,
                              std::string* problem) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        // Moves the name to the front without copying it, and the iterator stored in the entry
        // stays valid.
        recent_.splice(recent_.begin(), recent_, it->second.recent);
        return it->second.texture;
    }
    path = FileUtils::getInstance().fullPathForFilename(name);
    const std::string why = path.empty() ? "not found" : checkPngFile(path, w, h);
    if (!why.empty()) {
        if (problem) *problem = why;
        return nullptr;
    }
    auto texture = Texture::fromFile(path, w, h);
    startDecoding(*texture);
    recent_.push_front(name);
    textures_.emplace(name, Entry{texture, recent_.begin()});
    bytes_ += pixelBytes(*texture);
    // The local `texture` still counts as a holder here, so trimming can't drop the image just
    // added, even when it is larger than the whole budget.
    trimToBudget();
    peak_ = std::max(peak_, bytes_);
    if (bytes_ > budget_ && !overBudgetLogged_) {
        overBudgetLogged_ = true;
        logWarning("textures in use take " + std::to_string(bytes_ >> 20) + " MB with \"" + name +
                   "\", over the budget of " + std::to_string(budget_ >> 20) + " MB");
    }
    return texture;
}

void TextureCache::erase(std::unordered_map<std::string, Entry>::iterator it) {
    // The entry must be read before it goes: its size first, then its place in the list, and the
    // map element last.
    bytes_ -= pixelBytes(*it->second.texture);
    recent_.erase(it->second.recent);
    textures_.erase(it);
}

void TextureCache::trimToBudget() {
    for (auto name = recent_.end(); bytes_ > budget_ && name != recent_.begin();) {
        --name;
        auto it = textures_.find(*name);
        if (heldElsewhere(it->second.texture)) continue;
        // Steps off the list node that erase() is about to destroy; the next --name then lands on
        // the entry used just after it.
        name = std::next(name);
        erase(it);
    }
}

void TextureCache::setBudgetBytes(size_t bytes) {
    budget_ = bytes;
    trimToBudget();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto next = std::next(it);
        if (!heldElsewhere(it->second.texture)) erase(it);
        it = next;
    }
}

// Forgets held textures as well: their holders keep them alive, but they no longer count towards
// bytes(), and asking for the name again loads it anew. Missing images may be logged again too.
void TextureCache::removeAllTextures() {
    textures_.clear();
    recent_.clear();
    reportedMissing_.clear();
    bytes_ = 0;
    peak_ = 0;
    overBudgetLogged_ = false;
}

}  // namespace qe
