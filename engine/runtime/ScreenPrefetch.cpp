/*
 * Holds which images each screen shows and which screens it can open, and prefetches one step
 * ahead from a screen just opened. The queued function keeps only the screen's name and looks it
 * up again, because the table may be replaced before the next frame.
 */
#include "engine/runtime/ScreenPrefetch.h"

#include <unordered_map>

#include "engine/render/DecodedImage.h"
#include "engine/runtime/GameThread.h"
#include "engine/runtime/TextureCache.h"

namespace qe {
namespace {

std::unordered_map<std::string, ScreenImages>& table() {
    static std::unordered_map<std::string, ScreenImages> screens;
    return screens;
}

}  // namespace

void setScreenImages(std::vector<ScreenImages> screens) {
    table().clear();
    // std::move is only a cast here, so s.screen is still whole when it picks the slot. A repeated
    // screen replaces the earlier one.
    for (ScreenImages& s : screens) table()[s.screen] = std::move(s);
}

void prefetchScreensOpenedBy(const std::string& screen) {
    if (!imageDecoder() || !table().count(screen)) return;
    runOnGameThread([screen] {
        auto it = table().find(screen);
        if (it == table().end()) return;
        for (const std::string& next : it->second.opens) {
            auto opened = table().find(next);
            if (opened == table().end()) continue;
            for (const std::string& image : opened->second.images)
                TextureCache::getInstance().prefetch(image);
        }
    });
}

}  // namespace qe
