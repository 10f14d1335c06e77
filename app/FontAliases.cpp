/*
 * Passes each name and file pair of kFontAliases to the font cache.
 */
#include "app/FontAliases.h"

#include "engine/render/FontCache.h"

namespace qm {

void registerFontAliases() {
    for (const auto& alias : kFontAliases)
        qe::FontCache::getInstance().setAlias(alias.name, alias.file);
}

}  // namespace qm
