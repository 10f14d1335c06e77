#pragma once

namespace qm {

// Font names the screens use, and the bundled file each resolves to: "calibrib.ttf"
// is drawn with Carlito Bold, which has the same metrics (OFL; licence in assets/fonts).
struct FontAlias {
    const char* name;
    const char* file;
};
inline constexpr FontAlias kFontAliases[] = {
    {"calibrib.ttf", "fonts/Carlito-Bold.ttf"},
};

// Registers every alias with the engine's font cache.
void registerFontAliases();

}  // namespace qm
