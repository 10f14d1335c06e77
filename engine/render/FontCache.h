#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/render/Font.h"

namespace qe {

// Owns FreeType and every font in use: one file load per font file, one face per file and
// pixel size. Names are asset names looked up through FileUtils, after the alias table.
// A name that is missing or that FreeType cannot read falls back to the bundled font,
// logged once per name. Game thread only.
class FontCache {
  public:
    // The bundled font (OFL) every unusable name falls back to.
    static constexpr const char* kFallbackFont = "fonts/Carlito-Bold.ttf";

    // Largest pixel size a face is made for (font size times raster scale).
    static constexpr float kMaxPixelSize = 4096;

    static FontCache& getInstance();

    // Makes `name` (as the game asks for it, "calibrib.ttf") load `file` (an asset name).
    // Applies to fonts asked for after the call; a name resolved before keeps its file
    // until clear().
    void setAlias(const std::string& name, const std::string& file);

    // The font `name` at `pixelSize` (0 < size <= kMaxPixelSize, kept in 1/64 pixel). nullptr only
    // when neither the name nor the bundled font can be used (logged). The pointer stays valid
    // until clear().
    const Font* getFont(const std::string& name, float pixelSize);

    // Drops every font and the record of names already warned about (after the asset root
    // changed, and between tests). Aliases stay.
    void clear();

    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

  private:
    FontCache();
    ~FontCache() = default;

    std::shared_ptr<FontFile> resolve(const std::string& name);
    std::shared_ptr<FontFile> loadByAssetName(const std::string& assetName, std::string& error);
    std::shared_ptr<FontFile> fallback();

    struct LibraryDeleter {
        void operator()(FT_LibraryRec_* library) const;
    };
    // Declared first so that it is destroyed last, after every face made from it
    // (fonts_, then the files, go before it).
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library_;
    std::unordered_map<std::string, std::string> aliases_;
    // By the name asked for (fallbacks included) and by full path (shared between names).
    std::unordered_map<std::string, std::shared_ptr<FontFile>> byName_;
    std::unordered_map<std::string, std::shared_ptr<FontFile>> byPath_;
    std::map<std::pair<const FontFile*, int>, std::unique_ptr<Font>> fonts_;
    std::unordered_set<std::string> warned_;
    bool fallbackFailed_ = false;
};

}  // namespace qe
