#pragma once

#include <vector>

#include "engine/runtime/ScreenPrefetch.h"

namespace qm {

// Every screen's images and the screens it opens, as its source names them (generated at
// build time by cmake/ScreenImages.cmake).
std::vector<qe::ScreenImages> screenImagesFromSources();

}  // namespace qm
