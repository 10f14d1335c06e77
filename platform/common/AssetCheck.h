#pragma once

#include <string>
#include <vector>

namespace qm::host {

// The files a folder must hold to be the game's assets: the font, the first screens'
// pictures and the level data. Returns those missing under `root` (empty: it will do).
std::vector<std::string> missingGameAssets(const std::string& root);

}  // namespace qm::host
