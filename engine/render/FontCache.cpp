/*
 * Turns a font name and a pixel size into a ready Font and remembers each step, so repeated
 * requests cost lookups. getFont hands the name to resolve, which applies the alias table, loads
 * the file through loadByAssetName and turns to fallback when that fails. The file's address and
 * the size in 1/64 pixel then select or create the Font. byPath_ lets several names that lead to
 * one path share a FontFile, and keeps that file alive while its address serves as a key in
 * fonts_.
 */
#include "engine/render/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"

namespace qe {

void FontCache::LibraryDeleter::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

FontCache& FontCache::getInstance() {
    static FontCache instance;
    return instance;
}

FontCache::FontCache() {
    FT_Library library = nullptr;
    // On failure library_ stays null, and getFont answers nullptr before it touches any file.
    if (FT_Init_FreeType(&library) != 0) {
        logError("FreeType could not be initialised; labels stay empty");
        return;
    }
    library_.reset(library);
}

void FontCache::setAlias(const std::string& name, const std::string& file) {
    aliases_[name] = file;
}

void FontCache::clear() {
    fonts_.clear();
    byName_.clear();
    byPath_.clear();
    warned_.clear();
    // Lets the bundled font be tried again, since a changed asset root may now hold it.
    fallbackFailed_ = false;
}

std::shared_ptr<FontFile> FontCache::loadByAssetName(const std::string& assetName,
                                                     std::string& error) {
    if (!FileUtils::isSafeName(assetName)) {
        // Errors are worded as predicates, because the callers put the font's name in front of
        // them.
        error = "is not a name inside the asset root";
        return nullptr;
    }
    const FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(assetName);
    if (path.empty()) {
        error = "was not found";
        return nullptr;
    }
    // Checked before reading, so a second name for the same path costs no file access.
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::optional<std::string> bytes = files.getDataFromFile(assetName);
    if (!bytes) {
        error = "could not be read";
        return nullptr;
    }
    std::string reason;
    auto file = loadFontFile(library_.get(), path, std::move(*bytes), reason);
    if (!file) {
        error = "could not be loaded (" + reason + ")";
        return nullptr;
    }
    byPath_[path] = file;
    return file;
}

std::shared_ptr<FontFile> FontCache::fallback() {
    // One failure is remembered until clear(), so the error is logged once and the file is not
    // tried again for each name.
    if (fallbackFailed_) return nullptr;
    std::string error;
    auto file = loadByAssetName(kFallbackFont, error);
    if (!file) {
        fallbackFailed_ = true;
        logError(std::string("bundled font ") + kFallbackFont + " " + error +
                 "; labels stay empty");
    }
    return file;
}

std::shared_ptr<FontFile> FontCache::resolve(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    auto alias = aliases_.find(name);
    // A single step: the target of an alias is not itself looked up as an alias.
    const std::string& assetName = alias != aliases_.end() ? alias->second : name;
    std::string error;
    std::shared_ptr<FontFile> file = loadByAssetName(assetName, error);
    if (!file) {
        if (warned_.insert(name).second) {
            logWarning("font \"" + assetName + "\" " + error + "; using " + kFallbackFont);
        }
        file = fallback();
        if (!file) return nullptr;
    }
    // A fallback is stored under the name asked for too, so a bad name is not loaded again until
    // clear().
    byName_[name] = file;
    return file;
}

const Font* FontCache::getFont(const std::string& name, float pixelSize) {
    bool sane = pixelSize > 0 && pixelSize <= kMaxPixelSize;
    assert(sane && "font sizes are pixel sizes in (0, kMaxPixelSize]");
    // Repeats the size check for builds where assert is compiled out; NaN fails both comparisons
    // and ends here as well.
    if (!library_ || !sane) return nullptr;
    std::shared_ptr<FontFile> file = resolve(name);
    if (!file) return nullptr;
    // 12.3 pixels become 787 (787.2 rounded). A size of 0.001 would round to 0, so it is raised to
    // 1.
    int size26_6 = std::max(1, int(std::lround(pixelSize * 64.0f)));
    auto key = std::make_pair(static_cast<const FontFile*>(file.get()), size26_6);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        auto font = std::make_unique<Font>(library_.get(), file, size26_6);
        if (!font->valid()) {
            // The size is part of the key, so a name that fails at two sizes is reported for each.
            if (warned_.insert(name + "@" + std::to_string(size26_6)).second) {
                logWarning("font \"" + name + "\" cannot be set to size " +
                           std::to_string(pixelSize));
            }
            return nullptr;
        }
        it = fonts_.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

}  // namespace qe
